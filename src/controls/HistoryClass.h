#pragma once
// HistoryClass: the back-and-forward list of the addresses visited in the help browser, a log
// in visiting order of at most 101 entries.

#include <QList>
#include <QString>

class HistoryClass
{
public:
    static constexpr int kMaxEntries = 101;

    virtual ~HistoryClass() = default;

    // Records a visit; the one call after a step that moved only updates the flags.
    virtual void Add(const QString& address);
    // Step back or forward when possible and return the address now current (empty text while
    // the list is empty).
    virtual QString Back();
    virtual QString Fwd();
    virtual bool validBack() const { return mValidBack; }
    virtual bool validFwd() const { return mValidFwd; }

    const QList<QString>& historyList() const { return m_historyList; }
    int historyPos() const { return m_historyPos; }

private:
    QString current() const;

    QList<QString> m_historyList;
    int m_historyPos = 0;
    bool fromHistory = false;
    bool mValidBack = false;
    bool mValidFwd = false;
};
