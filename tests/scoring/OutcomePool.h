#pragma once
// A pool for the possible-outcomes tests and benchmark: 68 seeded teams in the bracket, the
// results, entries and the pool's scoring system, standing in for the pool window. Pools are
// built by hand or generated from a seed, so two calls with one seed give equal pools.

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"
#include "scoring/PossibilitiesWindow.h"
#include "scoring/ScoringSystemClass.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class OutcomePool : public PossibilitiesWindow
{
public:
    OutcomePool();

    // The window calls.
    QObject* window() override { return &windowObject; }
    QList<std::shared_ptr<EntryClass>>& poolEntries() override { return entries; }
    int Teams_Left() const override { return teamsLeft; }
    const FileClass& fc() const override { return store; }
    ScoringSystemClass& ScoringSystem() override;
    void EntriesAboutToChange() override {}
    void EntriesReordered() override { ++reorders; }
    bool RunInProgress() const override { return runInProgress; }
    void SetRunInProgress(bool running) override { runInProgress = running; }
    void OutcomesCounted() override { poss_calculated = true; }

    EntryClass& results() { return *entries[0]; }
    EntryClass& addEntry(const QString& name, int id = -1);
    // The team in the upper (side 0) or lower (side 1) feeder slot of the game, from the results.
    int contestant(int game, int side);
    // Records a winner: the team on that side of the game.
    int decide(int game, int side);
    // Decides the First Four, the first and second rounds (the upper team winning), then the
    // given later games in order, and scores the pool.
    void playDownTo(const QList<int>& laterGames = {});
    // Marks the eliminated teams, counts the teams left and rescores every entry, as the pool
    // window does after a change of results or rules.
    void rescore();

    QObject windowObject;
    FileClass store;
    QList<std::shared_ptr<TeamClass>> teams;
    QList<std::shared_ptr<EntryClass>> entries;
    BracketTopology bracket;
    int teamsLeft = 0;
    int reorders = 0;
    bool runInProgress = false;
    bool poss_calculated = false;

private:
    std::unique_ptr<ScoringSystemClass> m_system;
};

// What a generated pool looks like.
struct PoolShape
{
    quint32 seed = 1;
    int teamsLeft = 16;
    int entries = 20;
    int places = 5;
    bool seedWeightedAndUpsets = true; // seed x round weights, seed-difference and flat upset points
    bool randomRules = false;          // random switches and values, fractions included
    bool damagedPicks = false;         // some picks missing, "don't count" or for teams out of reach
    double bogusShare = 0;
    double viriRivShare = 0;
    double regionalFinalUpset = 20; // with seedWeightedAndUpsets: below 0 a penalty
    bool allTied = false;           // every entry picks as the first one does
};

// The shape of the walk's tests: six paying places, seed-weighted and upset points.
inline PoolShape PoolShapeOf(quint32 seed, int teamsLeft, int entries, double regionalFinalUpset = 20)
{
    PoolShape shape;
    shape.seed = seed;
    shape.teamsLeft = teamsLeft;
    shape.entries = entries;
    shape.places = 6;
    shape.regionalFinalUpset = regionalFinalUpset;
    return shape;
}

// A pool with random results down to the teams left (the rounds before the first open one
// complete, later games decided at random, a regional final before a third-round game included), entries
// picking whole brackets, favourites more often, and a score for every entry.
std::unique_ptr<OutcomePool> GeneratePool(const PoolShape& shape);

// Writes the generated pool's teams and entries into its store with the keys that make it a pool
// file, then writes the store to the file as the application does; true when the file was written.
bool WritePoolFile(OutcomePool& generated, const FolderItem& file);
