#include "scoring/OutcomeBestScores.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace OutcomeBestScores {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A game's possible winners: at most the 16 teams of the first enumerated round.
constexpr size_t kMaxWinners = 16;

std::array<int, OutcomeTree::kMaxLevels> picksOf(const OutcomePlan& plan, const OutcomeRanking& ranking,
                                                 int group)
{
    std::array<int, OutcomeTree::kMaxLevels> picks{};
    for (int depth = 0; depth < plan.levels; ++depth)
        picks[size_t(depth)] = ranking.pickAt(depth, group) & OutcomeRanking::kTeam;
    return picks;
}

// Game by game: for each team that can win a game, the most its subtree of games can add with
// that team winning. The games played so far form subtrees whose bests add up, since no two of
// them share a game; the best of those sums over the games is the best score.
double bestOverEveryOutcome(const OutcomePlan& plan, const OutcomeRanking& ranking, int group)
{
    const auto pick = picksOf(plan, ranking, group);
    std::array<std::array<double, kMaxWinners>, OutcomeTree::kMaxLevels> best{};
    std::array<size_t, OutcomeTree::kMaxLevels> width{};
    std::array<double, OutcomeTree::kMaxLevels> highest{};
    double played = 0;
    double bestPlayed = -kInfinity;
    for (int depth = 0; depth < plan.levels; ++depth) {
        const OutcomePlan::Level& level = plan.level[size_t(depth)];
        auto& mine = best[size_t(depth)];
        const int team = pick[size_t(depth)];
        double feeders = 0;
        if (level.upper >= 0)
            feeders = highest[size_t(level.upper)] + highest[size_t(level.lower)];
        if (level.decided) {
            width[size_t(depth)] = 1;
            mine[0] = feeders;
        } else if (level.upper < 0) {
            width[size_t(depth)] = 2;
            for (size_t side = 0; side < 2; ++side)
                mine[side] = team == level.firstRound[side] ? level.points[side] : 0.0;
        } else {
            const auto& upper = best[size_t(level.upper)];
            const auto& lower = best[size_t(level.lower)];
            const size_t uppers = width[size_t(level.upper)];
            const size_t lowers = width[size_t(level.lower)];
            if (uppers + lowers > kMaxWinners || uppers + lowers != level.positionTeam.size())
                throw std::logic_error("a game with more winners than the walk holds");
            width[size_t(depth)] = uppers + lowers;
            // Only a win of the team the group picks earns anything: every other winner's best
            // is its own subtree's with the best of the other side.
            const double upperBest = highest[size_t(level.upper)];
            const double lowerBest = highest[size_t(level.lower)];
            for (size_t at = 0; at < uppers + lowers; ++at) {
                const bool fromUpper = at < uppers;
                if (level.positionTeam[at] != team) {
                    mine[at] = fromUpper ? upper[at] + lowerBest : upperBest + lower[at - uppers];
                    continue;
                }
                mine[at] = -kInfinity;
                for (size_t other = 0; other < (fromUpper ? lowers : uppers); ++other) {
                    const size_t u = fromUpper ? at : other;
                    const size_t l = fromUpper ? other : at - uppers;
                    const double earned = level.pointsFor(int(u), int(l), fromUpper ? 0 : 1);
                    mine[at] = std::max(mine[at], upper[u] + lower[l] + earned);
                }
            }
        }
        highest[size_t(depth)] = *std::max_element(mine.begin(), mine.begin() + long(width[size_t(depth)]));
        played += highest[size_t(depth)] - feeders;
        bestPlayed = std::max(bestPlayed, played);
    }
    return std::max(0.0, ranking.score[size_t(group)] + bestPlayed);
}

// Depth first from the root, the side whose winner the group has the more to gain from first;
// a branch is skipped once what it could add cannot better what was found.
class BestSearch
{
public:
    BestSearch(const OutcomePlan& plan, const OutcomeRanking& ranking, int group, qint64 end)
        : m_plan(plan), m_ranking(ranking), m_group(group), m_end(end), m_pick(picksOf(plan, ranking, group))
    {}

    double best()
    {
        visit(0, 0, m_ranking.score[size_t(m_group)], 0);
        return m_best;
    }

private:
    double reachable(int depth, std::uint64_t lost) const
    {
        double gain = 0;
        for (int later = depth; later < m_plan.levels; ++later) {
            const int team = m_pick[size_t(later)];
            if (!((lost >> team) & 1))
                gain += m_plan.level[size_t(later)].most[size_t(team)];
        }
        return gain;
    }

    // What the group can still earn with the team: its own game's points, then the run of later
    // games it picks the team to win.
    double worth(int depth, int team, double points) const
    {
        if (m_pick[size_t(depth)] != team)
            return 0;
        const int next = m_plan.level[size_t(depth)].next;
        const bool runsOn = next >= 0 && m_pick[size_t(next)] == team;
        return points + (runsOn ? m_ranking.lossMostAt(next, m_group) : 0.0);
    }

    int preferredSide(int depth) const
    {
        if (m_plan.level[size_t(depth)].decided)
            return 0;
        std::array<double, 2> worths{};
        for (int side = 0; side < 2; ++side) {
            int loser = -1;
            double points = 0;
            const int team = m_plan.decide(depth, side, m_winner, loser, points);
            worths[size_t(side)] = worth(depth, team, points);
        }
        return worths[1] > worths[0] ? 1 : 0;
    }

    void visit(int depth, qint64 first, double score, std::uint64_t lost)
    {
        if (depth > 0 && score > m_best)
            m_best = score;
        if (depth == m_plan.levels)
            return;
        const double gain = reachable(depth, lost);
        // Below here nothing can be added: every later score is at most this one.
        if (depth > 0 && gain <= 0)
            return;
        if (score + gain + m_ranking.margin <= m_best)
            return;

        const OutcomePlan::Level& level = m_plan.level[size_t(depth)];
        const qint64 below = m_plan.outcomesBelow[size_t(depth) + 1];
        const int options = level.decided ? 1 : 2;
        const int preferred = preferredSide(depth);
        for (int option = 0; option < options; ++option) {
            const int side = option == 0 ? preferred : 1 - preferred;
            const qint64 childFirst = first + side * below;
            if (childFirst >= m_end)
                continue;
            int loser = -1;
            double points = 0;
            const int winner = m_plan.decide(depth, side, m_winner, loser, points);
            m_winner[size_t(depth)] = winner;
            std::uint64_t childLost = lost;
            if (loser >= 0 && loser != winner && m_plan.teamsAreDistinct)
                childLost |= std::uint64_t(1) << loser;
            const bool correct = !level.decided && m_pick[size_t(depth)] == winner;
            visit(depth + 1, childFirst, correct ? score + points : score, childLost);
        }
    }

    const OutcomePlan& m_plan;
    const OutcomeRanking& m_ranking;
    int m_group;
    qint64 m_end;
    std::array<int, OutcomeTree::kMaxLevels> m_pick;
    std::array<int, OutcomeTree::kMaxLevels> m_winner{};
    double m_best = 0;
};

} // namespace

double Best(const OutcomePlan& plan, const OutcomeRanking& ranking, int group, qint64 end)
{
    if (end <= 0)
        return 0;
    if (ranking.exactSums && end >= plan.outcomesBelow.front())
        return bestOverEveryOutcome(plan, ranking, group);
    return BestSearch(plan, ranking, group, end).best();
}

} // namespace OutcomeBestScores
