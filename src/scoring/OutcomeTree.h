#pragma once
// OutcomeTree: the games still to be played, one level per game from the first open round to the
// final in game order, walked as a tree whose leaves are the outcomes in the order the
// enumeration tries them. Each level knows who can win it and what a correct pick of its winner
// earns against each opponent, worked out once by the pool's own scoring rules.

#include <QList>

class EntryClass;
class ScoringSystemClass;

class OutcomeTree
{
public:
    static constexpr int kMaxLevels = 15;

    struct Level
    {
        int game = 0;
        // A recorded result: the winner is kept in every outcome and earns nothing more.
        bool decided = false;
        // Levels of the two games whose winners meet here; -1 in the first enumerated round,
        // where the two teams are fixed by the results.
        int upper = -1;
        int lower = -1;
        // Every team that can win the game, in the order they are tried: the recorded winner; the
        // winners of the two feeder games of the first round; or upper's winners, then lower's.
        QList<int> winners;
        // What a correct pick earns, for an undecided game: by side (0 the first team tried) in
        // the first round; elsewhere by (position of the upper team in upper's winners, position
        // of the lower team in lower's winners, side), side varying fastest.
        QList<double> points;

        int options() const { return decided ? 1 : 2; }
        double pointsFor(int upperPosition, int lowerPosition, int lowerWinners, int side) const
        {
            return points[(upperPosition * lowerWinners + lowerPosition) * 2 + side];
        }
    };

    // The walk from the first enumerated round: the games fed by games feederBase + 1 to
    // feederBase + 2 * firstRoundGames, found through the bracket, then every later game up to
    // the final. The points come from a copy of the pool's scoring system on a copy of its
    // bracket, so the pool's own tables and slots are not touched. A first-round game without a
    // recorded winner whose feeder has none throws Possibilities::RunRefused. threads: those the
    // points may be worked out on, each with copies of its own.
    OutcomeTree(int feederBase, int firstRoundGames, const EntryClass& results,
                const ScoringSystemClass& system, int threads = 1);

    const QList<Level>& levels() const { return m_levels; }
    int firstGame() const { return m_levels.first().game; }
    // The number of outcomes: 2 to the power of the undecided games.
    qint64 Count() const { return m_outcomesBelow.first(); }
    // Outcomes below a node at the given depth (levels already decided); 1 at the leaves.
    qint64 OutcomesBelow(int depth) const { return m_outcomesBelow[depth]; }
    // The winner of every level in outcome 0 to Count() - 1.
    QList<int> Winners(qint64 outcome) const;
    // False when one team could lose a game and still win another through a second path (a
    // damaged results entry); the walk then cannot use lost teams to bound what picks can earn.
    bool teamsAreDistinct() const { return m_teamsAreDistinct; }

private:
    int levelOfGame(int game) const;
    void addFirstRound(int feederBase, int firstRoundGames, const EntryClass& results,
                       const ScoringSystemClass& system);
    void addLaterGames(const EntryClass& results, const ScoringSystemClass& system);
    void addPoints(const EntryClass& results, const ScoringSystemClass& system, int threads);
    void checkTeamsAreDistinct();

    QList<Level> m_levels;
    QList<qint64> m_outcomesBelow;
    bool m_teamsAreDistinct = true;
};
