// An entry scored against the results: scores, round scores, best reachable score, correct
// picks and the pick percentage.
#include "ScoringFixture.h"
#include "TestSupport.h"

#include "scoring/ScoringSystemClass.h"

TEST(EntryScoring, PickPercentage)
{
    using Picks = QList<std::pair<int, int>>; // game, team
    struct Case
    {
        Picks winners;
        Picks picks;
        const char* expected;
    };
    const Case cases[] = {
        {{{1, 1}, {2, 3}, {4, 7}}, {{1, 1}, {2, 3}, {4, 8}}, "66.7%"},
        {{{1, 1}}, {{1, 1}}, "100.0%"},
        {{{1, 1}, {2, 3}, {4, 7}, {5, 9}, {6, 11}}, {{1, 2}, {2, 4}, {4, 8}, {5, 10}}, "0.0%"},
        {{}, {{1, 1}}, "--"},
    };
    for (const Case& c : cases) {
        ScoringPool pool;
        EntryClass& entry = pool.addEntry("Ann");
        for (const auto& [game, team] : c.winners)
            pool.results().setPicks(game, team);
        for (const auto& [game, team] : c.picks)
            entry.setPicks(game, team);
        const ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);
        entry.UpdateScores(system);
        EXPECT_EQ(entry.correctPicksPct, c.expected);
    }
}

// The texts are kept per pair of counts: every pair, asked after all the others, still reads
// as its own share.
TEST(EntryScoring, PickPercentageOfEveryPairOfCounts)
{
    for (int counted = 1; counted <= BracketTopology::kNumberOfGames; ++counted) {
        ScoringPool pool;
        for (int game = 1; game <= counted; ++game)
            pool.results().setPicks(game, 1);
        EntryClass& entry = pool.addEntry("Ann");
        const ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);
        for (int correct = counted; correct >= 0; --correct) {
            for (int game = 1; game <= counted; ++game)
                entry.setPicks(game, game <= correct ? 1 : 2);
            entry.UpdateScores(system);
            const QString expected = QString::number(100.0 * correct / counted, 'f', 1) + "%";
            ASSERT_EQ(entry.correctPicksPct, expected) << correct << " of " << counted;
        }
    }
}

TEST(EntryScoring, DontCountPicksAndMissingPicks)
{
    struct Case
    {
        bool dontCountsInPct;
        const char* expected;
    };
    // Game 1 won by team 1 and picked as a "don't count" pick of it; game 2 decided, not picked.
    for (const Case& c : {Case{false, "0.0%"}, Case{true, "0.0%"}}) {
        ScoringPool pool;
        pool.store.SetBoolean("Include Dont Counts In Pct", c.dontCountsInPct);
        setRule(pool.store, "Scoring: Basic", {1, 10, 20, 40, 80, 160, 320});
        pool.results().setPicks(1, 1);
        pool.results().setPicks(2, 3);
        EntryClass& entry = pool.addEntry("Ann");
        entry.setPicks(1, -1);
        const ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);
        entry.UpdateScores(system);
        EXPECT_EQ(entry.score, 0);
        EXPECT_FALSE(entry.correctPicks[1]);
        EXPECT_EQ(entry.correctPicksPct, c.expected);

        // Only the "don't count" game decided: counted only with the switch on.
        pool.results().setPicks(2, 0);
        entry.UpdateScores(system);
        EXPECT_EQ(entry.correctPicksPct, c.dontCountsInPct ? "0.0%" : "--");
    }
}

TEST(EntryScoring, BestReachableScoreOfOpenGames)
{
    struct Case
    {
        const char* what;
        int pick;
        bool eliminated;
        bool basic;
        double best;
    };
    // Seed x round weight 2 in round 1; game 19 undecided; team 38 is a 12 seed.
    const Case cases[] = {
        {"live 12 seed", 38, false, false, 24},
        {"live 12 seed with basic points", 38, false, true, 34},
        {"eliminated team", 38, true, true, 0},
        {"don't count pick of a live team", -38, false, false, 24},
        {"no pick, basic points on", 0, false, true, 0},
    };
    for (const Case& c : cases) {
        ScoringPool pool;
        pool.store.SetBoolean("Using Seed X Round", true);
        pool.store.SetBoolean("Using Basic Scoring", c.basic);
        setRule(pool.store, "Scoring: Seed X Weights", {0, 2, 0, 0, 0, 0, 0, 0});
        setRule(pool.store, "Scoring: Basic", {0, 10, 0, 0, 0, 0, 0});
        pool.teams[38]->eliminated = c.eliminated;
        EntryClass& entry = pool.addEntry("Ann");
        entry.setPicks(19, c.pick);
        const ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);
        entry.UpdateScores(system);
        EXPECT_EQ(entry.bestScore, c.best) << c.what;
        EXPECT_EQ(entry.score, 0) << c.what;
    }
}

TEST(EntryScoring, RoundScoresAndTheResultsAgainstThemselves)
{
    ScoringPool pool;
    setRule(pool.store, "Scoring: Basic", {1, 10, 20, 40, 80, 160, 320});
    pool.win(65, 64); // First Four
    pool.win(1, 63);  // team 1 wins its six games and the title
    pool.win(17, 58);
    EntryClass& entry = pool.addEntry("Ann");
    entry.setPicks(64, 65);
    entry.setPicks(63, 1);
    entry.setPicks(1, 2); // wrong
    ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);

    entry.UpdateScores(system);
    EXPECT_EQ(entry.scores, QList<double>({1, 0, 0, 0, 0, 0, 320}));
    EXPECT_EQ(entry.score, 321);
    EXPECT_TRUE(entry.correctPicks[64]);
    EXPECT_TRUE(entry.correctPicks[63]);
    EXPECT_FALSE(entry.correctPicks[1]);
    EXPECT_EQ(entry.correctPicksPct, "18.2%"); // 2 of the 11 decided games

    // The results: 1 + 10 + 20 + 40 + 80 + 160 + 320 for team 1's path and the First Four,
    // plus team 17's four wins through game 58: 10 + 20 + 40 + 80.
    EntryClass& results = pool.results();
    results.UpdateScores(system);
    EXPECT_EQ(results.score, 631 + 150);
    EXPECT_EQ(results.correctPicksPct, "100.0%");
    EXPECT_EQ(results.scores, QList<double>({1, 20, 40, 80, 160, 160, 320}));
}

TEST(EntryScoring, APickBeyondTheTeamsIsReportedAndScoringGoesOn)
{
    ScoringPool pool;
    EntryClass& entry = pool.addEntry("Ann");
    entry.setPicks(5, 500);
    const ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);
    ScriptedMessages messages;
    entry.UpdateScores(system);
    EXPECT_EQ(messages.messages(), QStringList({"ERROR: Problem occured when calclulating score"}));
    EXPECT_EQ(entry.score, 0);
}
