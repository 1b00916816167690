#pragma once
// ScoreCheckpoint: what the games before one game give every entry, kept from one scoring of
// the pool so that the next ones, which change only that game and later ones (the what-if
// outcomes of the games still open), score each entry from there instead of from game 1.
// Entries are known by identity: their picks must not change between the scorings that share
// a checkpoint.

#include "model/EntryClass.h"

#include <QList>

#include <memory>
#include <vector>

class ScoringTables;

class ScoreCheckpoint
{
public:
    // Keeps the totals before fromGame (1 keeps nothing: every scoring scores every game).
    explicit ScoreCheckpoint(int fromGame);

    int FromGame() const { return m_fromGame; }

    // Readies a scoring of these entries against the system as it stands. The kept totals
    // serve only when the results, tables, rules and teams read for the games before FromGame
    // are those they were kept with; otherwise this scoring scores every game and keeps them
    // anew. Whatever the path, every entry ends as UpdateScores(system) would leave it: its
    // totals add the same points in the same order.
    void Begin(const ScoringTables& system, const QList<std::shared_ptr<EntryClass>>& entries);
    // Scores the entry at this position of the entries given to Begin.
    void Score(const ScoringTables& system, qsizetype position, EntryClass& entry);

    // Whether the last Begin found the kept totals of use.
    bool Resumes() const { return m_resumes; }

private:
    // What the scoring of the games before FromGame reads: per game the winner, the three point
    // tables, the seed x round weight and the round; the switches; each team's seed and flag.
    struct Inputs
    {
        bool known = false;
        const void* teams = nullptr;
        bool basic = false;
        bool seedXround = false;
        bool dontCountsInPct = false;
        std::vector<int> winners;
        std::vector<int> rounds;
        std::vector<double> points;
        std::vector<std::pair<int, bool>> teamStates; // seed, eliminated
        bool operator==(const Inputs& other) const = default;
    };
    Inputs Read(const ScoringTables& system) const;

    int m_fromGame;
    Inputs m_kept;
    std::vector<const EntryClass*> m_entries;
    std::vector<ScoreTally> m_tallies;
    bool m_resumes = false;
};
