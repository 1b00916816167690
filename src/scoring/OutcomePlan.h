#pragma once
// OutcomePlan: the games of an OutcomeTree as the outcome walk reads them: teams as small indexes,
// who meets whom at each game, what a correct pick of each team can earn there at most and at
// least, and which game each game's winner plays next.

#include "scoring/OutcomeTree.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

class OutcomePlan
{
public:
    struct Level
    {
        int game = 0;
        bool decided = false;
        int upper = -1; // levels of the feeder games; -1 in the first enumerated round
        int lower = -1;
        int next = -1;                   // the level the winner plays next; -1 after the final
        int fixed = 0;                   // team index of a recorded winner
        std::array<int, 2> firstRound{}; // team indexes of the two teams of a first-round game
        // Team indexes by position in the tree's winners: the upper game's, then the lower's.
        std::vector<int> positionTeam;
        int lowerWinners = 0;
        std::vector<double> points;     // as in OutcomeTree::Level
        std::vector<int> upperPosition; // by team index: position in the upper game's winners
        std::vector<int> lowerPosition;
        // By team index (the last one standing for no pick): the most and the least a correct pick
        // can earn, the most never below 0 and the least never above 0.
        std::vector<double> most;
        std::vector<double> least;
        std::uint64_t canWin = 0; // one bit per team index

        bool winnable(int team) const { return (canWin >> team) & 1; }

        double pointsFor(int upperAt, int lowerAt, int side) const
        {
            return points[size_t((upperAt * lowerWinners + lowerAt) * 2 + side)];
        }
    };

    explicit OutcomePlan(const OutcomeTree& tree);

    // The winner of a level on a path whose earlier winners are known, with the loser (-1 for a
    // recorded result) and what a correct pick earns.
    int decide(int depth, int side, const std::array<int, OutcomeTree::kMaxLevels>& winnerOf, int& loser,
               double& points) const;
    // The team index of a stored pick at the level: a team that can win an undecided game, or
    // noTeam ("don't count" picks are negative and no pick is 0; neither ever earns).
    int teamOf(int depth, int storedPick) const;

    int levels = 0;
    int noTeam = 0; // the team index of a pick that cannot win its game
    // False for a damaged results entry (see OutcomeTree): a lost team then says nothing about
    // later games.
    bool teamsAreDistinct = true;
    // Some correct pick loses points: a score can fall on the way.
    bool negativePoints = false;
    std::vector<Level> level;
    std::vector<qint64> outcomesBelow;

private:
    std::vector<int> m_teamIndex; // by team ID, -1 for none
};
