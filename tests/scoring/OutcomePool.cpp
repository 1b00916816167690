/*
 * Builds repeatable pools for the outcome tests from a seeded QRandomGenerator. OutcomePool holds
 * the teams, the bracket, the rule store and its entries, with the results at index 0.
 * GeneratePool sets the rules, then decides games 1 to 48 and 64 to 67 with the side of the
 * smaller seed number more likely to win. It then decides later games until shape.teamsLeft teams
 * remain, and adds entries with brackets of their own before scoring everything. contestant places
 * the results into the bracket before it reads a game's teams, so games can be decided in any
 * order that their feeders allow.
 */
#include "OutcomePool.h"
#include "ScoringFixture.h"

#include "model/FileCipher.h"
#include "model/HarborvaleGlobals.h"
#include "scoring/PoolScoring.h"

#include <QRandomGenerator>

#include <array>
#include <stdexcept>

namespace {

QList<int> gamesInPlayingOrder()
{
    // Games 64 to 67 come before games 1 to 63 in ascending order. Callers rely on each game's
    // feeders coming earlier in this list.
    QList<int> games{64, 65, 66, 67};
    for (int game = 1; game <= 63; ++game)
        games.append(game);
    return games;
}

// Plays a whole bracket on the slots, the better seed winning more often, and writes the winners
// as the entry's picks.
void pickBracket(const BracketTopology& bracket, const QList<std::shared_ptr<TeamClass>>& teams,
                 EntryClass& entry, QRandomGenerator& random)
{
    // Every slot starts with the bracket's team. Each winner is written into its game's slot, so a
    // later game reads it from there.
    std::array<int, BracketTopology::kLastSlot + 1> slotTeam{};
    for (int s = 0; s <= BracketTopology::kLastSlot; ++s)
        slotTeam[size_t(s)] = bracket.GetTeamID(s);
    for (const int game : gamesInPlayingOrder()) {
        const int winnerSlot = bracket.kGameIndexMap(game);
        const BracketSlot& slot = bracket.slot(winnerSlot);
        const int upper = slotTeam[size_t(slot.highSeed)];
        const int lower = slotTeam[size_t(slot.lowSeed)];
        const int upperSeed = teams[upper]->seed;
        const int lowerSeed = teams[lower]->seed;
        // bounded(n) gives a number from 0 to n-1, so the high-seed side wins with chance
        // lowerSeed / (upperSeed + lowerSeed). With seeds 1 and 16, bounded(17) < 16 holds in 16
        // of 17 draws.
        const bool upperWins = random.bounded(upperSeed + lowerSeed) < lowerSeed;
        slotTeam[size_t(winnerSlot)] = upperWins ? upper : lower;
        entry.setPicks(game, slotTeam[size_t(winnerSlot)]);
    }
}

double randomPoints(QRandomGenerator& random)
{
    // Of the seven choices, two give whole points from 0 to 39, two give tenths, two give quarters
    // up to 9.75, and one gives a halves penalty down to -14.5.
    switch (random.bounded(7)) {
    case 0:
    case 1:
        return random.bounded(40);
    case 2:
    case 3:
        return random.bounded(100) * 0.1; // fractions that no binary number holds exactly
    case 4:
    case 5:
        return random.bounded(40) * 0.25;
    default:
        return -random.bounded(30) * 0.5; // a penalty: a score can fall on the way
    }
}

QList<double> randomPerRound(QRandomGenerator& random, int size)
{
    QList<double> values;
    for (int i = 0; i < size; ++i)
        values.append(randomPoints(random));
    return values;
}

void setRules(FileClass& store, const PoolShape& shape, QRandomGenerator& random)
{
    // Basic points are always set. The seed-weighted and upset rules are fixed when the shape asks
    // for them, and only the regional final upset comes from the shape.
    store.SetArrayDouble("Scoring: Basic", {0, 10, 20, 40, 80, 160, 320});
    if (shape.seedWeightedAndUpsets) {
        store.SetBoolean("Using Seed X Round", true);
        store.SetArrayDouble("Scoring: Seed X Weights", {0, 1, 2, 3, 4, 5, 6, 0});
        store.SetBoolean("Using Upset Seeds", true);
        store.SetArrayDouble("Scoring: Upset Seed Differential", {0, 1, 1, 2, 2, 3, 3});
        store.SetBoolean("Using Upset Points", true);
        store.SetArrayDouble("Scoring: Every Upset", {0, 5, 10, 15, shape.regionalFinalUpset, 25, 30});
    }
    if (!shape.randomRules)
        return;
    // Each switch is on with a chance of one half. Every array below is drawn even when its switch
    // is off, so the random sequence for a given seed stays the same.
    for (const char* key :
         {"Using Basic Scoring", "Using Seed X Round", "Using Upset Points", "Using Upset Seeds",
          "Include Upsets In Total Score", "Include Upsets In Round Scores"})
        store.SetBoolean(key, random.bounded(2) == 1);
    store.SetArrayDouble("Scoring: Basic", randomPerRound(random, 7));
    store.SetArrayDouble("Scoring: Seed X Weights", randomPerRound(random, 8));
    store.SetArrayDouble("Scoring: Upset Seed Differential", randomPerRound(random, 7));
    store.SetArrayDouble("Scoring: Every Upset", randomPerRound(random, 7));
}

// Later games open to be decided: undecided, both feeders decided.
QList<int> decidableLaterGames(const OutcomePool& pool, const EntryClass& results)
{
    QList<int> games;
    for (int game = 49; game <= 63; ++game) {
        // Each feeder game is found through the pickIndex of the slot on either side. A pick of 0
        // means the game is undecided.
        const BracketSlot& slot = pool.bracket.slot(pool.bracket.kGameIndexMap(game));
        const int upper = pool.bracket.slot(slot.highSeed).pickIndex;
        const int lower = pool.bracket.slot(slot.lowSeed).pickIndex;
        if (results.picks(game) == 0 && results.picks(upper) != 0 && results.picks(lower) != 0)
            games.append(game);
    }
    return games;
}

void damage(EntryClass& entry, QRandomGenerator& random)
{
    // For each game, the pick is cleared in 1 of 12 draws, negated in 1 of 12, and replaced by a
    // random team from 1 to 68 in 1 of 12. Negating a 0 pick leaves it 0.
    for (int game = 1; game <= 67; ++game) {
        switch (random.bounded(12)) {
        case 0:
            entry.setPicks(game, 0);
            break;
        case 1:
            entry.setPicks(game, -entry.picks(game));
            break;
        case 2:
            entry.setPicks(game, int(random.bounded(68)) + 1);
            break;
        default:
            break;
        }
    }
}

} // namespace

OutcomePool::OutcomePool()
{
    // Team 0 gets no name and no seed. Ids 1 to 64 cycle through 16 positions, so id 17 takes
    // position 0. Ids 65 and 66 take position 5, and later ids take position 1.
    for (int id = 0; id <= BracketTopology::kNumberOfTeams; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        if (id > 0) {
            team->name = QStringLiteral("Team %1").arg(id);
            // A First Four team has the seed of the team whose slot its pair feeds.
            const int position = id <= 64 ? (id - 1) % 16 : (id <= 66 ? 5 : 1);
            team->seed = kSeedAtPosition[position];
        }
        teams.append(team);
    }
    entries.append(std::make_shared<EntryClass>());
    entries[0]->name = QStringLiteral("The Results");
    bracket.Rebuild(BracketTopology::FirstFourIndexes(store), teams);
}

ScoringSystemClass& OutcomePool::ScoringSystem()
{
    // The system is built once and reused. rescore calls SetPrefs on it, so it picks up rules
    // changed in the store.
    if (!m_system)
        m_system = std::make_unique<ScoringSystemClass>(entries[0], teams, bracket, store);
    return *m_system;
}

EntryClass& OutcomePool::addEntry(const QString& name, int id)
{
    auto entry = std::make_shared<EntryClass>();
    entry->name = name;
    // Without an id, the entry gets its index minus 1 among all entries. The first entry added, at
    // index 1, gets ID 0.
    entry->ID = id >= 0 ? id : int(entries.size()) - 1;
    entries.append(entry);
    return *entry;
}

int OutcomePool::contestant(int game, int side)
{
    // Placing the winners first makes the bracket show the current results, so the teams of a game
    // whose feeders were just decided can be read. A result of 0 means the team is not known yet.
    PoolScoring::PlaceWinners(bracket, results());
    const BracketSlot& slot = bracket.slot(bracket.kGameIndexMap(game));
    return bracket.GetTeamID(side == 0 ? slot.highSeed : slot.lowSeed);
}

int OutcomePool::decide(int game, int side)
{
    const int winner = contestant(game, side);
    if (winner == 0)
        throw std::logic_error("the game's teams are not known yet");
    results().setPicks(game, winner);
    return winner;
}

void OutcomePool::playDownTo(const QList<int>& laterGames)
{
    // Side 0 wins every early game and every game from 64 on. The later games follow in the
    // caller's order, and each one throws unless both of its feeders are already decided.
    for (const int game : gamesInPlayingOrder())
        if (game <= 48 || game >= 64)
            decide(game, 0);
    for (const int game : laterGames)
        decide(game, 0);
    rescore();
}

void OutcomePool::rescore()
{
    ScoringSystemClass& system = ScoringSystem();
    system.SetPrefs(store);
    // teamsLeft is taken from the eliminations worked out for the current results. A failed
    // scoring throws, so a test never reads scores that were only partly worked out.
    teamsLeft = PoolScoring::SetEliminatedForTeams(bracket, results(), teams);
    if (!PoolScoring::CalculateAllScores(system, entries))
        throw std::runtime_error("the pool could not be scored");
}

std::unique_ptr<OutcomePool> GeneratePool(const PoolShape& shape)
{
    QRandomGenerator random(shape.seed);
    auto pool = std::make_unique<OutcomePool>();
    setRules(pool->store, shape, random);
    pool->store.SetInteger("Payout Places", shape.places);

    EntryClass& results = pool->results();
    for (const int game : gamesInPlayingOrder()) {
        if (game > 48 && game < 64)
            continue;
        const int upperSeed = pool->teams[pool->contestant(game, 0)]->seed;
        const int lowerSeed = pool->teams[pool->contestant(game, 1)]->seed;
        pool->decide(game, random.bounded(upperSeed + lowerSeed) < lowerSeed ? 0 : 1);
    }
    // The rounds before the first open one are complete; inside it and after it, games are
    // decided in any order their feeders allow.
    const int firstOpenRound = shape.teamsLeft > 8   ? 49
                               : shape.teamsLeft > 4 ? 57
                               : shape.teamsLeft > 2 ? 61
                                                     : 63;
    for (int game = 49; game < firstOpenRound; ++game)
        pool->decide(game, int(random.bounded(2)));
    // After game 48, 16 teams remain and each later game removes one, so 16 - teamsLeft later
    // games get decided. With 6 teams left, games 49 to 56 fill the count up to 8, and two more
    // are then chosen at random from those open to be decided.
    for (int decided = firstOpenRound - 49; decided < 16 - shape.teamsLeft; ++decided) {
        const QList<int> open = decidableLaterGames(*pool, results);
        pool->decide(open[random.bounded(int(open.size()))], int(random.bounded(2)));
    }

    for (int i = 0; i < shape.entries; ++i) {
        EntryClass& entry = pool->addEntry(QStringLiteral("Entry %1").arg(i + 1));
        // With allTied, every entry after the first copies the first added entry's picks and draws
        // no bracket. The random sequence then differs from an untied pool with the same seed.
        if (shape.allTied && i > 0)
            entry.picksArray = pool->entries[1]->picksArray;
        else
            pickBracket(pool->bracket, pool->teams, entry, random);
        if (shape.damagedPicks)
            damage(entry, random);
        // Each flag is set with the shape's share as its chance.
        entry.bogus = random.generateDouble() < shape.bogusShare;
        entry.viriRiv = random.generateDouble() < shape.viriRivShare;
    }
    HarborvaleGlobals::ReDimEntryFinishes(pool->entries, shape.places);
    pool->rescore();
    return pool;
}

bool WritePoolFile(OutcomePool& generated, const FolderItem& file)
{
    FileClass& store = generated.store;
    // These keys, the teams and the entries are written into the pool's own store, which stays
    // changed after the call. The result is whatever EncryptFile returns.
    store.SetString(QStringLiteral("Application Name"), QStringLiteral("Harborvale 2016"));
    store.SetString(QStringLiteral("Harborvale 2016 Version"), QStringLiteral("16.0.0"));
    store.Set_HV_Array_Team(QStringLiteral("Pool Teams"), generated.teams);
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), generated.entries);
    return FileCipher::EncryptFile(store.WriteDataString(nullptr), file);
}
