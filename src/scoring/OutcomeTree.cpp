/*
 * Builds the levels in two passes: the first-round games found from their feeder slots, then every
 * later game up to the final, linked to the levels of its two feeders. It then counts the outcomes
 * below each depth, fills the points of every undecided level by asking copies of the scoring
 * system, and checks that no team that can lose appears twice. Winners() decodes an outcome number
 * level by level, taking a later game's winner from the winners already chosen for its feeders.
 */
#include "scoring/OutcomeTree.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/HarborvaleGlobals.h"
#include "scoring/PieceRun.h"
#include "scoring/Possibilities.h"
#include "scoring/ScoringSystemClass.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>
#include <stdexcept>

namespace {

constexpr int kFinal = 63;
constexpr int kFirstWinnerSlot = 64; // the winner slot of game g is 64 + g

Possibilities::RunRefused undecidedFeeder(int game)
{
    return Possibilities::RunRefused(
        QStringLiteral("The possible outcomes cannot be calculated: game %1 has no winner yet, so the "
                       "results do not match the number of teams left.")
            .arg(game)
            .toStdString());
}

} // namespace

OutcomeTree::OutcomeTree(int feederBase, int firstRoundGames, const EntryClass& results,
                         const ScoringSystemClass& system, int threads)
{
    if (!system.bTeam)
        throw std::invalid_argument("the scoring system has no bracket");
    // This order is needed: addLaterGames starts after the last first-round game and looks up the
    // feeders' levels.
    addFirstRound(feederBase, firstRoundGames, results, system);
    addLaterGames(results, system);
    if (m_levels.size() > kMaxLevels)
        throw std::logic_error("more open games than the walk can hold");

    // Sized one past the levels, with 1 left at the leaves. For options 2, 1, 2 the loop gives 4,
    // 2, 2, 1.
    m_outcomesBelow.fill(1, m_levels.size() + 1);
    for (qsizetype depth = m_levels.size() - 1; depth >= 0; --depth)
        m_outcomesBelow[depth] = m_outcomesBelow[depth + 1] * m_levels[depth].options();

    addPoints(results, system, threads);
    checkTeamsAreDistinct();
}

void OutcomeTree::addFirstRound(int feederBase, int firstRoundGames, const EntryClass& results,
                                const ScoringSystemClass& system)
{
    const BracketTopology& bracket = *system.bTeam;
    for (int g = 1; g <= firstRoundGames; ++g) {
        // Feeders come in pairs: with feederBase 0, game 1 is fed by games 1 and 2, and game 2 by
        // 3 and 4.
        const int upperFeeder = feederBase + 2 * g - 1;
        // The feeder's nextTeamIdx is the winner slot of the game it feeds, and subtracting 64
        // gives that game's number.
        const int meeting = bracket.slot(bracket.kGameIndexMap(upperFeeder)).nextTeamIdx - kFirstWinnerSlot;
        if (meeting < 1 || meeting > kFinal)
            throw std::out_of_range("a feeder game leads to no game");
        Level level;
        level.game = meeting;
        if (const int winner = results.picks(meeting); winner != 0) {
            level.decided = true;
            level.winners = {winner};
        } else {
            for (const int feeder : {upperFeeder, upperFeeder + 1}) {
                const int team = results.picks(feeder);
                // An open meeting needs both of its teams known.
                if (team == 0)
                    throw undecidedFeeder(feeder);
                level.winners.append(team);
            }
        }
        // Game numbers must rise strictly, since the later pass and the outcome numbering follow
        // level order.
        if (!m_levels.isEmpty() && meeting <= m_levels.last().game)
            throw std::logic_error("the first open round is not in game order");
        m_levels.append(level);
    }
}

void OutcomeTree::addLaterGames(const EntryClass& results, const ScoringSystemClass& system)
{
    const BracketTopology& bracket = *system.bTeam;
    for (int game = m_levels.last().game + 1; game <= kFinal; ++game) {
        const BracketSlot& winnerSlot = bracket.slot(bracket.kGameIndexMap(game));
        // The feeders come from the high and low seed slots and are swapped so that upper is the
        // lower-numbered game.
        int upperGame = bracket.slot(winnerSlot.highSeed).pickIndex;
        int lowerGame = bracket.slot(winnerSlot.lowSeed).pickIndex;
        if (upperGame > lowerGame)
            std::swap(upperGame, lowerGame);
        Level level;
        level.game = game;
        level.upper = levelOfGame(upperGame);
        level.lower = levelOfGame(lowerGame);
        if (const int winner = results.picks(game); winner != 0) {
            level.decided = true;
            level.winners = {winner};
        } else {
            // Upper's winners come first; a team's position in this list is the index that points
            // and pointsFor use.
            level.winners = m_levels[level.upper].winners + m_levels[level.lower].winners;
        }
        m_levels.append(level);
    }
}

int OutcomeTree::levelOfGame(int game) const
{
    for (int level = 0; level < m_levels.size(); ++level)
        if (m_levels[level].game == game)
            return level;
    throw std::logic_error("a later game is fed by a game outside the walk");
}

void OutcomeTree::addPoints(const EntryClass& results, const ScoringSystemClass& system, int threads)
{
    // Each case: a level, and its two teams by their positions in the feeders' winners (for the
    // first round, the side of the team that wins, and no lower team).
    struct Case
    {
        int level = 0;
        int upperAt = 0;
        int lowerAt = -1;
    };
    std::vector<Case> cases;
    std::vector<double*> pointsOf(size_t(m_levels.size()), nullptr);
    for (int at = 0; at < m_levels.size(); ++at) {
        Level& level = m_levels[at];
        if (level.decided)
            continue;
        if (level.upper < 0) {
            for (int side = 0; side < level.winners.size(); ++side)
                cases.push_back({at, side, -1});
            // First round: one value per side.
            level.points.resize(level.winners.size());
        } else {
            const qsizetype uppers = m_levels[level.upper].winners.size();
            const qsizetype lowers = m_levels[level.lower].winners.size();
            for (int u = 0; u < uppers; ++u)
                for (int l = 0; l < lowers; ++l)
                    cases.push_back({at, u, l});
            // Every (upper, lower) pair, times two sides: feeders with 2 and 3 winners give 12
            // values.
            level.points.resize(uppers * lowers * 2);
        }
        // Taken after every resize and before the threads start; each case writes only its own
        // entry.
        pointsOf[size_t(at)] = level.points.data();
    }

    // What a game earns depends only on its two teams and its winner; each case is asked of a
    // copy of the scoring system with those teams placed, rebuilt as for a whole outcome. Each
    // range of cases has copies of its own, so there is one range per thread.
    const int first = firstGame();
    constexpr qint64 kFewestCases = 16;
    const qint64 count = qint64(cases.size());
    // At least 16 cases per range: 100 cases on 4 threads give 25, and 20 cases give 16.
    const qint64 grain = std::max(kFewestCases, (count + std::max(threads, 1) - 1) / std::max(threads, 1));
    ParallelRanges(count, threads, grain, [&](qint64 begin, qint64 end) {
        // Each range works on its own copies of the bracket, the system and the results key, so
        // setPicks and SetKey touch nothing shared.
        BracketTopology bracket = *system.bTeam;
        ScoringSystemClass scratch = system;
        scratch.bTeam = &bracket;
        auto key = std::make_shared<EntryClass>();
        HarborvaleGlobals::CopyEntry(results, *key);
        scratch.SetKey(key);
        const auto points = [&](int game) {
            // Rebuilt before each query because the key has just changed.
            scratch.UpdateScoringParameters(first);
            return ScoringTables::GameValue(scratch.ScoreForGame, game);
        };
        for (qint64 at = begin; at < end; ++at) {
            const Case& one = cases[size_t(at)];
            const Level& level = m_levels[one.level];
            double* out = pointsOf[size_t(one.level)];
            if (one.lowerAt < 0) {
                key->setPicks(level.game, level.winners[one.upperAt]);
                out[one.upperAt] = points(level.game);
                continue;
            }
            const Level& upper = m_levels[level.upper];
            const Level& lower = m_levels[level.lower];
            const int upperTeam = upper.winners[one.upperAt];
            const int lowerTeam = lower.winners[one.lowerAt];
            key->setPicks(upper.game, upperTeam);
            key->setPicks(lower.game, lowerTeam);
            // The same layout pointsFor reads: (upper position × lower winners + lower position) ×
            // 2, then side.
            const size_t slot = size_t(one.upperAt * lower.winners.size() + one.lowerAt) * 2;
            for (const int side : {0, 1}) {
                key->setPicks(level.game, side == 0 ? upperTeam : lowerTeam);
                out[slot + size_t(side)] = points(level.game);
            }
        }
    });
}

void OutcomeTree::checkTeamsAreDistinct()
{
    // A team that can lose must have one path only; recorded winners never lose.
    QSet<int> canLose;
    QSet<int> recorded;
    for (const Level& level : std::as_const(m_levels)) {
        if (level.decided) {
            recorded.insert(level.winners.first());
        } else if (level.upper < 0) {
            for (const int team : level.winners) {
                if (canLose.contains(team))
                    m_teamsAreDistinct = false;
                canLose.insert(team);
            }
        }
    }
    if (canLose.intersects(recorded))
        m_teamsAreDistinct = false;
}

QList<int> OutcomeTree::Winners(qint64 outcome) const
{
    if (outcome < 0 || outcome >= Count())
        throw std::out_of_range("no such outcome");
    QList<int> winners;
    for (int depth = 0; depth < m_levels.size(); ++depth) {
        const Level& level = m_levels[depth];
        // A decided level has the same count below as the next level, so its side is always 0.
        // With counts 4, 2, 2, 1, outcome 3 gives sides 1, 0, 1.
        const int side = int(outcome / m_outcomesBelow[depth + 1]);
        outcome %= m_outcomesBelow[depth + 1];
        // One winner is appended per level, so winners indexed by a level number gives that
        // feeder's winner in this outcome.
        if (level.decided || level.upper < 0)
            winners.append(level.winners[side]);
        else
            winners.append(winners[side == 0 ? level.upper : level.lower]);
    }
    return winners;
}
