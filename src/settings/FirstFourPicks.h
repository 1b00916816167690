#pragma once
// FirstFourPicks: the entries' picks made to match new First Four settings before they are
// stored: a pick of a First Four team whose play-in game moved or went away becomes a pick of
// the first-round team it was to meet, as the pool stored it until now.

#include <QList>
#include <QString>

#include <memory>

class EntryClass;

namespace FirstFourPicks {

// Rewrites the picks of every entry, The Results first, in memory. stored is the pool's
// "First Four Next Team Indexes" as it is now, working the list about to replace it. With the
// First Four on, each play-in game that moved or went away gives its team's picks to the old
// opponent and loses its own pick; off, every First Four team's picks go to their old
// opponents. Answers whether a play-in game lost its picks, so that no entry is shown again.
bool EliminateFirstFourFromPicks(const QList<std::shared_ptr<EntryClass>>& entries, const QString& stored,
                                 const QString& working, bool useFirstFour);

} // namespace FirstFourPicks
