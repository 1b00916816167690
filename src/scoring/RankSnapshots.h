#pragma once
// RankSnapshots: the baselines behind the standings' movement column. A baseline appends every
// participant's current place to its rank history (EntryClass::base); the pool's list of
// baselines, one row per snapshot ("32 Teams Left"), stays in step with those histories. The
// pool document calls these and stores the list they leave; nothing here needs a window or
// writes a store.

#include "model/ListBoxContents.h"

#include <QList>
#include <QString>

#include <memory>

class EntryClass;
class FileClass;
class QObject;

namespace RankSnapshots {

using Entries = QList<std::shared_ptr<EntryClass>>;

// Shown in the Baselines window after the histories had to be cut back.
inline const QString kResetMessage =
    QStringLiteral("All entries do not have the same number of baselines. The baselines had to be reset.");

// Columns of the ranking table of one group.
enum RankingColumn { kIndexColumn = 0, kRankColumn = 1, kBogusColumn = 2, kScoreColumn = 3 };

// The list of baselines as the pool keeps it (PoolKeys::BaselineList, one column); empty when
// none is stored.
ListBoxContents LoadBaselineList(const FileClass& poolStore);
// The row that stands for a baseline taken at that teams-left count: "32 Teams Left".
QString BaselineRowText(int teamsLeft);

// Refills the table with a row for each participant of the group (quick picks when viriRiv is
// set) in pool order, sorts it by score, highest first, and ranks it. A missing participant
// throws std::invalid_argument.
void Fill_Dummy_Listbox(ListBoxContents& table, const Entries& poolEntries, bool viriRiv);
// Writes competition ranks into the rank column of a table sorted by score: equal score texts
// share a place; a row whose bogus cell reads true gets "--" and takes no place.
void Set_Rankings(ListBoxContents& table, int bogusColumn);
// The order of the score column, by numeric value: -1 when row1's is smaller, 1 when larger, 0
// when equal. False, with result untouched, for every other column (their plain text order).
bool lbDummy_CompareRows(const ListBoxContents& table, int row1, int row2, int column, int& result);

// Ranks the group and appends each member's rank to its history.
void Set_Entry_Baselines(const Entries& poolEntries, bool viriRiv);
// Takes one baseline for the whole pool: the ordinary entries and the quick picks are ranked
// apart, each from 1. Both groups are ranked before any history grows, so a failure (shown as
// "ERROR: Problem Calculating Baselines") leaves every history as it was. False on failure.
bool Set_Baseline(const Entries& poolEntries, QObject* parent = nullptr);
// Create Baseline after any question: takes the baseline and, when it was taken, adds its row
// to the list. False when nothing was taken.
bool CreateBaseline(const Entries& poolEntries, ListBoxContents& list, int teamsLeft, QObject* parent = nullptr);

// True when every participant holds exactly one history element per row of the list.
bool BracketsHaveSameBaselines(const Entries& poolEntries, const ListBoxContents& list);
// Gives an entry that joined after some baselines (added, imported or duplicated later) "--"
// for each baseline it missed, before its own ranks. Nothing changes when a history is longer
// than the list or when no participant holds the whole list: those cannot be reconciled.
void FillMissedBaselines(const Entries& poolEntries, const ListBoxContents& list);
// Empties the list and cuts every participant's history back to its placeholder.
void ResetBaselines(const Entries& poolEntries, ListBoxContents& list);
// The check on opening the Baselines window and before a deletion: fills missed baselines, then
// resets everything when the histories still disagree with the list. False after a reset, when
// the window shows kResetMessage.
bool CheckBaselines(const Entries& poolEntries, ListBoxContents& list);
// Removes the selected rows of the list and the same elements from every participant's
// history.
void RemoveSelectedBaselines(const Entries& poolEntries, ListBoxContents& list);

} // namespace RankSnapshots
