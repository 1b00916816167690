#include "scoring/OutcomeWalker.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

double bits(std::uint64_t value)
{
    return std::bit_cast<double>(value);
}

std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

} // namespace

// Chosen by table look-ups and masks rather than branches. Points are added only on a correct
// pick, in game order, exactly as the outcome's own scoring does; otherwise +0 is added, which
// changes no score's value.
void OutcomeWalker::refreshKinds(int depth, int code)
{
    const auto& kinds = m_ranking->kinds[size_t(depth)];
    const auto& from = m_ranking->kindsFrom[size_t(depth)];
    KindTable& table = m_kindTables[size_t(depth)];
    const std::uint64_t fails = m_table.fails[size_t(code)];
    for (size_t k = from[size_t(code)]; k < from[size_t(code) + 1]; ++k) {
        table.score[k] = m_table.points[size_t(code)];
        table.most[k] = bits(m_table.mostGiven[size_t(code)] | (bitsOf(-kinds[k].lossMost) & fails));
        table.least[k] = bits(m_table.leastGiven[size_t(code)] | (bitsOf(-kinds[k].lossLeast) & fails));
    }
}

void OutcomeWalker::start(const OutcomePlan& plan, const OutcomeRanking& ranking, OutcomeSharedTop* top)
{
    m_plan = &plan;
    m_ranking = &ranking;
    m_sharedTop = top;
    m_path.fill(nullptr);
    m_path[0] = &ranking.root;
    m_shared.fill(-1);
    // Only the rows the last ranking used are cleared.
    for (const int group : m_counted)
        m_rowOf[size_t(group)] = -1;
    m_counted.clear();
    m_rows.clear();
    if (m_rowOf.size() < size_t(ranking.groups)) {
        m_rowOf.reserve(size_t(ranking.groups));
        PrepareMemory(m_rowOf.data(), size_t(ranking.groups) * sizeof(int));
        m_rowOf.resize(size_t(ranking.groups), -1);
    }
    const size_t groups = size_t(ranking.groups);
    for (OutcomeNode& node : m_nodes) {
        node.first = -1;
        node.size = 0;
    }
    // Node 0 is the ranking's root, and the last game is scored straight from its parent; the
    // shared top's depths need no room of the walker's own unless every shared room is held.
    for (int depth = 1; depth < plan.levels; ++depth)
        m_nodes[size_t(depth)].reserve(groups, plan.negativePoints);
    m_leafScores.reserve(groups);
    m_winner.fill(0);
    m_changed.fill(0);
    for (int code = 0; code < 256; ++code)
        setDefault(code);
    for (auto& codes : m_changedAt)
        codes.fill(0);
    for (int depth = 0; depth < plan.levels; ++depth)
        for (int code = 0; code < 256; ++code)
            refreshKinds(depth, code);
}

// A pick that does not win loses what it could still earn, unless it went out with its team at
// an earlier game (a pick in a run of the same team).
void OutcomeWalker::setDefault(int code)
{
    m_table.points[size_t(code)] = 0.0;
    m_table.mostGiven[size_t(code)] = 0;
    m_table.leastGiven[size_t(code)] = 0;
    m_table.fails[size_t(code)] = (code & OutcomeRanking::kChained) ? 0 : ~std::uint64_t(0);
}

void OutcomeWalker::walk(qint64 begin, qint64 end)
{
    // Without a paying place nothing is counted.
    if (m_ranking->groups > 0 && m_ranking->places > 0 && begin < end) {
        try {
            visit(0, begin, end);
        } catch (...) {
            leave(1);
            throw;
        }
    }
    // Held no longer than the piece: another thread may want the room.
    if (m_sharedTop)
        leave(1);
}

void OutcomeWalker::leave(int depth)
{
    for (int at = depth; at <= m_plan->levels; ++at) {
        if (m_shared[size_t(at)] >= 0)
            m_sharedTop->release(at, m_shared[size_t(at)]);
        m_shared[size_t(at)] = -1;
        m_path[size_t(at)] = nullptr;
    }
}

void OutcomeWalker::enter(int depth, int side, qint64 childFirst)
{
    const int childDepth = depth + 1;
    leave(childDepth);
    if (m_sharedTop && childDepth <= m_sharedTop->depths()) {
        const OutcomeSharedTop::Lease lease = m_sharedTop->acquire(childDepth, childFirst);
        if (lease.node && !lease.fill) {
            // Worked out by another thread: only the winner on the path is needed here.
            int loser = -1;
            double points = 0;
            m_winner[size_t(depth)] = m_plan->decide(depth, side, m_winner, loser, points);
        } else if (lease.node) {
            try {
                computeChild(depth, side, *lease.node, childFirst);
            } catch (...) {
                m_sharedTop->abandon(childDepth, lease.slot);
                throw;
            }
            m_sharedTop->filled(childDepth, lease.slot);
        }
        if (lease.node) {
            m_path[size_t(childDepth)] = lease.node;
            m_shared[size_t(childDepth)] = lease.slot;
            return;
        }
    }
    OutcomeNode& own = m_nodes[size_t(childDepth)];
    computeChild(depth, side, own, childFirst);
    m_path[size_t(childDepth)] = &own;
}

void OutcomeWalker::computeChild(int depth, int side, OutcomeNode& child, qint64 childFirst)
{
    if (m_plan->negativePoints)
        Calculate_Possibles<true>(depth, side, child, childFirst);
    else
        Calculate_Possibles<false>(depth, side, child, childFirst);
}

void OutcomeWalker::visit(int depth, qint64 begin, qint64 end)
{
    const qint64 first = nodeAt(depth).first;
    const qint64 below = m_plan->outcomesBelow[size_t(depth) + 1];
    const int options = m_plan->level[size_t(depth)].decided ? 1 : 2;
    const bool last = depth + 1 == m_plan->levels;
    for (int side = 0; side < options; ++side) {
        const qint64 childFirst = first + side * below;
        if (childFirst + below <= begin || childFirst >= end)
            continue;
        if (last) {
            Determine_Finishes(depth, side);
            continue;
        }
        const OutcomeNode* child = m_path[size_t(depth) + 1];
        if (!child || child->first != childFirst)
            enter(depth, side, childFirst);
        visit(depth + 1, begin, end);
    }
}

OutcomeWalker::Rows OutcomeWalker::play(int depth, int side)
{
    for (const int code : m_changed)
        setDefault(code);
    int loser = -1;
    double points = 0;
    const int winner = m_plan->decide(depth, side, m_winner, loser, points);
    m_winner[size_t(depth)] = winner;
    const OutcomePlan::Level& level = m_plan->level[size_t(depth)];
    // A recorded result has no loser; and picks there never count, so no group's pick is its
    // winner. The winner is set last, for a damaged results entry whose game a team plays itself.
    const int lost = loser >= 0 ? loser : winner;
    m_changed = {lost, lost | OutcomeRanking::kChained, winner, winner | OutcomeRanking::kChained};
    if (loser >= 0)
        for (const int code : {lost, lost | OutcomeRanking::kChained})
            m_table.fails[size_t(code)] = ~std::uint64_t(0);
    for (const int code : {winner, winner | OutcomeRanking::kChained}) {
        m_table.points[size_t(code)] = points;
        m_table.mostGiven[size_t(code)] = bitsOf(points - level.most[size_t(winner)]);
        m_table.leastGiven[size_t(code)] = bitsOf(points - level.least[size_t(winner)]);
        m_table.fails[size_t(code)] = 0;
    }
    // The kinds the last result here changed go back to what the table now says, and those of
    // this result take its values.
    for (const int code : m_changedAt[size_t(depth)])
        refreshKinds(depth, code);
    for (const int code : m_changed)
        refreshKinds(depth, code);
    m_changedAt[size_t(depth)] = m_changed;
    Rows rows;
    rows.kind = m_ranking->kind.data() + size_t(depth) * size_t(m_ranking->groups);
    rows.table = &m_kindTables[size_t(depth)];
    return rows;
}

// kLeast: with negative points the lowest score a group can end with is tracked too and decides
// which groups certainly finish above others; otherwise that is the score so far.
template <bool kLeast>
void OutcomeWalker::Calculate_Possibles(int depth, int side, OutcomeNode& child, qint64 childFirst)
{
    const OutcomeNode& parent = nodeAt(depth);
    const Rows rows = play(depth, side);
    const KindTable& table = *rows.table;
    // A shared node was given its place under the top's lock, where other threads look for it
    // while it is filled: only a walker's own node takes it here.
    if (child.first != childFirst)
        child.first = childFirst;
    const int* weight = m_ranking->weight.data();

    // In one pass: the scores after the game, and the groups with the highest certain ones:
    // whatever the others do, `places` copies end at least as high as the lowest of those here.
    // A group whose most is below it always has that many copies strictly above it below this
    // branch: it can take no paying place, and is above no copy that can. The lowest rises as the
    // pass goes, so a group is kept on what is known when it is met; a few too many may stay in,
    // never one too few. Groups come highest score first, so it rises early.
    const size_t count = parent.size;
    child.resize(count, kLeast);
    const int* group = parent.group.data();
    const double* score = parent.score.data();
    const double* most = parent.most.data();
    const double* least = parent.least.data();
    int* childGroup = child.group.data();
    double* childScore = child.score.data();
    double* childMost = child.most.data();
    double* childLeast = child.least.data();
    // With negative points the certain values are sums with rounding of their own.
    const double margin = (kLeast ? 2 : 1) * m_ranking->margin;
    // Scores only grow (with negative points, the lowest scores the groups can end with), so the
    // parent's threshold is where the child's starts; only the groups above it need looking at.
    m_top.reset(m_ranking->places);
    double leading = parent.threshold;
    double cut = leading - margin;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const int at = group[i];
        const std::uint8_t kind = rows.kind[at];
        const double nextScore = score[i] + table.score[kind];
        const double nextMost = most[i] + table.most[kind];
        double nextLeast = 0;
        if constexpr (kLeast)
            nextLeast = least[i] + table.least[kind];
        const double certain = kLeast ? nextLeast : nextScore;
        if (certain > leading) [[unlikely]] {
            leading = raise(leading, certain, weight[at]);
            cut = leading - margin;
        }
        childGroup[kept] = at;
        childScore[kept] = nextScore;
        childMost[kept] = nextMost;
        if constexpr (kLeast)
            childLeast[kept] = nextLeast;
        kept += nextMost >= cut ? 1 : 0;
    }
    child.threshold = leading;
    child.size = kept;
}

// Out of the walk's loops, which then keep their pointers in registers: it is seldom called.
[[gnu::noinline]] double OutcomeWalker::raise(double threshold, double value, int weight)
{
    m_top.offer(value, weight);
    return std::max(threshold, m_top.threshold());
}

void OutcomeWalker::Determine_Finishes(int depth, int side)
{
    const OutcomeNode& parent = nodeAt(depth);
    const Rows rows = play(depth, side);
    const size_t count = parent.size;
    m_leafScores.prepare(count);
    double* leafScore = m_leafScores.data();
    const int* group = parent.group.data();
    const double* score = parent.score.data();
    const int* weight = m_ranking->weight.data();
    // The parent's threshold is below every score that can take a place; with negative points it
    // is of sums that were rounded apart from the scores.
    m_top.reset(m_ranking->places);
    double threshold = parent.threshold - (m_plan->negativePoints ? 2 * m_ranking->margin : 0.0);
    for (size_t i = 0; i < count; ++i) {
        const int at = group[i];
        leafScore[i] = score[i] + rows.table->score[rows.kind[at]];
        if (leafScore[i] > threshold) [[unlikely]]
            threshold = raise(threshold, leafScore[i], weight[at]);
    }
    // Competition places: one more than the number of copies strictly higher, all of which are
    // among the top ones.
    const size_t stride = this->stride();
    int* rowOf = m_rowOf.data();
    int* counts = m_rows.data();
    for (size_t i = 0; i < count; ++i) {
        if (leafScore[i] >= threshold) {
            int row = rowOf[group[i]];
            if (row < 0) [[unlikely]] {
                row = addRow(group[i]);
                counts = m_rows.data();
            }
            ++counts[size_t(row) * stride + size_t(m_top.above(leafScore[i])) + 1];
        }
    }
}

int OutcomeWalker::addRow(int group)
{
    const int row = int(m_counted.size());
    m_rowOf[size_t(group)] = row;
    m_counted.push_back(group);
    m_rows.resize(m_rows.size() + stride(), 0);
    return row;
}

std::vector<int> OutcomeWalker::counts() const
{
    std::vector<int> all(size_t(m_ranking->groups) * stride(), 0);
    for (const int group : m_counted)
        std::copy_n(countsOf(group), stride(), all.begin() + std::ptrdiff_t(size_t(group) * stride()));
    return all;
}
