#pragma once
// Report definitions and report rows for the table tests.

#include "model/ReportClass.h"
#include "reports/engine/HTMLDataSource.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

struct ColumnDef
{
    QString webName;
    int order = 0;
    int sourceCol = 0;
    QString width = QStringLiteral("1*");
    int align = 0;
    bool show = true;
    int columnType = 0;
};

// A definition whose fields are listed in the given order, each with index = its position.
inline ReportClass definition(std::initializer_list<ColumnDef> columns, int reportIndex = 0)
{
    ReportClass report;
    report.index = reportIndex;
    int i = 0;
    for (const ColumnDef& column : columns) {
        auto field = std::make_shared<FieldClass>();
        field->index = i++;
        field->name = column.webName + QStringLiteral(" field");
        field->webName = column.webName;
        field->order = column.order;
        field->sourceCol = column.sourceCol;
        field->width = column.width;
        field->align = column.align;
        field->show = column.show;
        field->columnType = column.columnType;
        report.fields.append(field);
    }
    return report;
}

// One column per cell of the rows, in source order, headed "C0", "C1" ...
inline ReportClass straightDefinition(int columns, const QString& width = QStringLiteral("1*"))
{
    ReportClass report;
    for (int i = 0; i < columns; ++i) {
        auto field = std::make_shared<FieldClass>();
        field->index = i;
        field->order = i;
        field->sourceCol = i;
        field->webName = QStringLiteral("C%1").arg(i);
        field->width = width;
        field->show = true;
        report.fields.append(field);
    }
    return report;
}

inline std::shared_ptr<const QStringList> rows(const QStringList& lines)
{
    return std::make_shared<const QStringList>(lines);
}

// A table of the definition holding the rows.
inline std::unique_ptr<HTMLDataSource> table(const ReportClass& report, const QStringList& lines)
{
    auto result = std::make_unique<HTMLDataSource>(report);
    result->AddContent(rows(lines));
    return result;
}

// The cell texts of one row of a table or list.
template <typename Grid> QStringList rowOf(const Grid& grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        cells.append(grid.Cell(row, c));
    return cells;
}

// A three-column standings row (rank, name, points) for row i, or the totals row.
inline QStringList standingsRows(int count, bool withTotals = false)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("%1\tEntry %2\t%3").arg(i + 1).arg(i + 1).arg(1000 - i));
    if (withTotals)
        lines.append(QStringLiteral("*****   TOTALS   *****\t\t%1").arg(count));
    return lines;
}
