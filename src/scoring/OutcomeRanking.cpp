#include "scoring/OutcomeRanking.h"

#include "model/EntryClass.h"
#include "scoring/PieceRun.h"
#include "scoring/WeightedTop.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

// Bounds are widened by this share of the largest number involved, far beyond the rounding of
// the few additions and subtractions behind them, so a bound never excludes a reachable score.
constexpr double kBoundMargin = 1e-9;

// Sums of up to 16 values, each a whole multiple of 2^-16 no larger than 2^30, need at most 51
// bits: every one of them is exact, in any order.
constexpr double kExactUnit = 65536.0;
constexpr double kExactLimit = 1073741824.0;

bool exactValue(double value)
{
    const double scaled = value * kExactUnit;
    return std::abs(value) <= kExactLimit && scaled == std::trunc(scaled);
}

// A copy's score and its picks of the games still open: copies with equal keys fare alike.
struct GroupKey
{
    double score = 0;
    std::array<std::uint8_t, 16> teams{};
    int copy = 0;

    bool sameAs(const GroupKey& other) const
    {
        return std::strong_order(score, other.score) == 0 && teams == other.teams;
    }
};

// Eight of the teams as one number that orders as they do, byte by byte.
std::uint64_t orderedBytes(const std::uint8_t* bytes)
{
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::little)
        value = __builtin_bswap64(value);
    return value;
}

// Highest scores first: the walk then meets the copies that set the paying places before the
// others, and the copies that stay in a branch longest lie together. The teams compare as the
// arrays do, eight at a time.
bool before(const GroupKey& a, const GroupKey& b)
{
    const auto byScore = std::strong_order(b.score, a.score);
    if (byScore != 0)
        return byScore < 0;
    const std::uint64_t aFirst = orderedBytes(a.teams.data());
    const std::uint64_t bFirst = orderedBytes(b.teams.data());
    if (aFirst != bFirst)
        return aFirst < bFirst;
    return orderedBytes(a.teams.data() + 8) < orderedBytes(b.teams.data() + 8);
}

static_assert(OutcomeTree::kMaxLevels <= 16);

// A level's kinds by pick and losses: each entry the kind's place among its pick's. No more than
// the walk's limit of 256 kinds a level are ever entered.
class KindIndex
{
public:
    static constexpr std::uint16_t kEmpty = 0xffff;

    // The entry of the pick with these losses, or an empty one to fill; `same(place)` tells
    // whether the kind at that place among the pick's has them.
    template <typename Same> std::uint16_t& find(std::uint8_t pick, double most, double least, const Same& same)
    {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(most) * 0x9e3779b97f4a7c15ull ^
                                  std::rotl(std::bit_cast<std::uint64_t>(least), 29) * 0xc2b2ae3d27d4eb4full ^
                                  std::uint64_t(pick) * 0x165667b19e3779f9ull;
        for (size_t at = size_t(key >> 48) & kMask;; at = (at + 1) & kMask) {
            Slot& slot = m_slots[at];
            if (slot.place == kEmpty) {
                slot.pick = pick;
                return slot.place;
            }
            if (slot.pick == pick && same(slot.place))
                return slot.place;
        }
    }

private:
    // At most half full.
    static constexpr size_t kSize = 512;
    static constexpr size_t kMask = kSize - 1;
    struct Slot
    {
        std::uint16_t place = kEmpty;
        std::uint8_t pick = 0;
    };
    std::vector<Slot> m_slots = std::vector<Slot>(kSize);
};

// Copies (or groups) per range when the work on them is shared out.
constexpr qint64 kCopiesPerRange = 1024;

} // namespace

OutcomeRanking::OutcomeRanking(const OutcomePlan& plan, std::span<EntryClass* const> copies, int places,
                               int threads)
{
    build(plan, copies, places, threads);
}

void OutcomeRanking::build(const OutcomePlan& plan, std::span<EntryClass* const> ranked, int places, int threads)
{
    // A list of its own: the caller's may be a temporary. Its room is kept from the last build.
    const auto within = [&](EntryClass* const* at) {
        return std::less_equal<>()(copies.data(), at) && std::less<>()(at, copies.data() + copies.size());
    };
    if (!ranked.empty() && (within(ranked.data()) || within(ranked.data() + ranked.size() - 1)))
        copies = OutcomeVector<EntryClass*>(ranked.begin(), ranked.end());
    else {
        if (copies.capacity() < ranked.size()) {
            copies.clear();
            copies.reserve(ranked.size());
            PrepareMemory(copies.data(), ranked.size() * sizeof(EntryClass*), threads);
        }
        copies.assign(ranked.begin(), ranked.end());
    }
    this->places = std::clamp(places, 0, int(copies.size()));
    groups = 0;
    weight.clear();
    score.clear();
    margin = 0;
    exactSums = false;
    narrow = false;
    OutcomeVector<GroupKey> keys;
    AssignPrepared(keys, size_t(copies.size()), GroupKey{}, threads);
    ParallelRanges(copies.size(), threads, kCopiesPerRange, [&](qint64 begin, qint64 end) {
        for (qint64 copy = begin; copy < end; ++copy) {
            const EntryClass* entry = copies[size_t(copy)];
            if (!entry)
                throw std::invalid_argument("a working copy is missing");
            GroupKey& key = keys[size_t(copy)];
            key.score = entry->score;
            key.copy = int(copy);
            for (int depth = 0; depth < plan.levels; ++depth)
                key.teams[size_t(depth)] = std::uint8_t(
                    plan.teamOf(depth, entry->picksArray.value(plan.level[size_t(depth)].game, 0)));
        }
    });
    ParallelSort(keys, before, threads);

    OutcomeVector<std::uint8_t> teams; // by group, then level
    teams.reserve(keys.size() * size_t(plan.levels));
    PrepareMemory(teams.data(), teams.capacity(), threads);
    AssignPrepared(groupOf, size_t(copies.size()), 0, threads);
    // As many groups as copies at most: the arrays by group never grow while they are filled.
    weight.reserve(keys.size());
    score.reserve(keys.size());
    for (size_t at = 0; at < keys.size(); ++at) {
        const GroupKey& key = keys[at];
        if (at == 0 || !key.sameAs(keys[at - 1])) {
            ++groups;
            weight.push_back(0);
            score.push_back(key.score);
            teams.insert(teams.end(), key.teams.begin(), key.teams.begin() + plan.levels);
        }
        groupOf[size_t(key.copy)] = groups - 1;
        ++weight.back();
    }
    // The working arrays go as soon as they are used: the room they give back is taken again
    // by the next ones, and by the walk, instead of new room.
    OutcomeVector<GroupKey>().swap(keys);
    Losses losses = addRows(plan, teams, threads);
    OutcomeVector<std::uint8_t>().swap(teams);
    addKinds(plan, losses, threads);

    exactSums = true;
    for (const auto& level : plan.level)
        for (const double points : level.points)
            exactSums = exactSums && exactValue(points);
    double largestScore = 0;
    double largestPotential = 0;
    for (size_t group = 0; group < size_t(groups); ++group) {
        largestScore = std::max(largestScore, std::abs(score[group]));
        largestPotential = std::max(largestPotential, root.most[group] - root.least[group]);
        exactSums = exactSums && exactValue(score[group]);
    }
    margin = kBoundMargin * (1 + largestScore + 2 * largestPotential);
    addNarrowRoot(plan, threads);
}

// Every value the walk meets is a score so far, a most or a least (the score plus some of the
// games' values), or what one game adds to one of them (a game's points less its most, or what a
// pick loses): none is larger than the largest score plus twice the sum over the games of their
// largest value. With a unit of 2^-24 times the next power of two above that, each of them is a
// whole multiple of the unit, at most 2^24 units, when the scores and every game's values are.
void OutcomeRanking::addNarrowRoot(const OutcomePlan& plan, int threads)
{
    narrow = false;
    double largestScore = 0;
    for (const double value : score)
        largestScore = std::max(largestScore, std::abs(value));
    double gameValues = 0;
    for (const auto& level : plan.level) {
        double largest = 0;
        for (const auto* values : {&level.points, &level.most, &level.least})
            for (const double value : *values)
                largest = std::max(largest, std::abs(value));
        gameValues += largest;
    }
    const double bound = largestScore + 2 * gameValues;
    if (!std::isfinite(bound))
        return;
    int exponent = 0;
    std::frexp(bound, &exponent); // bound < 2^exponent
    const double unit = std::ldexp(1.0, exponent - std::numeric_limits<float>::digits);
    if (unit < std::numeric_limits<float>::min())
        return;
    const auto whole = [unit](double value) { return std::trunc(value / unit) == value / unit; };
    for (const double value : score)
        if (!whole(value))
            return;
    for (const auto& level : plan.level)
        for (const auto* values : {&level.points, &level.most, &level.least})
            for (const double value : *values)
                if (!whole(value))
                    return;
    narrow = true;
    const size_t count = size_t(groups);
    narrowRoot.resize(count, plan.negativePoints, threads);
    for (size_t group = 0; group < count; ++group) {
        narrowRoot.group[group] = root.group[group];
        narrowRoot.score[group] = float(root.score[group]);
        narrowRoot.most[group] = float(root.most[group]);
        if (plan.negativePoints)
            narrowRoot.least[group] = float(root.least[group]);
    }
    narrowRoot.first = root.first;
    narrowRoot.threshold = root.threshold;
}

// Walks each group's picks from the final back: the most (least) a pick can still earn is its own
// game's plus that of the run of later games the same team is picked to win in a row.
OutcomeRanking::Losses OutcomeRanking::addRows(const OutcomePlan& plan, const OutcomeVector<std::uint8_t>& teams,
                                               int threads)
{
    Losses losses;
    auto& lossMost = losses.most;
    auto& lossLeast = losses.least;
    const size_t levels = size_t(plan.levels);
    const size_t count = size_t(groups);
    AssignPrepared(pick, levels * count, std::uint8_t(plan.noTeam), threads);
    AssignPrepared(lossMost, levels * count, 0.0, threads);
    if (plan.negativePoints)
        AssignPrepared(lossLeast, levels * count, 0.0, threads);
    root.resize(count, true, threads);
    ParallelRanges(qint64(count), threads, kCopiesPerRange, [&](qint64 begin, qint64 end) {
        for (size_t group = size_t(begin); group < size_t(end); ++group) {
            const std::uint8_t* team = &teams[group * levels];
            double most = score[group];
            double least = score[group];
            std::array<double, OutcomeTree::kMaxLevels> runMost{};
            std::array<double, OutcomeTree::kMaxLevels> runLeast{};
            for (int depth = plan.levels - 1; depth >= 0; --depth) {
                const OutcomePlan::Level& level = plan.level[size_t(depth)];
                const int picked = team[depth];
                if (picked == plan.noTeam)
                    continue;
                const int next = level.next;
                // Once a team is out, a run of picks of it dies with it; without distinct teams no run
                // is followed.
                const bool runsOn = plan.teamsAreDistinct && next >= 0 && team[next] == picked;
                runMost[size_t(depth)] = level.most[size_t(picked)] + (runsOn ? runMost[size_t(next)] : 0.0);
                runLeast[size_t(depth)] =
                    level.least[size_t(picked)] + (runsOn ? runLeast[size_t(next)] : 0.0);
                most += level.most[size_t(picked)];
                least += level.least[size_t(picked)];

                bool chained = false;
                if (plan.teamsAreDistinct && level.upper >= 0) {
                    const int from =
                        plan.level[size_t(level.upper)].winnable(picked) ? level.upper : level.lower;
                    chained = team[from] == picked;
                }
                const size_t row = size_t(depth) * count + group;
                pick[row] = std::uint8_t(picked | (chained ? kChained : 0));
                lossMost[row] = runMost[size_t(depth)];
                if (plan.negativePoints)
                    lossLeast[row] = runLeast[size_t(depth)];
            }
            root.group[group] = int(group);
            root.score[group] = score[group];
            root.most[group] = most;
            root.least[group] = least;
        }
    });
    root.first = 0;
    WeightedTop top;
    top.reset(places);
    for (size_t group = 0; group < count; ++group)
        top.offer(plan.negativePoints ? root.least[group] : root.score[group], weight[group]);
    root.threshold = top.threshold();
    return losses;
}

// Picks and losses are compared by their bits: a kind stands for exactly the values it replaces.
void OutcomeRanking::addKinds(const OutcomePlan& plan, const Losses& losses, int threads)
{
    const auto& lossMost = losses.most;
    const auto& lossLeast = losses.least;
    const size_t levels = size_t(plan.levels);
    const size_t count = size_t(groups);
    AssignPrepared(kind, levels * count, std::uint8_t(0), threads);
    kinds.assign(levels, {});
    kindsFrom.assign(levels, {});
    const auto same = [](const Kind& a, double most, double least) {
        return std::bit_cast<std::uint64_t>(a.lossMost) == std::bit_cast<std::uint64_t>(most) &&
               std::bit_cast<std::uint64_t>(a.lossLeast) == std::bit_cast<std::uint64_t>(least);
    };
    ParallelRanges(qint64(levels), threads, 1, [&](qint64 begin, qint64 end) {
        for (size_t depth = size_t(begin); depth < size_t(end); ++depth) {
            const size_t first = depth * count;
            // Plain names, not a structured binding: older clang cannot capture those.
            const auto leastAt = [&](size_t row) { return lossLeast.empty() ? 0.0 : lossLeast[row]; };
            // The kinds of each pick as they are met, each row holding its place among its pick's;
            // then numbered pick by pick. A kind is found again through a small hash table: a
            // level has few kinds, and many rows.
            std::array<std::vector<Kind>, 256> byPick;
            const auto tooMany = [] { throw std::logic_error("too many kinds of picks at one game for the walk"); };
            KindIndex index;
            size_t kindsMet = 0;
            for (size_t row = first; row < first + count; ++row) {
                const double most = lossMost[row];
                const double least = leastAt(row);
                auto& found = byPick[pick[row]];
                std::uint16_t& entry = index.find(pick[row], most, least, [&](std::uint16_t at) {
                    return same(found[at], most, least);
                });
                if (entry == KindIndex::kEmpty) {
                    if (++kindsMet > 256)
                        tooMany();
                    entry = std::uint16_t(found.size());
                    found.push_back({pick[row], most, least});
                }
                kind[row] = std::uint8_t(entry);
            }
            auto& numbered = kinds[depth];
            auto& from = kindsFrom[depth];
            for (size_t code = 0; code < 256; ++code) {
                from[code] = std::uint16_t(numbered.size());
                numbered.insert(numbered.end(), byPick[code].begin(), byPick[code].end());
            }
            from[256] = std::uint16_t(numbered.size());
            if (numbered.size() > 256)
                tooMany();
            for (size_t row = first; row < first + count; ++row)
                kind[row] = std::uint8_t(from[pick[row]] + kind[row]);
        }
    });
}
