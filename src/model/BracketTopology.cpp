/*
 * Builds and queries the bracket's slot graph. Rebuild first turns the pool's First Four text into
 * four target slots, then runs its steps in a fixed order: the fixed table is restored, slots are
 * locked and shown or hidden, the pairs in use are rewired, teams are placed and games are tied to
 * their winner slots. Each step overwrites fields the reset just wrote, and team placement reads
 * the locks set before it. Lookups of a slot or game outside its range throw std::out_of_range.
 */
#include "model/BracketTopology.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kLastFirstRoundSlot = 64;
// Where the slots of an unused First Four pair lead: the fixed table's values, never followed
// while the pair is hidden.
constexpr std::array<int, 4> kUnusedPairTargets = {2, 18, 34, 50};

int firstSlotOfPair(int pair)
{
    // Pair 0 starts at slot 128 and pair 3 at 134; each pair takes two consecutive slots.
    return BracketTopology::kFirstFourSlot + 2 * pair;
}

} // namespace

QString BracketTopology::FirstFourIndexes(const FileClass& poolStore)
{
    return poolStore.GetString(PoolKeys::FirstFourIndexes);
}

QString BracketTopology::RepairedFirstFourIndexes(const QString& indexes)
{
    // Three commas mean four fields; what the fields hold is judged only in FirstFourTargets.
    return indexes.count(QLatin1Char(',')) == 3 ? indexes : QStringLiteral(",,,");
}

std::array<int, 4> BracketTopology::FirstFourTargets(const QString& indexes)
{
    const auto values = Globals::SplitToIntArray(RepairedFirstFourIndexes(indexes), QStringLiteral(","));
    std::array<int, 4> targets{};
    for (int pair = 0; pair < 4; ++pair) {
        const int value = values[pair];
        // Example: "5,70,5,12" gives {5, 0, 0, 12}, since 70 is past the first round and the
        // second 5 is already taken.
        const bool firstRound = value >= 1 && value <= kLastFirstRoundSlot;
        // Two pairs feeding one slot would give it four feeders: the later pair stays unused.
        const bool taken =
            std::find(targets.begin(), targets.begin() + pair, value) != targets.begin() + pair;
        targets[pair] = firstRound && !taken ? value : 0;
    }
    return targets;
}

BracketTopology::BracketTopology()
{
    Rebuild(QStringLiteral(",,,"), {});
}

const BracketSlot& BracketTopology::slot(int s) const
{
    if (s < 0 || s > kLastSlot)
        throw std::out_of_range("no such bracket slot");
    return m_slots[size_t(s)];
}

BracketSlot& BracketTopology::slotAt(int s)
{
    // Goes through the const lookup so both share one range check.
    return const_cast<BracketSlot&>(std::as_const(*this).slot(s));
}

void BracketTopology::SetTeamID(int s, int teamID)
{
    slotAt(s).teamID = teamID;
}

int BracketTopology::kGameIndexMap(int game) const
{
    if (game < 1 || game > kNumberOfGames)
        throw std::out_of_range("no such game");
    // Entry 0 of the map exists but is no game, so game 0 is refused.
    return m_gameIndexMap[size_t(game)];
}

void BracketTopology::Rebuild(const QString& firstFourIndexes, const QList<std::shared_ptr<TeamClass>>& teams)
{
    const auto targets = FirstFourTargets(firstFourIndexes);
    resetWiring();
    lockAndShow(targets);
    wireFirstFour(targets);
    placeTeams(targets, teams);
    mapGames(targets);
}

void BracketTopology::resetWiring()
{
    for (int s = 1; s <= kLastSlot; ++s) {
        BracketSlot& slot = m_slots[size_t(s)];
        slot.pickIndex = 0;
        if (s < kChampionSlot)
            slot.nextTeamIdx = 64 + (s + 1) / 2;
        else if (s == kChampionSlot)
            slot.nextTeamIdx = 0;
        else
            slot.nextTeamIdx = kUnusedPairTargets[size_t((s - kFirstFourSlot) / 2)];
        const bool winnerSlot = s > kLastFirstRoundSlot && s <= kChampionSlot;
        // Winner slot w is fed by 2w-129 and 2w-128: 65 by 1 and 2, 127 by 125 and 126, matching
        // the next-slot rule above.
        slot.highSeed = winnerSlot ? 2 * s - 129 : 0;
        slot.lowSeed = winnerSlot ? 2 * s - 128 : 0;
    }
    // The spare is cleared to its defaults, which leaves it visible until lockAndShow hides it.
    m_slots[0] = BracketSlot{};
}

void BracketTopology::lockAndShow(const std::array<int, 4>& targets)
{
    for (int s = 1; s <= kLastSlot; ++s) {
        BracketSlot& slot = m_slots[size_t(s)];
        // First-round and First Four slots take their teams from the list; winner slots 65 to 127
        // take picks.
        slot.locked = s <= kLastFirstRoundSlot || s >= kFirstFourSlot;
        slot.visible = s < kFirstFourSlot || targets[size_t((s - kFirstFourSlot) / 2)] != 0;
    }
    for (int target : targets)
        if (target != 0)
            m_slots[size_t(target)].locked = false;
    m_slots[0].locked = true;
    m_slots[0].visible = false;
}

void BracketTopology::wireFirstFour(const std::array<int, 4>& targets)
{
    for (int pair = 0; pair < 4; ++pair) {
        const int target = targets[size_t(pair)];
        if (target == 0)
            continue;
        const int first = firstSlotOfPair(pair);
        m_slots[size_t(first)].nextTeamIdx = target;
        m_slots[size_t(first + 1)].nextTeamIdx = target;
        // The first-round target had no feeders after the reset; the pair becomes its two.
        m_slots[size_t(target)].highSeed = first;
        m_slots[size_t(target)].lowSeed = first + 1;
    }
}

void BracketTopology::placeTeams(const std::array<int, 4>& targets,
                                 const QList<std::shared_ptr<TeamClass>>& teams)
{
    for (int pair = 0; pair < 4; ++pair) {
        const int first = firstSlotOfPair(pair);
        const int target = targets[size_t(pair)];
        // Pair p's first slot takes list index 65 + p, so indexes 1 to 68 are placed and index 0
        // never is. Even an unused pair's first slot gets its team and sets its buttonIndex,
        // though the pair stays hidden.
        placeTeam(first, teams, kNumberOfTeams - 3 + pair);
        // The second slot of a pair holds the team whose own first-round slot the pair feeds.
        if (target != 0)
            placeTeam(first + 1, teams, target);
        else
            m_slots[size_t(first + 1)].teamID = 0;
    }
    for (int s = 1; s <= kLastFirstRoundSlot; ++s) {
        if (m_slots[size_t(s)].locked)
            placeTeam(s, teams, s);
        else
            m_slots[size_t(s)].teamID = 0; // waits for its First Four winner
    }
}

void BracketTopology::placeTeam(int s, const QList<std::shared_ptr<TeamClass>>& teams, int teamIndex)
{
    // A list too short for the index, or a null entry, leaves the slot empty (0) and sets no
    // buttonIndex.
    const std::shared_ptr<TeamClass> team = teamIndex < teams.size() ? teams[teamIndex] : nullptr;
    m_slots[size_t(s)].teamID = team ? team->ID : 0;
    if (team)
        team->buttonIndex = s;
}

void BracketTopology::mapGames(const std::array<int, 4>& targets)
{
    m_gameIndexMap[0] = 0;
    for (int game = 1; game < kFirstFourGame; ++game)
        m_gameIndexMap[size_t(game)] = game + 64;
    for (int pair = 0; pair < 4; ++pair)
        m_gameIndexMap[size_t(kFirstFourGame + pair)] = targets[size_t(pair)];
    // An unused First Four game maps to the spare, which so takes its game number.
    for (int game = 1; game <= kNumberOfGames; ++game)
        m_slots[size_t(m_gameIndexMap[size_t(game)])].pickIndex = game;
}
