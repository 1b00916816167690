#pragma once
// ScoringTables: the per-game point tables and switches by which an entry scores itself against
// the results. The pool's scoring system fills them; entries only read them, so the model needs
// nothing of the scoring subsystem.

#include <QHash>
#include <QList>

#include <memory>

class EntryClass;
class TeamClass;

class ScoringTables
{
public:
    // The entry taken as the actual results: its picks are the winners, 0 while a game is open.
    std::shared_ptr<EntryClass> Key;
    // The pool's own team array, indexed by team ID; element 0 is the empty team.
    const QList<std::shared_ptr<TeamClass>>* teams = nullptr;

    bool prefUseBasicScoring = true;
    // Decided games with a "don't count" pick count in the pick percentage.
    bool prefUseDontCountsInPct = true;
    bool prefUseSeedXround = false;

    QHash<int, int> round_hash; // game number to round index
    // Per game (element 0 belongs to no game): the points a correct pick adds to the total, to
    // the round score and to the upset score, and the seed x round weight of the game's round.
    QList<double> ScoreForGame;
    QList<double> ScoreForGameScores;
    QList<double> ScoreForGameUpsets;
    QList<double> ScoreSeedXround;

    // Checked reads: damaged data (a pick beyond the team array, a game beyond the tables) ends
    // the caller's job with std::out_of_range instead of reading past an array.
    static double GameValue(const QList<double>& table, int game);
    int RoundOf(int game) const;
    const TeamClass& Team(int pick) const;

protected:
    ScoringTables() = default;
    ~ScoringTables() = default;
};
