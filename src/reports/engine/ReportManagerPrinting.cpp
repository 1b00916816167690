// ReportManager: a report printed onto a printer's page: the title line, which table or text
// prints, margins, row colours, the date and page-number switches, the report's header and footer,
// and a grouped report's partner table under the first one.
#include "reports/engine/ReportManager.h"

#include "model/PoolKeys.h"
#include "model/PrintSetup.h"
#include "reports/engine/ReportTextPrinter.h"
#include "reports/styles/XMLStyledText.h"

#include <QTextDocument>

#include <stdexcept>

namespace {

constexpr double kSideMargin = 0.5;    // inches, left and right of every table
constexpr int kPartnerGapPoints = 10;  // between a grouped report's table and its partner's
const QString kEvenRowColor = QStringLiteral("#EBEBEB");
const QString kOddRowColor = QStringLiteral("#FFFFFF");

void loadStyledText(const QString& xml, QTextDocument* document)
{
    if (document)
        XMLStyledText::LoadStyleFromString(xml).value_or(StyledText()).ToDocument(*document);
}

// Puts the editor's own text back however printing ends.
class KeptText
{
public:
    explicit KeptText(ReportTextPrinter& editor) : m_editor(editor), m_text(editor.Text()) {}
    ~KeptText() { m_editor.setText(m_text); }
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;

private:
    ReportTextPrinter& m_editor;
    QString m_text;
};

} // namespace

void ReportManager::PrintReport(int reportIndex, QPainter* g, const PrintSetup* setup, QTextDocument* header,
                                QTextDocument* footer, int subIndex, ReportTextPrinter* textPrinter)
{
    const ReportClass& definition = report(reportIndex);
    const FileClass& store = poolStore();
    const bool hasSubreports = definition.subreport >= 0;
    const QString title =
        hasSubreports ? definition.webName + QStringLiteral(" -- ") + GetSubreportName(reportIndex, subIndex)
                      : definition.webName;
    loadStyledText(definition.header, header);
    loadStyledText(definition.footer, footer);

    if (definition.subreport == kCustomText) {
        ReportTextPrinter* editor = textPrinter;
        if (!editor)
            throw std::logic_error("the custom text editor cannot print");
        editor->SetMargins(store.GetDouble(PoolKeys::PrintHeaderMargin),
                           store.GetDouble(PoolKeys::PrintFooterMargin));
        editor->SetHeaderAndFooter(header, footer, title, store.GetBoolean(PoolKeys::PrintReportDate),
                                   store.GetBoolean(PoolKeys::PrintPageNumbers));
        const KeptText kept(*editor);
        editor->setText(store.GetString(CustomReportKey(reportIndex)));
        editor->Print(g, setup, 0);
        return;
    }

    HTMLDataSource& first = SubreportTable(definition, subIndex);
    PrintTable(first, title, g, setup, header, footer, 0);
    if (!hasSubreports || !definition.GroupWithNext || !store.GetBoolean(PoolKeys::SubReportsOnOnePage))
        return;

    // The partner continues on the same page, 10 points below, with the first report's header
    // and footer. Points become device pixels by the horizontal resolution.
    const int resolution = setup ? setup->HorizontalResolution : 72;
    const int start = first.VPosition + int(double(resolution) * kPartnerGapPoints / 72.0);
    const ReportClass& partner = report(reportIndex + 1);
    PrintTable(SubreportTable(partner, subIndex),
               partner.webName + QStringLiteral(" -- ") + GetSubreportName(reportIndex + 1, subIndex), g,
               setup, header, footer, start);
}

void ReportManager::PrintTable(HTMLDataSource& shown, const QString& title, QPainter* g,
                               const PrintSetup* setup, QTextDocument* header, QTextDocument* footer,
                               int start) const
{
    const FileClass& store = poolStore();
    shown.EvenRowColor = kEvenRowColor;
    shown.OddRowColor = kOddRowColor;
    shown.SetMargins(store.GetDouble(PoolKeys::PrintHeaderMargin),
                     store.GetDouble(PoolKeys::PrintFooterMargin), kSideMargin, kSideMargin);
    shown.SetHeaderAndFooter(title, store.GetBoolean(PoolKeys::PrintReportDate),
                             store.GetBoolean(PoolKeys::PrintPageNumbers), header, footer);
    shown.Print(g, setup, start);
}
