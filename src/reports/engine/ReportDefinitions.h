#pragma once
// ReportDefinitions: what a report definition shows in the reports pane: its columns in the
// field list and its row in the report list. The definitions themselves live in the model.

#include "model/ReportClass.h"

class ReportTableView;

namespace ReportDefinitions {

// Fills the field list with the report's columns in output order (fields of column type 3 are
// not listed): name with the show check box, heading, field index, alignment, width as stored,
// source cell. A field whose order lies outside the listed rows is not shown.
void AddFields(const ReportClass& report, ReportTableView& fieldList);

// Fills an existing row of the report list: name with the show check box, title, report number
// and table index ("-1" for a report without table).
void AddReportRow(const ReportClass& report, int row, ReportTableView& reportList);

} // namespace ReportDefinitions
