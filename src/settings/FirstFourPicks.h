#pragma once
// FirstFourPicks: the entries' picks made to match new First Four settings before they are
// stored: a pick of a First Four team whose play-in game moved or went away becomes a pick of
// the first-round team it was to meet, as the pool stored it until now.

#include <QList>
#include <QString>

#include <memory>

class EntryClass;

namespace FirstFourPicks {

struct Rewrite
{
    // A play-in game that moved or went away lost its picks: no entry is shown again.
    bool playInCleared = false;
    // Some entry's pick changed: scores, reports and counted outcomes no longer hold.
    bool picksChanged = false;
};

// Rewrites the picks of every entry, The Results first, in memory. stored is the pool's "First
// Four Next Team Indexes" as it is now, working the list about to replace it; a field that names
// no first-round team counts as no opponent. With the First Four on, each pair whose opponent
// changed or is missing gives its team's picks to the old opponent and empties its play-in game.
// Off, every First Four team's picks go to their old opponents and the play-in games are emptied.
// A "don't count" pick stays one: it becomes the opponent's negative ID.
Rewrite EliminateFirstFourFromPicks(const QList<std::shared_ptr<EntryClass>>& entries, const QString& stored,
                                    const QString& working, bool useFirstFour);

} // namespace FirstFourPicks
