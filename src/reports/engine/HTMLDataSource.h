#pragma once
// HTMLDataSource: the report table the report engine makes for every report and sub-report; it
// also writes a range of its rows as the HTML table of a web page, with the totals row in a
// table of its own.

#include "reports/engine/DataSourceClass.h"

class HTMLDataSource : public DataSourceClass
{
public:
    using DataSourceClass::DataSourceClass;

    // The main table gets the sortable class; the caller sets it before each call.
    bool table_is_sortable = false;

    // Rows firstRow to lastRow (-1, or past the end: to the last row) as one line of HTML. Cell
    // texts and headings are escaped; the markup of links, marks and images is the table's own.
    QString CreateHTML(int firstRow, int lastRow);
    // The same text appended to html: a page is written into one buffer, with no string of its
    // own per cell, row or table.
    void AppendHTML(QString& html, int firstRow, int lastRow);

private:
    void BeginHTML();
    void SetHTMLColumnWidths();
    void AppendCellContent(QString& html, int row, int column) const;
    void AppendHeading(QString& html, int lastColumn) const;
    void AppendTotals(QString& html, int row, int lastColumn) const;
    void AppendCell(QString& html, int row, int column, int width) const;
    void AppendRowStart(QString& html, const QString& className) const;
    void AppendTableStart(QString& html, bool sortable) const;

    QString css_celltag;
    QString css_evenrow = QStringLiteral("alternaterow");
    QString css_oddrow = QStringLiteral("tablerow");
    QString css_rowheading = QStringLiteral("tableheadings");
    QString css_totalsrow;
    QString table_attributes =
        QStringLiteral(R"(width=100% border=0 cellpadding=3 cellspacing=0 align="center")");
};
