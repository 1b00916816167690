/*
 * Decides games of the shown bracket without clicks, writing each winner into the game's winner
 * slot through ShownBracket so that later games read it from their feeder slots. favoriteBelow
 * picks which feeder counts as the favourite for FavoriteFeeder and UnderdogFeeder, and games()
 * supplies the order of play. PickTheFavorites makes its writes inside one pool edit batch.
 * MostPickedCounts tallies the entries' picks per team and round, and FillMostPicked compares
 * those tallies.
 */
#include "bracket/Favorites.h"

#include "bracket/ShownBracket.h"
#include "model/EntryClass.h"
#include "pool/PoolDocument.h"
#include "scoring/ScoringSystemClass.h"

#include <cstdlib>

namespace Favorites {

namespace {

constexpr int kRegions = 4;

// The winner slots whose lower feeder holds the better seed position.
bool favoriteBelow(int winnerSlot)
{
    // Each region r moves the run of three slots by four and the single slot by two: r = 0 tests
    // slots 98 to 100 and 114, and r = 3 tests 110 to 112 and 120.
    for (int r = 0; r < kRegions; ++r) {
        const int second = 98 + 4 * r; // 5 v 4, 6 v 3, 7 v 2
        if (winnerSlot >= second && winnerSlot <= second + 2)
            return true;
        if (winnerSlot == 114 + 2 * r) // 3 v 2
            return true;
    }
    return false;
}

// The games in game order, or with the First Four first; games without a winner slot left out.
QList<int> games(const BracketTopology& bracket, int lastGame, bool firstFourFirst)
{
    QList<int> order;
    // With the First Four first, lastGame is ignored and every game is listed, from kFirstFourGame
    // to kNumberOfGames and then 1 up to kFirstFourGame - 1.
    if (firstFourFirst) {
        for (int game = BracketTopology::kFirstFourGame; game <= BracketTopology::kNumberOfGames; ++game)
            order.append(game);
        for (int game = 1; game < BracketTopology::kFirstFourGame; ++game)
            order.append(game);
    } else {
        for (int game = 1; game <= lastGame; ++game)
            order.append(game);
    }
    // A game whose kGameIndexMap is 0 has no winner slot in this bracket, so it is dropped before
    // any caller looks up or writes slot 0.
    order.removeIf([&bracket](int game) { return bracket.kGameIndexMap(game) == 0; });
    return order;
}

int countOf(const PickCounts& counts, int teamID, int round)
{
    // Team IDs can carry a negative "don't count" sign, which is stripped before indexing; an ID
    // at or beyond counts.size() counts as 0.
    const int team = std::abs(teamID);
    return team < counts.size() ? counts[team][size_t(round)] : 0;
}

} // namespace

int FavoriteFeeder(const BracketTopology& bracket, int winnerSlot)
{
    const BracketSlot& slot = bracket.slot(winnerSlot);
    return favoriteBelow(winnerSlot) ? slot.lowSeed : slot.highSeed;
}

int UnderdogFeeder(const BracketTopology& bracket, int winnerSlot)
{
    const BracketSlot& slot = bracket.slot(winnerSlot);
    return favoriteBelow(winnerSlot) ? slot.highSeed : slot.lowSeed;
}

void PickTheFavorites(ShownBracket& shown, PoolDocument& pool, int lastGame)
{
    // A negative lastGame means every game. A lastGame of 0 decides no game but still rescores.
    const int last = lastGame < 0 ? BracketTopology::kNumberOfGames : lastGame;
    // The batch lives until the function returns, so the rescoring below happens inside it.
    PoolDocument::EditBatch batch(pool);
    for (int game : games(shown.topology(), last, false)) {
        const int winnerSlot = shown.topology().kGameIndexMap(game);
        shown.SetTeamID(winnerSlot, shown.GetTeamID(FavoriteFeeder(shown.topology(), winnerSlot)));
    }
    shown.UpdateScore();
    // Index 0 is The Results, whose picks drive eliminations and every entry's score, so both are
    // recomputed.
    if (shown.currentIndex == 0) {
        pool.SetEliminatedForTeams();
        pool.CalculateAllScores();
    }
}

PickCounts MostPickedCounts(const QList<std::shared_ptr<EntryClass>>& entries, bool viriRiv)
{
    // One row per team ID from 0 to kNumberOfTeams and one column per round index from
    // RoundOfGame; every count starts at zero.
    PickCounts counts(BracketTopology::kNumberOfTeams + 1, std::array<int, 7>{});
    // Starts at 1 so The Results at index 0 is never counted.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const std::shared_ptr<EntryClass>& entry = entries[i];
        if (!entry || entry->viriRiv != viriRiv)
            continue;
        // An entry holding fewer picks than there are games is read only up to its UBoundPicks.
        const int lastGame = std::min(entry->UBoundPicks(), BracketTopology::kNumberOfGames);
        for (int game = 1; game <= lastGame; ++game) {
            const int team = entry->picks(game);
            // A pick of a team the pool does not have counts for no one.
            if (team < counts.size())
                ++counts[team][size_t(ScoringSystemClass::RoundOfGame(game))];
        }
    }
    return counts;
}

void FillMostPicked(ShownBracket& shown, const PickCounts& counts)
{
    for (int game : games(shown.topology(), BracketTopology::kNumberOfGames, true)) {
        const int winnerSlot = shown.topology().kGameIndexMap(game);
        const int favorite = shown.GetTeamID(FavoriteFeeder(shown.topology(), winnerSlot));
        const int underdog = shown.GetTeamID(UnderdogFeeder(shown.topology(), winnerSlot));
        const int round = ScoringSystemClass::RoundOfGame(game);
        // The strict comparison keeps the favourite on a tie: 5 against 5 picks the favourite,
        // while 6 for the underdog against 5 picks the underdog. Only this game's round is
        // compared.
        const bool upset = countOf(counts, underdog, round) > countOf(counts, favorite, round);
        shown.SetTeamID(winnerSlot, upset ? underdog : favorite);
    }
}

} // namespace Favorites
