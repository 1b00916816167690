#pragma once
// EntryList: what the bracket pane's entry list holds, without the list: one row per entry
// listed (The Results first, then the pool's entries that the two filters let through), the
// sort orders the pool can store, and the order of two rows. A row's entry is found only through
// its index column, since rows and entry indexes part as soon as the list is filtered or sorted.

#include "controls/ListboxCells.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

class EntryClass;

namespace EntryList {

// The list's columns: the type mark ("*" for a quick pick), the entry's index, its name.
inline constexpr int kMarkColumn = 0;
inline constexpr int kIndexColumn = 1;
inline constexpr int kNameColumn = 2;

inline const QString kQuickPickMark = QStringLiteral("*");

// The stored sort orders.
enum SortOrder { ByName = 0, ByType = 1, ByPoolID = 2 };

struct Row
{
    QStringList cells;   // mark, index, name
    bool italic = false; // the name of a bogus entry
};

// One entry's row.
Row RowFor(const EntryClass& entry, int index, const QString& mark);
// What a refill lists (The Results, then each entry the filters show, in array order), read
// once in that order: each one's index, mark, whether its name is italic, and its name, the
// texts side by side in two buffers. The sort reads only these, not the entries (on a pool of
// many entries each entry met in the sorted order would be a trip to main memory), and the list
// shows them where they stand (ListboxModel::ShowCells): a refill makes no text, row or cell per
// entry, and the next one lets go of a few buffers, not of every row's.
class ListedEntries : public ListboxCells
{
public:
    ListedEntries(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains, bool showQuickPicks);

    int size() const { return int(m_index.size()); }
    // The order of the rows in a sort by the column (SortedOrder).
    std::vector<int> SortedOrder(int column, int direction) const;

    int RowCount() const override { return size(); }
    int ColumnCount() const override { return 3; }
    QString Text(int row, int column) const override;
    QStringView TextView(int row, int column) const override;
    // The name of a bogus entry.
    bool Italic(int row, int column) const override;
    // The Results' name.
    bool Bold(int row, int column) const override;
    QVariant Tag(int, int) const override { return {}; }

private:
    QStringView name(int row) const;
    QStringView number(int row) const;
    const QString& mark(int row) const;

    std::vector<int> m_index;
    std::vector<char> m_quickPick;
    std::vector<char> m_italic;
    std::vector<QChar> m_names;
    std::vector<size_t> m_nameStart;
    std::vector<char16_t> m_numbers; // each row's index in digits
    std::vector<size_t> m_numberStart;
};

// The rows of a refill in array order.
QList<Row> Rows(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains, bool showQuickPicks);

// The column a stored order sorts by; -1 for a value that names no order.
int SortedColumnFor(int order);

// The order of a sort of the list's rows by the column (direction 1 ascending, -1 descending), as
// row numbers before the sort, stable: The Results (row 0) stays first in either direction, the
// index column goes by value, the others by their text without regard to case. Each row's cell
// is read once, so a list of many entries sorts without a trip through the list per comparison;
// the views a call answers last until the sort ends (the index column's only until the next call).
std::vector<int> SortedOrder(int rowCount, int column, int direction, const std::function<QStringView(int row)>& cell);

// The sort button's caption for a list of that many rows, The Results included.
QString Caption(int rowCount);

} // namespace EntryList
