/*
 * Prints a styled text document across device pages. Print scales every run of the body to device
 * units for the printer's resolution, prints each copy, then scales the runs back, also when an
 * exception escapes. Each copy builds a BlockPrinter that lays out a clone of the body once at the
 * printable width. On each page the header, title, page number and footer are drawn first; they
 * fix VPosition and PageHeight, and the BlockPrinter then draws as many of its next lines as fit
 * that room. Pages before the chosen range are drawn and then erased on the same sheet.
 */
#include "printing/PrintingTextPages.h"

#include "model/PrintSetup.h"
#include "model/ProgressSeam.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A font's size in points; a font sized in screen pixels is taken at the screen's 96 dots per inch.
double pointsOf(const QFont& font)
{
    // A font sized at 16 pixels gives 16 × 72 / 96 = 12 points; a font with neither size set is
    // taken at 12 points.
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : 12.0;
}

// The style of a text's first character: its font and colour, its size in whole points.
struct FirstStyle
{
    QFont font;
    int size = 0;
    QColor colour = Qt::black;
};

// Selecting the first character leaves the cursor after it, so charFormat reads that character's
// format; an empty document reads the format at position 0. The const_cast only feeds the cursor,
// which here only reads. The size is truncated: 10.5 points gives 10.
FirstStyle firstStyle(const QTextDocument& text)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&text));
    cursor.setPosition(0);
    if (!text.isEmpty())
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat format = cursor.charFormat();
    FirstStyle style;
    style.font = format.font();
    const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                         : pointsOf(text.defaultFont());
    style.size = int(points);
    // A format without a foreground brush keeps the black default.
    if (format.foreground().style() != Qt::NoBrush)
        style.colour = format.foreground().color();
    return style;
}

// Merges one point size into every character, leaving the other formats of each run as they are.
void setWholeSize(QTextDocument& text, double size)
{
    QTextCursor cursor(&text);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(size);
    cursor.mergeCharFormat(format);
}

// A font of the size in device units.
QFont deviceFont(QFont font, double size)
{
    // The size is already in device units and is set as pixels, rounded and at least 1: 10 points
    // at 300 dots per inch is 10 × 300 / 72 ≈ 41.67, so 42.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    return font;
}

// Line height of the painter's font in whole units; textWidth below truncates the fractional
// advance.
int textHeight(const QPainter& g)
{
    return QFontMetrics(g.font()).height();
}

int textWidth(const QPainter& g, const QString& text)
{
    return int(QFontMetricsF(g.font()).horizontalAdvance(text));
}

} // namespace

// The styled-text printer: the text laid out once at the page's width, with its sizes taken as
// device units, and drawn block by block, each block as many whole lines as fit its height.
class PrintingTextPages::BlockPrinter
{
public:
    // Works on a clone, so the caller's document keeps its own layout; the clone owns the layouts
    // that m_lines points into, and it lives as long as the printer.
    BlockPrinter(const QTextDocument& text, int width, double defaultSize)
        : m_device(1, 1, QImage::Format_ARGB32), m_text(text.clone())
    {
        // At 72 dots per inch a size in points lays out as that many device units.
        constexpr int kDotsPerMeterAt72 = 2835;
        // 72 / 0.0254 ≈ 2834.6, rounded to 2835.
        m_device.setDotsPerMeterX(kDotsPerMeterAt72);
        m_device.setDotsPerMeterY(kDotsPerMeterAt72);
        QFont font = text.defaultFont();
        // Set in points, already multiplied by the scale factor, so text without its own size also
        // lays out at device size.
        font.setPointSizeF(defaultSize);
        m_text->setDefaultFont(font);
        m_text->documentLayout()->setPaintDevice(&m_device);
        // With no margin, line positions are measured from the text's own edge.
        m_text->setDocumentMargin(0);
        m_text->setTextWidth(width);
        // Asking for the size runs the layout, so every block's QTextLayout has its lines before
        // they are listed.
        m_text->documentLayout()->documentSize();
        // Lines are listed in reading order across all blocks, so DrawBlock moves on by one index
        // whatever block a line is in.
        for (QTextBlock block = m_text->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i)
                m_lines.append({layout, i});
        }
    }

    // Draws the lines that fit the height from (x, y) on; at least one, so the text always moves on.
    void DrawBlock(QPainter& g, int x, int y, int height)
    {
        if (atEnd())
            return;
        // The document y of the first line this call draws; subtracting it puts that line's top at
        // y.
        const double top = lineTop(m_next);
        for (bool first = true; !atEnd(); first = false) {
            const Line& line = m_lines[m_next];
            const QTextLine text = line.layout->lineAt(line.index);
            if (!first && lineTop(m_next) + text.height() - top > height)
                break;
            const QPointF at = line.layout->position();
            // QTextLine::draw adds the line's own position within its layout, so only the layout's
            // position is added here, shifted up by top.
            text.draw(&g, QPointF(x + at.x(), y - top + at.y()));
            ++m_next;
        }
    }

    // True once every line is drawn, and at once for a text with no lines.
    bool atEnd() const { return m_next >= m_lines.size(); }

private:
    // A line named by its layout and its index in it; the layout belongs to m_text.
    struct Line
    {
        const QTextLayout* layout;
        int index;
    };

    // The document y of line n's top: its block layout's position plus the line's y within that
    // layout.
    double lineTop(qsizetype n) const
    {
        return m_lines[n].layout->position().y() + m_lines[n].layout->lineAt(m_lines[n].index).y();
    }

    // Only a paint device that gives the layout its resolution; nothing is painted on it.
    QImage m_device;
    std::unique_ptr<QTextDocument> m_text;
    QList<Line> m_lines;
    // The index of the next line to draw; it only grows.
    qsizetype m_next = 0;
};

// The body is held by reference, so it must outlive this object; Print changes its sizes while
// printing.
PrintingTextPages::PrintingTextPages(QTextDocument& body) : m_body(body)
{}

// Defined here, where BlockPrinter is complete, because destroying the unique_ptr needs the full
// type.
PrintingTextPages::~PrintingTextPages() = default;

void PrintingTextPages::SetMargins(double header, double footer)
{
    // Inches to whole points: 0.75 inch gives 54.
    HdrMargin = int(std::lround(header * 72));
    FtrMargin = int(std::lround(footer * 72));
}

void PrintingTextPages::SetHeaderAndFooter(QTextDocument* header, QTextDocument* footer, const QString& title,
                                           bool showDate, bool showPageNumbers)
{
    // Only the pointers are kept; while each page prints, the footer's sizes are changed and then
    // put back.
    Header = header;
    Footer = footer;
    ReportTitle = title;
    DisplayDateOnReport = showDate;
    DisplayPageNumbers = showPageNumbers;
}

// Worked case: HdrMargin 36 at 300 dots per inch. The float factor 4.1666665 times 36 is
// 149.99999, truncated to 149.
int PrintingTextPages::scaled(int points) const
{
    // The factor is single precision and the product double, as the area always took them.
    return int(double(points) * double(PrintScaleFactor));
}

// The third argument is not read. The factor is horizontal dots per inch over 72, so 300 gives
// about 4.1667.
void PrintingTextPages::Print(QPainter* g, const PrintSetup* setup, int)
{
    if (!g || !setup)
        return;
    PrintScaleFactor = float(setup->HorizontalResolution) / 72.0f;
    // The body is scaled in place, so the layout BeginPrinting makes from it is in device units.
    ScaleTextSizes(PrintScaleFactor);
    try {
        // A copy count of 0 or less prints one copy.
        const int copies = std::max(setup->Copies, 1);
        for (int copy = 0; copy < copies; ++copy) {
            // Each copy from a sheet of its own, never over the last page of the one before.
            if (copy > 0 && !NextSheet(*g))
                break;
            PrintOneCopy(*g, *setup);
            if (setup->Progress)
                setup->Progress->updateNow();
        }
    } catch (...) {
        EndPrinting();
        ScaleTextSizes(1.0f / PrintScaleFactor);
        throw;
    }
    // Scaling back starts from the scaled, rounded sizes: 10 points at 300 dots per inch became
    // 42, and 42 × 0.24 = 10.08 rounds back to 10.
    ScaleTextSizes(1.0f / PrintScaleFactor);
}

// Works in two passes: every run's start, length and size are read before any run is changed,
// since changing formats changes the fragments being walked.
void PrintingTextPages::ScaleTextSizes(float factor)
{
    struct Run
    {
        int start;
        int length;
    };
    QList<Run> runs;
    // dSizes keeps each run's size before scaling, truncated to whole points, and the new size is
    // scaled from that: a 10.5 point run is scaled from 10.
    dSizes.clear();
    const double defaultSize = pointsOf(m_body.defaultFont());
    for (QTextBlock block = m_body.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const double size =
                format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultSize;
            runs.append({fragment.position(), fragment.length()});
            dSizes.append(int(size));
        }
    }
    for (qsizetype i = 0; i < runs.size(); ++i) {
        QTextCursor cursor(&m_body);
        cursor.setPosition(runs[i].start);
        cursor.setPosition(runs[i].start + runs[i].length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        // The new size is the kept whole size times the factor, rounded to a whole number.
        format.setFontPointSize(double(std::lround(dSizes[i] * double(factor))));
        cursor.mergeCharFormat(format);
    }
}

// Worked case, FirstPage 2 and LastPage 3: page 1 is drawn and erased, page 2 is drawn and a new
// sheet begins, and page 3 is drawn and ends the copy. A FirstPage below 1 counts as 1; a LastPage
// of 0 or less sets no last page.
void PrintingTextPages::PrintOneCopy(QPainter& g, const PrintSetup& setup)
{
    BeginPrinting(g, setup);
    CurrentPageNumber = 1;
    const int first = std::max(setup.FirstPage, 1);
    const int last = setup.LastPage > 0 ? setup.LastPage : INT_MAX;
    for (;;) {
        // False once the body is drawn to its end, which ends the copy without starting another
        // sheet.
        if (!PrintOnePage(g, setup))
            break;
        if (first <= CurrentPageNumber && CurrentPageNumber < last) {
            // A sheet that cannot be started ends this copy.
            if (!NextSheet(g))
                break;
        } else if (CurrentPageNumber == last) {
            break;
        } else {
            // A page before the first one asked for: the next one is drawn on this sheet.
            g.eraseRect(QRect(0, 0, g.device()->width(), g.device()->height()));
        }
        ++CurrentPageNumber;
        if (setup.Progress)
            setup.Progress->updateNow();
    }
    // Drops the BlockPrinter and its cloned document.
    EndPrinting();
}

void PrintingTextPages::BeginPrinting(QPainter& g, const PrintSetup& setup)
{
    // The body's default size in points times the factor. It serves both the layout and the
    // painter's font for the title and page number.
    const double size = pointsOf(m_body.defaultFont()) * double(PrintScaleFactor);
    mSTP = std::make_unique<BlockPrinter>(m_body, setup.PrintableWidth, size);
    g.setFont(deviceFont(m_body.defaultFont(), size));
    g.setPen(Qt::black);
    XStartPosition = 0;
}

void PrintingTextPages::EndPrinting()
{
    mSTP.reset();
}

bool PrintingTextPages::NextSheet(QPainter& g)
{
    // A newPage hook, when set, replaces the device's own page break. Without one, a painter on a
    // device that has no pages answers false, so no further sheet or copy is printed.
    if (newPage)
        return newPage(g);
    auto* pages = dynamic_cast<QPagedPaintDevice*>(g.device());
    return pages && pages->newPage();
}

bool PrintingTextPages::PrintOnePage(QPainter& g, const PrintSetup& setup)
{
    PrintHeader(g, setup);
    // The header pass sets VPosition and PageHeight, so it has to run before the body's block.
    mSTP->DrawBlock(g, XStartPosition, VPosition, PageHeight);
    return !mSTP->atEnd();
}

void PrintingTextPages::PrintHeader(QPainter& g, const PrintSetup& setup)
{
    int y = 0;
    const int x0 = XStartPosition;
    const int pageWidth = setup.PrintableWidth;
    if (Header) {
        const FirstStyle style = firstStyle(*Header);
        g.setFont(deviceFont(style.font, style.size * double(PrintScaleFactor)));
        g.setPen(style.colour);
        QString text = Header->toPlainText();
        // The header prints as one line: paragraph breaks and newlines become spaces.
        text.replace(QChar::ParagraphSeparator, QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Centred in the printable width with integer halving, its baseline one text height below
        // the top.
        g.drawText(QPointF(x0 + (pageWidth - textWidth(g, text)) / 2, textHeight(g)), text);
        // The title and page number keep the header's colour.
        g.setFont(
            deviceFont(m_body.defaultFont(), pointsOf(m_body.defaultFont()) * double(PrintScaleFactor)));
        // Without a header, y stays 0 and the title starts at the top.
        y = scaled(HdrMargin);
    }
    PrintReportTitle(g, setup, x0, y);
    if (DisplayPageNumbers) {
        const QString text = QStringLiteral("Page ") + QString::number(CurrentPageNumber);
        // One text height below y. After a title, y is one height above the last title line's
        // baseline, so the page number shares that baseline.
        y += textHeight(g);
        g.drawText(QPointF(x0 + pageWidth - textWidth(g, text), y), text);
    }
    if (!ReportTitle.isEmpty() || DisplayPageNumbers)
        y += 2 * textHeight(g);
    VPosition = y;
    // The body's room ends where the scaled footer margin begins, which is where PrintFooter
    // starts the footer.
    PageHeight = int((setup.PrintableHeight - VPosition) - double(FtrMargin) * double(PrintScaleFactor));
    PrintFooter(g, setup);
}

void PrintingTextPages::PrintReportTitle(QPainter& g, const PrintSetup& setup, int x0, int& y)
{
    if (ReportTitle.isEmpty())
        return;
    QString text = ReportTitle;
    // "\r" splits the lines, so with the date on, a second line gives the date in the locale's
    // short form.
    if (DisplayDateOnReport)
        text += QStringLiteral("\r(as of ") + QLocale().toString(today(), QLocale::ShortFormat) +
                QLatin1Char(')');
    int yy = y;
    const int height = textHeight(g);
    for (const QString& line : text.split(QLatin1Char('\r'))) {
        // Each baseline is 1.1 text heights below the last, truncated. With height 20 from y 0,
        // the lines sit at 22 and 44, and y leaves as 24.
        yy = int(yy + height * 1.1);
        g.drawText(QPointF(x0 + (setup.PrintableWidth - textWidth(g, line)) / 2, yy), line);
    }
    y = yy - height;
}

void PrintingTextPages::PrintFooter(QPainter& g, const PrintSetup& setup)
{
    if (!Footer)
        return;
    // The footer's first line has its top at yF. The height given is the whole printable height,
    // so every footer line is drawn.
    const int yF = int(setup.PrintableHeight - double(FtrMargin) * double(PrintScaleFactor));
    const int s = firstStyle(*Footer).size;
    // The whole footer takes its first character's size: the caller's footer keeps it after.
    const double size = s * double(PrintScaleFactor);
    setWholeSize(*Footer, size);
    // A fresh clone of the footer is laid out on every page.
    BlockPrinter(*Footer, setup.PrintableWidth, size).DrawBlock(g, XStartPosition, yF, setup.PrintableHeight);
    setWholeSize(*Footer, s);
}
