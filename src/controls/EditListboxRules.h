#pragma once
// EditListboxRules: the rules of the editable grid that need no window: which keys a column
// lets into its open cell, and which cell Tab and the arrow keys move to.

#include <QString>

#include <functional>

namespace EditListboxRules {

// Column types that filter keys (beside the sort types 1 and 2).
inline constexpr int kLettersOnly = 3;
inline constexpr int kPayoutDecimals = 6; // after a point only 0, 1 and 2

// True to refuse the key (with its character code) typed into a cell of the column; heldText is
// the cell's text as the list holds it, not the editor's.
bool RefuseKey(const QString& key, int code, int colType, bool isNumber, bool isDecimal,
               const QString& heldText);

// The nearest column from start (inclusive) stepping by +1 or -1 and wrapping within the row,
// whose cell can be opened; -1 when a whole lap finds none.
int NextEditableColumn(int start, int step, int columnCount, const std::function<bool(int column)>& usable);

} // namespace EditListboxRules
