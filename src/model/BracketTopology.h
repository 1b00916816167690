#pragma once
// BracketTopology: the bracket as a graph of 135 team slots and a hidden spare: the slot each
// team moves on to when it wins, the two slots that feed each winner slot, and the slot that
// holds each game's winner. Scoring, the outcome enumeration and the eliminated-team walk read
// it; the bracket pane's slot widgets show it.
//
// Slots 1 to 64 are the first round (team t starts in slot t), 65 to 127 hold the winners of
// games 1 to 63 (127 the champion), 128 to 135 are the four First Four pairs, and 0 is a spare
// that belongs to no game. The First Four games 64 to 67 feed the first-round slots named by
// the pool's First Four setting (PoolKeys::FirstFourIndexes).

#include "model/TeamClass.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class FileClass;

struct BracketSlot
{
    int nextTeamIdx = 0; // the slot a winning team moves to; 0 for the champion slot
    int highSeed = 0;    // first feeder slot of a winner slot; 0 = none
    int lowSeed = 0;     // second feeder slot; 0 = none
    int pickIndex = 0;   // the game whose winner the slot holds; 0 = none
    bool locked = false; // the team is fixed by the pool's team list and takes no pick
    bool visible = true; // unused First Four pairs and the spare are hidden
    int teamID = 0;      // the team shown: 0 = empty; negative = a "don't count" pick
};

class BracketTopology
{
public:
    static constexpr int kNumberOfGames = 67;
    static constexpr int kNumberOfTeams = 68;
    static constexpr int kLastSlot = 135;
    static constexpr int kChampionSlot = 127;
    static constexpr int kFirstFourSlot = 128; // the first slot of the first pair
    static constexpr int kFirstFourGame = 64;  // the first First Four game

    // The pool's First Four setting, with its declared default.
    static QString FirstFourIndexes(const FileClass& poolStore);
    // The text as the rebuild keeps it: ",,," (no pair in use) unless it has exactly four
    // comma-separated fields. Callers store the repaired text back in the pool.
    static QString RepairedFirstFourIndexes(const QString& indexes);
    // The first-round slot that each First Four pair feeds, 0 for a pair not in use: a field
    // counts only when it names a slot 1 to 64 that no earlier field named.
    static std::array<int, 4> FirstFourTargets(const QString& indexes);

    // The fixed wiring with no First Four pair in use and no team placed.
    BracketTopology();

    // Slot s, 0 to 135; any other number throws std::out_of_range.
    const BracketSlot& slot(int s) const;
    int GetTeamID(int s) const { return slot(s).teamID; }
    // Writes the team shown in the slot; scoring writes the results' winners this way.
    void SetTeamID(int s, int teamID);
    // The slot that holds the winner of game 1 to 67; 0 (the spare) for a First Four game not
    // in use. Any other game throws std::out_of_range.
    int kGameIndexMap(int game) const;

    // Rewires the bracket for the pool's First Four indexes and teams: every slot's wiring goes
    // back to the fixed table first, so a changed key leaves no stale feeders or game numbers;
    // then the pairs in use are wired, the slots locked and shown, the teams placed (each
    // learning its starting slot as buttonIndex) and every game mapped to its winner slot.
    // Winner slots keep their teams.
    void Rebuild(const QString& firstFourIndexes, const QList<std::shared_ptr<TeamClass>>& teams);

private:
    void resetWiring();
    void lockAndShow(const std::array<int, 4>& targets);
    void wireFirstFour(const std::array<int, 4>& targets);
    void placeTeams(const std::array<int, 4>& targets, const QList<std::shared_ptr<TeamClass>>& teams);
    void placeTeam(int s, const QList<std::shared_ptr<TeamClass>>& teams, int teamIndex);
    void mapGames(const std::array<int, 4>& targets);
    BracketSlot& slotAt(int s);

    std::array<BracketSlot, kLastSlot + 1> m_slots;
    std::array<int, kNumberOfGames + 1> m_gameIndexMap{};
};
