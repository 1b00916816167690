/*
 * Adds cell editing, per-column key filtering and typed sorting to Listbox. The column settings
 * are parallel lists that UpdateColumnCount keeps at the column count, and new columns default to
 * editable, non-numeric text. editMode decides whether a click opens a cell. EnterEditMode sets
 * it; Return, a click on a locked column and losing the selection clear it. Key codes come from
 * KeyText::Code, and the codes the switch does not handle go to EditListboxRules::RefuseKey.
 */
#include "controls/ui/EditListbox.h"

#include "controls/EditListboxRules.h"
#include "controls/KeyText.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

EditListbox::EditListbox(QWidget* parent)
    : Listbox(parent),
      m_comparison(ColType, ColumnTieBreaker)
{}

void EditListbox::openCell(int row, int column)
{
    EditCell(row, column);
    SelectActiveCellText();
}

bool EditListbox::Event_CellClick(int row, int column, int x, int y)
{
    // A click beyond the columns is declined without updating col or reaching the base class.
    if (column >= ColumnCount())
        return false;
    col = column;
    // QList::value gives false for an index out of range, so such a column counts as locked and
    // the click ends edit mode.
    if (editMode && ColumnIsEditable.value(col))
        openCell(row, column);
    else
        editMode = false;
    return Listbox::Event_CellClick(row, column, x, y);
}

bool EditListbox::Event_CellKeyDown(int row, int column, const QString& key)
{
    const int code = KeyText::Code(key);
    const int last = ListCount() - 1;
    switch (code) {
    // Shift-Tab starts the search one column to the left, Tab one to the right.
    case 9:
        if (keyModifiers() & Qt::ShiftModifier)
            GotoNextLeftCell(row, column - 1);
        else
            GotoNextRightCell(row, column + 1);
        SelectActiveCellText();
        return true;
    case 29:
    case 28:
        // Without UseArrows these keys return false, so the open cell handles them itself.
        if (!UseArrows)
            return false;
        if (code == 29)
            GotoNextRightCell(row, column + 1);
        else
            GotoNextLeftCell(row, column - 1);
        SelectActiveCellText();
        return true;
    case 30:
        // Up from row 0 wraps to the last row, and down from the last row wraps to row 0. Either
        // one opens the cell whatever editMode is.
        openCell(row == 0 ? last : row - 1, column);
        return true;
    case 31:
        openCell(row >= last ? 0 : row + 1, column);
        return true;
    case 3:
    // Both codes close the editor and reselect the row.
    case 13:
        FocusList();
        editMode = false;
        setListIndex(row);
        SelectActiveCellText();
        return true;
    default:
        return ProcessKey(row, column, key, code);
    }
}

void EditListbox::Event_Change()
{
    // Losing the selection ends edit mode before the base class reacts.
    if (ListIndex() < 0)
        editMode = false;
    Listbox::Event_Change();
}

bool EditListbox::sortOrder(int column, bool ascending, std::vector<int>& order)
{
    const ListboxModel& cells = *table();
    // The order is taken from RowComparison over the cells' view text; this override always
    // reports success.
    order = m_comparison.TypedOrder(ListCount(), column, ColumnCount(), ascending,
                                    [&cells](int row, int c) { return cells.CellView(row, c); });
    return true;
}

void EditListbox::Event_DoubleClick()
{
    EnterEditMode();
    Listbox::Event_DoubleClick();
}

void EditListbox::stepFontSize(int step)
{
    // Size 0 is the default size; the text never gets smaller than one point.
    double size = TextSize();
    // Example: size 0 with a 10 pt application font and a row height of 20 steps up to 11 pt and a
    // height of round(11 * 20 / 10) = 22.
    if (size <= 0)
        size = QApplication::font(this).pointSizeF();
    const double next = std::max(1.0, size + step);
    const int height = DefaultRowHeight();
    if (height > 0)
        setDefaultRowHeight(int(std::lround(next * (double(height) / size))));
    setTextSize(next);
}

void EditListbox::DecreaseFontSize()
{
    stepFontSize(-1);
}

void EditListbox::IncreaseFontSize()
{
    stepFontSize(1);
}

void EditListbox::EditableColumns(const QString& list, bool editable)
{
    // Lists shorter than the column count, such as before Initialize, give the message and change
    // nothing.
    if (ColumnIsEditable.size() < ColumnCount()) {
        MessageSeam::inform(QStringLiteral("Error in Editable Columns"), this);
        return;
    }
    // Example: list "0,2" with editable true over 4 columns leaves 0 and 2 editable and 1 and 3
    // locked. Indexes past the last column are ignored. A negative entry stops the loop after the
    // earlier entries have already been applied.
    for (int c = ColumnCount() - 1; c >= 0; --c)
        ColumnIsEditable[c] = !editable;
    for (const QString& item : list.split(QLatin1Char(','))) {
        const int c = Globals::ValInt(item);
        if (c < 0) {
            MessageSeam::inform(QStringLiteral("Error in Editable Columns"), this);
            return;
        }
        if (c < ColumnCount())
            ColumnIsEditable[c] = editable;
    }
}

void EditListbox::EnterEditMode()
{
    // Opens col, the column of the last click, in the selected row; with no selection only the
    // mode changes.
    if (!ColumnIsEditable.value(col))
        return;
    editMode = true;
    if (ListIndex() >= 0)
        openCell(ListIndex(), col);
}

void EditListbox::EnterEditMode(int row, int column)
{
    if (!ColumnIsEditable.value(column))
        return;
    editMode = true;
    openCell(row, column);
}

void EditListbox::ExitEditMode()
{
    FocusList();
    editMode = false;
    setListIndex(ListIndex());
}

void EditListbox::gotoNextCell(int row, int column, int step)
{
    // A column qualifies only when it is visible (width above 0) and editable; a negative answer
    // opens nothing.
    const int next = EditListboxRules::NextEditableColumn(column, step, ColumnCount(), [this](int c) {
        return ColumnActualWidth(c) > 0 && ColumnIsEditable.value(c);
    });
    if (next >= 0)
        EditCell(row, next);
}

void EditListbox::GotoNextLeftCell(int row, int column)
{
    gotoNextCell(row, column, -1);
}

void EditListbox::GotoNextRightCell(int row, int column)
{
    gotoNextCell(row, column, 1);
}

void EditListbox::Initialize()
{
    UpdateColumnCount();
}

bool EditListbox::ProcessKey(int row, int column, const QString& key, int code)
{
    return EditListboxRules::RefuseKey(key, code, ColType.value(column), ColumnIsNumber.value(column),
                                       NumberIsDecimal.value(column), Cell(row, column));
}

void EditListbox::SetDefaults(int first, int last)
{
    // A last of -1 means up to the final column; the range is clipped to the lists, and first is
    // raised to 0.
    if (last == -1)
        last = ColumnCount() - 1;
    for (int c = std::max(first, 0); c <= last && c < ColumnIsEditable.size(); ++c) {
        ColumnIsEditable[c] = true;
        ColumnIsNumber[c] = false;
        NumberIsDecimal[c] = false;
    }
}

void EditListbox::UpdateColumnCount()
{
    const int known = int(ColumnIsEditable.size());
    const int n = ColumnCount();
    ColumnIsEditable.resize(n);
    ColumnIsNumber.resize(n);
    ColType.resize(n);
    ColumnTieBreaker.resize(n);
    NumberIsDecimal.resize(n);
    // Only the columns added since the last call get defaults, so existing columns keep their
    // settings. When the count shrinks, the range is empty.
    SetDefaults(known, n - 1);
}
