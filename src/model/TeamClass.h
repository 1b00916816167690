#pragma once
// TeamClass: one team of the tournament. The pool keeps its teams in an array indexed by team
// ID (element 0 stands for no team), and picks name teams by that ID.

#include <QList>
#include <QString>

#include <memory>

class TeamClass
{
public:
    TeamClass() = default;

    QString abbr;        // short name for standings cells
    int buttonIndex = 0; // bracket slot in which the team starts; 0 = none. Never stored
    bool eliminated = false;
    int ID = 0; // 1 to 68; 0 = no team
    QString name;
    QString record;
    int seed = 0; // seed within its region: 1 to 16, 0 for no team

    static constexpr int kLowestSeed = 1;
    static constexpr int kHighestSeed = 16;
    // A seed as a file or team list gives it: one outside 1 to 16 reads as 0, no seed, so no
    // reckoning with seeds can overflow.
    static int ReadSeed(qint64 seed);
};

// The team a pick names, or null when the pick's team ID lies outside the team array: a pick
// read from a damaged file must never index past the array. The sign of a "don't count" pick is
// ignored.
std::shared_ptr<TeamClass> TeamForPick(const QList<std::shared_ptr<TeamClass>>& teams, int pick);
