#pragma once
// ScoringSystemClass: turns the pool's scoring rules and the actual results into per-game point
// tables (what a correct pick adds to the total, round and upset scores) and decides upsets.
// Entries score themselves against these tables (EntryClass::UpdateScores).

#include "model/ScoringTables.h"

#include <QList>

#include <memory>

class BracketTopology;
class EntryClass;
class FileClass;
class TeamClass;

class ScoringSystemClass : public ScoringTables
{
public:
    // Binds the results, the pool's teams and bracket (shared, never copied), then loads the
    // rules from the pool store and rebuilds every table. Results or rules that cannot be
    // scored (a winner beyond the team array, a per-round rule with fewer than seven values)
    // throw std::out_of_range, as every rebuild does.
    ScoringSystemClass(std::shared_ptr<EntryClass> key, const QList<std::shared_ptr<TeamClass>>& teams,
                       BracketTopology& bracket, const FileClass& poolStore);

    void SetKey(std::shared_ptr<EntryClass> key);
    // Loads the switches and the per-round rules, then rebuilds every table from game 1.
    void SetPrefs(const FileClass& poolStore);
    void SetTeams(const QList<std::shared_ptr<TeamClass>>& teams);
    // Writes the key's winners into the bracket's winner slots and rebuilds the per-game
    // tables for the games from first on; the games below first keep 0 in the three score
    // tables until a rebuild from 1.
    void UpdateScoringParameters(int first);

    // Round index of a game: 0 First Four (64-67), 1 to 6 the first round to the final.
    static int RoundOfGame(int game);

    BracketTopology* bTeam = nullptr; // the pool's bracket, whose winner slots take the key's winners

    bool prefIncludeUpsetsInScores = true;
    bool prefIncludeUpsetsInTotal = true;
    bool prefUseUpsetPoints = false;
    bool prefUseUpsetSeeds = false;

    // Per round (0 to 6): basic points, flat points per upset, points per seed of difference.
    QList<double> scoringBasic = QList<double>(7, 0.0);
    QList<double> UpsetScoring = QList<double>(7, 0.0);
    QList<double> UpsetSeeds_Scoring = QList<double>(7, 0.0);
    // Per game: the seed-difference points of the game under the current results.
    QList<double> UpsetSeeds;

private:
    // Sizes the per-game tables for games 0 to the game count, new games at 0.
    void FitGameTables();
    bool PickIsUpset(int game) const;
    void Reset_Weighted_SeedXRound(const QList<double>& weights);
    void Set_UpsetSeeds_Scoring();
    double UpsetSeedScore_Buttons(int game) const;

    // The seeds of a game's winner and of the teams in its two feeder slots.
    struct GameSeeds
    {
        int winner = 0;
        int high = 0;
        int low = 0;
    };
    GameSeeds SeedsOfGame(int game) const;
    // How many seed places the game's winner beat the other team by; 0 when the game is no
    // upset (equal seeds never are).
    int UpsetMargin(int game) const;
};
