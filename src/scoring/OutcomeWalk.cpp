#include "scoring/OutcomeWalk.h"

#include "model/EntryClass.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Per copy, the team picked at each level, as a team index; room for every level.
constexpr int kPickStride = 16;
static_assert(kPickStride > OutcomeTree::kMaxLevels);
// Below this much work (outcomes times copies) a stretch is walked on the calling thread.
constexpr qint64 kParallelWork = qint64(1) << 17;
// Bounds are widened by this share of the largest number involved, far beyond the rounding of
// the few additions and subtractions behind them, so a bound never excludes a reachable score.
constexpr double kBoundMargin = 1e-9;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The `places` largest of a series of values, highest first.
class TopValues
{
public:
    void reset(int places)
    {
        m_places = places;
        m_values.clear();
    }
    void offer(double value)
    {
        const int size = int(m_values.size());
        if (m_places <= 0 || (size == m_places && !(value > m_values.back())))
            return;
        if (size < m_places)
            m_values.push_back(value);
        int at = int(m_values.size()) - 1;
        for (; at > 0 && m_values[size_t(at) - 1] < value; --at)
            m_values[size_t(at)] = m_values[size_t(at) - 1];
        m_values[size_t(at)] = value;
    }
    // No value below it can take a paying place: the lowest kept value once there are `places`
    // of them, -inf before; +inf with no paying place.
    double threshold() const
    {
        if (m_places <= 0)
            return kInfinity;
        return int(m_values.size()) == m_places ? m_values.back() : -kInfinity;
    }
    // How many of the kept values are strictly above the value.
    int above(double value) const
    {
        return int(std::lower_bound(m_values.begin(), m_values.end(), value, std::greater<>()) -
                   m_values.begin());
    }

private:
    int m_places = 0;
    std::vector<double> m_values;
};

} // namespace

struct OutcomeWalk::Plan
{
    struct Level
    {
        bool decided = false;
        int upper = -1;
        int lower = -1;
        int fixed = 0;                   // team index of a recorded winner
        std::array<int, 2> firstRound{}; // team indexes of the two teams of a first-round game
        std::vector<double> points;
        int lowerWinners = 0;
        std::vector<int> upperPosition; // by team index: position in the upper game's winners
        std::vector<int> lowerPosition;
        // By team index (the last one standing for no pick): the most a correct pick can earn,
        // never below 0.
        std::vector<double> gain;
        std::vector<int> winners;  // team indexes of the possible winners
        std::vector<int> position; // by team index: position in winners, -1 for none
        int futureOffset = 0;      // where the level's teams start in a copy's future potentials
    };

    // The winner of a level on a path whose earlier winners are known, with the loser (-1 for a
    // recorded result) and what a correct pick earns.
    int decide(int depth, int side, const std::array<int, OutcomeTree::kMaxLevels>& winnerOf, int& loser,
               double& points) const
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
        const int upperTeam = winnerOf[size_t(at.upper)];
        const int lowerTeam = winnerOf[size_t(at.lower)];
        const int position =
            at.upperPosition[size_t(upperTeam)] * at.lowerWinners + at.lowerPosition[size_t(lowerTeam)];
        points = at.points[size_t(position * 2 + side)];
        loser = side == 0 ? lowerTeam : upperTeam;
        return side == 0 ? upperTeam : lowerTeam;
    }

    int levels = 0;
    int noTeam = 0; // the team index of a pick that cannot win its game
    bool teamsAreDistinct = true;
    // Negative points would let a score fall below what it is part-way down a branch; then no
    // copy is left out of a branch.
    bool negativePoints = false;
    int futureStride = 0;
    std::vector<Level> level;
    std::vector<qint64> outcomesBelow;
    QHash<int, int> teamIndex;
};

struct OutcomeWalk::Ranking
{
    QList<EntryClass*> copies;
    int places = 0; // paying places that can occur: never more than the copies
    std::vector<double> score;
    std::vector<std::uint8_t> picks; // kPickStride team indexes per copy
    // Per copy: the most its picks can still earn, and per level and possible winner, what its
    // picks of that team in later games can earn.
    std::vector<double> potential;
    std::vector<double> future;
    std::vector<double> best; // found after the walk

    // Added to bounds: far beyond the rounding of the few additions behind any of them.
    double margin = 0;

    // Stored by level and team, then by copy, so a branch reads the copies' values in a row.
    size_t futureRow(int levelTeam) const { return size_t(levelTeam) * size_t(copies.size()); }
    double futureOf(int member, int futureOffset, int position) const
    {
        return future[futureRow(futureOffset + position) + size_t(member)];
    }
};

// Counts the places of one ranking for one thread. The nodes on the path to the last outcome
// walked are kept, so the next stretch starts where the two paths part.
class OutcomeWalk::Walker
{
public:
    Walker(const Plan& plan, const Ranking& ranking)
        : counts(size_t(ranking.copies.size()) * size_t(ranking.places + 1), 0), m_plan(plan),
          m_ranking(ranking)
    {
        Node& root = m_nodes[0];
        root.first = 0;
        for (int member = 0; member < int(ranking.copies.size()); ++member) {
            root.member.push_back(member);
            root.score.push_back(ranking.score[size_t(member)]);
            root.potential.push_back(ranking.potential[size_t(member)]);
        }
    }

    // Walks the stretch; its counts wait apart until they are kept or dropped.
    void walk(qint64 begin, qint64 end)
    {
        m_pending.clear();
        visit(0, begin, end);
    }
    void keepStretch()
    {
        for (const size_t place : m_pending)
            ++counts[place];
        m_pending.clear();
    }

    std::vector<int> counts; // per copy, places 0 to the last

private:
    struct Node
    {
        qint64 first = -1; // the first outcome below the node; -1: not computed
        std::vector<int> member;
        std::vector<double> score;
        std::vector<double> potential;
    };

    void visit(int depth, qint64 begin, qint64 end);
    // Scores the game of the level for every copy still in the branch, in one go for all the
    // outcomes below it, and leaves out the copies that can no longer take a paying place.
    void Calculate_Possibles(int depth, int side);
    // Counts the places of one outcome from how many scores are strictly higher.
    void Determine_Finishes(const Node& leaf);

    const Plan& m_plan;
    const Ranking& m_ranking;
    std::array<Node, OutcomeTree::kMaxLevels + 1> m_nodes;
    std::array<int, OutcomeTree::kMaxLevels> m_winner{}; // of each level on the path
    TopValues m_top;
    std::vector<double> m_adds; // by team index, for the branch being computed
    std::vector<double> m_drops;
    std::vector<size_t> m_pending; // the counts of the stretch walked last, one element each
};

void OutcomeWalk::Walker::visit(int depth, qint64 begin, qint64 end)
{
    const Node& node = m_nodes[size_t(depth)];
    if (depth == m_plan.levels) {
        Determine_Finishes(node);
        return;
    }
    const qint64 below = m_plan.outcomesBelow[size_t(depth) + 1];
    const int options = m_plan.level[size_t(depth)].decided ? 1 : 2;
    for (int side = 0; side < options; ++side) {
        const qint64 first = node.first + side * below;
        if (first + below <= begin || first >= end)
            continue;
        if (m_nodes[size_t(depth) + 1].first != first)
            Calculate_Possibles(depth, side);
        visit(depth + 1, begin, end);
    }
}

void OutcomeWalk::Walker::Calculate_Possibles(int depth, int side)
{
    const Plan::Level& level = m_plan.level[size_t(depth)];
    const Node& parent = m_nodes[size_t(depth)];
    Node& child = m_nodes[size_t(depth) + 1];
    for (int deeper = depth + 2; deeper <= m_plan.levels; ++deeper)
        m_nodes[size_t(deeper)].first = -1;

    int loser = -1;
    double points = 0;
    const int winner = m_plan.decide(depth, side, m_winner, loser, points);
    m_winner[size_t(depth)] = winner;
    child.first = parent.first + side * m_plan.outcomesBelow[size_t(depth) + 1];

    const size_t count = parent.member.size();
    child.member.resize(count);
    child.score.resize(count);
    child.potential.resize(count);
    // What a pick of each team adds to the score and takes from what the copy can still earn.
    std::vector<double>& adds = m_adds;
    std::vector<double>& drops = m_drops;
    adds.assign(size_t(m_plan.noTeam) + 1, 0.0);
    drops.assign(size_t(m_plan.noTeam) + 1, 0.0);
    if (!level.decided) {
        adds[size_t(winner)] = points;
        drops[size_t(winner)] = level.gain[size_t(winner)];
        drops[size_t(loser)] = level.gain[size_t(loser)];
    }
    // A ranking without copies (every entry a quick pick, say) has no future rows at all.
    const bool loserDropsPotential =
        loser >= 0 && loser != winner && m_plan.teamsAreDistinct && !m_ranking.future.empty();
    const double* loserFuture =
        loserDropsPotential
            ? m_ranking.future.data() + m_ranking.futureRow(level.futureOffset + level.position[size_t(loser)])
            : nullptr;
    m_top.reset(m_plan.negativePoints ? 0 : m_ranking.places);
    for (size_t i = 0; i < count; ++i) {
        const int member = parent.member[i];
        const int pick = m_ranking.picks[size_t(member) * kPickStride + size_t(depth)];
        // Added only on a correct pick, in game order, exactly as the outcome's own scoring does.
        const double score = parent.score[i] + adds[size_t(pick)];
        double potential = parent.potential[i] - drops[size_t(pick)];
        if (loserFuture)
            potential -= loserFuture[member];
        child.member[i] = member;
        child.score[i] = score;
        child.potential[i] = potential;
        m_top.offer(score);
    }

    // A copy whose best is below the `places` highest scores here (each only grows) always has
    // that many copies strictly above it below this branch: it can take no paying place, and is
    // above no copy that can. With negative points nothing is left out.
    const double threshold = m_plan.negativePoints ? -kInfinity : m_top.threshold();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const int member = child.member[i];
        const double score = child.score[i];
        if (!(score + child.potential[i] + m_ranking.margin >= threshold))
            continue;
        child.member[kept] = member;
        child.score[kept] = score;
        child.potential[kept] = child.potential[i];
        ++kept;
    }
    child.member.resize(kept);
    child.score.resize(kept);
    child.potential.resize(kept);
}

void OutcomeWalk::Walker::Determine_Finishes(const Node& leaf)
{
    const int places = m_ranking.places;
    m_top.reset(places);
    for (const double score : leaf.score)
        m_top.offer(score);
    const double threshold = m_top.threshold();
    for (size_t i = 0; i < leaf.score.size(); ++i) {
        const double score = leaf.score[i];
        // Competition places: one more than the number of strictly higher scores, all of which
        // are among the top ones.
        if (score >= threshold)
            m_pending.push_back(size_t(leaf.member[i]) * size_t(places + 1) + size_t(m_top.above(score)) + 1);
    }
}

// The best score one copy reaches in the outcomes before `end`, at the end of any game:
// branches are tried with the copy's own picks first and skipped once what they could add cannot
// better what was found.
class OutcomeWalk::BestSearch
{
public:
    BestSearch(const Plan& plan, const Ranking& ranking, int member, qint64 end)
        : m_plan(plan), m_ranking(ranking), m_member(member), m_end(end),
          m_pick(&ranking.picks[size_t(member) * kPickStride])
    {}

    double best()
    {
        visit(0, 0, m_ranking.score[size_t(m_member)], 0);
        return m_best;
    }

private:
    double reachable(int depth, std::uint64_t lost) const
    {
        double gain = 0;
        for (int later = depth; later < m_plan.levels; ++later) {
            const int team = m_pick[later];
            if (!((lost >> team) & 1))
                gain += m_plan.level[size_t(later)].gain[size_t(team)];
        }
        return gain;
    }

    // The side whose winner the copy has the more to gain from, to be tried first.
    int preferredSide(int depth) const
    {
        const Plan::Level& level = m_plan.level[size_t(depth)];
        if (level.decided)
            return 0;
        std::array<double, 2> worth{};
        for (int side = 0; side < 2; ++side) {
            int loser = -1;
            double points = 0;
            const int team = m_plan.decide(depth, side, m_winner, loser, points);
            worth[size_t(side)] =
                (m_pick[depth] == team ? points : 0) +
                m_ranking.futureOf(m_member, level.futureOffset, level.position[size_t(team)]);
        }
        return worth[1] > worth[0] ? 1 : 0;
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

        const Plan::Level& level = m_plan.level[size_t(depth)];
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
            const bool correct = !level.decided && m_pick[depth] == winner;
            visit(depth + 1, childFirst, correct ? score + points : score, childLost);
        }
    }

    const Plan& m_plan;
    const Ranking& m_ranking;
    int m_member;
    qint64 m_end;
    const std::uint8_t* m_pick;
    std::array<int, OutcomeTree::kMaxLevels> m_winner{};
    double m_best = 0;
};

struct OutcomeWalk::Worker
{
    std::vector<Walker> walkers;
};

void OutcomeWalk::planLevels(const OutcomeTree& tree, Plan& plan)
{
    const auto& levels = tree.levels();
    for (const auto& level : levels)
        for (const int team : level.winners)
            if (!plan.teamIndex.contains(team))
                plan.teamIndex.insert(team, int(plan.teamIndex.size()));
    // One bit per team in the set of lost teams, and one index left for "no pick".
    if (plan.teamIndex.size() >= 64)
        throw std::logic_error("too many teams for the walk");
    plan.noTeam = int(plan.teamIndex.size());
    const size_t teams = size_t(plan.noTeam) + 1;
    plan.levels = int(levels.size());
    plan.teamsAreDistinct = tree.teamsAreDistinct();
    for (int depth = 0; depth <= plan.levels; ++depth)
        plan.outcomesBelow.push_back(tree.OutcomesBelow(depth));

    for (const auto& level : levels) {
        Plan::Level planned;
        planned.decided = level.decided;
        planned.upper = level.upper;
        planned.lower = level.lower;
        planned.points.assign(level.points.begin(), level.points.end());
        planned.gain.assign(teams, 0.0);
        planned.position.assign(teams, -1);
        for (const int team : level.winners) {
            const int index = plan.teamIndex.value(team);
            if (planned.position[size_t(index)] < 0) {
                planned.position[size_t(index)] = int(planned.winners.size());
                planned.winners.push_back(index);
            }
        }
        planned.futureOffset = plan.futureStride;
        plan.futureStride += int(planned.winners.size());
        for (const double points : planned.points)
            plan.negativePoints = plan.negativePoints || points < 0;
        const auto note = [&planned](int team, double points) {
            planned.gain[size_t(team)] = std::max(planned.gain[size_t(team)], points);
        };
        if (level.decided) {
            planned.fixed = plan.teamIndex.value(level.winners.first());
        } else if (level.upper < 0) {
            for (int side = 0; side < 2; ++side) {
                planned.firstRound[size_t(side)] = plan.teamIndex.value(level.winners[side]);
                note(planned.firstRound[size_t(side)], level.points[side]);
            }
        } else {
            const auto& upper = levels[level.upper].winners;
            const auto& lower = levels[level.lower].winners;
            planned.lowerWinners = int(lower.size());
            planned.upperPosition.assign(teams, 0);
            planned.lowerPosition.assign(teams, 0);
            for (int u = 0; u < upper.size(); ++u) {
                const int upperTeam = plan.teamIndex.value(upper[u]);
                planned.upperPosition[size_t(upperTeam)] = u;
                for (int l = 0; l < lower.size(); ++l) {
                    const int lowerTeam = plan.teamIndex.value(lower[l]);
                    planned.lowerPosition[size_t(lowerTeam)] = l;
                    note(upperTeam, level.pointsFor(u, l, int(lower.size()), 0));
                    note(lowerTeam, level.pointsFor(u, l, int(lower.size()), 1));
                }
            }
        }
        plan.level.push_back(std::move(planned));
    }
}

OutcomeWalk::Ranking OutcomeWalk::planRanking(const OutcomeTree& tree, const Plan& plan,
                                              const QList<EntryClass*>& copies, int places)
{
    Ranking ranking;
    ranking.copies = copies;
    ranking.places = std::clamp(places, 0, int(copies.size()));
    const size_t size = size_t(copies.size());
    ranking.picks.assign(size * kPickStride, std::uint8_t(plan.noTeam));
    ranking.potential.assign(size, 0.0);
    ranking.future.assign(size * size_t(plan.futureStride), 0.0);
    double largestScore = 0;
    for (int member = 0; member < copies.size(); ++member) {
        const EntryClass* copy = copies[member];
        if (!copy)
            throw std::invalid_argument("a working copy is missing");
        ranking.score.push_back(copy->score);
        largestScore = std::max(largestScore, std::abs(copy->score));
        std::uint8_t* pick = &ranking.picks[size_t(member) * kPickStride];
        for (int depth = 0; depth < plan.levels; ++depth) {
            const OutcomeTree::Level& level = tree.levels()[depth];
            if (level.decided)
                continue;
            // As stored: "don't count" picks are negative and no pick is 0; neither ever earns.
            const int stored = copy->picksArray.value(level.game, 0);
            if (stored > 0 && level.winners.contains(stored))
                pick[depth] = std::uint8_t(plan.teamIndex.value(stored));
        }
        for (int depth = 0; depth < plan.levels; ++depth) {
            const Plan::Level& level = plan.level[size_t(depth)];
            ranking.potential[size_t(member)] += level.gain[pick[depth]];
            for (size_t position = 0; position < level.winners.size(); ++position) {
                double later = 0;
                for (int next = depth + 1; next < plan.levels; ++next)
                    if (pick[next] == level.winners[position])
                        later += plan.level[size_t(next)].gain[pick[next]];
                ranking.future[(size_t(level.futureOffset) + position) * size + size_t(member)] = later;
            }
        }
    }
    // A score never passes its actual score plus what the copy can earn.
    const double largestPotential =
        ranking.potential.empty() ? 0.0
                                  : *std::max_element(ranking.potential.begin(), ranking.potential.end());
    ranking.margin = kBoundMargin * (1 + largestScore + 2 * largestPotential);
    return ranking;
}

OutcomeWalk::OutcomeWalk(const OutcomeTree& tree, const QList<QList<EntryClass*>>& rankings, int places,
                         int threads)
    : m_plan(std::make_unique<Plan>())
{
    planLevels(tree, *m_plan);
    for (const auto& copies : rankings) {
        m_rankings.push_back(planRanking(tree, *m_plan, copies, places));
        m_members += copies.size();
    }
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    m_workers.resize(size_t(threads > 0 ? threads : cores));
}

OutcomeWalk::~OutcomeWalk() = default;

OutcomeWalk::Worker& OutcomeWalk::worker(int index)
{
    auto& slot = m_workers[size_t(index)];
    if (!slot) {
        slot = std::make_unique<Worker>();
        for (const Ranking& ranking : m_rankings)
            slot->walkers.emplace_back(*m_plan, ranking);
    }
    return *slot;
}

void OutcomeWalk::inParallel(qint64 parts, int threads, const std::function<void(qint64, int)>& work)
{
    std::atomic<qint64> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto run = [&](int index) {
        try {
            for (qint64 part; (part = next++) < parts;)
                work(part, index);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            next = parts;
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int index = 1; index < threads; ++index)
            helpers.emplace_back(run, index);
        run(0);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void OutcomeWalk::Walk(const QList<qint64>& ends, const std::function<bool(qint64 end)>& afterStretch)
{
    const qint64 outcomes = m_plan->outcomesBelow.front();
    int threads = int(m_workers.size());
    if (outcomes * m_members < kParallelWork)
        threads = 1;
    // One stretch per thread at a time: each thread keeps the path it walked last, and the
    // stretches' counts are kept in order, up to the one after which the walk stops.
    for (qsizetype next = 0; next < ends.size();) {
        const qsizetype batch = std::min<qsizetype>(threads, ends.size() - next);
        for (int index = 0; index < batch; ++index)
            worker(index); // made here, not on the threads
        inParallel(batch, int(batch), [&](qint64 part, int) {
            const qsizetype stretch = next + qsizetype(part);
            const qint64 begin = stretch == 0 ? 0 : ends[stretch - 1];
            for (Walker& walker : worker(int(part)).walkers)
                walker.walk(begin, std::min(ends[stretch], outcomes));
        });
        for (int index = 0; index < batch; ++index) {
            for (Walker& walker : worker(index).walkers)
                walker.keepStretch();
            m_walked = std::min(ends[next + index], outcomes);
            if (!afterStretch(ends[next + index]))
                return;
        }
        next += batch;
    }
}

void OutcomeWalk::WriteResults()
{
    for (Ranking& ranking : m_rankings) {
        const qint64 members = ranking.copies.size();
        ranking.best.assign(size_t(members), 0.0);
        if (m_walked == 0)
            continue;
        const int threads = members * m_walked < kParallelWork ? 1 : int(m_workers.size());
        const qint64 parts = std::min(members, qint64(threads) * 16);
        inParallel(parts, threads, [&](qint64 part, int) {
            for (qint64 member = members * part / parts; member < members * (part + 1) / parts; ++member)
                ranking.best[size_t(member)] = BestSearch(*m_plan, ranking, int(member), m_walked).best();
        });
    }

    for (size_t r = 0; r < m_rankings.size(); ++r) {
        const Ranking& ranking = m_rankings[r];
        const size_t stride = size_t(ranking.places) + 1;
        for (int member = 0; member < ranking.copies.size(); ++member) {
            EntryClass& copy = *ranking.copies[member];
            for (int place = 1; place <= ranking.places; ++place) {
                if (place >= copy.finish.size())
                    throw std::out_of_range("a copy's finish counts stop short of the last place");
                for (const auto& worker : m_workers)
                    if (worker)
                        copy.finish[place] +=
                            worker->walkers[r].counts[size_t(member) * stride + size_t(place)];
            }
            copy.bestPossScore = std::max(copy.bestPossScore, ranking.best[size_t(member)]);
        }
    }
}
