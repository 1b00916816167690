#pragma once
// ReportPrinting: the Reports page's printing: the selected report (or its chosen sub-report) on
// paper with the pool's page setup and its styled header and footer, the results bracket report
// through the bracket printing, and every checked report in one job. The page setup is asked
// before every print and kept in the pool as PoolKeys::PrinterSettings.

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class PoolDocument;
class PrintJob;
class QObject;
class QPainter;
class QTextDocument;
class ReportManager;
class ReportTextPrinter;
struct PrintSetup;

class ReportPrinting
{
public:
    ReportPrinting(PoolDocument& pool, ReportManager& manager, QObject* window);

    // The report engine's printing of one report or sub-report (ReportManager::PrintReport).
    std::function<void(int reportIndex, QPainter* g, const PrintSetup* setup, QTextDocument* header,
                       QTextDocument* footer, int subIndex)>
        printReport;
    // Prints the results bracket report: the results entry's bracket through the bracket
    // printing, with its own dialogs. None until that printing is there; the report then does
    // not print.
    std::function<void()> printResultsBracket;
    // A new holder of a printed header or footer (the pane's efStyledText members); each print
    // takes two, header first. Documents of the print's own when none is given.
    std::function<QTextDocument*()> newStyledText;
    // What prints a custom text report (the page's free-text editor); without one such a report
    // does not print.
    ReportTextPrinter* textPrinter = nullptr;

    // File > Print on the Reports page: tells the user when no report is selected (reportIndex
    // -1), else prints it.
    void PrintSelectedReport(int reportIndex, int subReport);
    // Prints the report, the sub-report chosen (subReport, the chooser's selection) when it has
    // sub-reports; nothing without a report. A failure is told, and ends the print.
    void ReportsPrintSelected(int reportIndex, int subReport);
    // Prints the reports, each of its sub-reports in turn, every one from a new page, in one job
    // with the header and footer each report holds. Failures reach the caller.
    void ReportsPrintAll(const QList<int>& checkedReports);

private:
    // The page setup from the pool, confirmed by the user and kept, and the print dialog: the job,
    // or none when either dialog was cancelled.
    std::unique_ptr<PrintJob> AskForJob();

    PoolDocument& m_pool;
    ReportManager& m_rc;
    QObject* m_window;
};
