#pragma once
// EntryList: what the bracket pane's entry list holds, without the list: one row per entry
// listed (The Results first, then the pool's entries that the two filters let through), the
// sort orders the pool can store, and the order of two rows. A row's entry is found only through
// its index column, since rows and entry indexes part as soon as the list is filtered or sorted.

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
// What a refill reads of the entries it lists (The Results, then each entry the filters show,
// in array order), read once in that order: each one's index, mark, whether its name is italic,
// and its name, the names side by side in one buffer. The sort and the rows then read only
// these, not the entries: on a pool of many entries each entry met in the sorted order would
// be a trip to main memory.
class ListedEntries
{
public:
    ListedEntries(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains, bool showQuickPicks);

    int size() const { return int(m_index.size()); }
    // The order of the rows in a sort by the column (SortedOrder).
    std::vector<int> SortedOrder(int column, int direction) const;
    // The cells of the rows in that order (row order[0], order[1], ...), each row's texts made
    // in turn, and the rows among them whose name is italic.
    QList<QStringList> CellsInOrder(const std::vector<int>& order, std::vector<int>& italicRows) const;

private:
    QStringView name(int row) const;
    const QString& mark(int row) const;

    std::vector<int> m_index;
    std::vector<char> m_quickPick;
    std::vector<char> m_italic;
    std::vector<QChar> m_names;
    std::vector<size_t> m_nameStart;
};

// The rows of a refill in array order.
QList<Row> Rows(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains, bool showQuickPicks);

// The column a stored order sorts by; -1 for a value that names no order.
int SortedColumnFor(int order);

// The order of a sort of the list's rows by the column (direction 1 ascending, -1 descending), as
// row numbers before the sort, stable: The Results (row 0) stays first in either direction, the
// index column goes by value, the others by their text without regard to case. Each row's cell
// is read once, so a list of many entries sorts without a trip through the list per comparison;
// the view a call answers need last only until the next call.
std::vector<int> SortedOrder(int rowCount, int column, int direction, const std::function<QStringView(int row)>& cell);

// The sort button's caption for a list of that many rows, The Results included.
QString Caption(int rowCount);

} // namespace EntryList
