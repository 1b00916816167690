// Per-game point tables from the scoring rules and the results, and the upset test.
#include "ScoringFixture.h"
#include "TestSupport.h"

#include "scoring/ScoringSystemClass.h"

#include <stdexcept>

namespace {

// Builds the system over the results entry, teams, bracket and rule store as they stand; the tests
// below set results before calling it, or bring later results in with UpdateScoringParameters or
// SetPrefs.
ScoringSystemClass makeSystem(ScoringPool& pool)
{
    return ScoringSystemClass(pool.entries[0], pool.teams, pool.bracket, pool.store);
}

} // namespace

// Each rule list holds seven values: index 0 for the First Four games 64 to 67, and index r for
// round r. With no game decided, every game's total and round score is its round's basic points,
// and both upset tables stay at 0 even though upset points are switched on.
TEST(ScoringSystem, BasicPointsByRoundWithoutResults)
{
    ScoringPool pool;
    setRule(pool.store, "Scoring: Basic", {0, 10, 20, 40, 80, 160, 320});
    pool.store.SetBoolean("Using Upset Points", true);
    pool.store.SetBoolean("Using Upset Seeds", true);
    setRule(pool.store, "Scoring: Every Upset", {3, 3, 3, 3, 3, 3, 3});
    setRule(pool.store, "Scoring: Upset Seed Differential", {1, 1, 1, 1, 1, 1, 1});
    const ScoringSystemClass system = makeSystem(pool);

    struct Range
    {
        int first, last;
        double points;
    };
    // Game ranges per round are 32, 16, 8, 4 and 2 games, then the final. For example, game 33
    // opens round 2 and reads index 2, giving 20 points, while games 64 to 67 read index 0, here
    // 0.
    for (const Range& r : {Range{1, 32, 10}, Range{33, 48, 20}, Range{49, 56, 40}, Range{57, 60, 80},
                           Range{61, 62, 160}, Range{63, 63, 320}, Range{64, 67, 0}}) {
        for (int game = r.first; game <= r.last; ++game) {
            EXPECT_EQ(system.ScoreForGame[game], r.points) << game;
            EXPECT_EQ(system.ScoreForGameScores[game], r.points) << game;
            EXPECT_EQ(system.ScoreForGameUpsets[game], 0) << game;
            EXPECT_EQ(system.UpsetSeeds[game], 0) << game;
        }
    }
    // RoundOf gives 0 for a First Four game, the same index the rule lists use for it.
    EXPECT_EQ(system.RoundOf(1), 1);
    EXPECT_EQ(system.RoundOf(63), 6);
    EXPECT_EQ(system.RoundOf(64), 0);
}

// Seed X Round points are the winner's seed times the round's weight, so every game is 0 until it
// is decided; the weight list here carries an eighth value.
TEST(ScoringSystem, SeedTimesRoundAloneIsZeroUntilGamesAreDecided)
{
    ScoringPool pool;
    pool.store.SetBoolean("Using Basic Scoring", false);
    pool.store.SetBoolean("Using Seed X Round", true);
    setRule(pool.store, "Scoring: Seed X Weights", {1, 2, 3, 4, 5, 6, 7, 0});
    ScoringSystemClass system = makeSystem(pool);
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(system.ScoreForGame[game], 0) << game;

    // A 12 seed (team 38) wins game 19 with weight 2 in round 1.
    pool.win(38, 19);
    // The win was set after the system was built, so the tables are rebuilt from game 1 to take it
    // in: seed 12 times round 1's weight 2 gives 24 in both the total and the round score.
    system.UpdateScoringParameters(1);
    EXPECT_EQ(system.ScoreForGame[19], 24);
    EXPECT_EQ(system.ScoreForGameScores[19], 24);
    // ScoreSeedXround holds the weight itself per game: 2 for a round-1 game, and 1 for First Four
    // game 64 from index 0.
    EXPECT_EQ(system.ScoreSeedXround[19], 2);
    EXPECT_EQ(system.ScoreSeedXround[64], 1);

    // With basic points on as well, the round's points come on top.
    pool.store.SetBoolean("Using Basic Scoring", true);
    setRule(pool.store, "Scoring: Basic", {0, 10, 20, 40, 80, 160, 320});
    // SetPrefs rereads the rules and rebuilds with the results already set: 24 seed points plus
    // round 1's basic 10 give 34.
    system.SetPrefs(pool.store);
    EXPECT_EQ(system.ScoreForGame[19], 34);
}

TEST(ScoringSystem, TwelveOverFiveUpsetUnderTheIncludeSwitches)
{
    struct Case
    {
        bool inTotal, inRounds;
        double total, rounds;
    };
    // Basic 10 for round 1, 1.5 a seed place (7 places: 10.5) and 3 flat: 13.5 upset points.
    const Case cases[] = {
        {true, true, 23.5, 23.5},
        {false, false, 10, 10},
        {true, false, 23.5, 10},
        {false, true, 10, 23.5},
    };
    // ScoreForGame follows the total switch and ScoreForGameScores the rounds switch; each adds
    // the 13.5 upset points to the basic 10 only when its own switch is on.
    for (const Case& c : cases) {
        ScoringPool pool;
        setRule(pool.store, "Scoring: Basic", {0, 10, 20, 40, 80, 160, 320});
        pool.store.SetBoolean("Using Upset Points", true);
        pool.store.SetBoolean("Using Upset Seeds", true);
        setRule(pool.store, "Scoring: Every Upset", {0, 3, 0, 0, 0, 0, 0});
        setRule(pool.store, "Scoring: Upset Seed Differential", {0, 1.5, 0, 0, 0, 0, 0});
        pool.store.SetBoolean("Include Upsets In Total Score", c.inTotal);
        pool.store.SetBoolean("Include Upsets In Round Scores", c.inRounds);
        // (38 - 1) % 16 = 5 gives seed 12, and (37 - 1) % 16 = 4 gives seed 5, the two teams of
        // game 19.
        pool.win(38, 19); // team 38, a 12 seed, beats team 37, a 5 seed
        const ScoringSystemClass system = makeSystem(pool);

        // UpsetSeeds holds the seed-difference points alone, 7 places times 1.5;
        // ScoreForGameUpsets adds the flat 3.
        EXPECT_EQ(system.UpsetSeeds[19], 10.5);
        EXPECT_EQ(system.ScoreForGameUpsets[19], 13.5);
        EXPECT_EQ(system.ScoreForGame[19], c.total) << c.inTotal << c.inRounds;
        EXPECT_EQ(system.ScoreForGameScores[19], c.rounds) << c.inTotal << c.inRounds;
        // The winner stands in the game's winner slot of the pool's bracket.
        EXPECT_EQ(pool.bracket.GetTeamID(19 + 64), 38);
    }
}

// The upset rules are non-zero in every round, index 0 included, so a zero here means the game was
// not judged an upset: either the better seed won or the seeds were equal.
TEST(ScoringSystem, GamesThatAreNoUpset)
{
    struct Case
    {
        const char* what;
        QList<std::pair<int, int>> wins; // team, through game
        int game;
    };
    const Case cases[] = {
        {"a 5 seed beats a 12 seed", {{37, 19}}, 19},
        {"two 1 seeds meet in a semi-final", {{1, 57}, {17, 58}, {1, 61}}, 61},
        {"equal seeds in the First Four", {{65, 64}}, 64},
    };
    for (const Case& c : cases) {
        ScoringPool pool;
        pool.store.SetBoolean("Using Upset Points", true);
        pool.store.SetBoolean("Using Upset Seeds", true);
        setRule(pool.store, "Scoring: Every Upset", {3, 3, 3, 3, 3, 3, 3});
        setRule(pool.store, "Scoring: Upset Seed Differential", {1, 1, 1, 1, 1, 1, 1});
        // In the second case teams 1 and 17 both sit at position 0 (seed 1); in the third, teams
        // 65 and 66 are both given position 5 (seed 12).
        for (const auto& [team, game] : c.wins)
            pool.win(team, game);
        const ScoringSystemClass system = makeSystem(pool);
        EXPECT_EQ(system.UpsetSeeds[c.game], 0) << c.what;
        EXPECT_EQ(system.ScoreForGameUpsets[c.game], 0) << c.what;
    }
}

TEST(ScoringSystem, FirstFourAndSemiFinalUpsets)
{
    ScoringPool pool;
    pool.store.SetBoolean("Using Upset Points", true);
    pool.store.SetBoolean("Using Upset Seeds", true);
    setRule(pool.store, "Scoring: Every Upset", {5, 0, 0, 0, 0, 4, 0});
    setRule(pool.store, "Scoring: Upset Seed Differential", {2, 0, 0, 0, 0, 1, 0});

    // First Four: team 65 made a 13 seed beats team 6, a 12 seed: seed points of round 0, no
    // flat points.
    pool.teams[65]->seed = 13;
    pool.win(65, 64);
    // Semi-final 61: region 0's champion, the 7 seed team 13, beats region 1's, the 2 seed team
    // 31; judged on the two regional champions in its feeder slots.
    pool.win(13, 57);
    pool.win(31, 58);
    pool.win(13, 61);
    const ScoringSystemClass system = makeSystem(pool);

    // First Four: seeds 13 and 12 differ by 1, times index 0's differential of 2, giving 2; the
    // flat 5 is left out, so the upset total is 2 as well.
    EXPECT_EQ(system.UpsetSeeds[64], 2);
    EXPECT_EQ(system.ScoreForGameUpsets[64], 2);
    // Semi-final: team 13 at position 12 is a 7 seed and team 31 at position 14 is a 2 seed. Five
    // places times 1 gives 5, and index 5's flat 4 brings the upset total to 9.
    EXPECT_EQ(system.UpsetSeeds[61], 5);
    EXPECT_EQ(system.ScoreForGameUpsets[61], 9);
}

TEST(ScoringSystem, RebuildFromALaterGameLeavesEarlierGamesAtZero)
{
    ScoringPool pool;
    setRule(pool.store, "Scoring: Basic", {5, 10, 20, 40, 80, 160, 320});
    ScoringSystemClass system = makeSystem(pool);
    EXPECT_EQ(system.ScoreForGame[1], 10);

    // A rebuild from game 49 zeroes games 1 to 48 in both tables and fills game 49 onward, First
    // Four games 64 to 67 included, which get index 0's 5 points.
    system.UpdateScoringParameters(49);
    for (int game = 1; game <= 48; ++game) {
        EXPECT_EQ(system.ScoreForGame[game], 0) << game;
        EXPECT_EQ(system.ScoreForGameScores[game], 0) << game;
    }
    EXPECT_EQ(system.ScoreForGame[49], 40);
    EXPECT_EQ(system.ScoreForGame[63], 320);
    EXPECT_EQ(system.ScoreForGame[67], 5);
}

TEST(ScoringSystem, AbsentRulesKeepBasicPointsButZeroTheWeights)
{
    ScoringPool pool;
    setRule(pool.store, "Scoring: Basic", {1, 2, 3, 4, 5, 6, 7});
    setRule(pool.store, "Scoring: Seed X Weights", {9, 9, 9, 9, 9, 9, 9, 0});
    ScoringSystemClass system = makeSystem(pool);
    EXPECT_EQ(system.ScoreSeedXround[1], 9);

    // With the rule lists removed from the store, SetPrefs keeps the basic points it already held
    // while the seed weights fall to zero.
    pool.store.Remove_Array("Scoring: Basic");
    pool.store.Remove_Array("Scoring: Seed X Weights");
    system.SetPrefs(pool.store);
    EXPECT_EQ(system.scoringBasic, QList<double>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(system.ScoreForGame[63], 7);
    EXPECT_EQ(system.ScoreSeedXround[1], 0);
}

TEST(ScoringSystem, DamagedRulesOrResultsFailTheRebuild)
{
    {
        ScoringPool pool;
        // A basic list of three values fails with std::out_of_range once the build reads round 3.
        setRule(pool.store, "Scoring: Basic", {0, 10, 20}); // rounds 3 to 6 missing
        EXPECT_THROW(makeSystem(pool), std::out_of_range);
    }
    {
        ScoringPool pool;
        pool.store.SetBoolean("Using Seed X Round", true);
        // Team 99 lies beyond teams 0 to 68, so the build fails after showing one error message.
        pool.results().setPicks(1, 99); // no team 99
        ScriptedMessages messages;
        EXPECT_THROW(makeSystem(pool), std::out_of_range);
        // The seed-difference points of that game could not be worked out either.
        EXPECT_EQ(messages.messages(), QStringList({"ERROR: Problem in UpsetSeedScore_Buttons method"}));
    }
}
