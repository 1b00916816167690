#pragma once
// PrintingTextPages: the printing of a styled text area page by page in the printer's device
// units: a centred header, the report title with its date line, the page number, the body block
// by block and a styled footer. Sizes and margins in points are scaled by the printer's
// resolution / 72, held in single precision as the area always held it.

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QTextDocument;
struct PrintSetup;

class PrintingTextPages
{
public:
    // Prints the body, the area's own text, which it scales while printing and puts back.
    explicit PrintingTextPages(QTextDocument& body);
    ~PrintingTextPages();
    PrintingTextPages(const PrintingTextPages&) = delete;
    PrintingTextPages& operator=(const PrintingTextPages&) = delete;

    // Margins in inches, kept in whole points.
    void SetMargins(double header, double footer);
    // The header and footer are the caller's, held by reference; none leaves each out.
    void SetHeaderAndFooter(QTextDocument* header, QTextDocument* footer, const QString& title, bool showDate,
                            bool showPageNumbers);
    // Every copy and the pages chosen of the body; nothing without a painter or a setup.
    void Print(QPainter* g, const PrintSetup* setup, int start);

    int CurrentPageNumber = 0;
    bool DisplayDateOnReport = false;
    bool DisplayPageNumbers = false;
    QList<int> dSizes;
    QTextDocument* Footer = nullptr;
    int FtrMargin = 0;
    int HdrMargin = 0;
    QTextDocument* Header = nullptr;
    int PageHeight = 0;
    float PrintScaleFactor = 0;
    QString ReportTitle;
    int VPosition = 0;
    int XStartPosition = 0;

    // The date of the date line.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // Ends the page and starts the next sheet: the painter's printer unless told otherwise.
    std::function<bool(QPainter&)> newPage;

    // Scales the size of every style run of the body by the factor, rounded to whole units.
    void ScaleTextSizes(float factor);

private:
    class BlockPrinter;

    void PrintOneCopy(QPainter& g, const PrintSetup& setup);
    void BeginPrinting(QPainter& g, const PrintSetup& setup);
    void EndPrinting();
    bool PrintOnePage(QPainter& g, const PrintSetup& setup);
    void PrintHeader(QPainter& g, const PrintSetup& setup);
    void PrintReportTitle(QPainter& g, const PrintSetup& setup, int x0, int& y);
    void PrintFooter(QPainter& g, const PrintSetup& setup);
    bool NextSheet(QPainter& g);
    int scaled(int points) const;

    QTextDocument& m_body;
    std::unique_ptr<BlockPrinter> mSTP;
};
