/*
 * Builds the per-game point tables that the pool's entries are scored with. SetPrefs reads the
 * switches, per-round rules and seed x round weights from the pool store, fills ScoreSeedXround
 * and round_hash, and then calls UpdateScoringParameters. That function places the results'
 * winners on the bracket, then sums seed x round, basic, upset-seed and flat upset points for each
 * game into ScoreForGame, ScoreForGameScores and ScoreForGameUpsets.
 */
#include "scoring/ScoringSystemClass.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/TeamClass.h"
#include "scoring/PoolScoring.h"

#include <algorithm>
#include <stdexcept>

namespace {

double perRound(const QList<double>& rule, int round)
{
    if (round < 0 || round >= rule.size())
        throw std::out_of_range("a per-round scoring rule has no value for the round");
    return rule[round];
}

} // namespace

ScoringSystemClass::ScoringSystemClass(std::shared_ptr<EntryClass> key,
                                       const QList<std::shared_ptr<TeamClass>>& teams,
                                       BracketTopology& bracket, const FileClass& poolStore)
{
    // Key and bTeam must be set before SetPrefs: its UpdateScoringParameters throws without a key
    // and places winners on the bracket.
    SetKey(std::move(key));
    SetTeams(teams);
    bTeam = &bracket;
    FitGameTables();
    SetPrefs(poolStore);
}

void ScoringSystemClass::FitGameTables()
{
    // Index 0 is unused, so games 1 to kNumberOfGames index directly; resizing keeps existing
    // values and fills new slots with 0.
    const qsizetype size = BracketTopology::kNumberOfGames + 1;
    for (QList<double>* table :
         {&ScoreForGame, &ScoreForGameScores, &ScoreForGameUpsets, &ScoreSeedXround, &UpsetSeeds})
        table->resize(size, 0.0);
}

void ScoringSystemClass::SetKey(std::shared_ptr<EntryClass> key)
{
    Key = std::move(key);
}

void ScoringSystemClass::SetTeams(const QList<std::shared_ptr<TeamClass>>& poolTeams)
{
    // Only the list's address is kept, so the pool's team list must outlive this object.
    teams = &poolTeams;
}

void ScoringSystemClass::SetPrefs(const FileClass& poolStore)
{
    prefUseBasicScoring = poolStore.GetBoolean(PoolKeys::UsingBasicScoring);
    prefUseSeedXround = poolStore.GetBoolean(PoolKeys::UsingSeedXRound);
    prefUseUpsetPoints = poolStore.GetBoolean(PoolKeys::UsingUpsetPoints);
    prefUseUpsetSeeds = poolStore.GetBoolean(PoolKeys::UsingUpsetSeeds);
    prefUseDontCountsInPct = poolStore.GetBoolean(PoolKeys::IncludeDontCountsInPct);
    prefIncludeUpsetsInTotal = poolStore.GetBoolean(PoolKeys::IncludeUpsetsInTotalScore);
    prefIncludeUpsetsInScores = poolStore.GetBoolean(PoolKeys::IncludeUpsetsInRoundScores);

    // An absent rule keeps the values loaded before, not the declared default; absent weights
    // read as their default, all 0.
    poolStore.GetArrayDouble(PoolKeys::ScoringBasic.name, scoringBasic);
    poolStore.GetArrayDouble(PoolKeys::ScoringEveryUpset.name, UpsetScoring);
    poolStore.GetArrayDouble(PoolKeys::ScoringUpsetSeedDifferential.name, UpsetSeeds_Scoring);

    // Runs after the rule arrays are read, with the recompute last, because the recompute reads
    // ScoreSeedXround and the per-round rules.
    Reset_Weighted_SeedXRound(poolStore.GetArrayDouble(PoolKeys::ScoringSeedXWeights));
    UpdateScoringParameters(1);
}

int ScoringSystemClass::RoundOfGame(int game)
{
    // Games from 64 on fall in round 0. Game 50 is past 48 and within 56, so it is round 3; game
    // 63 alone is round 6.
    if (game >= 64)
        return 0;
    if (game <= 32)
        return 1;
    if (game <= 48)
        return 2;
    if (game <= 56)
        return 3;
    if (game <= 60)
        return 4;
    if (game <= 62)
        return 5;
    return 6;
}

void ScoringSystemClass::Reset_Weighted_SeedXRound(const QList<double>& weights)
{
    FitGameTables();
    round_hash.clear();
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
        const int round = RoundOfGame(game);
        // Throws out_of_range when weights has no value at a game's round index, which leaves
        // round_hash and ScoreSeedXround partly rebuilt.
        ScoreSeedXround[game] = perRound(weights, round);
        round_hash.insert(game, round);
    }
}

void ScoringSystemClass::UpdateScoringParameters(int first)
{
    if (!Key)
        throw std::invalid_argument("no results to score against");
    const int games = BracketTopology::kNumberOfGames;
    FitGameTables();
    // Winners go on the bracket before the upset seeds are computed, since SeedsOfGame reads the
    // winner slots.
    PoolScoring::PlaceWinners(*bTeam, *Key);
    Set_UpsetSeeds_Scoring();

    // Games before first keep 0 in these three tables, because only games from first on are
    // recomputed below.
    for (int game = 1; game <= games; ++game) {
        ScoreForGame[game] = 0;
        ScoreForGameScores[game] = 0;
        ScoreForGameUpsets[game] = 0;
    }

    // Upset points always count in ScoreForGameUpsets. With only prefIncludeUpsetsInTotal set, 3
    // points add 3 to ScoreForGame and ScoreForGameUpsets but nothing to ScoreForGameScores.
    const auto addUpset = [this](int game, double points) {
        if (prefIncludeUpsetsInTotal)
            ScoreForGame[game] += points;
        if (prefIncludeUpsetsInScores)
            ScoreForGameScores[game] += points;
        ScoreForGameUpsets[game] += points;
    };

    for (int game = std::max(first, 1); game <= games; ++game) {
        const int round = RoundOf(game);
        if (prefUseSeedXround) {
            // An open game reads the empty team, whose seed is 0.
            const double points = ScoreSeedXround[game] * Team(Key->picks(game)).seed;
            ScoreForGame[game] = points;
            ScoreForGameScores[game] = points;
        }
        if (prefUseBasicScoring) {
            ScoreForGame[game] += perRound(scoringBasic, round);
            ScoreForGameScores[game] += perRound(scoringBasic, round);
        }
        if (prefUseUpsetSeeds)
            addUpset(game, UpsetSeeds[game]);
        // First Four games earn no flat upset points.
        if (prefUseUpsetPoints && PickIsUpset(game))
            addUpset(game, game <= 63 ? perRound(UpsetScoring, round) : 0.0);
    }
}

void ScoringSystemClass::Set_UpsetSeeds_Scoring()
{
    UpsetSeeds.fill(0.0);
    // Only games whose winner slot holds a team get upset-seed points; the rest stay 0.
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game)
        if (bTeam->GetTeamID(bTeam->kGameIndexMap(game)) != 0)
            UpsetSeeds[game] = UpsetSeedScore_Buttons(game);
}

ScoringSystemClass::GameSeeds ScoringSystemClass::SeedsOfGame(int game) const
{
    const BracketSlot& winnerSlot = bTeam->slot(bTeam->kGameIndexMap(game));
    GameSeeds seeds;
    seeds.winner = Team(winnerSlot.teamID).seed;
    seeds.high = Team(bTeam->GetTeamID(winnerSlot.highSeed)).seed;
    seeds.low = Team(bTeam->GetTeamID(winnerSlot.lowSeed)).seed;
    return seeds;
}

int ScoringSystemClass::UpsetMargin(int game) const
{
    const GameSeeds seeds = SeedsOfGame(game);
    // A winner seeded 12 whose seed matches the high slot's, against a low slot seeded 5, gives 12
    // - 5 = 7. A better seed winning, or equal seeds, gives 0.
    if (seeds.winner == seeds.high && seeds.low < seeds.winner)
        return seeds.winner - seeds.low;
    if (seeds.winner == seeds.low && seeds.high < seeds.winner)
        return seeds.winner - seeds.high;
    return 0;
}

bool ScoringSystemClass::PickIsUpset(int game) const
{
    return UpsetMargin(game) != 0;
}

double ScoringSystemClass::UpsetSeedScore_Buttons(int game) const
{
    try {
        // First Four games use the round 0 value here, unlike the flat upset points.
        return UpsetMargin(game) * perRound(UpsetSeeds_Scoring, RoundOf(game));
    } catch (const std::exception&) {
        // A round missing from the rule is reported and scores 0, so the recompute goes on.
        MessageSeam::inform(QStringLiteral("ERROR: Problem in UpsetSeedScore_Buttons method"));
        return 0;
    }
}
