/*
 * Turns a report definition into table rows. AddFields places each listed field at the row its
 * order names, then sets the check boxes; AddReportRow writes the cells of one row that already
 * exists.
 */
#include "reports/engine/ReportDefinitions.h"

#include "reports/engine/ReportTableView.h"

namespace {

// Fields of this column type are columns of the table but not rows of the field list.
constexpr int kUnlistedColumnType = 3;

bool listed(const std::shared_ptr<FieldClass>& field)
{
    // A null field is not listed, so it neither counts as a row nor fills one.
    return field && field->columnType != kUnlistedColumnType;
}

} // namespace

void ReportDefinitions::AddFields(const ReportClass& report, ReportTableView& fieldList)
{
    // Hidden while the rows are rebuilt and shown again at the end.
    fieldList.setVisible(false);
    fieldList.DeleteAllRows();

    int count = 0;
    for (const auto& field : report.fields)
        count += listed(field);
    // Sized by the listed count so that order indexes it. With three listed fields of orders 0, 2
    // and 2, row 1 stays empty and the later field of order 2 wins.
    QList<QStringList> rows(count);
    QList<int> checkedRows;
    for (const auto& field : report.fields) {
        if (!listed(field) || field->order < 0 || field->order >= count)
            continue;
        rows[field->order] = {field->name,
                              field->webName,
                              QString::number(field->index),
                              QString::number(field->align),
                              field->width,
                              QString::number(field->sourceCol)};
        if (field->show)
            checkedRows.append(field->order);
    }
    fieldList.AddRows(rows);
    // The checks are gathered during the fill and set once the rows are in the table.
    for (int row : checkedRows)
        fieldList.setCellCheck(row, 0, true);

    fieldList.setVisible(true);
}

void ReportDefinitions::AddReportRow(const ReportClass& report, int row, ReportTableView& reportList)
{
    reportList.setCell(row, 0, report.name);
    reportList.setCellCheck(row, 0, report.show);
    reportList.setCell(row, 1, report.webName);
    // Column 2 holds the report's number and column 3 its table index.
    reportList.setCell(row, 2, QString::number(report.index));
    reportList.setCell(row, 3, QString::number(report.sourceIndex));
}
