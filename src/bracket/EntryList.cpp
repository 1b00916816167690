#include "bracket/EntryList.h"

#include "controls/ListboxModel.h"
#include "model/EntryClass.h"
#include "model/Globals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

namespace EntryList {

Row RowFor(const EntryClass& entry, int index, const QString& mark)
{
    // The list's own copy of the name, made beside the list's other texts: filling, sorting and
    // clearing the list then stay in the memory the list holds, rather than going back to every
    // entry's own text, one trip to main memory each on a pool of many entries.
    return Row{{mark, QString::number(index), QString(entry.name.constData(), entry.name.size())}, entry.bogus};
}

namespace {

// How many entries ahead a pass over the pool asks for the memory it will read.
constexpr int kAhead = 8;

} // namespace

ListedEntries::ListedEntries(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains,
                             bool showQuickPicks)
{
    if (entries.isEmpty())
        return;
    const size_t count = size_t(entries.size());
    m_index.reserve(count);
    m_quickPick.reserve(count);
    m_italic.reserve(count);
    m_nameStart.reserve(count + 1);
    m_nameStart.push_back(0);
    m_numberStart.reserve(count + 1);
    m_numberStart.push_back(0);
    for (int i = 0; i < entries.size(); ++i) {
        // Each entry and its name lie in memory apart from the others': asked for ahead, a
        // pool of many entries waits on many trips to main memory at once, not on one by one.
        if (i + 2 * kAhead < entries.size()) {
            const EntryClass* later = entries[i + 2 * kAhead].get();
            __builtin_prefetch(&later->name);
            __builtin_prefetch(&later->viriRiv);
        }
        if (i + kAhead < entries.size())
            __builtin_prefetch(entries[i + kAhead]->name.constData());
        const EntryClass* entry = entries[i].get();
        // The Results is always listed, and has no mark.
        if (i > 0 && (!entry || !(entry->viriRiv ? showQuickPicks : showMains)))
            continue;
        m_index.push_back(i);
        m_quickPick.push_back(i > 0 && entry->viriRiv);
        m_italic.push_back(entry->bogus);
        m_names.insert(m_names.end(), entry->name.cbegin(), entry->name.cend());
        m_nameStart.push_back(m_names.size());
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof digits, i).ptr;
        m_numbers.insert(m_numbers.end(), static_cast<const char*>(digits), end);
        m_numberStart.push_back(m_numbers.size());
    }
}

QStringView ListedEntries::name(int row) const
{
    const size_t start = m_nameStart[size_t(row)];
    return QStringView(m_names.data() + start, qsizetype(m_nameStart[size_t(row) + 1] - start));
}

QStringView ListedEntries::number(int row) const
{
    const size_t start = m_numberStart[size_t(row)];
    return QStringView(m_numbers.data() + start, qsizetype(m_numberStart[size_t(row) + 1] - start));
}

const QString& ListedEntries::mark(int row) const
{
    static const QString none;
    return m_quickPick[size_t(row)] ? kQuickPickMark : none;
}

std::vector<int> ListedEntries::SortedOrder(int column, int direction) const
{
    if (column == kIndexColumn) {
        // The rows were read in index order, each index once: ascending they stay, descending
        // they turn round behind The Results.
        std::vector<int> order(static_cast<size_t>(size()));
        std::iota(order.begin(), order.end(), 0);
        if (direction < 0 && !order.empty())
            std::reverse(order.begin() + 1, order.end());
        return order;
    }
    return EntryList::SortedOrder(size(), column, direction,
                                  [this, column](int row) { return TextView(row, column); });
}

QString ListedEntries::Text(int row, int column) const
{
    if (column == kMarkColumn && row >= 0 && row < size())
        return mark(row);
    return TextView(row, column).toString();
}

QStringView ListedEntries::TextView(int row, int column) const
{
    if (row < 0 || row >= size())
        return {};
    switch (column) {
    case kMarkColumn:
        return mark(row);
    case kIndexColumn:
        return number(row);
    case kNameColumn:
        return name(row);
    default:
        return {};
    }
}

bool ListedEntries::Italic(int row, int column) const
{
    return column == kNameColumn && row >= 0 && row < size() && m_italic[size_t(row)];
}

bool ListedEntries::Bold(int row, int column) const
{
    return column == kNameColumn && row == 0 && size() > 0;
}

QList<Row> Rows(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains, bool showQuickPicks)
{
    const ListedEntries listed(entries, showMains, showQuickPicks);
    QList<Row> rows;
    rows.reserve(listed.size());
    for (int row = 0; row < listed.size(); ++row) {
        rows.append(Row{{listed.Text(row, kMarkColumn), listed.Text(row, kIndexColumn), listed.Text(row, kNameColumn)},
                        listed.Italic(row, kNameColumn)});
    }
    return rows;
}

int SortedColumnFor(int order)
{
    switch (order) {
    case ByName:
        return kNameColumn;
    case ByType:
        return kMarkColumn;
    case ByPoolID:
        return kIndexColumn;
    default:
        return -1;
    }
}

namespace {

// Each row's text compared as a case-insensitive comparison folds it, one code point at a time
// (a surrogate pair's second half as the whole pair): two rows compare as their folded values,
// which orders them exactly as the list's text order. Most rows are told apart by a key of their
// own: the first six folded values after the start that all rows but The Results share (names
// such as "Entry 12"), packed in two numbers; only rows whose keys tie fold their texts again.
class FoldedTexts
{
public:
    static constexpr size_t kPacked = 6;

    FoldedTexts(int rows, const std::function<QStringView(int row)>& cell)
    {
        m_texts.resize(size_t(rows));
        for (int row = 0; row < rows; ++row)
            m_texts[size_t(row)] = cell(row);
        if (rows == 0)
            return;
        // The Results always sorts first: its text takes no part in the shared start.
        const int first = rows > 1 ? 1 : 0;
        const QStringView start = m_texts[size_t(first)];
        m_shared = size_t(start.size());
        for (int row = first + 1; row < rows && m_shared > 0; ++row) {
            const QStringView other = m_texts[size_t(row)];
            const size_t most = std::min(m_shared, size_t(other.size()));
            size_t same = 0;
            while (same < most && Folded(start, same) == Folded(other, same))
                ++same;
            m_shared = same;
        }
        // A code point takes 21 bits; a text that ends packs 0, below every code point, and a
        // tie of the keys goes to the whole texts.
        m_keys.resize(size_t(rows));
        for (int row = 0; row < rows; ++row) {
            const QStringView text = m_texts[size_t(row)];
            Key& key = m_keys[size_t(row)];
            key.row = row;
            key.length = quint32(std::min<size_t>(size_t(text.size()), kWhole));
            for (size_t k = 0; k < kPacked; ++k) {
                const size_t at = m_shared + k;
                quint64& half = k < kPacked / 2 ? key.high : key.low;
                half = (half << 21) | (at < size_t(text.size()) ? quint64(Folded(text, at)) : 0);
            }
        }
    }

    int Compare(int a, int b) const
    {
        const Key& first = m_keys[size_t(a)];
        const Key& second = m_keys[size_t(b)];
        if (first.high != second.high)
            return first.high < second.high ? -1 : 1;
        if (first.low != second.low)
            return first.low < second.low ? -1 : 1;
        return CompareWhole(a, b);
    }

    // The rows from `from` on in ascending order, equal rows in their order: a radix sort of
    // the keys (linear in the rows), then the rows whose keys tie sorted by their whole texts.
    // Descending, equal rows still in their order. Answers the rows, and whether each row is
    // equal to the one before it.
    std::vector<int> Sorted(int from, bool descending) const
    {
        std::vector<Key> keys(m_keys.begin() + std::min<qsizetype>(from, qsizetype(m_keys.size())), m_keys.end());
        std::vector<Key> buffer(keys.size());
        const size_t n = keys.size();
        // A byte all keys share orders nothing: its pass is left out, found in one look at all.
        quint64 highDiffers = 0;
        quint64 lowDiffers = 0;
        for (const Key& key : keys) {
            highDiffers |= key.high ^ keys.front().high;
            lowDiffers |= key.low ^ keys.front().low;
        }
        for (int pass = 0; pass < 16; ++pass) {
            const auto digit = [pass](const Key& key) {
                const quint64 half = pass < 8 ? key.low : key.high;
                return size_t((half >> (8 * (pass % 8))) & 0xFF);
            };
            if ((((pass < 8 ? lowDiffers : highDiffers) >> (8 * (pass % 8))) & 0xFF) == 0)
                continue;
            std::array<size_t, 257> count{};
            for (const Key& key : keys)
                ++count[digit(key) + 1];
            for (size_t d = 1; d < count.size(); ++d)
                count[d] += count[d - 1];
            for (const Key& key : keys)
                buffer[count[digit(key)]++] = key;
            keys.swap(buffer);
        }
        std::vector<int> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = keys[i].row;
        // Runs of tied keys: sorted by the whole texts where the keys do not tell them apart.
        std::vector<char> same(n, 0);
        for (size_t begin = 0; begin < n;) {
            size_t end = begin + 1;
            while (end < n && keys[end].high == keys[begin].high && keys[end].low == keys[begin].low)
                ++end;
            // Keys that hold the whole of texts as long tell that the texts are equal: most runs
            // (a name that comes twice, or every quick pick's mark) need no look at the texts.
            bool whole = keys[begin].length >= m_shared && keys[begin].length - m_shared <= kPacked;
            for (size_t i = begin + 1; whole && i < end; ++i)
                whole = keys[i].length == keys[begin].length;
            if (whole) {
                std::fill(same.begin() + qsizetype(begin) + 1, same.begin() + qsizetype(end), char(1));
            } else if (end - begin > 1) {
                const auto runBegin = order.begin() + qsizetype(begin);
                const auto runEnd = order.begin() + qsizetype(end);
                const auto less = [this](int a, int b) { return CompareWhole(a, b) < 0; };
                // Most runs are a name or two that come twice: sorted where they stand.
                if (end - begin <= 16) {
                    for (auto at = runBegin + 1; at != runEnd; ++at)
                        std::rotate(std::upper_bound(runBegin, at, *at, less), at, at + 1);
                } else {
                    std::stable_sort(runBegin, runEnd, less);
                }
                for (size_t i = begin + 1; i < end; ++i)
                    same[i] = CompareWhole(order[i - 1], order[i]) == 0;
            }
            begin = end;
        }
        if (descending) {
            // Reversed, with each run of equal rows put back in its order.
            std::reverse(order.begin(), order.end());
            std::reverse(same.begin(), same.end());
            for (size_t begin = 0; begin < n;) {
                size_t end = begin + 1;
                while (end < n && same[end - 1])
                    ++end;
                std::reverse(order.begin() + qsizetype(begin), order.begin() + qsizetype(end));
                begin = end;
            }
        }
        return order;
    }

private:
    struct Key
    {
        quint64 high = 0;
        quint64 low = 0;
        int row = 0;
        quint32 length = 0; // the text's, kWhole for any longer
    };
    static constexpr quint32 kWhole = 0xFFFFFFFF;

    // Rows whose keys tie, by their texts after the shared start.
    int CompareWhole(int a, int b) const
    {
        const QStringView first = m_texts[size_t(a)];
        const QStringView second = m_texts[size_t(b)];
        const size_t firstEnd = size_t(first.size());
        const size_t secondEnd = size_t(second.size());
        for (size_t at = std::min(m_shared, std::min(firstEnd, secondEnd)); at < firstEnd && at < secondEnd; ++at) {
            const char32_t one = Folded(first, at);
            const char32_t other = Folded(second, at);
            if (one != other)
                return one < other ? -1 : 1;
        }
        if (firstEnd == secondEnd)
            return 0;
        return firstEnd < secondEnd ? -1 : 1;
    }

    // The folded value of the text's code unit at `at`: a surrogate pair's second half stands
    // for the whole pair.
    static char32_t Folded(QStringView text, size_t at)
    {
        char32_t ucs4 = text[qsizetype(at)].unicode();
        if (ucs4 < 0x80) // ASCII folds to itself but for the capitals
            return ucs4 >= 'A' && ucs4 <= 'Z' ? ucs4 + ('a' - 'A') : ucs4;
        if (QChar::isLowSurrogate(ucs4) && at > 0 && QChar::isHighSurrogate(text[qsizetype(at) - 1].unicode()))
            ucs4 = QChar::surrogateToUcs4(text[qsizetype(at) - 1].unicode(), char16_t(ucs4));
        return QChar::toCaseFolded(ucs4);
    }

    std::vector<QStringView> m_texts;
    size_t m_shared = 0; // the code units every row but The Results starts with, folded alike
    std::vector<Key> m_keys;
};

} // namespace

std::vector<int> SortedOrder(int rowCount, int column, int direction, const std::function<QStringView(int row)>& cell)
{
    const int n = std::max(rowCount, 0);
    const bool byValue = column == kIndexColumn;
    std::vector<double> values(byValue ? size_t(n) : 0);
    if (byValue) {
        for (int row = 0; row < n; ++row)
            values[size_t(row)] = Globals::Val(cell(row));
    }
    const FoldedTexts texts(byValue ? 0 : n, cell);
    const bool descending = direction < 0;
    const auto compare = [&](int a, int b) {
        // Descending reverses every answer, so The Results answers the other way.
        int result = 0;
        if (a == 0)
            result = descending ? 1 : -1;
        else if (b == 0)
            result = descending ? -1 : 1;
        else if (byValue)
            result = values[size_t(a)] > values[size_t(b)] ? 1 : -1;
        else
            result = texts.Compare(a, b);
        return descending ? -result : result;
    };
    // Rows in their order already (the pool's order, or a list sorted before) stay as they are,
    // as the sort would leave them, found in one pass.
    bool inOrder = true;
    for (int row = 0; inOrder && row + 1 < n; ++row)
        inOrder = compare(row, row + 1) <= 0;
    if (inOrder) {
        std::vector<int> same(static_cast<size_t>(n));
        std::iota(same.begin(), same.end(), 0);
        return same;
    }
    if (byValue)
        return ListboxModel::StableOrder(n, compare);
    // The Results first, then the others by their texts.
    std::vector<int> order{0};
    const std::vector<int> others = texts.Sorted(1, descending);
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

QString Caption(int rowCount)
{
    return QStringLiteral("Brackets (") + QString::number(rowCount - 1) + QLatin1Char(')');
}

} // namespace EntryList
