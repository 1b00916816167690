/*
 * Walks every remaining outcome of the bracket the slow way and counts, for working copies of the
 * pool's entries, how often each lands in each paying place and its highest running score. runFor
 * builds the copies. enumerate fixes which games are open and the first candidates. loop nests one
 * level per game, and at each complete outcome Calculate_Possibles rescores every copy, sorts the
 * copies and lets Determine_Finishes add the places. All of these share one Run, whose
 * hypothetical results live in tempKey. The counts reach the pool only after the whole walk,
 * matched by ID, and Get_Possibilities always puts the scoring system back on the real results.
 */
#include "PossibilitiesReference.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/ProgressSeam.h"
#include "scoring/HarborvaleGlobalsRanking.h"
#include "scoring/Possibilities.h"
#include "scoring/ScoringSystemClass.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace ReferencePossibilities {

namespace {

// State shared by one walk: ordinary copies sit at 1..Seperator-1 and quick-pick copies from
// Seperator on, with index 0 a blank entry.
struct Run
{
    PossibilitiesWindow* wb = nullptr;
    OutcomeObserver observer;
    QList<std::shared_ptr<EntryClass>> tempEntries;
    // Per game, true when its result is already recorded, so that game adds no points in any
    // outcome.
    QList<bool> Score_Calculated;
    std::shared_ptr<EntryClass> tempKey;
    bool Two_Pools = false;
    int Seperator = 0;
    std::unique_ptr<ProgressWindow> progress;
    int steps = 0;
    // step is the number of outcomes per bar move, and counter counts the outcomes since the last
    // move.
    qint64 step = 0;
    qint64 counter = 0;
    int value = 0;
    bool cancellable = false;
};

// Thrown when a feeder of the first open round has no winner; Get_Possibilities reports it with
// its own message.
struct Refused
{
};

// Who feeds each later game.
const QHash<int, std::pair<int, int>> kFeeders = {{57, {49, 50}}, {58, {51, 52}}, {59, {53, 54}},
                                                  {60, {55, 56}}, {61, {57, 58}}, {62, {59, 60}},
                                                  {63, {61, 62}}};

// A bad index or a null slot throws out_of_range, which Get_Possibilities reports as a handled
// failure.
EntryClass& at(const QList<std::shared_ptr<EntryClass>>& entries, int k)
{
    if (k < 0 || k >= entries.size() || !entries[k])
        throw std::out_of_range("no entry");
    return *entries[k];
}

int& finishAt(EntryClass& entry, int place)
{
    if (place < 0 || place >= entry.finish.size())
        throw std::out_of_range("finish too short");
    return entry.finish[place];
}

int payoutPlaces(Run& run)
{
    return run.wb->fc().GetInteger("Payout Places", 5);
}

// Hoare-style quicksort by ID over the inclusive range first..last.
void sortByID(QList<std::shared_ptr<EntryClass>>& entries, int first, int last)
{
    const int pivot = at(entries, (first + last) / 2).ID;
    int i = first;
    int j = last;
    while (i <= j) {
        while (at(entries, i).ID < pivot)
            ++i;
        while (pivot < at(entries, j).ID)
            --j;
        if (i <= j) {
            if (i != j)
                entries.swapItemsAt(i, j);
            ++i;
            --j;
        }
    }
    if (first < j)
        sortByID(entries, first, j);
    if (i < last)
        sortByID(entries, i, last);
}

// Expects the range already sorted by score. Tied copies share the place of the first of them, so
// scores 50, 50, 40 give places 1, 1, 3. Counting stops at the first new place beyond the payout
// places, but a tie that starts inside still counts: with 2 places, 50, 40, 40 all count. Each
// copy's score goes back to bestScore, which holds its real score, ready for the next outcome.
void Determine_Finishes(Run& run, int first, int last)
{
    const int places = payoutPlaces(run);
    auto& working = run.tempEntries;
    int position = 0;
    int place = 0;
    double previous = 0;
    int k = first;
    for (; k <= last; ++k) {
        EntryClass& copy = at(working, k);
        ++position;
        const double score = copy.score;
        if (k == first || score != previous) {
            place = position;
            if (position > places)
                break;
        }
        ++finishAt(copy, place);
        previous = score;
        copy.score = copy.bestScore;
    }
    // Copies past the paying places still need their score restored.
    for (; k <= last; ++k)
        at(working, k).score = at(working, k).bestScore;
}

// first is the earliest game walked; scoring restarts there because every copy's score was reset
// to its real total.
void Calculate_Possibles(Run& run, int first)
{
    auto& working = run.tempEntries;
    const int last = int(working.size()) - 1;
    ScoringSystemClass& system = run.wb->ScoringSystem();
    system.SetKey(run.tempKey);
    system.UpdateScoringParameters(first);
    for (int k = 1; k <= last; ++k) {
        EntryClass& copy = at(working, k);
        for (int game = first; game <= 63; ++game) {
            const int stored = copy.picksArray.at(game);
            // Points come only for a game not yet recorded and a nonzero pick that equals the
            // hypothetical winner.
            if (!run.Score_Calculated.at(game) && stored != 0 && stored == run.tempKey->picks(game))
                copy.score += system.ScoreForGame.at(game);
            // Taken after each game, so a negative award later in the walk cannot lower a peak
            // already reached.
            copy.bestPossScore = std::max(copy.bestPossScore, copy.score);
        }
    }
    // With quick picks, the two groups are ranked and counted apart.
    if (run.Two_Pools) {
        HarborvaleGlobals::SortEntriesByScore(working, 1, run.Seperator - 1);
        Determine_Finishes(run, 1, run.Seperator - 1);
        HarborvaleGlobals::SortEntriesByScore(working, run.Seperator, last);
        Determine_Finishes(run, run.Seperator, last);
    } else {
        HarborvaleGlobals::SortEntriesByScore(working, 1, last);
        Determine_Finishes(run, 1, last);
    }
}

// The progress step and the cancel test after an outcome; false when cancelled.
bool afterOutcome(Run& run)
{
    if (!run.progress)
        return true;
    // counter starts at 0, so the first move comes one outcome late. With 128 outcomes and 25
    // steps, step is 5 and the bar moves after outcomes 6, 11, 16 and so on, capped at steps.
    if (run.counter == run.step) {
        run.value = std::min(run.value + 1, run.steps);
        run.progress->setValue(run.value);
        run.progress->updateNow();
        run.counter = 1;
    } else {
        ++run.counter;
    }
    // A cancel is honoured only when the window was opened as cancellable.
    return !(run.cancellable && run.progress->wasCancelled());
}

// One nested loop per game, outermost first; the innermost writes the outcome and scores it.
bool loop(Run& run, int first, const QList<int>& games, const QHash<int, QList<int>>& candidates,
          QHash<int, int>& winner, int index)
{
    // All games are chosen: write them into the hypothetical results and score this outcome.
    if (index == games.size()) {
        for (const int game : games)
            run.tempKey->setPicks(game, winner[game]);
        if (run.observer)
            run.observer(*run.tempKey);
        Calculate_Possibles(run, first);
        return afterOutcome(run);
    }
    const int game = games[index];
    QList<int> options;
    // The first open round takes its candidates, a decided game keeps the real winner, and a later
    // game takes the two winners chosen at the levels above.
    if (candidates.contains(game))
        options = candidates[game];
    else if (run.Score_Calculated[game])
        options = {at(run.wb->poolEntries(), 0).picks(game)}; // a recorded result keeps its winner
    else
        options = {winner[kFeeders[game].first], winner[kFeeders[game].second]};
    for (const int option : options) {
        winner[game] = option;
        // A false from below is a cancel and unwinds every level.
        if (!loop(run, first, games, candidates, winner, index + 1))
            return false;
    }
    return true;
}

// feederBase 60 with one game stands for the final alone: its finalists are the winners of 61
// and 62.
void enumerate(Run& run, int feederBase, int firstRoundGames, int steps, bool cancellable)
{
    // The hypothetical results start as a copy of the real ones at entry 0.
    run.tempKey = std::make_shared<EntryClass>();
    HarborvaleGlobals::CopyEntry(at(run.wb->poolEntries(), 0), *run.tempKey);
    const BracketTopology& bracket = *run.wb->ScoringSystem().bTeam;

    QHash<int, QList<int>> candidates;
    QList<int> games;
    for (int g = 1; g <= firstRoundGames; ++g) {
        // f and f+1 are the two feeder games of one meeting; the bracket slot of f says which game
        // that meeting is.
        const int f = feederBase + 2 * g - 1;
        const int meeting = bracket.slot(bracket.kGameIndexMap(f)).nextTeamIdx - 64;
        games.append(meeting);
        if (run.tempKey->picks(meeting) != 0) {
            candidates[meeting] = {run.tempKey->picks(meeting)};
        } else {
            // An open meeting offers the winners of its two feeders; a zero there means a feeder
            // is still open.
            candidates[meeting] = {run.tempKey->picks(f), run.tempKey->picks(f + 1)};
            if (candidates[meeting].contains(0))
                throw Refused();
        }
    }
    // Every game after the last meeting is walked too, decided or not.
    for (int game = games.last() + 1; game <= 63; ++game)
        games.append(game);
    for (const int game : games)
        run.Score_Calculated[game] = run.tempKey->picks(game) != 0;

    if (steps > 0) {
        // One outcome for each way the remaining games can fall, 2 to the power teamsLeft - 1, so
        // 16 teams give 32768.
        const qint64 outcomes = qint64(1) << (run.wb->Teams_Left() - 1);
        run.progress = ProgressWindow::open(run.wb->window());
        run.progress->setMaximum(steps);
        run.progress->setLabel(QStringLiteral("Calculating %1 Possible Outcomes for %2 Brackets...")
                                   .arg(outcomes)
                                   .arg(run.wb->poolEntries().size() - 1));
        run.progress->setLabelTextSize(11);
        run.progress->setCancellable(cancellable);
        run.progress->show();
        run.progress->updateNow();
        run.steps = steps;
        // Integer division: 32768 outcomes over 50 steps gives 655.
        run.step = outcomes / steps;
        run.cancellable = cancellable;
    }
    QHash<int, int> winner;
    for (int game = 1; game <= 63; ++game)
        winner[game] = run.tempKey->picks(game);
    // Scoring starts at the first meeting, the lowest game walked.
    loop(run, games.first(), games, candidates, winner, 0);
    if (run.progress)
        run.progress->close();
}

void runFor(Run& run)
{
    PossibilitiesWindow& window = *run.wb;
    auto& pool = window.poolEntries();
    const int n = int(pool.size()) - 1;

    auto& working = run.tempEntries;
    QList<std::shared_ptr<EntryClass>> quickPicks;
    // Entry 0 of each list is a placeholder, so the copies use the pool's 1-based indices.
    working = {std::make_shared<EntryClass>()};
    quickPicks = {std::make_shared<EntryClass>()};
    for (int k = 1; k <= n; ++k) {
        auto copy = std::make_shared<EntryClass>();
        (at(pool, k).viriRiv ? quickPicks : working).append(copy);
        if (at(pool, k).bogus)
            Possibilities::Copy_Blank_Entry(at(pool, k), *copy);
        else
            HarborvaleGlobals::CopyEntry(at(pool, k), *copy);
        // bestScore keeps the real score, which Determine_Finishes restores after every outcome.
        copy->bestScore = copy->score;
    }
    run.Seperator = int(working.size());
    // Quick picks follow the ordinary copies and are copied again from the first copies.
    for (int q = 1; q < quickPicks.size(); ++q) {
        auto copy = std::make_shared<EntryClass>();
        HarborvaleGlobals::CopyEntry(*quickPicks[q], *copy);
        working.append(copy);
    }
    const int places = payoutPlaces(run);
    for (int k = 1; k < working.size(); ++k) {
        // Place 0 is left as it is; only the paying places are cleared.
        for (int place = 1; place <= places; ++place)
            finishAt(*working[k], place) = 0;
        working[k]->bestPossScore = 0;
    }
    run.Two_Pools = quickPicks.size() > 1;

    const int teamsLeft = window.Teams_Left();
    // The number of teams left picks the first open round. Two teams mean the final alone, up to 4
    // the semi-finals, up to 8 the meetings of games 49 to 56 with a 25-step bar, and otherwise
    // those of games 33 to 48 with a 50-step cancellable bar.
    if (teamsLeft == 2)
        enumerate(run, 60, 1, 0, false);
    else if (teamsLeft <= 4)
        enumerate(run, 56, 2, 0, false);
    else if (teamsLeft <= 8)
        enumerate(run, 48, 4, 25, false);
    else
        enumerate(run, 32, 8, 50, true);

    // Both lists are sorted by ID so that position k holds the same entry in each; counts and best
    // scores are then copied across by position.
    sortByID(pool, 1, n);
    sortByID(working, 1, n);
    for (int k = 1; k <= n; ++k) {
        for (int place = 1; place <= places; ++place)
            finishAt(*pool[k], place) = finishAt(*working[k], place);
        pool[k]->bestPossScore = working[k]->bestPossScore;
    }
    window.EntriesReordered();
}

} // namespace

void Get_Possibilities(PossibilitiesWindow& window, const OutcomeObserver& observer)
{
    Run run;
    run.wb = &window;
    run.observer = observer;
    // Indexed by game, with 68 slots so games up to 67 fit.
    run.Score_Calculated = QList<bool>(68, false);
    try {
        runFor(run);
    } catch (const Refused&) {
        MessageSeam::inform(QStringLiteral("Refused"), window.window());
    } catch (const std::exception&) {
        MessageSeam::inform(QStringLiteral("Handled by Get Possibilities"), window.window());
    }
    // A failure can leave the window open.
    if (run.progress)
        run.progress->close();
    // Whatever happened, the scoring system returns to the real results at entry 0, rebuilt from
    // game 1.
    window.ScoringSystem().SetKey(window.poolEntries().first());
    window.ScoringSystem().UpdateScoringParameters(1);
}

} // namespace ReferencePossibilities
