#pragma once
// PoolScoring: keeps a pool's derived state current without any window: the full rescore of
// every entry and the teams' eliminated flags walked from the results. The pool window calls
// these after result and rule changes.

#include <QList>

#include <memory>

class BracketTopology;
class EntryClass;
class QObject;
class ScoreCheckpoint;
class ScoringSystemClass;
class TeamClass;

namespace PoolScoring {

// Rebuilds the per-game tables from game 1 and rescores every entry, the results (element 0)
// included, under a progress window over the parent. On a failure it shows "ERROR: Problem
// occured when calculating all scores" and answers false; entries already rescored keep their
// new scores. The caller clears its stale-scores flag only on true.
bool CalculateAllScores(ScoringSystemClass& system, const QList<std::shared_ptr<EntryClass>>& entries,
                        QObject* parent = nullptr);
// The same, each entry scored through the checkpoint: from its kept totals when they serve.
bool CalculateAllScores(ScoringSystemClass& system, const QList<std::shared_ptr<EntryClass>>& entries,
                        ScoreCheckpoint& checkpoint, QObject* parent = nullptr);

// Sets every placed team's eliminated flag from the results: a team is out when, along its
// path from its starting slot, a game won by another team comes before any undecided game.
// Always reads the results (never the picks of an entry on show); a team without a slot keeps
// its flag. Answers the number of teams left.
int SetEliminatedForTeams(BracketTopology& bracket, const EntryClass& results,
                          const QList<std::shared_ptr<TeamClass>>& teams);

// The teams 1 on whose eliminated flag is false.
int UpdateTeamsLeft(const QList<std::shared_ptr<TeamClass>>& teams);

// Writes the entry's winners (or picks) as team IDs into the winner slots of games 1 to the
// game count; an open game empties its slot.
void PlaceWinners(BracketTopology& bracket, const EntryClass& entry);

} // namespace PoolScoring
