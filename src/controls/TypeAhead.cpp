/*
 * Turns a burst of typed keys into the row to select in one list column. Type adds the key to the
 * prefix while keys arrive less than kBurstTicks apart; otherwise Reset starts a new prefix and
 * empties the sorted copy. The copy is rebuilt by binary insertion whenever the row count differs
 * from its size, and each row index is kept beside its text. The answer is the first sorted entry
 * whose leading characters compare at or after the prefix, ignoring case.
 */
#include "controls/TypeAhead.h"

#include "controls/KeyText.h"

#include <QElapsedTimer>

namespace {

int compareText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

} // namespace

qint64 TypeAhead::SystemTicks()
{
    static QElapsedTimer clock;
    // The clock starts on the first call, so 1500 ms after that call the result is 1500 * 60 /
    // 1000 + 30 = 120.
    if (!clock.isValid())
        clock.start();
    // Starts well past zero, so the first key of the program begins a burst of its own.
    return clock.elapsed() * 60 / 1000 + kBurstTicks;
}

TypeAhead::TypeAhead(Ticks ticks) : m_ticks(std::move(ticks))
{}

bool TypeAhead::Counts(const QString& key, bool modifierHeld)
{
    const int code = KeyText::Code(key);
    return code >= 32 && code <= 126 && !modifierHeld;
}

void TypeAhead::Reset(const QString& key)
{
    m_typeBuffer = key;
    m_lastTypeTime = m_ticks();
    m_cachedRows.clear();
    m_cachedRowIndices.clear();
}

qsizetype TypeAhead::insertionPoint(const QString& text) const
{
    // Returns the index of an equal entry, so a duplicate goes in front of it; otherwise returns
    // lo. On an empty copy hi is -1, the loop is skipped and -1 / 2 truncates to 0. Example: copy
    // {"apple", "cherry"} with text "Banana" moves lo to 1, then hi to 0, and returns 1.
    qsizetype hi = m_cachedRows.size() - 1;
    qsizetype lo = 0;
    qsizetype mid = hi / 2;
    while (hi >= lo) {
        const int order = compareText(text, m_cachedRows[mid]);
        if (order < 0)
            hi = mid - 1;
        else if (order == 0)
            return mid;
        else
            lo = mid + 1;
        mid = lo + (hi - lo) / 2;
    }
    return mid;
}

int TypeAhead::Type(const QString& key, int rowCount, const std::function<QString(int row)>& cellText)
{
    const qint64 now = m_ticks();
    // The comparison is strict, so a key exactly 30 ticks after the last one starts a new burst.
    if (now < m_lastTypeTime + kBurstTicks) {
        m_typeBuffer += key;
        m_lastTypeTime = now;
    } else {
        Reset(key);
    }

    // Reset empties the copy, so the first key of a burst rebuilds it unless there are no rows.
    if (rowCount != m_cachedRows.size()) {
        m_cachedRows.clear();
        m_cachedRowIndices.clear();
        for (int row = 0; row < rowCount; ++row) {
            const QString text = cellText(row);
            const qsizetype at = insertionPoint(text);
            m_cachedRows.insert(at, text);
            m_cachedRowIndices.insert(at, row);
        }
    }

    const qsizetype n = m_typeBuffer.size();
    for (qsizetype j = 0; j < m_cachedRows.size(); ++j) {
        // Example: prefix "b" over {"apple", "Banana"} gives "a" < "b", then "B" equal to "b", so
        // Banana's row is returned.
        if (compareText(m_cachedRows[j].left(n), m_typeBuffer) >= 0)
            return m_cachedRowIndices[j];
    }
    return -1;
}
