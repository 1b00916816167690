#pragma once
// FirstFourPicks: the entries' picks made to match new First Four settings before they are
// stored: a pick of a First Four team whose play-in game moved or went away becomes a pick of
// the first-round team it was to meet, as the pool stored it until now. The pool takes the new
// picks with its teams (PoolDocument::SetTeams).

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class EntryClass;

namespace FirstFourPicks {

// The picks of every entry whose picks change, whole, by the entry's index (The Results are 0).
// stored is the pool's First Four list (PoolKeys::FirstFourIndexes) as it is now, working the list
// about to replace it; a field that names no first-round team counts as no opponent. With the
// First Four on, each pair whose opponent changed or is missing gives its team's picks to the old
// opponent and empties its play-in game.
// Off, every First Four team's picks go to their old opponents and the play-in games are emptied.
// A "don't count" pick stays one: it becomes the opponent's negative ID.
QHash<int, QList<int>> EliminateFirstFourFromPicks(const QList<std::shared_ptr<EntryClass>>& entries,
                                                   const QString& stored, const QString& working,
                                                   bool useFirstFour);

} // namespace FirstFourPicks
