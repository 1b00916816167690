#include "bracket/EntryList.h"

#include "controls/ListboxModel.h"
#include "model/EntryClass.h"
#include "model/Globals.h"

#include <algorithm>
#include <numeric>

namespace EntryList {

Row RowFor(const EntryClass& entry, int index, const QString& mark)
{
    // The list's own copy of the name, made beside the list's other texts: filling, sorting and
    // clearing the list then stay in the memory the list holds, rather than going back to every
    // entry's own text, one trip to main memory each on a pool of many entries.
    return Row{{mark, QString::number(index), QString(entry.name.constData(), entry.name.size())}, entry.bogus};
}

QList<Row> Rows(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains, bool showQuickPicks)
{
    QList<Row> rows;
    if (entries.isEmpty())
        return rows;
    rows.reserve(entries.size());
    rows.append(RowFor(*entries[0], 0, QString()));
    for (int i = 1; i < entries.size(); ++i) {
        const EntryClass* entry = entries[i].get();
        if (!entry)
            continue;
        if (!entry->viriRiv && showMains)
            rows.append(RowFor(*entry, i, QString()));
        else if (entry->viriRiv && showQuickPicks)
            rows.append(RowFor(*entry, i, kQuickPickMark));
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

// Each row's text folded as a case-insensitive comparison folds it, one code point at a time (a
// surrogate pair's second half as the whole pair), all in one buffer: two rows then compare as
// their folded values, which orders them exactly as the list's text order without folding every
// character again at every comparison. Most comparisons are decided by a number per row: the
// first three folded values after the start all rows share (names such as "Entry 12"), packed.
class FoldedTexts
{
public:
    FoldedTexts(int rows, const std::function<QStringView(int row)>& cell)
    {
        m_start.reserve(size_t(rows) + 1);
        m_start.push_back(0);
        for (int row = 0; row < rows; ++row) {
            char32_t last = 0;
            for (const QChar c : cell(row)) {
                char32_t ucs4 = c.unicode();
                if (QChar::isLowSurrogate(ucs4) && QChar::isHighSurrogate(last))
                    ucs4 = QChar::surrogateToUcs4(char16_t(last), char16_t(ucs4));
                last = c.unicode();
                m_folded.push_back(QChar::toCaseFolded(ucs4));
            }
            m_start.push_back(m_folded.size());
        }
        if (rows == 0)
            return;
        m_shared = length(0);
        for (int row = 1; row < rows && m_shared > 0; ++row) {
            const char32_t* first = text(0);
            const char32_t* other = text(row);
            const size_t most = std::min(m_shared, length(row));
            m_shared = size_t(std::mismatch(first, first + most, other).first - first);
        }
        // A code point takes 21 bits; a text that ends packs 0, below every code point, and a
        // tie of the packed values goes to the whole texts.
        m_packed.resize(size_t(rows));
        for (int row = 0; row < rows; ++row) {
            quint64 packed = 0;
            for (size_t k = 0; k < 3; ++k) {
                const size_t at = m_shared + k;
                packed = (packed << 21) | (at < length(row) ? quint64(text(row)[at]) : 0);
            }
            m_packed[size_t(row)] = packed;
        }
    }

    int Compare(int a, int b) const
    {
        if (m_packed[size_t(a)] != m_packed[size_t(b)])
            return m_packed[size_t(a)] < m_packed[size_t(b)] ? -1 : 1;
        const char32_t* first = text(a) + m_shared;
        const char32_t* firstEnd = text(a) + length(a);
        const char32_t* second = text(b) + m_shared;
        const char32_t* secondEnd = text(b) + length(b);
        const auto [at, atSecond] = std::mismatch(first, firstEnd, second, secondEnd);
        if (at != firstEnd && atSecond != secondEnd)
            return *at < *atSecond ? -1 : 1;
        if (at == firstEnd)
            return atSecond == secondEnd ? 0 : -1;
        return 1;
    }

private:
    const char32_t* text(int row) const { return m_folded.data() + m_start[size_t(row)]; }
    size_t length(int row) const { return m_start[size_t(row) + 1] - m_start[size_t(row)]; }

    std::vector<char32_t> m_folded;
    std::vector<size_t> m_start;
    size_t m_shared = 0; // the folded values every row starts with
    std::vector<quint64> m_packed;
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
    return ListboxModel::StableOrder(n, compare);
}

QString Caption(int rowCount)
{
    return QStringLiteral("Brackets (") + QString::number(rowCount - 1) + QLatin1Char(')');
}

} // namespace EntryList
