/*
 * Rescores every entry through a checkpoint behind a progress window, and derives the teams'
 * eliminated flags from the results. SetEliminatedForTeams first writes the results' winners into
 * the bracket with PlaceWinners, then walks each placed team's path through those slots, and
 * finally counts the teams still in. The walk reads the slots PlaceWinners has just written, so
 * the two must run in that order.
 */
#include "scoring/PoolScoring.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/MessageSeam.h"
#include "model/ProgressSeam.h"
#include "model/TeamClass.h"
#include "scoring/ScoreCheckpoint.h"
#include "scoring/ScoringSystemClass.h"

#include <algorithm>
#include <stdexcept>

namespace PoolScoring {

namespace {

// Follows the team from its slot along the games it won: out at the first game another team
// won, in at the first undecided game or at the champion's slot.
void SetEliminated(const BracketTopology& bracket, TeamClass& team, int slot)
{
    for (;;) {
        const int next = bracket.slot(slot).nextTeamIdx;
        const int winner = bracket.GetTeamID(next);
        // A zero next slot means the champion's slot is reached, and a zero winner means an
        // undecided game; either way the team is still in.
        if (next == 0 || winner == 0) {
            team.eliminated = false;
            return;
        }
        if (winner != team.ID) {
            team.eliminated = true;
            return;
        }
        slot = next;
    }
}

} // namespace

bool CalculateAllScores(ScoringSystemClass& system, const QList<std::shared_ptr<EntryClass>>& entries,
                        QObject* parent)
{
    // A new local checkpoint is made on each call, so nothing is carried between calls through it.
    ScoreCheckpoint everyGame(1);
    return CalculateAllScores(system, entries, everyGame, parent);
}

bool CalculateAllScores(ScoringSystemClass& system, const QList<std::shared_ptr<EntryClass>>& entries,
                        ScoreCheckpoint& checkpoint, QObject* parent)
{
    const auto progress = ProgressWindow::open(parent);
    progress->setLabel(QStringLiteral("Calculating Scores..."));
    progress->setMaximum(int(entries.size()));
    progress->show();
    try {
        system.UpdateScoringParameters(1);
        checkpoint.Begin(system, entries);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // Thrown into the handler below, so a null entry ends the loop with earlier entries
            // already rescored and the call answering false.
            if (!entries[i])
                throw std::invalid_argument("a missing entry");
            checkpoint.Score(system, i, *entries[i]);
            progress->setValue(int(i + 1));
            progress->updateNow();
        }
    } catch (const std::exception&) {
        progress->close();
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured when calculating all scores"), parent);
        return false;
    }
    progress->close();
    return true;
}

void PlaceWinners(BracketTopology& bracket, const EntryClass& entry)
{
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game)
        bracket.SetTeamID(bracket.kGameIndexMap(game), entry.picks(game));
}

int SetEliminatedForTeams(BracketTopology& bracket, const EntryClass& results,
                          const QList<std::shared_ptr<TeamClass>>& teams)
{
    PlaceWinners(bracket, results);
    // Index 0 is skipped, and the loop stops at whichever is smaller, the team count or the last
    // index in the list: with a list of 10, only teams 1 to 9 are walked.
    const int last = std::min<int>(BracketTopology::kNumberOfTeams, int(teams.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        TeamClass* team = teams[i].get();
        if (team && team->buttonIndex != 0)
            SetEliminated(bracket, *team, team->buttonIndex);
    }
    return UpdateTeamsLeft(teams);
}

int UpdateTeamsLeft(const QList<std::shared_ptr<TeamClass>>& teams)
{
    int left = 0;
    // A null team adds nothing, and each team not eliminated adds 1 through the bool.
    for (qsizetype i = 1; i < teams.size(); ++i)
        left += teams[i] && !teams[i]->eliminated;
    return left;
}

} // namespace PoolScoring
