/*
 * Prints reports of the Reports page through a print job that AskForJob builds from the pool's
 * stored page setup and the two dialogs. A single print of the results report goes to the bracket
 * callback; any other single print goes through printReport, after the pool's header and footer
 * strings are handed to the report engine. Printing all checked reports uses one job and one pair
 * of header and footer holders for every report and sub-report. printReport is a public function
 * that defaults to ReportManager::PrintReport, and the page setup the user confirms is written
 * back to the pool before the print dialog opens.
 */
#include "reports/pane/ReportPrinting.h"

#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/PrinterSeam.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/ReportData.h"

#include <QTextDocument>

#include <algorithm>

namespace {

// The header and footer holders of one print: the caller's, or two of the print's own.
class StyledTexts
{
public:
    // The header is taken before the footer. Holders from the callback are not deleted here. The
    // two member documents serve only when no callback is set, and they last as long as this
    // object, which each print keeps on its stack until printing returns.
    explicit StyledTexts(const std::function<QTextDocument*()>& newStyledText)
    {
        if (newStyledText) {
            header = newStyledText();
            footer = newStyledText();
        } else {
            header = &m_header;
            footer = &m_footer;
        }
    }

    QTextDocument* header;
    QTextDocument* footer;

private:
    QTextDocument m_header;
    QTextDocument m_footer;
};

} // namespace

ReportPrinting::ReportPrinting(PoolDocument& pool, ReportManager& manager, QObject* window)
    : printReport([this, &manager](int reportIndex, QPainter* g, const PrintSetup* setup, QTextDocument* header,
                                   QTextDocument* footer, int subIndex) {
          manager.PrintReport(reportIndex, g, setup, header, footer, subIndex, textPrinter);
      }),
      m_pool(pool), m_rc(manager), m_window(window)
{}

void ReportPrinting::PrintSelectedReport(int reportIndex, int subReport)
{
    if (reportIndex < 0) {
        MessageSeam::inform(QStringLiteral("No report is selected."), m_window,
                            QStringLiteral("Please select a report to print."));
        return;
    }
    ReportsPrintSelected(reportIndex, subReport);
}

void ReportPrinting::ReportsPrintSelected(int reportIndex, int subReport)
{
    if (reportIndex < 0)
        return;
    try {
        if (reportIndex == ReportData::kResultsReport) {
            if (printResultsBracket)
                printResultsBracket();
            return;
        }
        const std::unique_ptr<PrintJob> job = AskForJob();
        if (!job)
            return;
        // The pool's header and footer strings are handed to the engine before every single print,
        // so edits made since the last print are used.
        m_rc.SetHeadersAndFooters(m_pool.fc().GetString(PoolKeys::PrintHeader),
                                  m_pool.fc().GetString(PoolKeys::PrintFooter));
        const StyledTexts texts(newStyledText);
        // Nothing chosen in the sub-report pop-up is its first sub-report.
        const int sub = m_rc.ReportHasSubreports(reportIndex) ? std::max(subReport, 0) : 0;
        printReport(reportIndex, job->painter(), &job->setup(), texts.header, texts.footer, sub);
    } catch (const std::exception&) {
        MessageSeam::inform(
            QStringLiteral("Problem occurred while printing a report. Please report this error."));
    }
}

void ReportPrinting::ReportsPrintAll(const QList<int>& checkedReports)
{
    const std::unique_ptr<PrintJob> job = AskForJob();
    if (!job)
        return;
    const auto parts = [this](int reportIndex) {
        return m_rc.ReportHasSubreports(reportIndex) ? m_rc.Reports.at(reportIndex)->subreportCount + 1 : 1;
    };
    int total = 0;
    for (int reportIndex : checkedReports)
        total += parts(reportIndex);

    const StyledTexts texts(newStyledText);
    int printed = 0;
    for (int reportIndex : checkedReports) {
        // A report whose subreportCount is 2 gets three passes, sub 0, 1 and 2. A report without
        // sub-reports prints once as sub 0.
        for (int sub = 0; sub < parts(reportIndex); ++sub) {
            printReport(reportIndex, job->painter(), &job->setup(), texts.header, texts.footer, sub);
            // A new page comes between parts but not after the last: four parts in all give three
            // NewPage calls.
            if (++printed != total)
                job->NewPage();
        }
    }
}

std::unique_ptr<PrintJob> ReportPrinting::AskForJob()
{
    PageSetup setup = PrinterSettings::FromText(m_pool.fc().GetString(PoolKeys::PrinterSettings));
    if (!PrinterSeam::AskPageSetup(setup, m_window))
        return nullptr;
    // The setup is kept as soon as the page setup dialog is accepted, so cancelling the print
    // dialog that follows still leaves it in the pool.
    m_pool.SetSetting(PoolKeys::PrinterSettings, PrinterSettings::ToText(setup));
    return PrinterSeam::AskPrint(setup, m_window);
}
