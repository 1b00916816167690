#pragma once
// BracketPane: what the pool window asks of the bracket pane on page 0, besides what every pane
// does (PoolPane). The pane follows the pool document's announcements for everything else.

#include "mainwindow/PoolPane.h"

#include <QList>

class SmartSplitter;
class TypeSelectListbox;

class BracketPane : public PoolPane
{
public:
    // The entry list; row 0 is the results entry, its ListIndex -1 while no row is selected.
    virtual TypeSelectListbox* eLb() const = 0;
    // The entries of the selected rows in row order; The Results too when its row is selected
    // and withResults is set.
    virtual QList<int> SelectedEntries(bool withResults) const = 0;
    // Adds to the selection every row whose entry's pool index is above previousUpperBound,
    // the first such row (in list order) becoming the current one, which the pane shows.
    virtual void SelectEntriesAfter(int previousUpperBound) = 0;
    // The splitter between the entry list and the bracket.
    virtual SmartSplitter* SplitterBracket() const = 0;
    // Gives the team slots their help tag, or takes it away.
    virtual void ToggleHelpTags(bool show) = 0;
    // Shows no entry, so nothing of the pane refers to an entry that a change of the teams may
    // replace; the entry list keeps its selection.
    virtual void ResetEntry() = 0;
    // The download's status text (socket_status) and its busy bar (socket_pb).
    virtual void SetDownloadStatus(const QString&) {}
    virtual void ShowDownloadProgress(bool) {}
};
