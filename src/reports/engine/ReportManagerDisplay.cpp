// ReportManager: which view of the selected report the reports pane shows (its table, its
// sub-report with the pop-up, its custom text or the notice of a report without a table), and the
// sort column of a report table.
#include "reports/engine/ReportManager.h"

#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "reports/engine/ReportDefinitions.h"
#include "reports/engine/ReportTableView.h"
#include "reports/engine/ReportsPaneControls.h"

#include <stdexcept>

namespace {

void showMessage(const QString& message)
{
    HarborvaleGlobals::MsgBoxPC(message, nullptr, QString());
}

} // namespace

QString ReportManager::NoDataNotice()
{
    return QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8"?><StyledQuestion><SectionText Font="Arial" Size="12" )"
        R"(Color="990000" Bold="true" Italic="false" Underline="false">The selected report does not contain )"
        "any data.\r\rIf this report will never contain data be sure to deselect the checkbox so it you do "
        "not create this report when building a Website, for example.</SectionText></StyledQuestion>\r");
}

void ReportManager::lbReportListChangeEvent()
{
    ReportsPaneControls& controls = pane();
    ReportTableView& fields = controls.lbFields();
    const int row = controls.lbReportList().ListIndex();
    if (row == -1) {
        DSIndex = -1;
        ReportIndex = -1;
        fields.DeleteAllRows();
        controls.setSubReportVisible(false);
        controls.setEditorVisible(false);
        fields.setEnabled(false);
        HidePreviousView();
        return;
    }

    ReportIndex = GetReportIndex(row, controls.lbReportList());
    ReportClass& selected = report(ReportIndex);
    // The notice lies over the previous view, which stays as it was, so selecting that report
    // again shows it without a reload.
    if (selected.sourceIndex > GetNextDataSourceIndex() - 1) {
        LoadNoReport();
        return;
    }
    controls.setEditorVisible(false);

    if (selected.subreport >= 0) {
        LoadSubReport();
        fields.setEnabled(true);
        return;
    }
    if (selected.subreport == kCustomText) {
        LoadEditfieldReport();
        fields.setEnabled(false);
    } else if (selected.subreport == kResultsBracket) {
        fields.DeleteAllRows();
        fields.setEnabled(false);
    } else if (current_report != ReportIndex) {
        DSIndex = selected.sourceIndex;
        ReportDefinitions::AddFields(selected, fields);
        ReportTableView& list = listbox(ReportIndex);
        // Loaded once per rebuild of its table; later selections only show it.
        if (!selected.ReportLoaded) {
            table(selected.sourceIndex).LoadListbox(list);
            selected.ReportLoaded = true;
        }
        list.setVisible(true);
        controls.setSubReportVisible(false);
        fields.setEnabled(true);
    }
    HidePreviousView();
}

void ReportManager::HidePreviousView()
{
    if (current_report != -1 && current_report != ReportIndex) {
        const ReportClass* previous = Reports.value(current_report).get();
        ReportTableView* list = lbReports.value(current_report);
        if (previous && list && previous->subreport != kCustomText)
            list->setVisible(false);
    }
    current_report = ReportIndex;
}

void ReportManager::LoadNoReport()
{
    ReportsPaneControls& controls = pane();
    controls.setEditorVisible(true);
    controls.setEditorEnabled(false);
    controls.setEditorStyledText(NoDataNotice());
}

void ReportManager::LoadEditfieldReport()
{
    ReportsPaneControls& controls = pane();
    controls.setEditorVisible(true);
    controls.setEditorEnabled(true);
    // A report whose text was never stored shows what to write there.
    const PoolKey text = CustomReportKey(ReportIndex);
    controls.setEditorText(poolStore().HasKey(text) ? poolStore().GetString(text)
                                                    : CustomReportPlaceholder());
    controls.setSubReportVisible(false);
    controls.lbFields().DeleteAllRows();
}

void ReportManager::LoadSubReport()
{
    try {
        ReportsPaneControls& controls = pane();
        ReportClass& selected = report(ReportIndex);
        if (current_report != -1 && current_report != ReportIndex) {
            const ReportClass* previous = Reports.value(current_report).get();
            if (previous && previous->subreport >= kPlainTable)
                listbox(current_report).setVisible(false);
        }

        if (current_report != ReportIndex) {
            ReportDefinitions::AddFields(selected, controls.lbFields());
            // Set before the pop-up is filled: selecting its row re-enters with this report on
            // screen, and that run loads the table.
            current_report = ReportIndex;
            LoadSubReportControl();
            controls.setSubReportVisible(true);
            return;
        }

        const int k = controls.SubReportListIndex();
        HTMLDataSource& shown = SubreportTable(selected, k);
        selected.subreport = k;
        // Grouped reports keep the same sub-report selected.
        if (selected.GroupWithNext)
            report(ReportIndex + 1).subreport = k;
        else if (ReportIndex > 0 && report(ReportIndex - 1).GroupWithNext)
            report(ReportIndex - 1).subreport = k;
        DSIndex = selected.sourceIndex + k;
        ReportTableView& list = listbox(ReportIndex);
        shown.LoadListbox(list);
        list.setVisible(true);
    } catch (...) {
        showMessage(QStringLiteral("ERROR: Problem Occured loading Subreport. Please report this bug."));
    }
}

void ReportManager::LoadSubReportControl()
{
    try {
        ReportsPaneControls& controls = pane();
        const ReportClass& selected = report(ReportIndex);
        controls.DeleteAllSubReports();
        for (int k = 0; k <= selected.subreportCount; ++k)
            controls.AddSubReport(GetSubreportName(ReportIndex, k));
        if (selected.subreportCount < 0)
            throw std::out_of_range("the report has no sub-report tables");
        // A choice stored while more teams were left may lie beyond today's sub-reports; the
        // first one is shown then rather than none.
        const int stored = selected.subreport <= selected.subreportCount ? selected.subreport : 0;
        controls.setSubReportListIndex(stored);
    } catch (...) {
        showMessage(QStringLiteral("ERROR: Loading Sub Reports Control"));
    }
}

void ReportManager::MakeReportVisible()
{
    ReportsPaneControls& controls = pane();
    if (controls.lbReportList().ListIndex() == -1)
        return;
    const ReportClass& selected = report(ReportIndex);
    if (selected.subreport == kCustomText) {
        controls.setEditorVisible(true);
        controls.setEditorEnabled(true);
    } else if (selected.subreport != kResultsBracket) {
        listbox(ReportIndex).setVisible(true);
    }
}

void ReportManager::SortReportListbox(ReportTableView& list, int reportIndex)
{
    ReportClass& definition = report(reportIndex == -1 ? ReportIndex : reportIndex);
    if (definition.sortcolumn > list.ColumnCount() - 1)
        definition.sortcolumn = 0;
    list.setSortedColumn(definition.sortcolumn);
    list.setColumnSortDirection(definition.sortcolumn, definition.sortdirection);
    list.Sort();
}

void ReportManager::UpdateSortColumn(int column, ReportTableView& list)
{
    ReportClass& selected = report(ReportIndex);
    selected.sortcolumn = column;
    selected.sortdirection = list.ColumnSortDirection(column);
    SortReportListbox(list, -1);
    // Pages, exports and printouts follow the order on screen.
    if (DSIndex != -1)
        table(DSIndex).SyncListboxToDataSource(listbox(ReportIndex));
}
