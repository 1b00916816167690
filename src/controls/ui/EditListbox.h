#pragma once
// EditListbox: a list box made a small editable grid. The host marks which columns may be edited
// and which take only numbers; a double-click enters edit mode, after which a click on an
// editable cell opens it with its text selected. In an open cell the keys are filtered per
// column, Tab and the arrow keys move between editable cells, and Return closes the editor.
// Typed columns sort like SortingListbox.

#include "controls/RowComparison.h"
#include "controls/ui/Listbox.h"

class EditListbox : public Listbox
{
    Q_OBJECT
public:
    explicit EditListbox(QWidget* parent = nullptr);

    // The column of the last click inside the columns; EnterEditMode() opens it.
    int col = 0;
    // Per column: sort type (1 number, 2 date) or key filter (3 letters only, 6 after a point
    // only 0, 1 and 2).
    QList<int> ColType;
    QList<bool> ColumnIsEditable;
    QList<bool> ColumnIsNumber;
    QList<int> ColumnTieBreaker;
    // While true a click on an editable cell opens it.
    bool editMode = false;
    QList<bool> NumberIsDecimal;
    // The left and right arrows move between editable cells instead of within the open cell.
    bool UseArrows = false;

    void DecreaseFontSize();
    void IncreaseFontSize();
    // Makes the columns listed (indexes joined by ",") editable or not, the others the opposite.
    void EditableColumns(const QString& list, bool editable);
    void EnterEditMode();
    void EnterEditMode(int row, int column);
    void ExitEditMode();
    // Open the nearest editable, visible cell of the row at or beside the column, wrapping
    // within the row; nothing when the row has none.
    void GotoNextLeftCell(int row, int column);
    void GotoNextRightCell(int row, int column);
    void Initialize();
    // True to refuse the key typed into the cell.
    bool ProcessKey(int row, int column, const QString& key, int code);
    void SetDefaults(int first, int last);
    void UpdateColumnCount();

    bool Event_CellClick(int row, int column, int x, int y) override;
    bool Event_CellKeyDown(int row, int column, const QString& key) override;
    void Event_Change() override;
    void Event_DoubleClick() override;

protected:
    bool sortOrder(int column, bool ascending, std::vector<int>& order) override;

private:
    void openCell(int row, int column);
    void gotoNextCell(int row, int column, int step);
    void stepFontSize(int step);

    RowComparison m_comparison;
};
