#pragma once
// Possibilities: once 16 or fewer teams are left, tries every outcome of the games still to be
// played and counts, for each entry, in how many of them it takes each paying place, and the
// best score it reaches in any of them. The module state belongs to the run in progress.

#include "scoring/PossibilitiesWindow.h"

#include <QList>

#include <memory>
#include <stdexcept>

class EntryClass;
class FileClass;

namespace Possibilities {

// The pool window of the run in progress; null between runs.
inline PossibilitiesWindow* wb = nullptr;
// The quick-pick entries' working copies while the copies are made; position 0 is a blank.
inline QList<std::shared_ptr<EntryClass>> qp_entries;
// By game, during a run: the game's result is recorded, so it keeps its winner in every
// outcome and its points are already in the entries' scores.
inline QList<bool> Score_Calculated;
// The results with the enumerated games' winners of the last outcome tried.
inline std::shared_ptr<EntryClass> tempKey;
// The quick picks are ranked apart, from tempEntries position Seperator on.
inline bool Two_Pools = false;
inline int Seperator = 0;
// True while the finish counts in the pool's entries are those of the last run; edits that
// add, copy or remove entries or change their picks clear it.
inline bool poss_calculated = false;
// Threads the walk of the outcomes may use; 0 means one per core. The counts do not depend on it.
inline int WorkerThreads = 0;

// Why a run cannot start; the text is what the user is told.
struct RunRefused : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The run guard: true from the start of a run to its end. While it holds, the pool window keeps
// the pool from being edited, saved, closed or rescored, and no second run starts.
bool IsRunning();

// Runs the whole job for the window: working copies, every outcome, the counts written back into
// the pool's entries (finish 1 to "Payout Places" and bestPossScore), entries 1 on left in ID
// order and the entry list refilled. Failures are shown, never passed on; the scoring system is
// bound to the pool's results again in every case. Refused while a run is in progress.
void Get_Possibilities(PossibilitiesWindow& window);

// The walks by teams left: 2, 3 or 4, 5 to 8 (progress), 9 to 16 (progress and cancel). A game
// feeding the first open round without a winner throws RunRefused.
void Possibilities_2_Teams();
void Possibilities_4_Teams();
void Possibilities_8_Teams();
void Possibilities_16_Teams();

// Zeroes finish 1 to "Payout Places" and bestPossScore of every working copy; a copy whose
// finish counts stop short of the last place throws std::out_of_range.
void Reset_Temp_Finishes();
// Fills target as the copy of a bogus entry: its identity, no picks, no points.
void Copy_Blank_Entry(const EntryClass& source, EntryClass& target);
// Orders entries first to last by ID in place.
void Sort_Entries_by_ID(QList<std::shared_ptr<EntryClass>>& entries, int first, int last);
// Writes each working copy's counts and best possible score into the pool entry at the same
// position; a failure stops there with a message.
void Copy_Finishes();

// The pool's "Payout Places".
int PayoutPlaces(const FileClass& poolStore);

} // namespace Possibilities
