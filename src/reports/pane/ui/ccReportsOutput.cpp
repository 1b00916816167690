// The Reports page's output: the selected report printed or saved as a file, every checked report
// printed in one job, and the bracket pages of the entries selected on the bracket page saved.
#include "reports/pane/ui/ccReports.h"

#include "controls/ui/FontEditField.h"
#include "controls/ui/SortingListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/EntryClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ReportPrinting.h"
#include "reports/pane/ReportSaveAs.h"
#include "reports/pane/SaveBracketPages.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/styles/ui/HTMLField.h"

#include <QComboBox>

namespace {

constexpr int kTitleColumn = 1;
// The results bracket prints as the brackets of the entries selected in the entry list.
constexpr int kSelectedEntries = 2;

} // namespace

std::unique_ptr<ReportPrinting> ccReports::Printing()
{
    auto printing = std::make_unique<ReportPrinting>(pool(), *rc, dialogParent());
    printing->newStyledText = [this] { return NewStyledText()->document(); };
    printing->textPrinter = EditorPrinter();
    if (w->CanPrintBrackets()) {
        printing->printResultsBracket = [this] {
            // The Results selected on the bracket page is what the printing of selected entries
            // then prints.
            w->ShowResultsEntry();
            w->PrintBracket(kSelectedEntries);
        };
    }
    return printing;
}

void ccReports::PrintSelectedReport()
{
    if (!bound())
        return;
    // File > Print stays on for the Reports page while the toolbar's Print is not told of the
    // selection; a report that cannot print yet opens no dialog.
    const int r = SelectedReport();
    if (r >= 0 && !ReportsEnabling::PrintsNow(EnablingState()))
        return;
    Printing()->PrintSelectedReport(r, pmSubReport()->currentIndex());
}

void ccReports::ReportsPrintSelected()
{
    const int r = SelectedReport();
    if (!bound() || r < 0 || !ReportsEnabling::PrintsNow(EnablingState()))
        return;
    Printing()->ReportsPrintSelected(r, pmSubReport()->currentIndex());
}

void ccReports::ReportsPrintAll()
{
    if (!bound())
        return;
    Printing()->ReportsPrintAll(rc->reportList().ShownReports());
}

void ccReports::bReportPrint_Action()
{
    ReportsPrintSelected();
}

void ccReports::ReportsSaveAsAction()
{
    const int r = SelectedReport();
    const std::shared_ptr<ReportClass> report = bound() && r >= 0 ? rc->Reports.value(r) : nullptr;
    if (!report)
        return;
    ReportSaveAs command(pool(), *rc, dialogParent());
    command.HTML_EXT = HTML_EXT();
    command.resultsBracketPage = [this] { return ResultsBracketPage(); };
    ReportSaveAs::Report selected;
    selected.index = r;
    selected.webName = lbReportList()->Cell(lbReportList()->ListIndex(), kTitleColumn);
    selected.kind = report->subreport;
    selected.table = lbReports.value(r);
    selected.text = efReport()->toPlainText();
    selected.subReport = pmSubReport()->currentIndex();
    Guarded("ReportsSaveAsAction", [&] { command.ReportsSaveAsAction(selected); });
}

bool ccReports::_WebReportsSaveAs_Action()
{
    ReportsSaveAsAction();
    return false;
}

void ccReports::bReportSaveAs_Action()
{
    ReportsSaveAsAction();
}

void ccReports::SaveSelectedEntries()
{
    if (!bound())
        return;
    SaveBracketPages command(
        pool().poolEntries(), [this](const EntryClass& entry) { return BuildBracket(entry); }, dialogParent());
    command.HTML_EXT = HTML_EXT();
    command.SaveSelectedEntries(w->SelectedEntries());
}

bool ccReports::_FileSaveEntries_Action()
{
    SaveSelectedEntries();
    return false;
}
