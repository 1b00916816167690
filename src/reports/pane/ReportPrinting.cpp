#include "reports/pane/ReportPrinting.h"

#include "model/FileClass.h"
#include "model/MessageSeam.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/ReportManager.h"
#include "model/PoolKeys.h"
#include "model/PrinterSeam.h"
#include "reports/web/ReportData.h"

#include <QTextDocument>

#include <algorithm>

const QString ReportPrinting::kHeaderKey = QStringLiteral("Reports Header Styled Text");
const QString ReportPrinting::kFooterKey = QStringLiteral("Reports Footer Styled Text");
const QString ReportPrinting::kDefaultHeader = ReportCatalogue::kDefaultTitleText;
const QString ReportPrinting::kDefaultFooter = ReportCatalogue::kDefaultFooterText;

namespace {

// The header and footer holders of one print: the caller's, or two of the print's own.
class StyledTexts
{
public:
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

ReportPrinting::ReportPrinting(FileClass& poolStore, ReportManager& manager, QObject* window)
    : printReport([&manager](int reportIndex, QPainter* g, const PrintSetup* setup, QTextDocument* header,
                             QTextDocument* footer, int subIndex) {
          manager.PrintReport(reportIndex, g, setup, header, footer, subIndex);
      }),
      m_store(poolStore), m_rc(manager), m_window(window)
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
        m_rc.SetHeadersAndFooters(m_store.GetString(kHeaderKey, kDefaultHeader),
                                  m_store.GetString(kFooterKey, kDefaultFooter));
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
        for (int sub = 0; sub < parts(reportIndex); ++sub) {
            printReport(reportIndex, job->painter(), &job->setup(), texts.header, texts.footer, sub);
            if (++printed != total)
                job->NewPage();
        }
    }
}

std::unique_ptr<PrintJob> ReportPrinting::AskForJob()
{
    PageSetup setup = PrinterSettings::FromText(m_store.GetString(PoolKeys::PrinterSettings.name, QString()));
    if (!PrinterSeam::AskPageSetup(setup, m_window))
        return nullptr;
    m_store.SetString(PoolKeys::PrinterSettings.name, PrinterSettings::ToText(setup));
    return PrinterSeam::AskPrint(setup, m_window);
}
