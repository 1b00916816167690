#pragma once
// TypeAhead: the type-ahead selection of a list: printable keys typed within half a second of
// each other form a prefix, and the first row of one column, in case-insensitive order, that
// starts with the prefix or sorts after it is the one to select. A sorted copy of the column is
// built at the first key of a burst and reused while the number of rows stays the same.

#include <QList>
#include <QString>

#include <functional>

class TypeAhead
{
public:
    // The tick counter, in sixtieths of a second. Tests install their own.
    using Ticks = std::function<qint64()>;
    static qint64 SystemTicks();

    explicit TypeAhead(Ticks ticks = SystemTicks);

    // Whether a key counts: codes 32 to 126, with no modifier other than Shift held.
    static bool Counts(const QString& key, bool modifierHeld);

    // The prefix becomes the key, the time now, the copy empty.
    void Reset(const QString& key);
    // A counted key: extends the prefix (or starts a burst) and answers the row to select, -1
    // when no row starts with or sorts after the prefix.
    int Type(const QString& key, int rowCount, const std::function<QString(int row)>& cellText);

    const QString& mTypeBuffer() const { return m_typeBuffer; }
    qint64 mLastTypeTime() const { return m_lastTypeTime; }
    const QList<QString>& mCachedRows() const { return m_cachedRows; }
    const QList<int>& mCachedRowIndices() const { return m_cachedRowIndices; }

    static constexpr qint64 kBurstTicks = 30;

private:
    // Binary insertion point of the text among the sorted copy.
    qsizetype insertionPoint(const QString& text) const;

    Ticks m_ticks;
    QString m_typeBuffer;
    qint64 m_lastTypeTime = 0;
    QList<QString> m_cachedRows;
    QList<int> m_cachedRowIndices;
};
