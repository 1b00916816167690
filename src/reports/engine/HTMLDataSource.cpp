/*
 * Writes a range of a table's rows as HTML table markup into one QString. AppendHTML first
 * rebuilds ColWidths from the width entries through BeginHTML. It then writes the table start, an
 * optional heading row and the body rows with alternating row classes. When the last row of the
 * range is a totals row, that row goes into a second table after the first one closes. Every later
 * step reads ColWidths by column, and a width of 0 hides the column in the heading, body and
 * totals alike. Cell and heading texts are escaped before line-break markers are converted, so the
 * converted markup stays unescaped.
 */
#include "reports/engine/HTMLDataSource.h"

#include "model/Globals.h"

#include <QRegularExpression>

#include <algorithm>

QString HTMLDataSource::CreateHTML(int firstRow, int lastRow)
{
    QString html;
    // The same text as AppendHTML, written into an empty string.
    AppendHTML(html, firstRow, lastRow);
    return html;
}

void HTMLDataSource::AppendHTML(QString& html, int firstRow, int lastRow)
{
    // Must come before anything that reads ColWidths, or widths left from an earlier call would
    // decide which columns show.
    BeginHTML();
    // With ListCount() 10, a lastRow of -1 or 25 becomes 9; an empty table gives -1, so only the
    // empty table tags are written.
    if (lastRow == -1 || ListCount() - 1 < lastRow)
        lastRow = ListCount() - 1;
    const int lastColumn = ColumnCount() - 1;

    AppendTableStart(html, table_is_sortable);
    if (HasHeading)
        AppendHeading(html, lastColumn);
    bool totalsFollow = false;
    // A negative firstRow starts at row 0.
    for (int row = std::max(firstRow, 0); row <= lastRow; ++row) {
        // Only the range's last row is tested, so a totals row anywhere else is written as an
        // ordinary row; leaving here keeps it out of the main table.
        if (row == lastRow && TotalsRow(row)) {
            totalsFollow = true;
            break;
        }
        // Parity comes from the table's row number, not the position in the range: row 0 gets
        // css_oddrow and row 1 css_evenrow.
        AppendRowStart(html, row % 2 == 0 ? css_oddrow : css_evenrow);
        for (int column = 0; column <= lastColumn; ++column) {
            if (ColWidths[column] != 0)
                AppendCell(html, row, column, -1);
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    if (totalsFollow)
        AppendTotals(html, lastRow, lastColumn);
}

void HTMLDataSource::BeginHTML()
{
    SetHTMLColumnWidths();
}

// With entries "50", "*" and "3*" the sum is 54, so the star columns get 1/54 and 3/54 of 100,
// about 2 and 6, while the "50" stays 50. A blank entry weighs 1, and "0" or "0*" leave a width of
// 0, which hides the column.
void HTMLDataSource::SetHTMLColumnWidths()
{
    // Pixel numbers, per cents and star weights all count as shares of one sum; a star entry
    // becomes its share in per cent, and none when the sum is 0.
    QList<int> starWeights;
    QList<bool> isStar;
    qint64 sum = 0;
    ColWidths.clear();
    for (const QString& entry : WidthEntries()) {
        if (entry.contains(QLatin1Char('*')) || entry.trimmed().isEmpty()) {
            const QString remainder = QString(entry).remove(QLatin1Char('*')).trimmed();
            const int weight = remainder.isEmpty() ? 1 : Globals::ValInt(remainder);
            sum += weight;
            starWeights.append(weight);
            isStar.append(true);
            ColWidths.append(0);
            continue;
        }
        // The sign is simply dropped, so "50%" and "50" both give 50, and only star entries are
        // rescaled.
        const int value = entry.contains(QLatin1Char('%'))
                              ? Globals::ValInt(QString(entry).remove(QLatin1Char('%')).trimmed())
                              : Globals::ValInt(entry);
        sum += value;
        starWeights.append(0);
        isStar.append(false);
        ColWidths.append(value);
    }
    // A second pass is needed because the sum is only known once every entry is read.
    for (qsizetype c = 0; c < ColWidths.size(); ++c) {
        if (isStar[c] && sum != 0)
            ColWidths[c] = Globals::ToInt32(double(starWeights[c]) / double(sum) * 100);
    }
}

namespace {

// The one link that leaves its href on purpose: the bracket link that opens its page in a
// window of its own. Its page, sizes and number are checked here, so nothing else can pass.
const QRegularExpression kPopupLink(QStringLiteral(
    "^javascript:void\\(0\\)\"onclick=\"window\\.open\\('[A-Za-z0-9_.~?=&%-]*','window-?[0-9]+',"
    "config='width=[0-9]*,height=[0-9]*,toolbar=no,menubar=yes, scrollbars=yes, resizable=no,"
    "location=no, directories=no, status=no'\\)$"));

// What goes between the quotes of the href, or nothing where the address is no page's.
QString linkAddress(const QString& address)
{
    // The popup link passes as it is; any other address goes through Globals::SafeLinkAddress, and
    // an empty answer leaves the cell without an anchor.
    if (kPopupLink.match(address).hasMatch())
        return address;
    return Globals::SafeLinkAddress(address);
}

// A cell's line breaks (Globals::ConvertCRtoBR) in the text appended to html from that place.
void breakLines(QString& html, qsizetype from)
{
    // The cell is rebuilt only when its part holds the marker, so most cells cost no copy; running
    // after escaping keeps the markup ConvertCRtoBR writes from being escaped.
    if (QStringView(html).sliced(from).contains(Globals::kUnitSeparator)) {
        const QString cell = Globals::ConvertCRtoBR(html.sliced(from));
        html.truncate(from);
        html += cell;
    }
}

// Appends the text as QString::toHtmlEscaped writes it.
void appendEscaped(QString& html, QStringView text)
{
    // done is the first character not yet copied, so plain runs are copied in one slice: "a<b"
    // appends "a", "&lt;", then "b".
    qsizetype done = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        QLatin1String entity;
        switch (text[at].unicode()) {
        case u'<':
            entity = QLatin1String("&lt;");
            break;
        case u'>':
            entity = QLatin1String("&gt;");
            break;
        case u'&':
            entity = QLatin1String("&amp;");
            break;
        case u'"':
            entity = QLatin1String("&quot;");
            break;
        default:
            continue;
        }
        html += text.sliced(done, at - done);
        html += entity;
        done = at + 1;
    }
    html += text.sliced(done);
}

} // namespace

// The tag is checked for its markers in a fixed order (link, correct, strikethrough, image), and
// only the first one found shapes the cell; italics wrap outside any anchor or span.
void HTMLDataSource::AppendCellContent(QString& html, int row, int column) const
{
    const QString text = Cell(row, column);
    const QString tag = CellTag(row, column);
    const bool italic = CellItalic(row, column);
    if (italic)
        html += QLatin1String("<i>");
    QLatin1String close;
    if (tag.contains(kLinkMarker, Qt::CaseInsensitive)) {
        // The link address is the tag's text before the marker's first occurrence, matched without
        // regard to case.
        const QString address = linkAddress(tag.left(tag.indexOf(kLinkMarker, 0, Qt::CaseInsensitive)));
        // When the address is empty, close stays empty and the text is written with no anchor.
        if (!address.isEmpty()) {
            html += QLatin1String("<a href=\"");
            html += address;
            html += QLatin1String("\">");
            close = QLatin1String("</a>");
        }
    } else if (tag.contains(kCorrectMarker, Qt::CaseInsensitive)) {
        html += QLatin1String("<span class=\"cor\">");
        close = QLatin1String("</span>");
    } else if (tag.contains(kStrikethruMarker, Qt::CaseInsensitive)) {
        html += QLatin1String("<span class=\"inc\">");
        close = QLatin1String("</span>");
    } else if (tag.contains(kImageMarker, Qt::CaseInsensitive)) {
        // The tag text before the image marker goes in unescaped, as markup ahead of the escaped
        // cell text.
        html += QStringView(tag).left(tag.indexOf(kImageMarker, 0, Qt::CaseInsensitive));
    }
    appendEscaped(html, text);
    html += close;
    if (italic)
        html += QLatin1String("</i>");
}

void HTMLDataSource::AppendHeading(QString& html, int lastColumn) const
{
    AppendRowStart(html, css_rowheading);
    // Heading cells are centred by attribute only when the heading row has no class.
    const bool centred = css_rowheading.isEmpty();
    for (int column = 0; column <= lastColumn; ++column) {
        if (ColWidths[column] == 0)
            continue;
        html += centred ? QLatin1String("<td align=\"center\"") : QLatin1String("<td");
        html += QLatin1String(" width=\"");
        html += QString::number(ColWidths[column]);
        html += QLatin1String("%\">");
        // from marks where this heading's text starts, so breakLines only converts that text.
        const qsizetype from = html.size();
        // A column past the end of Heading gets an empty heading.
        appendEscaped(html, Heading.value(column));
        breakLines(html, from);
        html += QLatin1String("</td>");
    }
    html += QLatin1String("</tr>");
}

void HTMLDataSource::AppendTotals(QString& html, int row, int lastColumn) const
{
    // The totals sit in a table of their own, never sortable, so each cell carries its per-cent
    // width to size its columns without the main table's heading row.
    AppendTableStart(html, false);
    AppendRowStart(html, css_totalsrow);
    for (int column = 0; column <= lastColumn; ++column) {
        if (ColWidths[column] != 0)
            AppendCell(html, row, column, ColWidths[column]);
    }
    html += QLatin1String("</tr></table>");
}

void HTMLDataSource::AppendCell(QString& html, int row, int column, int width) const
{
    html += QLatin1String("<td");
    // Alignment 2 centres and 3 aligns right; any other value, including a column missing from
    // ColumnAlignment, leaves the default.
    const int alignment = ColumnAlignment.value(column);
    if (alignment == 2)
        html += QLatin1String(" align=\"center\"");
    else if (alignment == 3)
        html += QLatin1String(" align=\"right\"");
    if (width != -1) {
        html += QLatin1String(" width=\"");
        html += QString::number(width);
        html += QLatin1String("%\"");
    }
    if (!css_celltag.isEmpty()) {
        html += QLatin1String(" class=\"");
        html += css_celltag;
        html += QLatin1Char('"');
    }
    html += QLatin1Char('>');
    // Only the text written for this cell is passed to breakLines, never earlier cells.
    const qsizetype from = html.size();
    AppendCellContent(html, row, column);
    breakLines(html, from);
    html += QLatin1String("</td>");
}

void HTMLDataSource::AppendRowStart(QString& html, const QString& className) const
{
    html += QLatin1String("<tr");
    if (!className.isEmpty()) {
        html += QLatin1String(" class=\"");
        html += className;
        html += QLatin1Char('"');
    }
    html += QLatin1Char('>');
}

void HTMLDataSource::AppendTableStart(QString& html, bool sortable) const
{
    html += QLatin1String("<table ");
    // The sortable class and id are written before table_attributes, and the trailing blank keeps
    // them apart.
    if (sortable)
        html += QLatin1String("class= sortable  id= unique_1 ");
    html += table_attributes;
    html += QLatin1Char('>');
}
