/*
 * Keeps the visited addresses and a position among them. Back and Fwd move the position and set
 * fromHistory, so the next Add does not append again but only updates the flags.
 */
#include "controls/HistoryClass.h"

void HistoryClass::Add(const QString& address)
{
    if (!fromHistory) {
        m_historyList.append(address);
        // Once the list grows past 101 entries, the oldest is dropped.
        if (m_historyList.size() > kMaxEntries)
            m_historyList.removeFirst();
        m_historyPos = int(m_historyList.size()) - 1;
        mValidFwd = false;
    }
    // Back becomes possible as soon as an entry lies before the position.
    if (m_historyPos > 0)
        mValidBack = true;
    fromHistory = false;
}

QString HistoryClass::Back()
{
    if (m_historyPos > 0) {
        --m_historyPos;
        fromHistory = true;
        mValidFwd = true;
        if (m_historyPos == 0)
            mValidBack = false;
    }
    return current();
}

QString HistoryClass::Fwd()
{
    if (m_historyPos < m_historyList.size() - 1) {
        ++m_historyPos;
        fromHistory = true;
        mValidBack = true;
        if (m_historyPos == m_historyList.size() - 1)
            mValidFwd = false;
    }
    return current();
}

QString HistoryClass::current() const
{
    return m_historyList.value(m_historyPos);
}
