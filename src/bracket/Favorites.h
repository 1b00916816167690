#pragma once
// Favorites: fills of the shown bracket without a click per game. "Pick Favorites" gives every
// game up to a round to the team in the better-seeded position of the bracket; "Create From Most
// Picked" gives every game of a new entry to whichever of its two teams the counted entries
// picked most often to win in that round, the favourite on a tie. Both decide the games in order
// through the winner slots of the shown bracket, which write the shown entry's picks.

#include <QList>

#include <array>
#include <memory>

class BracketTopology;
class EntryClass;
class PoolDocument;
class ShownBracket;

namespace Favorites {

// The feeder slot of a winner slot that holds the better seed position: the upper one, but the
// lower one where the 4, 3 and 2 positions of a region sit below (games 5 v 4, 6 v 3, 7 v 2 and
// 3 v 2). For a First Four game it is the pair's upper slot. The other feeder is the underdog.
int FavoriteFeeder(const BracketTopology& bracket, int winnerSlot);
int UnderdogFeeder(const BracketTopology& bracket, int winnerSlot);

// Fills the shown entry with the favourites of games 1 to lastGame (-1: every game, the First
// Four last) and rescores it, one announcement of the pool; for The Results the eliminated teams
// and every score follow.
void PickTheFavorites(ShownBracket& shown, PoolDocument& pool, int lastGame);

// How many of the entries with that quick-pick flag (The Results not counted) picked each team
// (by ID, 0 = no pick) to win in each round.
using PickCounts = QList<std::array<int, 7>>;
PickCounts MostPickedCounts(const QList<std::shared_ptr<EntryClass>>& entries, bool viriRiv);

// Fills the shown entry game by game, the First Four first, with the team of the two that more
// counted entries picked to win in that round; the favourite on a tie.
void FillMostPicked(ShownBracket& shown, const PickCounts& counts);

} // namespace Favorites
