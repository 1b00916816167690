#pragma once
// Possibilities: once 16 or fewer teams are left, tries every outcome of the games still to be
// played and counts, for each entry, in how many of them it takes each paying place, and the
// best score it reaches in any of them. Each run is a Run object of its own, so runs on
// different pools never share state.

#include "scoring/OutcomeNode.h"
#include "scoring/PossibilitiesWindow.h"

#include <QList>

#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

class EntryClass;
class FileClass;
class OutcomeWalk;

namespace Possibilities {

// Application-wide: the threads any run's walk of the outcomes may use; 0 means one per core.
// The counts do not depend on it.
inline int WorkerThreads = 0;
// The threads a run uses: WorkerThreads, or one per core.
int ThreadsToUse();

// The outcomes are counted from 16 teams left down to 2.
constexpr int kMostTeamsCounted = 16;
constexpr int kFewestTeamsCounted = 2;
constexpr bool Countable(int teamsLeft)
{
    return teamsLeft >= kFewestTeamsCounted && teamsLeft <= kMostTeamsCounted;
}

// Why a run cannot start; the text is what the user is told.
struct RunRefused : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Runs the whole job for the window: working copies, every outcome, the counts written back into
// the pool's entries (finish 1 to the payout places and bestPossScore), entries 1 on left in ID
// order and announced as reordered. Failures are shown, never passed on; the scoring system is
// bound to the pool's results again in every case. Refused while a run on this pool is in
// progress (the window's run guard); a run on another pool may start meanwhile.
void Get_Possibilities(PossibilitiesWindow& window);

// One possible-outcomes run on one pool: its working copies and its hypothetical results.
class Run
{
public:
    // Score_Calculated starts with every game not recorded.
    explicit Run(PossibilitiesWindow& window);

    // The job Get_Possibilities runs once it holds the pool's run guard; ends with endRun.
    void Calculate();

    // Copies the pool's entries into tempEntries: the ordinary ones first, the quick picks from
    // Seperator on.
    void makeWorkingCopies();
    // The walks by teams left: 2, 3 or 4, 5 to 8 (progress), 9 to 16 (progress and cancel). A game
    // feeding the first open round without a winner throws RunRefused.
    void Possibilities_2_Teams();
    void Possibilities_4_Teams();
    void Possibilities_8_Teams();
    void Possibilities_16_Teams();
    // Zeroes finish 1 to the payout places and bestPossScore of every working copy; a copy whose
    // finish counts stop short of the last place throws std::out_of_range.
    void Reset_Temp_Finishes();
    // Writes each working copy's counts and best possible score into the pool entry at the same
    // position; a failure stops there with a message.
    void Copy_Finishes();
    // What a run leaves behind in every case: the scoring system on the pool's results again,
    // with its tables and the bracket's winner slots rebuilt, no working copies, and the pool's
    // run guard released.
    void endRun();

    // The pool window of the run.
    PossibilitiesWindow& wb;
    // The working copies, position 0 a blank: copies, never the pool's own entries. In
    // OutcomeMemory's kept room, whose pages a run after the first does not meet anew.
    OutcomeVector<std::shared_ptr<EntryClass>> tempEntries;
    // The quick-pick entries' working copies while the copies are made; position 0 is a blank.
    QList<std::shared_ptr<EntryClass>> qp_entries;
    // By game: the game's result is recorded, so it keeps its winner in every outcome and its
    // points are already in the entries' scores.
    QList<bool> Score_Calculated;
    // The results with the enumerated games' winners of the last outcome tried.
    std::shared_ptr<EntryClass> tempKey;
    // The quick picks are ranked apart, from tempEntries position Seperator on.
    bool Two_Pools = false;
    int Seperator = 0;

private:
    struct WalkSettings;

    void walkForTeamsLeft(int teamsLeft);
    void walkOutcomes(const WalkSettings& settings);
    void walkWithProgress(OutcomeWalk& walk, qint64 outcomes, const WalkSettings& settings);
    // The copies ranked together, as lists over `pointers`, which holds every copy from position 1.
    std::vector<std::span<EntryClass* const>> rankings(OutcomeVector<EntryClass*>& pointers) const;
};

// Fills target as the copy of a bogus entry: its identity, no picks, no points.
void Copy_Blank_Entry(const EntryClass& source, EntryClass& target);
// Orders entries first to last by ID in place.
void Sort_Entries_by_ID(QList<std::shared_ptr<EntryClass>>& entries, int first, int last);
void Sort_Entries_by_ID(OutcomeVector<std::shared_ptr<EntryClass>>& entries, int first, int last);

// The pool's payout places (PoolKeys::PayoutPlaces).
int PayoutPlaces(const FileClass& poolStore);

} // namespace Possibilities
