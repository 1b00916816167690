#include "scoring/OutcomeWalker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

double bits(std::uint64_t value)
{
    return std::bit_cast<double>(value);
}

std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();

// Bounds stay doubles; a walk on floats compares its values with the float nearest each bound on
// the side that gives every float the answer the bound itself would.
// At or below: for every value, value > bound exactly when value > this.
template <typename Value> Value belowBound(double bound)
{
    if constexpr (std::is_same_v<Value, double>) {
        return bound;
    } else {
        if (bound >= double(kFloatMax))
            return std::isinf(bound) ? kFloatInfinity : kFloatMax;
        if (bound < -double(kFloatMax))
            return -kFloatInfinity;
        float near = float(bound);
        if (double(near) > bound)
            near = std::nextafter(near, -kFloatInfinity);
        return near;
    }
}

// At or above: for every value, value >= bound exactly when value >= this.
template <typename Value> Value aboveBound(double bound)
{
    if constexpr (std::is_same_v<Value, double>) {
        return bound;
    } else {
        if (bound <= -double(kFloatMax))
            return std::isinf(bound) ? -kFloatInfinity : -kFloatMax;
        if (bound > double(kFloatMax))
            return kFloatInfinity;
        float near = float(bound);
        if (double(near) < bound)
            near = std::nextafter(near, kFloatInfinity);
        return near;
    }
}

} // namespace

// Chosen by table look-ups and masks rather than branches. Points are added only on a correct
// pick, in game order, exactly as the outcome's own scoring does; otherwise +0 is added, which
// changes no score's value.
void OutcomeWalker::refreshKinds(int depth, int code)
{
    const auto& kinds = m_ranking->kinds[size_t(depth)];
    const auto& from = m_ranking->kindsFrom[size_t(depth)];
    KindTable& table = tables().kinds[size_t(depth)];
    const CodeTable& codes = codeTable();
    const std::uint64_t fails = codes.fails[size_t(code)];
    // Only the values of the kind the walk reads are set: floats (exact) on a narrow ranking.
    const bool narrow = m_ranking->narrow;
    for (size_t k = from[size_t(code)]; k < from[size_t(code) + 1]; ++k) {
        const double score = codes.points[size_t(code)];
        const double most = bits(codes.mostGiven[size_t(code)] | (bitsOf(-kinds[k].lossMost) & fails));
        const double least = bits(codes.leastGiven[size_t(code)] | (bitsOf(-kinds[k].lossLeast) & fails));
        if (narrow) {
            table.narrowScore[k] = float(score);
            table.narrowMost[k] = float(most);
            table.narrowLeast[k] = float(least);
        } else {
            table.score[k] = score;
            table.most[k] = most;
            table.least[k] = least;
        }
    }
}

void OutcomeWalker::start(const OutcomePlan& plan, const OutcomeRanking& ranking, OutcomeSharedTop* top)
{
    m_plan = &plan;
    m_ranking = &ranking;
    m_sharedTop = top;
    m_path.fill(nullptr);
    m_path[0] = &ranking.root;
    m_narrowPath.fill(nullptr);
    m_narrowPath[0] = &ranking.narrowRoot;
    m_shared.fill(-1);
    // Only the rows the last ranking used are cleared.
    for (const int group : m_counted)
        m_rowOf[size_t(group)] = -1;
    m_counted.clear();
    m_rows.clear();
    // Room for a few rows from the start: few groups ever take a place.
    m_rows.reserve(64 * stride());
    m_tables.reserve(1);
    m_tables.prepare(1);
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
    for (OutcomeNarrowNode& node : m_narrowNodes) {
        node.first = -1;
        node.size = 0;
    }
    // Node 0 is the ranking's root, and the last game is scored straight from its parent; the
    // shared top's depths need no room of the walker's own unless every shared room is held.
    for (int depth = 1; depth < plan.levels; ++depth) {
        if (ranking.narrow)
            m_narrowNodes[size_t(depth)].reserve(groups, plan.negativePoints);
        else
            m_nodes[size_t(depth)].reserve(groups, plan.negativePoints);
    }
    // Both results of the last game.
    if (ranking.narrow)
        m_narrowLeafScores.reserve(2 * groups);
    else
        m_leafScores.reserve(2 * groups);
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
    CodeTable& codes = codeTable();
    codes.points[size_t(code)] = 0.0;
    codes.mostGiven[size_t(code)] = 0;
    codes.leastGiven[size_t(code)] = 0;
    codes.fails[size_t(code)] = (code & OutcomeRanking::kChained) ? 0 : ~std::uint64_t(0);
}

void OutcomeWalker::walk(qint64 begin, qint64 end)
{
    // Without a paying place nothing is counted.
    if (m_ranking->groups > 0 && m_ranking->places > 0 && begin < end) {
        try {
            if (m_ranking->narrow)
                visit<float>(0, begin, end);
            else
                visit<double>(0, begin, end);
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
        m_narrowPath[size_t(at)] = nullptr;
    }
}

template <typename Value> void OutcomeWalker::enter(int depth, int side, qint64 childFirst)
{
    const int childDepth = depth + 1;
    leave(childDepth);
    if (m_sharedTop && childDepth <= m_sharedTop->depths()) {
        const OutcomeSharedTop::Lease lease = m_sharedTop->acquire(childDepth, childFirst);
        OutcomeNodeOf<Value>* const node = lease.nodeOf<Value>();
        if (node && !lease.fill) {
            // Worked out by another thread: only the winner on the path is needed here.
            int loser = -1;
            double points = 0;
            m_winner[size_t(depth)] = m_plan->decide(depth, side, m_winner, loser, points);
        } else if (node) {
            try {
                computeChild<Value>(depth, side, *node, childFirst);
            } catch (...) {
                m_sharedTop->abandon(childDepth, lease.slot);
                throw;
            }
            m_sharedTop->filled(childDepth, lease.slot);
        }
        if (node) {
            path<Value>()[size_t(childDepth)] = node;
            m_shared[size_t(childDepth)] = lease.slot;
            return;
        }
    }
    OutcomeNodeOf<Value>& own = ownNode<Value>(childDepth);
    computeChild<Value>(depth, side, own, childFirst);
    path<Value>()[size_t(childDepth)] = &own;
}

template <typename Value>
void OutcomeWalker::computeChild(int depth, int side, OutcomeNodeOf<Value>& child, qint64 childFirst)
{
    if (m_plan->negativePoints)
        Calculate_Possibles<Value, true>(depth, side, child, childFirst);
    else
        Calculate_Possibles<Value, false>(depth, side, child, childFirst);
}

template <typename Value> void OutcomeWalker::visit(int depth, qint64 begin, qint64 end)
{
    const qint64 first = nodeAt<Value>(depth).first;
    const qint64 below = m_plan->outcomesBelow[size_t(depth) + 1];
    const int options = m_plan->level[size_t(depth)].decided ? 1 : 2;
    const bool last = depth + 1 == m_plan->levels;
    if (last) {
        // The results in the range, which are next to each other.
        const int from = first + below <= begin ? 1 : 0;
        const int to = options == 2 && first + below < end ? 2 : 1;
        if (from < to)
            Determine_Finishes<Value>(depth, from, to - from);
        return;
    }
    for (int side = 0; side < options; ++side) {
        const qint64 childFirst = first + side * below;
        if (childFirst + below <= begin || childFirst >= end)
            continue;
        const OutcomeNodeOf<Value>* child = path<Value>()[size_t(depth) + 1];
        if (!child || child->first != childFirst)
            enter<Value>(depth, side, childFirst);
        visit<Value>(depth + 1, begin, end);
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
    CodeTable& codes = codeTable();
    if (loser >= 0)
        for (const int code : {lost, lost | OutcomeRanking::kChained})
            codes.fails[size_t(code)] = ~std::uint64_t(0);
    for (const int code : {winner, winner | OutcomeRanking::kChained}) {
        codes.points[size_t(code)] = points;
        codes.mostGiven[size_t(code)] = bitsOf(points - level.most[size_t(winner)]);
        codes.leastGiven[size_t(code)] = bitsOf(points - level.least[size_t(winner)]);
        codes.fails[size_t(code)] = 0;
    }
    // The kinds the last result here changed go back to what the table now says, and those of
    // this result take its values.
    // The other result of the same game changed the same codes, which are set again below.
    for (const int code : m_changedAt[size_t(depth)])
        if (std::find(m_changed.begin(), m_changed.end(), code) == m_changed.end())
            refreshKinds(depth, code);
    for (const int code : m_changed)
        refreshKinds(depth, code);
    m_changedAt[size_t(depth)] = m_changed;
    Rows rows;
    rows.kind = m_ranking->kind.data() + size_t(depth) * size_t(m_ranking->groups);
    rows.table = &tables().kinds[size_t(depth)];
    return rows;
}

// kLeast: with negative points the lowest score a group can end with is tracked too and decides
// which groups certainly finish above others; otherwise that is the score so far.
template <typename Value, bool kLeast>
void OutcomeWalker::Calculate_Possibles(int depth, int side, OutcomeNodeOf<Value>& child, qint64 childFirst)
{
    const OutcomeNodeOf<Value>& parent = nodeAt<Value>(depth);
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
    const Value* score = parent.score.data();
    const Value* most = parent.most.data();
    const Value* least = parent.least.data();
    int* childGroup = child.group.data();
    Value* childScore = child.score.data();
    Value* childMost = child.most.data();
    Value* childLeast = child.least.data();
    // With negative points the certain values are sums with rounding of their own.
    const double margin = (kLeast ? 2 : 1) * m_ranking->margin;
    // Scores only grow (with negative points, the lowest scores the groups can end with), so the
    // parent's threshold is where the child's starts; only the groups above it need looking at.
    m_top.reset(m_ranking->places);
    double leading = parent.threshold;
    Value leadingAt = belowBound<Value>(leading);
    Value cutAt = aboveBound<Value>(leading - margin);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const int at = group[i];
        const std::uint8_t kind = rows.kind[at];
        const Value nextScore = score[i] + table.scoreOf<Value>(kind);
        const Value nextMost = most[i] + table.mostOf<Value>(kind);
        Value nextLeast = 0;
        if constexpr (kLeast)
            nextLeast = least[i] + table.leastOf<Value>(kind);
        const Value certain = kLeast ? nextLeast : nextScore;
        if (certain > leadingAt) [[unlikely]] {
            leading = raise(m_top, leading, double(certain), weight[at]);
            leadingAt = belowBound<Value>(leading);
            cutAt = aboveBound<Value>(leading - margin);
        }
        childGroup[kept] = at;
        childScore[kept] = nextScore;
        childMost[kept] = nextMost;
        if constexpr (kLeast)
            childLeast[kept] = nextLeast;
        kept += nextMost >= cutAt ? 1 : 0;
    }
    child.threshold = leading;
    child.size = kept;
}

// Out of the walk's loops, which then keep their pointers in registers: it is seldom called.
[[gnu::noinline]] double OutcomeWalker::raise(WeightedTop& top, double threshold, double value, int weight)
{
    top.offer(value, weight);
    return std::max(threshold, top.threshold());
}

// Both results of the last game are scored in one pass over the parent's groups, which is then
// read once for the two outcomes.
template <typename Value> void OutcomeWalker::Determine_Finishes(int depth, int firstSide, int sides)
{
    const OutcomeNodeOf<Value>& parent = nodeAt<Value>(depth);
    const Rows rows = play(depth, firstSide);
    std::array<const Value*, 2> table{rows.table->scores<Value>(), nullptr};
    if (sides == 2) {
        // The next result's play() sets the level's table anew: the first side's values are kept.
        auto& kept = leafTable<Value>();
        std::copy_n(table[0], kept.size(), kept.begin());
        table[0] = kept.data();
        table[1] = play(depth, firstSide + 1).table->scores<Value>();
    }
    const size_t count = parent.size;
    auto& leafScores = this->leafScores<Value>();
    leafScores.renew(count * size_t(sides));
    // The parent's threshold is below every score that can take a place; with negative points it
    // is of sums that were rounded apart from the scores.
    const double start = parent.threshold - (m_plan->negativePoints ? 2 * m_ranking->margin : 0.0);
    std::array<double, 2> threshold{start, start};
    m_top.reset(m_ranking->places);
    if (sides == 2) {
        m_secondTop.reset(m_ranking->places);
        scoreLeaves<Value, 2>(parent, rows.kind, table[0], table[1], threshold);
    } else {
        scoreLeaves<Value, 1>(parent, rows.kind, table[0], table[0], threshold);
    }
    countLeaves<Value>(parent.group.data(), count, leafScores.data(), threshold[0], m_top);
    if (sides == 2)
        countLeaves<Value>(parent.group.data(), count, leafScores.data() + count, threshold[1], m_secondTop);
}

template <typename Value, int kSides>
void OutcomeWalker::scoreLeaves(const OutcomeNodeOf<Value>& parent, const std::uint8_t* kind, const Value* firstTable,
                                const Value* secondTable, std::array<double, 2>& threshold)
{
    const size_t count = parent.size;
    Value* first = leafScores<Value>().data();
    Value* second = first + count;
    const int* group = parent.group.data();
    const Value* score = parent.score.data();
    const int* weight = m_ranking->weight.data();
    Value firstAt = belowBound<Value>(threshold[0]);
    Value secondAt = belowBound<Value>(threshold[1]);
    for (size_t i = 0; i < count; ++i) {
        const int at = group[i];
        const std::uint8_t k = kind[at];
        const Value value = score[i] + firstTable[k];
        first[i] = value;
        if (value > firstAt) [[unlikely]] {
            threshold[0] = raise(m_top, threshold[0], double(value), weight[at]);
            firstAt = belowBound<Value>(threshold[0]);
        }
        if constexpr (kSides == 2) {
            const Value other = score[i] + secondTable[k];
            second[i] = other;
            if (other > secondAt) [[unlikely]] {
                threshold[1] = raise(m_secondTop, threshold[1], double(other), weight[at]);
                secondAt = belowBound<Value>(threshold[1]);
            }
        }
    }
}

// Competition places: one more than the number of copies strictly higher, all of which are among
// the top ones.
template <typename Value>
void OutcomeWalker::countLeaves(const int* group, size_t count, const Value* leafScore, double threshold,
                                const WeightedTop& top)
{
    const size_t stride = this->stride();
    int* rowOf = m_rowOf.data();
    int* counts = m_rows.data();
    const Value thresholdAt = aboveBound<Value>(threshold);
    for (size_t i = 0; i < count; ++i) {
        if (leafScore[i] >= thresholdAt) {
            int row = rowOf[group[i]];
            if (row < 0) [[unlikely]] {
                row = addRow(group[i]);
                counts = m_rows.data();
            }
            ++counts[size_t(row) * stride + size_t(top.above(double(leafScore[i]))) + 1];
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
