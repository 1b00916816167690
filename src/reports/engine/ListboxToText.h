#pragma once
// ListboxToText: what a multi-column list shows (a plain description, never a widget) as
// tab-delimited text, space-padded text with aligned columns, or an XML document.

#include "model/Globals.h"

#include <QList>
#include <QString>
#include <QStringList>

class DataSourceClass;
class ReportTableView;

namespace ListboxToText {

// What the exporters read of a list.
struct Column
{
    QString heading;
    int width = 1; // the column's actual width; 0 hides it from the two texts
};

struct List
{
    QList<Column> columns;
    bool hasHeading = true; // the heading row is shown
    QList<QStringList> rows;

    int ColumnCount() const { return int(columns.size()); }
    // A cell the row does not have is empty.
    QString Cell(int row, int column) const { return rows.value(row).value(column); }
};

// A report table as its list box shows it: the heading row, and a column hidden where its width
// entry is 0 ("0", "0*" or "0%").
List FromView(const ReportTableView& view);
// A report table as its list box shows it once loaded (DataSourceClass::LoadListbox).
List FromTable(const DataSourceClass& table);

// Each line ends with the platform's line end.
inline const QString kLineEnd = QStringLiteral("\n");

// The headings (when shown) and then every row, of the showing columns, joined by TAB.
QString ToTabDelimitedText(const List& list);
// The same lines with every text padded with blanks to its column's width plus the gap; the
// widths count the texts of hidden columns too.
QString ToSpaceDelimitedText(const List& list, int gap);
// The width of every column in characters: its longest cell or, when shown, heading.
QList<int> SetColumnLenghts(const List& list);
// The text with blanks added up to width + gap characters; a longer text stays as it is.
QString AddSpaces(const QString& text, int width, int gap);

// A "Contents" element holding one "ListRow" per row, with one element per column (hidden ones
// too) named after its heading and holding its cell text. With a file path the document is also
// saved there; when that fails the answer is empty and failure tells why.
QString ToXMLFile(const List& list, const QString& filePath = QString(),
                  Globals::WriteFailure* failure = nullptr);

} // namespace ListboxToText
