#include "reports/engine/HTMLDataSource.h"

#include "model/Globals.h"

#include <QRegularExpression>

#include <algorithm>

QString HTMLDataSource::CreateHTML(int firstRow, int lastRow)
{
    BeginHTML();
    if (lastRow == -1 || ListCount() - 1 < lastRow)
        lastRow = ListCount() - 1;
    const int lastColumn = ColumnCount() - 1;

    QString body;
    if (HasHeading)
        body = CreateHeading(lastColumn);
    bool totalsFollow = false;
    for (int row = std::max(firstRow, 0); row <= lastRow; ++row) {
        if (row == lastRow && TotalsRow(row)) {
            totalsFollow = true;
            break;
        }
        QString cells;
        for (int column = 0; column <= lastColumn; ++column) {
            if (ColWidths[column] != 0)
                cells +=
                    AddCellTag(CheckForLink(row, column), css_celltag, ColumnAlignment.value(column), -1);
        }
        body += AddRowTag(cells, row % 2 == 0 ? css_oddrow : css_evenrow);
    }

    QString html;
    if (table_is_sortable) {
        const QString plain = table_attributes;
        table_attributes = QStringLiteral("class= sortable  id= unique_1 ") + plain;
        html = AddTableTag(body);
        table_attributes = plain;
    } else {
        html = AddTableTag(body);
    }
    if (totalsFollow)
        html += CreateTotals(lastRow, lastColumn);
    return html;
}

void HTMLDataSource::BeginHTML()
{
    SetHTMLColumnWidths();
}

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
        const int value = entry.contains(QLatin1Char('%'))
                              ? Globals::ValInt(QString(entry).remove(QLatin1Char('%')).trimmed())
                              : Globals::ValInt(entry);
        sum += value;
        starWeights.append(0);
        isStar.append(false);
        ColWidths.append(value);
    }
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
    if (kPopupLink.match(address).hasMatch())
        return address;
    return Globals::SafeLinkAddress(address);
}

} // namespace

QString HTMLDataSource::CheckForLink(int row, int column) const
{
    const QString text = Cell(row, column).toHtmlEscaped();
    const QString tag = CellTag(row, column);
    QString content = text;
    if (tag.contains(kLinkMarker, Qt::CaseInsensitive)) {
        const QString address = linkAddress(tag.left(tag.indexOf(kLinkMarker, 0, Qt::CaseInsensitive)));
        if (!address.isEmpty())
            content = QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + text +
                      QStringLiteral("</a>");
    } else if (tag.contains(kCorrectMarker, Qt::CaseInsensitive)) {
        content = QStringLiteral("<span class=\"cor\">") + text + QStringLiteral("</span>");
    } else if (tag.contains(kStrikethruMarker, Qt::CaseInsensitive)) {
        content = QStringLiteral("<span class=\"inc\">") + text + QStringLiteral("</span>");
    } else if (tag.contains(kImageMarker, Qt::CaseInsensitive)) {
        content = tag.left(tag.indexOf(kImageMarker, 0, Qt::CaseInsensitive)) + text;
    }
    if (CellItalic(row, column))
        content = QStringLiteral("<i>") + content + QStringLiteral("</i>");
    return content;
}

QString HTMLDataSource::CreateHeading(int lastColumn) const
{
    QString cells;
    const int alignment = css_rowheading.isEmpty() ? 2 : 0;
    for (int column = 0; column <= lastColumn; ++column) {
        if (ColWidths[column] != 0)
            cells +=
                AddCellTag(Heading.value(column).toHtmlEscaped(), QString(), alignment, ColWidths[column]);
    }
    return AddRowTag(cells, css_rowheading);
}

QString HTMLDataSource::CreateTotals(int row, int lastColumn) const
{
    QString cells;
    for (int column = 0; column <= lastColumn; ++column) {
        if (ColWidths[column] != 0) {
            cells += AddCellTag(CheckForLink(row, column), css_celltag, ColumnAlignment.value(column),
                                ColWidths[column]);
        }
    }
    return AddTableTag(AddRowTag(cells, css_totalsrow));
}

QString HTMLDataSource::AddCellTag(const QString& text, const QString& className, int alignment,
                                   int width) const
{
    QString cell = QStringLiteral("<td");
    if (alignment == 2)
        cell += QStringLiteral(" align=\"center\"");
    else if (alignment == 3)
        cell += QStringLiteral(" align=\"right\"");
    if (width != -1)
        cell += QStringLiteral(" width=\"%1%\"").arg(width);
    if (!className.isEmpty())
        cell += QStringLiteral(" class=\"") + className + QLatin1Char('"');
    return cell + QLatin1Char('>') + Globals::ConvertCRtoBR(text) + QStringLiteral("</td>");
}

QString HTMLDataSource::AddRowTag(const QString& cells, const QString& className) const
{
    QString row = QStringLiteral("<tr");
    if (!className.isEmpty())
        row += QStringLiteral(" class=\"") + className + QLatin1Char('"');
    return row + QLatin1Char('>') + cells + QStringLiteral("</tr>");
}

QString HTMLDataSource::AddTableTag(const QString& rows) const
{
    return QStringLiteral("<table ") + table_attributes + QLatin1Char('>') + rows +
           QStringLiteral("</table>");
}
