// A pool scored without any window: eliminated teams walked from the results and the full
// rescore of every entry.
#include "ScoringFixture.h"
#include "TestSupport.h"

#include "scoring/PoolScoring.h"
#include "scoring/ScoringSystemClass.h"

namespace {

// A pool with four games of the first round, one of the second and the first First Four game
// decided, three participants, and the rules: basic points 1, 2, 4 ... 64 by round, one point a
// seed place for upsets, counted in the total but not in the round scores. Written through the
// store's text form so that it is read back as from a pool file.
QString poolText()
{
    ScoringPool pool;
    pool.store.SetArrayDouble("Scoring: Basic", {1, 2, 4, 8, 16, 32, 64});
    pool.store.SetBoolean("Using Upset Seeds", true);
    pool.store.SetArrayDouble("Scoring: Upset Seed Differential", {0, 1, 1, 1, 1, 1, 1});
    pool.store.SetBoolean("Include Upsets In Round Scores", false);

    EntryClass& results = pool.results();
    results.setPicks(64, 65); // team 65 beats team 6, both 12 seeds: no upset
    results.setPicks(1, 1);   // 1 seed over 16 seed
    results.setPicks(2, 4);   // 9 seed over 8 seed: an upset by 1
    results.setPicks(3, 65);  // 12 seed over 5 seed: an upset by 7
    results.setPicks(33, 1);  // team 1 over team 4

    EntryClass& ann = pool.addEntry("Ann");
    ann.setPicks(64, 65);
    ann.setPicks(1, 1);
    ann.setPicks(2, 3);
    ann.setPicks(3, 65);
    ann.setPicks(33, 1);
    ann.setPicks(63, 1); // open, team 1 still in

    EntryClass& bob = pool.addEntry("Bob");
    bob.setPicks(64, -65); // a "don't count" pick of the winner
    bob.setPicks(1, 2);
    bob.setPicks(2, 4);
    bob.setPicks(3, 5);
    bob.setPicks(33, 4);
    bob.setPicks(49, 4); // open, but team 4 is out

    pool.addEntry("Cat"); // no picks

    pool.store.Set_HV_Array_Team("Pool Teams", pool.teams);
    pool.store.Set_HV_Array_Entry("Pool Entries", pool.entries);
    return pool.store.WriteDataString(nullptr);
}

struct LoadedPool
{
    FileClass store;
    QList<std::shared_ptr<TeamClass>> teams;
    QList<std::shared_ptr<EntryClass>> entries;
    BracketTopology bracket;

    explicit LoadedPool(const QString& text) : store(text, nullptr, false)
    {
        store.Get_HV_Array_Team("Pool Teams", teams);
        store.Get_HV_Array_Entry("Pool Entries", entries);
        bracket.Rebuild(BracketTopology::FirstFourIndexes(store), teams);
    }
};

} // namespace

TEST(PoolScoring, APoolLoadedFromItsStoreIsScoredEndToEnd)
{
    LoadedPool pool(poolText());
    ASSERT_EQ(pool.entries.size(), 4);
    ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);
    EXPECT_EQ(PoolScoring::SetEliminatedForTeams(pool.bracket, *pool.entries[0], pool.teams), 63);
    RecordingProgress progress;
    ScriptedMessages messages;
    ASSERT_TRUE(PoolScoring::CalculateAllScores(system, pool.entries));
    EXPECT_TRUE(messages.shown().isEmpty());

    // Points per decided game: 64: 1; game 1: 2; game 2: 2 + 1 upset; game 3: 2 + 7 upset;
    // game 33: 4. Upset points count in the total only.
    struct Expected
    {
        double score;
        QList<double> rounds;
        double upsets;
        double best;
        const char* pct;
    };
    const Expected expected[] = {
        // The results: 1 + 2 + 3 + 9 + 4; nothing open is picked.
        {19, {1, 6, 4, 0, 0, 0, 0}, 8, 19, "100.0%"},
        // Ann: games 64, 1, 3 and 33 right (1 + 2 + 9 + 4), game 2 wrong; the open final pick
        // of team 1 can still bring 64. Right in 4 of 5.
        {16, {1, 4, 4, 0, 0, 0, 0}, 7, 80, "80.0%"},
        // Bob: only game 2 (3 points, 1 of it an upset); the "don't count" pick of game 64
        // counts as a miss (the default), and his open pick of team 4 can bring nothing.
        {3, {0, 2, 0, 0, 0, 0, 0}, 1, 3, "20.0%"},
        // Cat: no picks, five misses.
        {0, {0, 0, 0, 0, 0, 0, 0}, 0, 0, "0.0%"},
    };
    for (int i = 0; i < 4; ++i) {
        const EntryClass& entry = *pool.entries[i];
        const Expected& e = expected[i];
        EXPECT_EQ(entry.score, e.score) << i;
        EXPECT_EQ(entry.scores, e.rounds) << i;
        EXPECT_EQ(entry.upsetsScore, e.upsets) << i;
        EXPECT_EQ(entry.bestScore, e.best) << i;
        EXPECT_EQ(entry.correctPicksPct, e.pct) << i;
    }

    // Out: team 2 (game 1), 3 (game 2), 5 (game 3), 6 (First Four), 4 (game 33).
    for (int id : {2, 3, 4, 5, 6})
        EXPECT_TRUE(pool.teams[id]->eliminated) << id;
    for (int id : {1, 65, 7, 68})
        EXPECT_FALSE(pool.teams[id]->eliminated) << id;

    ASSERT_EQ(progress.windows().size(), 1);
    EXPECT_EQ(progress.windows()[0]->maximum, 4);
    EXPECT_EQ(progress.windows()[0]->values.last(), 4);
    EXPECT_TRUE(progress.windows()[0]->closed);
}

TEST(PoolScoring, EliminationWalk)
{
    ScoringPool pool;
    pool.win(13, 63); // the champion
    pool.win(1, 49);  // team 1 reaches game 57 and loses it to team 13
    pool.win(17, 9);  // team 17's next game is open
    pool.win(65, 64);
    pool.teams[30]->buttonIndex = 0;
    pool.teams[30]->eliminated = true; // a team without a slot keeps its flag

    // The walk reads the results, whatever an entry's picks the slots held before.
    pool.bracket.SetTeamID(65, 2);
    const int left = PoolScoring::SetEliminatedForTeams(pool.bracket, pool.results(), pool.teams);

    EXPECT_FALSE(pool.teams[13]->eliminated);
    EXPECT_TRUE(pool.teams[1]->eliminated);
    EXPECT_FALSE(pool.teams[17]->eliminated);
    EXPECT_TRUE(pool.teams[18]->eliminated);
    EXPECT_TRUE(pool.teams[6]->eliminated); // lost the First Four game
    EXPECT_FALSE(pool.teams[65]->eliminated);
    EXPECT_TRUE(pool.teams[30]->eliminated);
    EXPECT_EQ(pool.bracket.GetTeamID(65), 1);
    EXPECT_EQ(left, PoolScoring::UpdateTeamsLeft(pool.teams));
}

TEST(PoolScoring, AFailedRescoreIsReportedAndLeavesTheCallerToRetry)
{
    ScoringPool pool;
    pool.addEntry("Ann");
    ScoringSystemClass system(pool.entries[0], pool.teams, pool.bracket, pool.store);
    pool.results().setPicks(1, 1);
    system.scoringBasic.resize(3); // a damaged rule: rounds 3 to 6 missing

    ScriptedMessages messages;
    RecordingProgress progress;
    EXPECT_FALSE(PoolScoring::CalculateAllScores(system, pool.entries));
    EXPECT_EQ(messages.messages(), QStringList({"ERROR: Problem occured when calculating all scores"}));
    ASSERT_EQ(progress.windows().size(), 1);
    EXPECT_TRUE(progress.windows()[0]->closed);
}
