/*
 * Turns what a multi-column list shows into tab-delimited text, blank-padded text or an XML
 * document. FromView and FromTable both build a List through listOf, which reduces each width
 * entry to a width of 1 or 0. textLines writes the heading line and the row lines of the shown
 * columns, and each exporter supplies how a cell text is written. The padded export measures every
 * column first, counting characters rather than UTF-16 units. ToXMLFile writes every column, shown
 * or hidden, and may also save the document.
 */
#include "reports/engine/ListboxToText.h"

#include "reports/engine/DataSourceClass.h"
#include "reports/engine/ReportTableView.h"
#include "reports/styles/XMLStyledText.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace {

// A low surrogate is skipped, so a surrogate pair counts once: "a" followed by one character
// outside the Basic Multilingual Plane has size 3 but counts 2.
int characters(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        count += !text.at(i).isLowSurrogate();
    return count;
}

// A column is hidden only when its entry's number is 0, such as "0", "0*" or "0%"; a blank entry
// or a bare "*" shows.
bool shownWidthEntry(const QString& entry)
{
    const QString trimmed = entry.trimmed();
    if (trimmed.contains(QLatin1Char('*'))) {
        const QString share = QString(trimmed).remove(QLatin1Char('*')).trimmed();
        return share.isEmpty() || Globals::Val(share) != 0;
    }
    return trimmed.isEmpty() || Globals::Val(QString(trimmed).remove(QLatin1Char('%'))) != 0;
}

// Cell text as XML 1.0 character data: the report rows' in-cell line break Chr(31) is a line
// break, and the other characters XML cannot hold are dropped.
QString xmlText(const QString& text)
{
    return XMLStyledText::xmlSafe(QString(text).replace(Globals::kUnitSeparator, Globals::kLF));
}

// The heading line (when the heading row shows) and a line per row: the texts of the showing
// columns, each as the exporter writes it, joined by the separator.
QString textLines(const ListboxToText::List& list, const QString& separator,
                  const std::function<QString(const QString& text, int column)>& written)
{
    // Hidden columns are skipped, the separator goes between texts only, and each line ends with
    // kLineEnd.
    auto line = [&](const std::function<QString(int column)>& textOf) {
        QStringList texts;
        for (int c = 0; c < list.ColumnCount(); ++c) {
            if (list.columns[c].width != 0)
                texts.append(written(textOf(c), c));
        }
        return texts.join(separator) + ListboxToText::kLineEnd;
    };
    QString result;
    if (list.hasHeading)
        result += line([&list](int c) { return list.columns[c].heading; });
    for (int r = 0; r < list.rows.size(); ++r)
        result += line([&list, r](int c) { return list.Cell(r, c); });
    return result;
}

} // namespace

namespace ListboxToText {

namespace {

// A list of that many columns and rows from its widths text, its headings and its cells.
template <typename Heading, typename Cell>
List listOf(int columns, int rows, const QString& widthsText, Heading heading, Cell cell)
{
    List list;
    // When there are fewer entries than columns, widths.value gives an empty entry, so the extra
    // columns show.
    const QStringList widths = widthsText.split(QLatin1Char(','));
    for (int c = 0; c < columns; ++c)
        list.columns.append({heading(c), shownWidthEntry(widths.value(c)) ? 1 : 0});
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells.append(cell(r, c));
        list.rows.append(cells);
    }
    return list;
}

} // namespace

List FromView(const ReportTableView& view)
{
    return listOf(
        view.ColumnCount(), view.ListCount(), view.ColumnWidths(), [&](int c) { return view.Heading(c); },
        [&](int r, int c) { return view.Cell(r, c); });
}

List FromTable(const DataSourceClass& table)
{
    return listOf(
        table.ColumnCount(), table.ListCount(), table.ColumnWidths,
        [&](int c) { return table.Headings().value(c); }, [&](int r, int c) { return table.Cell(r, c); });
}

QString ToTabDelimitedText(const List& list)
{
    // Texts are written as they are, so a tab or line break inside a cell passes into the output.
    return textLines(list, Globals::kTab, [](const QString& text, int) { return text; });
}

QList<int> SetColumnLenghts(const List& list)
{
    // Lengths are kept for hidden columns too, and a heading counts only when the heading row is
    // shown.
    QList<int> lengths(list.ColumnCount(), 0);
    for (int c = 0; c < list.ColumnCount(); ++c) {
        if (list.hasHeading)
            lengths[c] = characters(list.columns[c].heading);
        for (int r = 0; r < list.rows.size(); ++r)
            lengths[c] = std::max(lengths[c], characters(list.Cell(r, c)));
    }
    return lengths;
}

QString AddSpaces(const QString& text, int width, int gap)
{
    // With width 5 and gap 2, "abc" gets 4 blanks and becomes 7 characters long.
    const int missing = width + gap - characters(text);
    return missing > 0 ? text + QString(missing, QLatin1Char(' ')) : text;
}

QString ToSpaceDelimitedText(const List& list, int gap)
{
    // Measured afresh for every export, so no width carries over from another list.
    const QList<int> lengths = SetColumnLenghts(list);
    // The separator is empty because the padding does the separating; the last column is padded
    // too, so lines end in blanks.
    return textLines(list, QString(),
                     [&](const QString& text, int column) { return AddSpaces(text, lengths[column], gap); });
}

QString ToXMLFile(const List& list, const QString& filePath, Globals::WriteFailure* failure)
{
    // failure is reset first, so it reads None after a success or when no path is given.
    if (failure)
        *failure = Globals::WriteFailure::None;
    QStringList names;
    for (const Column& column : list.columns)
        names.append(Globals::XmlElementName(column.heading));

    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Contents"));
    for (int r = 0; r < list.rows.size(); ++r) {
        xml.writeStartElement(QStringLiteral("ListRow"));
        for (int c = 0; c < list.ColumnCount(); ++c)
            xml.writeTextElement(names[c], xmlText(list.Cell(r, c)));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();

    // With an empty path nothing is saved and the text is returned; a failed write returns an
    // empty string, with failure handed to Globals::WriteFileAtomically.
    if (!filePath.isEmpty() && !Globals::WriteFileAtomically(filePath, text.toUtf8(), failure))
        return {};
    return text;
}

} // namespace ListboxToText
