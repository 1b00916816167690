/*
 * Turns an OutcomeTree into flat tables by level, with teams renumbered as small dense indexes.
 * The constructor first numbers every team ID in the order it first appears among the levels'
 * winners. It then builds each level's pairings, point bounds and win mask, and finally links each
 * feeder level to the level its winner plays next. decide replays one game on a path, reading the
 * feeder winners already chosen in winnerOf. teamOf maps a stored pick to a team index, folding
 * anything that cannot win into noTeam.
 */
#include "scoring/OutcomePlan.h"

#include <algorithm>
#include <stdexcept>

OutcomePlan::OutcomePlan(const OutcomeTree& tree)
{
    const auto& levels = tree.levels();
    int teams = 0;
    for (const auto& at : levels) {
        for (const int team : at.winners) {
            if (team < 0)
                throw std::invalid_argument("a negative team ID in the results");
            if (size_t(team) >= m_teamIndex.size())
                m_teamIndex.resize(size_t(team) + 1, -1);
            // A team met at several levels keeps the index it got first, so indexes run densely
            // from 0 to teams - 1.
            if (m_teamIndex[size_t(team)] < 0)
                m_teamIndex[size_t(team)] = teams++;
        }
    }
    // One bit per team in a set of lost teams, and one index left for "no pick".
    if (teams >= 64)
        throw std::logic_error("too many teams for the walk");
    noTeam = teams;
    // The extra slot at index teams belongs to noTeam: its most and least stay 0, so such a pick
    // earns nothing.
    const size_t indexes = size_t(teams) + 1;
    this->levels = int(levels.size());
    teamsAreDistinct = tree.teamsAreDistinct();
    // The loop includes depth == levels, so outcomesBelow ends with levels + 1 entries.
    for (int depth = 0; depth <= this->levels; ++depth)
        outcomesBelow.push_back(tree.OutcomesBelow(depth));

    const auto indexOf = [this](int team) { return m_teamIndex[size_t(team)]; };
    for (const auto& at : levels) {
        Level planned;
        planned.game = at.game;
        planned.decided = at.decided;
        planned.upper = at.upper;
        planned.lower = at.lower;
        planned.points.assign(at.points.begin(), at.points.end());
        planned.most.assign(indexes, 0.0);
        planned.least.assign(indexes, 0.0);
        for (const int team : at.winners) {
            planned.positionTeam.push_back(indexOf(team));
            // The shift is defined because teams is below 64, checked above.
            planned.canWin |= std::uint64_t(1) << indexOf(team);
        }
        for (const double points : planned.points)
            negativePoints = negativePoints || points < 0;
        // Both bounds start at 0 and only widen, so a team with only negative points still has a
        // most of 0.
        const auto note = [&planned](int team, double points) {
            planned.most[size_t(team)] = std::max(planned.most[size_t(team)], points);
            planned.least[size_t(team)] = std::min(planned.least[size_t(team)], points);
        };
        if (at.decided) {
            planned.fixed = indexOf(at.winners.first());
        } else if (at.upper < 0) {
            for (int side = 0; side < 2; ++side) {
                planned.firstRound[size_t(side)] = indexOf(at.winners[side]);
                note(planned.firstRound[size_t(side)], at.points[side]);
            }
        } else {
            const auto& upper = levels[at.upper].winners;
            const auto& lower = levels[at.lower].winners;
            planned.lowerWinners = int(lower.size());
            planned.upperPosition.assign(indexes, 0);
            planned.lowerPosition.assign(indexes, 0);
            // Points for upper position u and lower position l sit at (u * lowerWinners + l) * 2 +
            // side; with 4 lower winners, u = 1, l = 2 and side 1 read entry 13.
            for (int u = 0; u < upper.size(); ++u) {
                const int upperTeam = indexOf(upper[u]);
                planned.upperPosition[size_t(upperTeam)] = u;
                for (int l = 0; l < lower.size(); ++l) {
                    const int lowerTeam = indexOf(lower[l]);
                    planned.lowerPosition[size_t(lowerTeam)] = l;
                    note(upperTeam, planned.pointsFor(u, l, 0));
                    note(lowerTeam, planned.pointsFor(u, l, 1));
                }
            }
        }
        level.push_back(std::move(planned));
    }
    // This runs after every level is planned because each feeder's entry is written from the level
    // it feeds; the final keeps next at -1.
    for (int depth = 0; depth < this->levels; ++depth) {
        for (const int feeder : {level[size_t(depth)].upper, level[size_t(depth)].lower})
            if (feeder >= 0)
                level[size_t(feeder)].next = depth;
    }
}

int OutcomePlan::decide(int depth, int side, const std::array<int, OutcomeTree::kMaxLevels>& winnerOf,
                        int& loser, double& points) const
{
    const Level& at = level[size_t(depth)];
    loser = -1;
    points = 0;
    if (at.decided)
        return at.fixed;
    if (at.upper < 0) {
        loser = at.firstRound[size_t(1 - side)];
        points = at.points[size_t(side)];
        return at.firstRound[size_t(side)];
    }
    // Precondition: both feeder levels' winners are already stored in winnerOf as team indexes on
    // this path.
    const int upperTeam = winnerOf[size_t(at.upper)];
    const int lowerTeam = winnerOf[size_t(at.lower)];
    points = at.pointsFor(at.upperPosition[size_t(upperTeam)], at.lowerPosition[size_t(lowerTeam)], side);
    // Side 0 is a win for the upper game's winner, side 1 for the lower's.
    loser = side == 0 ? lowerTeam : upperTeam;
    return side == 0 ? upperTeam : lowerTeam;
}

int OutcomePlan::teamOf(int depth, int storedPick) const
{
    const Level& at = level[size_t(depth)];
    // An ID past the table maps to noTeam, as do an ID never seen among the winners (index -1) and
    // a team this game cannot produce.
    if (at.decided || storedPick <= 0 || size_t(storedPick) >= m_teamIndex.size())
        return noTeam;
    const int team = m_teamIndex[size_t(storedPick)];
    return team >= 0 && at.winnable(team) ? team : noTeam;
}
