// The Reports page's two lists: selecting, checking, reordering and editing reports and fields,
// the Fields menu commands, and the sorting of a report table by its headings.
#include "reports/pane/ui/ccReports.h"

#include "controls/ui/SortingListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/web/ReportData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <optional>

namespace {

// The Compare Brackets report's table.
constexpr int kCompareTable = 4;
// The field list's column of a field's index.
constexpr int kListsFieldIndexColumn = 2;

} // namespace

// Runs the report-change event only when the list reports a new index. The heading, Compare button
// and preview are refreshed for the selected report even when the index is unchanged.
void ccReports::lbReportList_Change()
{
    if (!bound())
        return;
    if (lbReportList()->ListIndexChanged())
        Guarded("lbReportList_Change", [this] { lbReportListChangeEvent(); });

    const int row = lbReportList()->ListIndex();
    const int r = SelectedReport();
    // Reports.value gives a null pointer for an index out of range. A negative selection, or a
    // report that is a link, takes the placeholder branch below.
    const ReportClass* report = r >= 0 ? rc->Reports.value(r).get() : nullptr;
    EnableButtons();
    if (report && !rc->ReportIsALink(r)) {
        stReportName()->setText(lbReportList()->Cell(row, 0));
        // The Compare button shows only for reports built from the Compare Brackets table.
        bCompare()->setVisible(report->sourceIndex == kCompareTable);
        // The results report shows the tournament results and hides the sub-report pop-up; other
        // reports leave both as they are.
        if (report->index == ReportData::kResultsReport) {
            ShowTournamentResults(true);
            pmSubReport()->setVisible(false);
        }
        if (cbHtmlPreview()->isChecked())
            PreviewHTMLaction();
    } else {
        stReportName()->setText(QStringLiteral("Select a Report to View"));
        bCompare()->setVisible(false);
        RefreshPreview();
    }
    // Leaving the page, or a job that refills the list (the tables' rebuild), clears the
    // selection; the row remembered is the one the user left.
    if (w->CurrentPage() == ReportsEnabling::kReportsPage && !pool().JobRunning())
        pool().SetSetting(PoolKeys::LastSelectedReport, row);
}

void ccReports::lbReportList_CellAction(int row, int column)
{
    // Only a click in a checkbox column counts. Its new check state goes to the report manager
    // along with the row.
    if (!bound() || lbReportList()->ColumnType(column) != ListboxModel::TypeCheckBox)
        return;
    Guarded("lbReportList_CellAction", [&] {
        rc->ChangeReportProperties(row, lbReportList()->CellCheck(row, column));
        DefinitionEdited();
    });
}

// The selected row is taken as the dragged one. Nothing changes when no row is selected or the
// drop lands on the same row, and true is returned in every case.
bool ccReports::lbReportList_DragReorderRows(int newPosition, int)
{
    // The report list moves the row, and the page's list follows it.
    const int old = lbReportList()->ListIndex();
    if (bound() && old >= 0 && newPosition != old) {
        Guarded("lbReportList_DragReorderRows", [&] {
            rc->SetReportOrder(newPosition, old);
            DefinitionEdited();
        });
    }
    return true;
}

void ccReports::lbReportList_RowMoved(int, int newPosition)
{
    // Only a move of the selected row is followed. The list's remembered index becomes the new
    // position, which is saved as the last selected report while the Reports page is showing.
    if (lbReportList()->ListIndex() != newPosition)
        return;
    lbReportList()->currentListIndex = newPosition;
    if (bound() && w->CurrentPage() == ReportsEnabling::kReportsPage)
        pool().SetSetting(PoolKeys::LastSelectedReport, newPosition);
}

void ccReports::lbReportList_DoubleClick()
{
    EditSelectedReport();
}

void ccReports::lbFields_Change()
{
    // A field drag only sets reordered. The new order is sent here, at the next change with a
    // field selected, and the flag is cleared after the refresh.
    if (!bound() || !reordered || lbFields()->ListIndex() < 0)
        return;
    Guarded("lbFields_Change", [this] {
        rc->ReorderReportFields(ReportIndex, FieldsInRowOrder());
        Refresh();
        reordered = false;
        DefinitionEdited();
    });
}

void ccReports::lbFields_CellAction(int row, int column)
{
    if (!bound())
        return;
    Guarded("lbFields_CellAction", [&] {
        ChangeReportColumnWidth(row, column);
        DefinitionEdited();
    });
}

bool ccReports::lbFields_DragReorderRows(int, int)
{
    if (bound())
        reordered = true;
    return false;
}

// Reads each row's field index from the index column. Rows showing fields 3, 0 and 1 give [3, 0,
// 1].
QList<int> ccReports::FieldsInRowOrder() const
{
    QList<int> fields;
    for (int row = 0; row < lbFields()->ListCount(); ++row)
        fields.append(Globals::ValInt(lbFields()->Cell(row, kListsFieldIndexColumn)));
    return fields;
}

void ccReports::ChangeReportColumnWidth(int fieldRow, int column)
{
    // The row's check state and field index go to the report manager with the report table's
    // current widths, and the widths it returns are applied to that table.
    ReportTableView& list = listbox(ReportIndex);
    const int field = Globals::ValInt(lbFields()->Cell(fieldRow, kListsFieldIndexColumn));
    list.setColumnWidths(rc->ChangeReportColumnWidth(ReportIndex, fieldRow, field,
                                                     lbFields()->CellCheck(fieldRow, column), list.ColumnWidths()));
}

void ccReports::lbFields_DoubleClick()
{
    EditSelectedField();
}

bool ccReports::ReportsClone_HeaderPressed(::ReportsClone* table, int column)
{
    if (!bound())
        return true;
    Guarded("ReportsClone_HeaderPressed", [&] {
        UpdateSortColumn(column, *table);
        DefinitionEdited();
    });
    return true;
}

// ---- Fields menu commands ------------------------------------------------------------------

void ccReports::SetFieldChecks(const std::function<std::optional<bool>(int row)>& checkFor)
{
    // checkFor returns no value for a row that must stay untouched. DefinitionEdited runs once,
    // after the loop, rather than once per row.
    if (!bound())
        return;
    ListboxTableView<Listbox>& fields = fieldListView();
    Guarded("the Fields menu", [&] {
        for (int row = 0; row < fields.ListCount(); ++row) {
            const std::optional<bool> checked = checkFor(row);
            if (!checked)
                continue;
            fields.setCellCheck(row, 0, *checked);
            ChangeReportColumnWidth(row, 0);
        }
    });
    DefinitionEdited();
}

bool ccReports::_FieldsCheckAll_Action()
{
    SetFieldChecks([](int) { return true; });
    return false;
}

bool ccReports::_FieldsUncheckAll_Action()
{
    SetFieldChecks([](int) { return false; });
    return false;
}

bool ccReports::_FieldsToggleSelected_Action()
{
    const Listbox* fields = lbFields();
    // Only selected rows flip: a selected checked row becomes unchecked, a selected unchecked row
    // becomes checked, and unselected rows are skipped.
    SetFieldChecks([fields](int row) -> std::optional<bool> {
        if (!fields->Selected(row))
            return std::nullopt;
        return !fields->CellCheck(row, 0);
    });
    return false;
}
