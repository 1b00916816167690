// The Reports page's view of the report list and the report tables: the list as the report
// manager fills and changes it, which view of the selected report shows (its table, its
// sub-report with the pop-up, its custom text or the notice of a report without a table), and the
// sort column of a report table.
#include "reports/pane/ui/ccReports.h"

#include "controls/ui/FontEditField.h"
#include "controls/ui/SortingListbox.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportDefinitions.h"
#include "reports/engine/ReportManager.h"
#include "reports/engine/ReportTextPrinter.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/RowDragReorder.h"
#include "reports/styles/StyledText.h"
#include "reports/styles/XMLStyledText.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <stdexcept>

namespace {

// The report list's four columns: the name with the web-site mark, the title, the report's index
// and its table's position.
constexpr int kReportListColumns = 4;

void showMessage(const QString& message)
{
    HarborvaleGlobals::MsgBoxPC(message, nullptr, QString());
}

} // namespace

// ---- The report list --------------------------------------------------------------------------

void ccReports::ReportListFilled()
{
    const ReportList& list = rc->reportList();
    ListboxTableView<SortingListbox>& shown = reportListView();
    shown.DeleteAllRows();
    shown.AddRows(QList<QStringList>(list.Count(), QStringList(kReportListColumns)));
    for (int row = 0; row < list.Count(); ++row)
        ReportDefinitions::AddReportRow(*list.At(row), row, shown);
}

void ccReports::ReportListRowMoved(int oldRow, int newRow)
{
    RowDragReorder::MoveRow(*lbReportList(), oldRow, newRow);
    lbReportList_RowMoved(oldRow, newRow);
}

void ccReports::ReportListMarkChanged(int row, bool shown)
{
    const QSignalBlocker quiet(lbReportList());
    lbReportList()->setCellCheck(row, 0, shown);
}

// ---- The tables -------------------------------------------------------------------------------

ReportTableView& ccReports::listbox(int reportIndex) const
{
    ReportTableView* list = lbReports.value(reportIndex);
    if (!list)
        throw std::out_of_range("no table list box for that report");
    return *list;
}

void ccReports::LoadTable(int position, int reportIndex)
{
    ReportTableView& list = listbox(reportIndex);
    rc->table(position).LoadListbox(list);
    // The table is sorted already; the list marks the column it is sorted by.
    const ReportClass& definition = rc->report(reportIndex);
    list.setSortedColumn(definition.sortcolumn);
    list.setColumnSortDirection(definition.sortcolumn, definition.sortdirection);
}

QString ccReports::NoDataNotice()
{
    return QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8"?><StyledQuestion><SectionText Font="Arial" Size="12" )"
        R"(Color="990000" Bold="true" Italic="false" Underline="false">The selected report does not contain )"
        "any data.\r\rIf this report will never contain data be sure to deselect the checkbox so it you do "
        "not create this report when building a Website, for example.</SectionText></StyledQuestion>\r");
}

ReportTextPrinter* ccReports::EditorPrinter() const
{
    return dynamic_cast<ReportTextPrinter*>(efReport());
}

// ---- The sub-report pop-up --------------------------------------------------------------------

void ccReports::DeleteAllSubReports()
{
    const QSignalBlocker quiet(pmSubReport());
    pmSubReport()->clear();
}

void ccReports::AddSubReport(const QString& name)
{
    const QSignalBlocker quiet(pmSubReport());
    pmSubReport()->addItem(name);
    // The first row added would otherwise be chosen, and choosing it later would change nothing.
    pmSubReport()->setCurrentIndex(-1);
}

// ---- Display and selection --------------------------------------------------------------------

void ccReports::lbReportListChangeEvent()
{
    ListboxTableView<Listbox>& fields = fieldListView();
    const int row = lbReportList()->ListIndex();
    if (row == -1) {
        DSIndex = -1;
        ReportIndex = -1;
        fields.DeleteAllRows();
        pmSubReport()->setVisible(false);
        efReport()->setVisible(false);
        fields.setEnabled(false);
        HidePreviousView();
        return;
    }

    ReportIndex = rc->GetReportIndex(row);
    ReportClass& selected = rc->report(ReportIndex);
    // The notice lies over the previous view, which stays as it was, so selecting that report
    // again shows it without a reload.
    if (selected.sourceIndex > rc->GetNextDataSourceIndex() - 1) {
        LoadNoReport();
        return;
    }
    efReport()->setVisible(false);

    if (selected.subreport >= 0) {
        LoadSubReport();
        fields.setEnabled(true);
        return;
    }
    if (selected.subreport == ReportManager::kCustomText) {
        LoadEditfieldReport();
        fields.setEnabled(false);
    } else if (selected.subreport == ReportManager::kResultsBracket) {
        fields.DeleteAllRows();
        fields.setEnabled(false);
    } else if (current_report != ReportIndex) {
        DSIndex = selected.sourceIndex;
        ReportDefinitions::AddFields(selected, fields);
        // Loaded once per rebuild of its table; later selections only show it.
        if (!selected.ReportLoaded) {
            LoadTable(selected.sourceIndex, ReportIndex);
            selected.ReportLoaded = true;
        }
        listbox(ReportIndex).setVisible(true);
        pmSubReport()->setVisible(false);
        fields.setEnabled(true);
    }
    HidePreviousView();
}

void ccReports::HidePreviousView()
{
    if (current_report != -1 && current_report != ReportIndex) {
        const ReportClass* previous = rc->Reports.value(current_report).get();
        ReportTableView* list = lbReports.value(current_report);
        if (previous && list && previous->subreport != ReportManager::kCustomText)
            list->setVisible(false);
    }
    current_report = ReportIndex;
}

void ccReports::LoadNoReport()
{
    efReport()->setVisible(true);
    efReport()->setEnabled(false);
    SetEditorContent([this] {
        XMLStyledText::LoadStyleFromString(NoDataNotice())
            .value_or(StyledText())
            .ToDocument(*efReport()->document());
    });
}

void ccReports::LoadEditfieldReport()
{
    efReport()->setVisible(true);
    efReport()->setEnabled(true);
    // A report whose text was never stored shows what to write there.
    const PoolKey text = ReportManager::CustomReportKey(ReportIndex);
    const FileClass& store = pool().fc();
    const QString shown =
        store.HasKey(text) ? store.GetString(text) : ReportManager::CustomReportPlaceholder();
    SetEditorContent([&] { efReport()->setPlainText(shown); });
    pmSubReport()->setVisible(false);
    fieldListView().DeleteAllRows();
}

void ccReports::LoadSubReport()
{
    try {
        ReportClass& selected = rc->report(ReportIndex);
        if (current_report != -1 && current_report != ReportIndex) {
            const ReportClass* previous = rc->Reports.value(current_report).get();
            if (previous && previous->subreport >= ReportManager::kPlainTable)
                listbox(current_report).setVisible(false);
        }

        if (current_report != ReportIndex) {
            ReportDefinitions::AddFields(selected, fieldListView());
            // Set before the pop-up is filled: selecting its row re-enters with this report on
            // screen, and that run loads the table.
            current_report = ReportIndex;
            LoadSubReportControl();
            pmSubReport()->setVisible(true);
            return;
        }

        const int k = pmSubReport()->currentIndex();
        rc->SubreportTable(selected, k);
        selected.subreport = k;
        // Grouped reports keep the same sub-report selected.
        if (selected.GroupWithNext)
            rc->report(ReportIndex + 1).subreport = k;
        else if (ReportIndex > 0 && rc->report(ReportIndex - 1).GroupWithNext)
            rc->report(ReportIndex - 1).subreport = k;
        DSIndex = selected.sourceIndex + k;
        LoadTable(DSIndex, ReportIndex);
        listbox(ReportIndex).setVisible(true);
    } catch (...) {
        showMessage(QStringLiteral("ERROR: Problem Occured loading Subreport. Please report this bug."));
    }
}

void ccReports::LoadSubReportControl()
{
    try {
        const ReportClass& selected = rc->report(ReportIndex);
        DeleteAllSubReports();
        for (int k = 0; k <= selected.subreportCount; ++k)
            AddSubReport(rc->GetSubreportName(ReportIndex, k));
        if (selected.subreportCount < 0)
            throw std::out_of_range("the report has no sub-report tables");
        // A choice stored while more teams were left may lie beyond today's sub-reports; the
        // first one is shown then rather than none.
        const int stored = selected.subreport <= selected.subreportCount ? selected.subreport : 0;
        pmSubReport()->setCurrentIndex(stored);
    } catch (...) {
        showMessage(QStringLiteral("ERROR: Loading Sub Reports Control"));
    }
}

void ccReports::MakeReportVisible()
{
    if (lbReportList()->ListIndex() == -1)
        return;
    const ReportClass& selected = rc->report(ReportIndex);
    if (selected.subreport == ReportManager::kCustomText) {
        efReport()->setVisible(true);
        efReport()->setEnabled(true);
    } else if (selected.subreport != ReportManager::kResultsBracket) {
        listbox(ReportIndex).setVisible(true);
    }
}

void ccReports::SortReportListbox(ReportTableView& list, int reportIndex)
{
    ReportClass& definition = rc->report(reportIndex == -1 ? ReportIndex : reportIndex);
    if (definition.sortcolumn > list.ColumnCount() - 1)
        definition.sortcolumn = 0;
    list.setSortedColumn(definition.sortcolumn);
    list.setColumnSortDirection(definition.sortcolumn, definition.sortdirection);
    list.Sort();
}

void ccReports::UpdateSortColumn(int column, ReportTableView& list)
{
    ReportClass& selected = rc->report(ReportIndex);
    selected.sortcolumn = column;
    selected.sortdirection = list.ColumnSortDirection(column);
    SortReportListbox(list, -1);
    // Pages, exports and printouts follow the order on screen.
    if (DSIndex != -1)
        rc->table(DSIndex).SyncListboxToDataSource(listbox(ReportIndex));
}

void ccReports::Refresh()
{
    const HTMLDataSource& shown = rc->Refresh(ReportIndex, pmSubReport()->currentIndex());
    shown.LoadListbox(listbox(ReportIndex));
}
