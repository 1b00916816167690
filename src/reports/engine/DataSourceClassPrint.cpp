// Printing of a report table: page header, title with date, page label, heading row, rows and
// page footer on every page, in device pixels of the printer.
#include "reports/engine/DataSourceClass.h"

#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/ProgressSeam.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

int truncated(double value)
{
    return Globals::ToInt32(value);
}

// Bounds that keep every sum of the page layout within an Int32: no page is this wide, and no
// table has this many shares.
constexpr double kMostMarginInches = PoolKeys::kMostPrintMargin;
constexpr int kMostWidth = 1000000;
constexpr int kMostShare = 1000000;

double boundedMargin(double inches)
{
    return std::isfinite(inches) ? std::clamp(inches, 0.0, kMostMarginInches) : 0.0;
}

int boundedWidth(double pixels)
{
    return std::isfinite(pixels) ? truncated(std::clamp(pixels, double(-kMostWidth), double(kMostWidth))) : 0;
}

// Sizes are device pixels: the painter's points are converted by the device's resolution.
void setFont(QPainter& g, const QString& family, double pixels)
{
    QFont font(family);
    const int dpi = g.device()->logicalDpiY() > 0 ? g.device()->logicalDpiY() : 72;
    font.setPointSizeF(std::max(pixels, 1.0) * 72.0 / dpi);
    g.setFont(font);
}

QFontMetricsF metrics(const QPainter& g)
{
    return QFontMetricsF(g.font(), g.device());
}

// The format of a styled text's first character, with the text's defaults filled in.
QTextCharFormat firstCharacter(QTextDocument& text)
{
    QTextCursor cursor(&text);
    cursor.setPosition(std::min(1, text.characterCount() - 1));
    return cursor.charFormat();
}

QFont firstCharacterFont(QTextDocument& text)
{
    return firstCharacter(text).font().resolve(text.defaultFont());
}

double pointSize(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

void setWholeTextSize(QTextDocument& text, double points)
{
    if (points <= 0)
        return;
    QTextCursor cursor(&text);
    cursor.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(points);
    cursor.mergeCharFormat(size);
}

bool isNone(const QString& colour)
{
    return colour.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0;
}

} // namespace

void DataSourceClass::SetMargins(double header, double footer, double left, double right)
{
    HdrMargin = float(std::round(boundedMargin(header) * 72));
    FtrMargin = float(std::round(boundedMargin(footer) * 72));
    LeftMargin = float(std::round(boundedMargin(left) * 72));
    RightMargin = float(std::round(boundedMargin(right) * 72));
}

void DataSourceClass::SetHeaderAndFooter(const QString& title, bool displayDate, bool displayPageNumbers,
                                         QTextDocument* header, QTextDocument* footer)
{
    ReportTitle = title;
    DisplayDateOnReport = displayDate;
    DisplayPageNumbers = displayPageNumbers;
    Header = header;
    Footer = footer;
}

void DataSourceClass::Print(QPainter* g, const PrintSetup* setup, int start)
{
    if (!g || !setup || !g->isActive())
        return;
    VPosition = start;
    const int copies = std::max(setup->Copies, 1);
    if (setup->Progress)
        setup->Progress->setMaximum(copies * ListCount());
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            VPosition = 0;
        const bool drew = PrintOneCopy(*g, *setup);
        if (copy + 1 < copies && drew) {
            auto* pages = dynamic_cast<QPagedPaintDevice*>(g->device());
            if (!pages || !pages->newPage())
                return;
        }
    }
}

bool DataSourceClass::PrintOneCopy(QPainter& g, const PrintSetup& setup)
{
    BeginPrinting(g, setup);
    const int first = std::max(setup.FirstPage, 1);
    const int last = setup.LastPage > 0 ? setup.LastPage : INT_MAX;
    const int progressBase = setup.Progress ? setup.Progress->value() : 0;
    bool drew = false;
    CurrentPageNumber = 1;
    // A table that continues below another one and has no room left for a row begins on a new
    // page, rather than failing as if its header or footer were too large.
    if (VPosition > 0 && ListCount() > 0 && !RowFitsBelow(g, setup)) {
        auto* pages = dynamic_cast<QPagedPaintDevice*>(g.device());
        if (pages && pages->newPage())
            VPosition = 0;
    }
    for (;;) {
        // Pages before the first requested one are laid out without being drawn, so that rows
        // and page numbers fall where a full print puts them.
        m_drawPage = CurrentPageNumber >= first && CurrentPageNumber <= last;
        const bool rowsRemain = PrintOnePage(g, setup);
        drew = drew || m_drawPage;
        if (setup.Progress) {
            setup.Progress->setValue(progressBase + CurrentRow);
            setup.Progress->updateNow();
        }
        if (!rowsRemain || CurrentPageNumber >= last)
            break;
        if (m_drawPage) {
            auto* pages = dynamic_cast<QPagedPaintDevice*>(g.device());
            if (!pages || !pages->newPage())
                break;
        }
        ++CurrentPageNumber;
        VPosition = 0;
    }
    m_drawPage = false;
    return drew;
}

void DataSourceClass::BeginPrinting(QPainter& g, const PrintSetup& setup)
{
    ColWidths.clear();
    PrintScaleFactor = float(setup.HorizontalResolution) / 72.0f;
    const float s = PrintScaleFactor;
    UseTableFont(g);
    CurrentRow = 0;
    PrintCellPad = truncated(CellPadding * s);

    const float left = LeftMargin * s;
    const float right = RightMargin * s;
    PrintPageWidth = std::min(truncated(setup.PaperWidth - (left + right)), setup.PrintableWidth);

    const float v = float(Globals::Val(TableWidthStr));
    int tableWidth = PrintPageWidth;
    if (v != 0 && TableWidthStr.contains(QLatin1Char('%')))
        tableWidth = boundedWidth(PrintPageWidth * (double(v) / 100));
    else if (v != 0)
        tableWidth = std::min(boundedWidth(double(v) * s), PrintPageWidth);
    SetColumnWidths(tableWidth);

    xTableStartPosition = truncated(SetTableAlignment(TableAlignment, PrintPageWidth, tableWidth) + left -
                                    (setup.PaperWidth - setup.PrintableWidth) / 2.0);
}

void DataSourceClass::UseTableFont(QPainter& g) const
{
    setFont(g, TextFont, TextSize * PrintScaleFactor);
}

int DataSourceClass::SetTableAlignment(int alignment, int pageWidth, int tableWidth)
{
    if (alignment == 2)
        return pageWidth - tableWidth;
    if (alignment == 3)
        return truncated(pageWidth / 2.0 - tableWidth / 2.0);
    return 1;
}

void DataSourceClass::SetColumnWidths(int tableWidth)
{
    // Fixed and per-cent columns keep their width; the shares divide what is left. A share
    // count of 0 or less, or no shares at all, gives the column no width.
    const float s = PrintScaleFactor;
    QList<int> shares;
    qint64 fixedSum = 0;
    qint64 shareSum = 0;
    ColWidths.clear();
    for (const QString& entry : WidthEntries()) {
        const QString trimmed = entry.trimmed();
        int width = 0;
        int share = 0;
        if (entry.contains(QLatin1Char('*')) || trimmed.isEmpty()) {
            const QString remainder = QString(entry).remove(QLatin1Char('*')).trimmed();
            share = remainder.isEmpty() ? 1 : std::min(Globals::ValInt(remainder), kMostShare);
            shareSum += std::max(share, 0);
        } else if (!entry.contains(QLatin1Char('%'))) {
            width = trimmed == QLatin1String("0") ? 0 : boundedWidth(Globals::Val(entry) * s);
        } else {
            const int percent = Globals::ValInt(QString(entry).remove(QLatin1Char('%')).trimmed());
            width = boundedWidth((percent / 100.0) * tableWidth);
        }
        if (width >= 0)
            fixedSum += width;
        ColWidths.append(width);
        shares.append(share);
    }
    const double unit = shareSum > 0 ? std::trunc(double(tableWidth - fixedSum) / double(shareSum)) : 0;
    for (qsizetype c = 0; c < ColWidths.size(); ++c) {
        if (shares[c] > 0)
            ColWidths[c] = boundedWidth(unit * shares[c]);
    }
}

int DataSourceClass::RowHeight() const
{
    if (DefaultRowHeight == -1)
        return truncated(TextSize * 1.5 * PrintScaleFactor);
    return truncated(DefaultRowHeight * PrintScaleFactor);
}

int DataSourceClass::FullRowHeight() const
{
    // A row never has less than one pixel, so a page always holds a whole number of rows.
    return std::max(RowHeight() + 2 * PrintCellPad, 1);
}

int DataSourceClass::GetRowsPerPage(int rowHeight, int available)
{
    return int(std::floor(double(available) / std::max(rowHeight, 1)));
}

int DataSourceClass::Baseline(QPainter& g, int y, int rowHeight) const
{
    const QFontMetricsF m = metrics(g);
    return truncated(double(y) + rowHeight - (m.height() - m.ascent()) - PrintCellPad);
}

bool DataSourceClass::PrintOnePage(QPainter& g, const PrintSetup& setup)
{
    PrintHeader(g, setup);
    if (RowsPerPage < 1) {
        HarborvaleGlobals::MsgBoxPC(
            QStringLiteral(
                "The Header and/or Footer is too large to print any content from the report. You will "
                "need to change this or the Page Setup setting in order to print correctly."),
            nullptr, QString());
        return false;
    }
    int row = CurrentRow;
    for (int printed = 0; row < ListCount() && printed < RowsPerPage; ++printed, ++row)
        PrintRow(row, g);
    CurrentRow = row;
    return row < ListCount();
}

bool DataSourceClass::RowFitsBelow(QPainter& g, const PrintSetup& setup)
{
    const int start = VPosition;
    const bool drawing = m_drawPage;
    m_drawPage = false;
    PrintHeader(g, setup);
    m_drawPage = drawing;
    VPosition = start;
    UseTableFont(g);
    return RowsPerPage >= 1;
}

void DataSourceClass::PrintHeader(QPainter& g, const PrintSetup& setup)
{
    const float s = PrintScaleFactor;
    const int h = FullRowHeight();
    int y = VPosition;
    const int xc = truncated(LeftMargin * s + setup.PaperLeft);

    if (Header && VPosition == 0) {
        const QFont first = firstCharacterFont(*Header);
        const QTextCharFormat format = firstCharacter(*Header);
        setFont(g, first.family(), truncated(pointSize(first)) * s);
        g.setPen(format.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                            : format.foreground().color());
        // One line: the header's paragraphs are joined by blanks.
        const QString text = Header->toPlainText().replace(
            QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]")), QStringLiteral(" "));
        if (!text.isEmpty()) {
            const QFontMetricsF m = metrics(g);
            const int width = truncated(m.horizontalAdvance(text));
            DrawString(g, text, xc + truncated((PrintPageWidth - width) / 2.0), y + m.height());
        }
        UseTableFont(g);
        y = truncated(HdrMargin * s);
        g.setPen(QColor(Qt::black));
    }

    PrintReportTitle(g, xc, y);

    const QFontMetricsF m = metrics(g);
    VPosition = truncated(y + 2 * m.height() + h);
    const int available = truncated(double(setup.PrintableHeight) - VPosition - FtrMargin * s);
    RowsPerPage = GetRowsPerPage(h, available);
    const int pageTotal = RowsPerPage < 1 ? 1 : std::max(1, (ListCount() + RowsPerPage - 1) / RowsPerPage);

    if (DisplayPageNumbers) {
        const QString label = QStringLiteral("Page %1 of %2").arg(CurrentPageNumber).arg(pageTotal);
        const int width = truncated(m.horizontalAdvance(label) + 5);
        DrawString(g, label, xc + PrintPageWidth - width, y + m.height());
    }
    if (!ReportTitle.isEmpty() || DisplayPageNumbers)
        y = truncated(y + 2 * m.height());

    // The heading row; headings are always centred.
    int x = xTableStartPosition;
    const int baseline = Baseline(g, y, h);
    const int columns = std::min(int(ColWidths.size()), ColumnCount());
    for (int c = 0; c < columns; ++c) {
        const int width = ColWidths[c];
        if (width <= 0)
            continue;
        FillRect(g, x, y, width, h, ColorFromHex(HdrBkgdColor, QStringLiteral("#000000")));
        OutlineRect(g, x, y, width, h);
        g.setPen(ColorFromHex(HdrFontColor, QStringLiteral("#FFFFFF")));
        const QString text = TruncateString(g, Heading.value(c), width, true);
        DrawString(g, text, x + truncated((width - truncated(m.horizontalAdvance(text))) / 2.0), baseline);
        x += width;
    }
    VPosition = y + h;

    PrintFooter(g, setup);
}

void DataSourceClass::PrintReportTitle(QPainter& g, int x, int& y)
{
    if (ReportTitle.isEmpty())
        return;
    QString text = ReportTitle;
    if (DisplayDateOnReport)
        text += QStringLiteral("\r(as of ") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) +
                QStringLiteral(")");
    const QFontMetricsF m = metrics(g);
    int yy = y;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
        yy = truncated(yy + m.height() * 1.1);
        const int width = truncated(m.horizontalAdvance(line));
        DrawString(g, line, x + truncated((PrintPageWidth - width) / 2.0), yy);
    }
    y = truncated(yy - m.height());
}

void DataSourceClass::PrintFooter(QPainter& g, const PrintSetup& setup)
{
    if (!Footer || Footer->isEmpty())
        return;
    const int yf = truncated(setup.PrintableHeight - FtrMargin * PrintScaleFactor);
    const int xf = xTableStartPosition;
    // Every run prints at the first character's size, and the footer keeps that size after.
    const int size = truncated(pointSize(firstCharacterFont(*Footer)));
    setWholeTextSize(*Footer, size);
    if (!m_drawPage)
        return;

    // A copy laid out for the printer, so its points become the printer's pixels.
    std::unique_ptr<QTextDocument> block(Footer->clone());
    block->documentLayout()->setPaintDevice(g.device());
    block->setDocumentMargin(0);
    block->setTextWidth(PrintPageWidth);
    g.save();
    g.translate(xf, yf);
    block->drawContents(&g, QRectF(0, 0, PrintPageWidth, std::max(setup.PrintableHeight - yf, 0)));
    g.restore();
}

void DataSourceClass::PrintRow(int row, QPainter& g)
{
    const int h = FullRowHeight();
    const int y = VPosition;
    const int baseline = Baseline(g, y, h);
    int x = xTableStartPosition;
    const int columns = std::min(int(ColWidths.size()), ColumnCount());
    for (int c = 0; c < columns; ++c) {
        if (ColWidths[c] > 0)
            x = DoCell(g, row, c, x, y, baseline, h);
    }
    VPosition += h;
}

int DataSourceClass::DoCell(QPainter& g, int row, int column, int x, int y, int baseline, int rowHeight)
{
    const int width = ColWidths[column];
    QString background = BkgdColor;
    if (!EvenRowColor.isEmpty() && !OddRowColor.isEmpty())
        background = row % 2 == 0 ? OddRowColor : EvenRowColor;
    FillRect(g, x, y, width, rowHeight, ColorFromHex(background, QStringLiteral("#FFFFFF")));
    OutlineRect(g, x, y, width, rowHeight);

    g.setPen(ColorFromHex(FontColor, QStringLiteral("#000000")));
    const QString text = TruncateString(g, Cell(row, column), width, true);
    const int textWidth = truncated(metrics(g).horizontalAdvance(text));
    int offset = 2 * PrintCellPad;
    if (ColumnAlignment.value(column) == 2)
        offset = truncated((width - textWidth) / 2.0);
    else if (ColumnAlignment.value(column) == 3)
        offset = width - (textWidth + 2 * PrintCellPad);

    QFont font = g.font();
    font.setItalic(CellItalic(row, column));
    g.setFont(font);
    DrawString(g, text, x + offset, baseline);
    font.setItalic(false);
    g.setFont(font);
    return x + width;
}

QString DataSourceClass::TruncateString(QPainter& g, QString text, int width, bool first)
{
    QFont font = g.font();
    font.setItalic(false);
    const QFontMetricsF m(font, g.device());
    const double limit = width - 4;
    const QString ellipsis = QStringLiteral("...");
    // A cut ends between characters, never inside a surrogate pair.
    const auto boundary = [&text](qsizetype k) {
        return k > 0 && k < text.size() && text[k].isLowSurrogate() && text[k - 1].isHighSurrogate() ? k - 1
                                                                                                     : k;
    };

    // The first of doubling lengths whose start alone reaches the limit: no longer start fits.
    // Measuring grows with the width's worth of text, not with the text's length.
    qsizetype tooWide = text.size() + 1;
    for (qsizetype k = 32; k < text.size(); k *= 2) {
        if (m.horizontalAdvance(text.left(k)) >= limit) {
            tooWide = k;
            break;
        }
    }
    if (first) {
        if (tooWide > text.size() && m.horizontalAdvance(text) < limit)
            return text;
        for (int i = 0; i < 3 && !text.isEmpty(); ++i)
            text.chop(text.size() > 1 && text.back().isLowSurrogate() ? 2 : 1);
    }

    // Starts that fit with the ellipsis run from none up to the longest: halve the range between.
    const auto fits = [&](qsizetype k) {
        const qsizetype cut = boundary(k);
        return cut == 0 || m.horizontalAdvance(text.left(cut) + ellipsis) < limit;
    };
    qsizetype lo = 0;
    qsizetype hi = std::min(tooWide - 1, text.size());
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    const qsizetype kept = boundary(lo);
    return kept == 0 ? ellipsis : text.left(kept) + ellipsis;
}

void DataSourceClass::FillRect(QPainter& g, int x, int y, int width, int height, const QColor& colour)
{
    if (m_drawPage && width > 0 && height > 0)
        g.fillRect(x, y, width, height, colour);
}

void DataSourceClass::OutlineRect(QPainter& g, int x, int y, int width, int height)
{
    if (!m_drawPage || isNone(BorderColor) || width <= 0 || height <= 0)
        return;
    // The border lies inside the cell, at least one pixel thick.
    const QColor colour = ColorFromHex(BorderColor, QStringLiteral("#E1E1E1"));
    const int pen = std::max(truncated(LineWidth * PrintScaleFactor), 1);
    const int across = std::min(pen, width);
    const int down = std::min(pen, height);
    g.fillRect(x, y, width, down, colour);
    g.fillRect(x, y + height - down, width, down, colour);
    g.fillRect(x, y, across, height, colour);
    g.fillRect(x + width - across, y, across, height, colour);
}

void DataSourceClass::DrawString(QPainter& g, const QString& text, double x, double baseline)
{
    if (m_drawPage && !text.isEmpty())
        g.drawText(QPointF(x, baseline), text);
}
