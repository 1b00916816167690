// The Reports page's report area: the HTML preview and its file, the focus hand-back after a page
// has loaded, the free-text reports the user writes, the sub-report chooser, the results bracket
// report's explanation, and the two buttons that open other windows.
#include "reports/pane/ui/ccReports.h"

#include "app/ui/WindowMenuWindow.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/SortingListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/ui/WidgetRecords.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/styles/StyledText.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"
#include "reports/web/ui/wTemplateEdit.h"
#include "windows/PreviewTempPage.h"
#include "windows/ui/HTMLView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QTimer>

namespace {

constexpr int kCautionOK = 48;

// The preview file "Harborvale Temp.htm": one for the whole application, shared by every pool
// window, in a folder of the user's own that lives as long as the application.
PreviewTempPage& previewPage()
{
    static PreviewTempPage page;
    return page;
}

// The file is made anew for each preview; false when it cannot be.
bool probePreviewFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile::remove(path);
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly) || probe.write(" \n") < 0)
        return false;
    probe.close();
    return QFileInfo(path).isFile();
}

StyledText::Run run(const char* text, const QColor& color = Qt::black, bool bold = false)
{
    StyledText::Run styled;
    styled.size = 12;
    styled.color = color;
    styled.bold = bold;
    styled.text = QString::fromUtf8(text);
    return styled;
}

} // namespace

QString ccReports::PreviewFile()
{
    return previewPage().path();
}

// The results bracket report is the results' bracket page; any other report its one page of
// at most WebSiteBuilder::RowsPerPage rows (0 to that row, both included), of the sub-report chosen.
QString ccReports::PreviewPage(int reportIndex, QString& failure)
{
    if (reportIndex == ReportData::kResultsReport)
        return ResultsBracketPage();
    const int lastRow = WebSiteBuilder::RowsPerPage(pool().fc());
    return rc->CreateWebReportOnePage(reportIndex, 0, lastRow, pmSubReport()->currentIndex(), &failure);
}

void ccReports::PreviewHTMLaction()
{
    const int r = SelectedReport();
    if (!bound() || r < 0)
        return;
    const QString file = PreviewFile();
    QString failure;
    bool loaded = false;
    bool told = false;
    if (probePreviewFile(file)) {
        const QString page = PreviewPage(r, failure);
        loaded = !page.isEmpty() && htmlPreview()->LoadPage(page, file);
        // The results bracket has told why its page could not be made.
        told = page.isEmpty() && r == ReportData::kResultsReport;
    }
    if (!loaded && !told)
        HarborvaleGlobals::MsgBoxPC(PreviewTempPage::kCannotLaunch, nullptr, kCautionOK, failure);
    efReport()->setVisible(false);
    if (ReportTableView* shown = lbReports.value(ReportIndex))
        shown->setVisible(false);
}

void ccReports::RefreshPreview()
{
    if (!bound() || !m_previewShown || !cbHtmlPreview()->isChecked())
        return;
    const int r = SelectedReport();
    if (r < 0 || rc->ReportIsALink(r)) {
        htmlPreview()->ShowOwnPage(QString());
        return;
    }
    PreviewHTMLaction();
}

void ccReports::cbHtmlPreview_Action()
{
    if (!bound() || lbReportList()->ListIndex() == -1)
        return;
    if (cbHtmlPreview()->isChecked()) {
        PreviewHTMLaction();
        htmlRectbox()->setVisible(true);
        htmlPreview()->setVisible(true);
        m_previewShown = true;
        cReportParent()->setVisible(false);
        return;
    }
    htmlPreview()->setVisible(false);
    htmlRectbox()->setVisible(false);
    m_previewShown = false;
    Guarded("cbHtmlPreview_Action", [this] { MakeReportVisible(); });
    // The results bracket report has no view of its own but its explanation.
    if (SelectedReport() == ReportData::kResultsReport)
        ShowTournamentResults(true);
    cReportParent()->setVisible(true);
}

void ccReports::htmlPreview_DocumentComplete(const QString&)
{
    TimerSetFocus()->setSingleShot(true);
    TimerSetFocus()->start();
}

void ccReports::TimerSetFocus_Action()
{
    lbReportList()->setFocus(Qt::OtherFocusReason);
}

void ccReports::efReport_TextChange()
{
    const int r = SelectedReport();
    const std::shared_ptr<ReportClass> report = bound() && r >= 0 ? rc->Reports.value(r) : nullptr;
    if (!report || report->subreport != ReportManager::kCustomText)
        return;
    pool().SetSetting(ReportManager::CustomReportKey(r), efReport()->toPlainText());
}

void ccReports::pmSubReport_Change()
{
    if (!bound())
        return;
    Guarded("pmSubReport_Change", [this] { lbReportListChangeEvent(); });
    RefreshPreview();
}

StyledText ccReports::TournamentResultsText()
{
    const QColor maroon(0x80, 0x00, 0x00);
    const QColor navy(0x00, 0x00, 0x80);
    StyledText text;
    text.runs = {
        run("The report simply allows you to view the actual tournament results ("),
        run("The Results", maroon, true),
        run(" from the Brackets page). \r\rSelect the "),
        run("Save As...", navy, true),
        run(" button to save this report as a Web Page. This report can not be saved in Text or Excel "
            "format.\r\rSelect the "),
        run("Preview", navy, true),
        run(" button to visualize what the this report Web Output will look like. \r\rSelect the "),
        run("Print...", navy, true),
        run(" button to make a print of the Tournament Results bracket.\r"),
    };
    return text;
}

void ccReports::ShowTournamentResults(bool)
{
    SetEditorContent([this] { TournamentResultsText().ToDocument(*efReport()->document()); });
    efReport()->setVisible(true);
}

void ccReports::ModifyStylesAction()
{
    if (!bound() || !NewStyleEditor)
        return;
    const std::unique_ptr<WindowMenuWindow> editor = NewStyleEditor(*w);
    if (!editor)
        return;
    WidgetRecords::GetWindow(pool().fc(), PoolKeys::StylesWindow.name, *editor);
    editor->setWindowModality(Qt::ApplicationModal);
    if (ShowStyleEditor)
        ShowStyleEditor(*editor);
    pool().SetSetting(PoolKeys::StylesWindow, editor->geometry());
    editor->close();
}

bool ccReports::_ReportsEditTemplates_Action()
{
    if (!bound())
        return false;
    // Not modal: it closes with the pool window and deletes itself when closed.
    auto* editor = new wTemplateEdit(*w);
    editor->show();
    return true;
}

void ccReports::bModifyStyles_Action()
{
    ModifyStylesAction();
}

void ccReports::bPrintOptions_Action()
{
    if (w)
        w->ShowPreferences(QStringLiteral("tbReports"));
}
