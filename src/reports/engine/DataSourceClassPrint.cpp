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
#include <QSet>
#include <QTextBoundaryFinder>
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

// The cells' type shrinks to fit whole cells down to this many points, and no further.
constexpr double kLeastCellPoints = 6;
// A cell shows at most this many times the characters of average width its column holds (and
// a few more): more could never fit, whatever the characters.
constexpr qsizetype kShownPerAverageCharacter = 4;
constexpr qsizetype kShownAtLeast = 16;
// What prints whole: a word of at most this many characters, or a number this long.
constexpr qsizetype kLongestCode = 6;
constexpr qsizetype kLongestNumber = 24;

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
    FitCellsToColumns(g);
    UseTableFont(g);

    xTableStartPosition = truncated(SetTableAlignment(TableAlignment, PrintPageWidth, tableWidth) + left -
                                    (setup.PaperWidth - setup.PrintableWidth) / 2.0);
}

void DataSourceClass::FitCellsToColumns(QPainter& g)
{
    const double full = TextSize * PrintScaleFactor;
    const double least = std::min(full, kLeastCellPoints * PrintScaleFactor);
    m_cellTextPixels = full;
    setFont(g, TextFont, full);
    const QFontMetricsF fullMetrics = metrics(g);
    QHash<QString, double> widths;
    const auto widthOf = [&](const QString& text) {
        auto known = widths.constFind(text);
        if (known == widths.cend())
            known = widths.insert(text, fullMetrics.horizontalAdvance(text));
        return *known;
    };

    // Each printed column's whole texts, and how much smaller the type must be for them.
    struct Whole
    {
        int column = 0;
        QSet<QString> texts;
        double widest = 0;
    };
    std::vector<Whole> columns;
    double scale = 1;
    const int count = std::min(int(ColWidths.size()), ColumnCount());
    for (int c = 0; c < count; ++c) {
        if (ColWidths[c] <= 0)
            continue;
        Whole column{c, {}, 0};
        for (int row = 0; row < ListCount(); ++row) {
            const CellRead cell = readAt(row, c);
            if (!cell.text || !PrintsWhole(*cell.text) || column.texts.contains(*cell.text))
                continue;
            column.texts.insert(*cell.text);
            column.widest = std::max(column.widest, widthOf(*cell.text));
        }
        if (column.widest <= 0)
            continue;
        scale = std::min(scale, (CellRoom(c) - 4) / column.widest);
        columns.push_back(std::move(column));
    }
    if (scale >= 1)
        return;

    // Widths follow the size nearly in proportion; what rounding leaves over takes a few small
    // steps. Only the texts near each column's widest can decide.
    for (Whole& column : columns) {
        const double near = column.widest * 0.8;
        column.texts.removeIf([&](const QString& text) { return widthOf(text) < near; });
    }
    double size = std::max(full * scale, least);
    for (;;) {
        setFont(g, TextFont, size);
        const QFontMetricsF m = metrics(g);
        for (Whole& column : columns) {
            column.widest = 0;
            for (const QString& text : std::as_const(column.texts))
                column.widest = std::max(column.widest, m.horizontalAdvance(text));
        }
        const bool fits = std::all_of(columns.begin(), columns.end(), [&](const Whole& column) {
            return column.widest < CellRoom(column.column) - 4;
        });
        m_cellTextPixels = size;
        if (fits)
            return;
        if (size <= least)
            break;
        size = std::max(size * 0.98, least);
    }

    // Not even the least type fits them: the columns of whole cells take the room they lack from
    // the other columns, down to what those need themselves (their own whole cells, or "...").
    const QFontMetricsF m = metrics(g);
    const int insets = 4 * PrintCellPad + 4 + 1;
    std::vector<int> needs(size_t(count),
                           int(std::ceil(m.horizontalAdvance(QStringLiteral("...")))) + insets);
    qint64 lacking = 0;
    for (const Whole& column : columns) {
        const int c = column.column;
        needs[size_t(c)] = int(std::ceil(column.widest)) + insets;
        lacking += std::max(needs[size_t(c)] - ColWidths[c], 0);
    }
    qint64 spare = 0;
    for (int c = 0; c < count; ++c) {
        if (ColWidths[c] > 0)
            spare += std::max(ColWidths[c] - needs[size_t(c)], 0);
    }
    const qint64 moved = std::min(lacking, spare);
    if (moved <= 0)
        return;
    qint64 taken = 0;
    for (int c = 0; c < count; ++c) {
        if (ColWidths[c] > 0 && ColWidths[c] > needs[size_t(c)]) {
            const int give = int((ColWidths[c] - needs[size_t(c)]) * moved / spare);
            ColWidths[c] -= give;
            taken += give;
        }
    }
    for (const Whole& column : columns) {
        const int c = column.column;
        const int take = int(std::min<qint64>(std::max(needs[size_t(c)] - ColWidths[c], 0), taken));
        ColWidths[c] += take;
        taken -= take;
    }
}

void DataSourceClass::UseTableFont(QPainter& g) const
{
    setFont(g, TextFont, TextSize * PrintScaleFactor);
}

void DataSourceClass::UseCellFont(QPainter& g) const
{
    setFont(g, TextFont, m_cellTextPixels);
}

int DataSourceClass::CellRoom(int column) const
{
    // The text stands twice the padding inside either edge of its cell.
    return ColWidths.value(column) - 4 * PrintCellPad;
}

bool DataSourceClass::PrintsWhole(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > kLongestNumber)
        return false;
    bool digit = false;
    bool letter = false;
    for (const QChar c : text) {
        if (c.isSpace())
            return false;
        digit = digit || c.isDigit();
        letter = letter || c.isLetter();
    }
    return text.size() <= kLongestCode || (digit && !letter);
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

    UseTableFont(g);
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

    // The heading row, in the cells' type; headings are always centred.
    UseCellFont(g);
    const QFontMetricsF cellMetrics = metrics(g);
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
        DrawString(g, text, x + truncated((width - truncated(cellMetrics.horizontalAdvance(text))) / 2.0),
                   baseline);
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
    // A number is never cut: the type was made small enough for it where that could be done.
    const QString cell = Cell(row, column);
    const QString text = PrintsWhole(cell) ? cell : TruncateString(g, cell, CellRoom(column), true);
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

    // A text longer than the width could ever show is cut to that first: a text of zero-width or
    // combining characters never reaches the width, and would otherwise be measured whole.
    const qsizetype most =
        kShownPerAverageCharacter * qsizetype(std::max(width, 0) / std::max(m.averageCharWidth(), 1.0)) +
        kShownAtLeast;
    if (text.size() > most) {
        text.truncate(text[most].isLowSurrogate() && text[most - 1].isHighSurrogate() ? most - 1 : most);
        first = false;
    }

    // Cuts fall between characters as a reader sees them: never inside a surrogate pair, between
    // a letter and its marks, or inside an emoji sequence. ends[k] ends the first k characters.
    QList<qsizetype> ends{0};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    while (characters.toNextBoundary() > 0)
        ends.append(characters.position());

    qsizetype kept = ends.size() - 1;
    if (first) {
        if (m.horizontalAdvance(text) < limit)
            return text;
        kept = std::max<qsizetype>(kept - 3, 0);
    }
    // Starts that fit with the ellipsis run from none up to the longest: halve the range between.
    qsizetype lo = 0;
    qsizetype hi = kept;
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (m.horizontalAdvance(text.left(ends[mid]) + ellipsis) < limit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(ends[lo]) + ellipsis;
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
