// Scoring from a checkpoint: every entry of a whole tournament scored for each what-if outcome of
// the last games from its kept totals ends exactly as scoring every game would leave it, whatever
// the rules; and the kept totals are not used once anything before the checkpoint changed.
#include "ScoringFixture.h"
#include "TestSupport.h"

#include "model/HarborvaleGlobals.h"
#include "scoring/PoolScoring.h"
#include "scoring/ScoreCheckpoint.h"
#include "scoring/ScoringSystemClass.h"

#include <map>
#include <random>

namespace {

constexpr int kGames = BracketTopology::kNumberOfGames;

// The games on each placed team's path from its slot to the final.
std::map<int, QList<int>> paths(const ScoringPool& pool)
{
    std::map<int, QList<int>> games;
    for (int id = 1; id <= 68; ++id) {
        int slot = pool.teams[id]->buttonIndex;
        if (slot == 0 || !pool.bracket.slot(slot).visible)
            continue;
        for (int next = pool.bracket.slot(slot).nextTeamIdx; next != 0; next = pool.bracket.slot(slot).nextTeamIdx) {
            games[id].append(pool.bracket.slot(next).pickIndex);
            slot = next;
        }
    }
    return games;
}

// A whole bracket of winners into the entry, drawn at random game by game among the teams that
// reach each game in it: the First Four first, then games 1 to lastGame.
void drawBracket(const ScoringPool& pool, EntryClass& entry, int lastGame, std::mt19937& random)
{
    const auto games = paths(pool);
    QList<int> order = {64, 65, 66, 67};
    for (int game = 1; game <= lastGame; ++game)
        order.append(game);
    for (const int game : order) {
        QList<int> reaching;
        for (const auto& [team, path] : games) {
            const qsizetype at = path.indexOf(game);
            bool wonBefore = at >= 0;
            for (qsizetype i = 0; wonBefore && i < at; ++i)
                wonBefore = entry.picks(path[i]) == team;
            if (wonBefore)
                reaching.append(team);
        }
        if (!reaching.isEmpty())
            entry.setPicks(game, reaching[qsizetype(random() % reaching.size())]);
    }
}

void expectSameScoring(const EntryClass& scored, const EntryClass& expected, const QString& what)
{
    SCOPED_TRACE(what.toStdString());
    EXPECT_EQ(scored.score, expected.score);
    EXPECT_EQ(scored.upsetsScore, expected.upsetsScore);
    EXPECT_EQ(scored.bestScore, expected.bestScore);
    EXPECT_EQ(scored.scores, expected.scores);
    EXPECT_EQ(scored.correctPicks, expected.correctPicks);
    EXPECT_EQ(scored.correctPicksPct, expected.correctPicksPct);
}

// A pool with four teams left: the results drawn through game 60, the finalists' teams still in,
// and participants with whole brackets, some picks made "don't count", some left out, and one
// pick of a team beyond the team array in an open game (its scoring fails there).
struct FourLeft
{
    ScoringPool pool;
    QList<int> finalists; // the winners of games 57 to 60

    explicit FourLeft(unsigned seed, int participants = 40)
    {
        std::mt19937 random(seed);
        drawBracket(pool, pool.results(), 60, random);
        for (int game = 57; game <= 60; ++game)
            finalists.append(pool.results().picks(game));
        for (int i = 0; i < participants; ++i) {
            EntryClass& entry = pool.addEntry(QStringLiteral("Entry %1").arg(i));
            drawBracket(pool, entry, 63, random);
            for (int game = 1; game <= kGames; ++game) {
                const unsigned draw = random() % 20;
                if (draw == 0)
                    entry.setPicks(game, -entry.picks(game));
                else if (draw == 1)
                    entry.setPicks(game, 0);
            }
        }
        pool.entries.last()->setPicks(62, 500);
        pool.placeTeams();
        PoolScoring::SetEliminatedForTeams(pool.bracket, pool.results(), pool.teams);
    }

    // The same participants as copies (one list scored through a checkpoint, the other in full),
    // with the same results entry.
    QList<std::shared_ptr<EntryClass>> copies() const
    {
        QList<std::shared_ptr<EntryClass>> list{pool.entries[0]};
        for (qsizetype i = 1; i < pool.entries.size(); ++i) {
            list.append(std::make_shared<EntryClass>());
            HarborvaleGlobals::CopyEntry(*pool.entries[i], *list.last());
        }
        return list;
    }

    // The eight outcomes of games 61 to 63, then the results as they are.
    QList<QList<std::pair<int, int>>> outcomes() const
    {
        QList<QList<std::pair<int, int>>> list;
        for (const int left : {finalists[0], finalists[1]})
            for (const int right : {finalists[2], finalists[3]})
                for (const int champion : {left, right})
                    list.append({{61, left}, {62, right}, {63, champion}});
        list.append({{61, 0}, {62, 0}, {63, 0}});
        return list;
    }
};

} // namespace

TEST(ScoreCheckpoint, EveryOutcomeScoredFromTheCheckpointEqualsScoringEveryGame)
{
    struct Rules
    {
        const char* name;
        std::function<void(FileClass&)> set;
    };
    const Rules rules[] = {
        {"basic points doubling by round", [](FileClass& store) {
             setRule(store, "Scoring: Basic", {1, 1, 2, 4, 8, 16, 32});
         }},
        {"seed x round without basic points, don't-count picks left out of the share",
         [](FileClass& store) {
             store.SetBoolean("Using Basic Scoring", false);
             store.SetBoolean("Using Seed X Round", true);
             store.SetBoolean("Include Dont Counts In Pct", false);
             setRule(store, "Scoring: Seed X Weights", {1, 1, 2, 3, 4, 5, 6});
         }},
        {"negative upset points in the total but not the rounds", [](FileClass& store) {
             setRule(store, "Scoring: Basic", {1, 10, 20, 40, 80, 160, 320});
             store.SetBoolean("Using Upset Points", true);
             store.SetBoolean("Using Upset Seeds", true);
             setRule(store, "Scoring: Every Upset", {0, -3, -5, -7, -9, -11, -13});
             setRule(store, "Scoring: Upset Seed Differential", {0, -1.5, 2.25, -0.5, 1, -2, 3});
             store.SetBoolean("Include Upsets In Round Scores", false);
         }},
        {"tenths, whose sums depend on the order they are added in", [](FileClass& store) {
             setRule(store, "Scoring: Basic", {0.1, 0.1, 0.2, 0.3, 0.7, 1.1, 1.3});
             store.SetBoolean("Using Seed X Round", true);
             setRule(store, "Scoring: Seed X Weights", {0.1, 0.3, 0.3, 0.7, 0.9, 1.1, 0.3});
         }},
    };
    for (const Rules& rule : rules) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(rule.name) + ", draw " + std::to_string(seed));
            FourLeft pool(seed);
            rule.set(pool.pool.store);
            const auto fromCheckpoint = pool.pool.entries;
            const auto everyGame = pool.copies();
            ScoringSystemClass system(pool.pool.entries[0], pool.pool.teams, pool.pool.bracket, pool.pool.store);
            ScoreCheckpoint checkpoint(61);

            const auto outcomes = pool.outcomes();
            for (qsizetype n = 0; n < outcomes.size(); ++n) {
                for (const auto& [game, team] : outcomes[n])
                    pool.pool.results().setPicks(game, team);
                ScriptedMessages checkpointMessages;
                ASSERT_TRUE(PoolScoring::CalculateAllScores(system, fromCheckpoint, checkpoint));
                const QStringList shownFromCheckpoint = checkpointMessages.messages();
                EXPECT_EQ(checkpoint.Resumes(), n > 0) << "outcome " << n;
                ScriptedMessages everyGameMessages;
                ASSERT_TRUE(PoolScoring::CalculateAllScores(system, everyGame));
                // The failing pick is in the final's semi-final: it fails where game 62 is open.
                EXPECT_EQ(shownFromCheckpoint, everyGameMessages.messages());
                EXPECT_EQ(shownFromCheckpoint.size(), n == outcomes.size() - 1 ? 1 : 0);
                for (qsizetype i = 1; i < everyGame.size(); ++i)
                    expectSameScoring(*fromCheckpoint[i], *everyGame[i],
                                      QStringLiteral("outcome %1, entry %2").arg(n).arg(i));
            }
        }
    }
}

// The kept totals hold only while what the games before the checkpoint read stays the same: a
// game decided otherwise, a rule changed, a team put out, or other entries.
TEST(ScoreCheckpoint, AnyChangeBeforeTheCheckpointScoresEveryGameAgain)
{
    struct Change
    {
        const char* name;
        std::function<void(FourLeft&, ScoringSystemClass&, QList<std::shared_ptr<EntryClass>>&)> make;
    };
    const Change changes[] = {
        {"a game before it decided otherwise",
         [](FourLeft& pool, ScoringSystemClass&, QList<std::shared_ptr<EntryClass>>&) {
             EntryClass& results = pool.pool.results();
             results.setPicks(1, results.picks(1) == 1 ? 2 : 1);
         }},
        {"a game before it opened again",
         [](FourLeft& pool, ScoringSystemClass&, QList<std::shared_ptr<EntryClass>>&) {
             pool.pool.results().setPicks(57, 0);
         }},
        {"the points of the first round",
         [](FourLeft& pool, ScoringSystemClass& system, QList<std::shared_ptr<EntryClass>>&) {
             setRule(pool.pool.store, "Scoring: Basic", {1, -2, 2, 4, 8, 16, 32});
             system.SetPrefs(pool.pool.store);
         }},
        {"a team put out",
         [](FourLeft& pool, ScoringSystemClass&, QList<std::shared_ptr<EntryClass>>&) {
             pool.pool.teams[pool.finalists[0]]->eliminated = true;
         }},
        {"another entry in a place",
         [](FourLeft& pool, ScoringSystemClass&, QList<std::shared_ptr<EntryClass>>& entries) {
             entries[2] = std::make_shared<EntryClass>();
             HarborvaleGlobals::CopyEntry(*pool.pool.entries[3], *entries[2]);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        FourLeft pool(7, 12);
        setRule(pool.pool.store, "Scoring: Basic", {1, 1, 2, 4, 8, 16, 32});
        auto entries = pool.pool.entries;
        ScoringSystemClass system(pool.pool.entries[0], pool.pool.teams, pool.pool.bracket, pool.pool.store);
        ScoreCheckpoint checkpoint(61);
        ScriptedMessages messages;
        pool.pool.results().setPicks(61, pool.finalists[0]);
        ASSERT_TRUE(PoolScoring::CalculateAllScores(system, entries, checkpoint));
        ASSERT_TRUE(PoolScoring::CalculateAllScores(system, entries, checkpoint));
        ASSERT_TRUE(checkpoint.Resumes());

        change.make(pool, system, entries);
        ASSERT_TRUE(PoolScoring::CalculateAllScores(system, entries, checkpoint));
        EXPECT_FALSE(checkpoint.Resumes());
        auto everyGame = entries;
        for (qsizetype i = 1; i < everyGame.size(); ++i) {
            everyGame[i] = std::make_shared<EntryClass>();
            HarborvaleGlobals::CopyEntry(*entries[i], *everyGame[i]);
        }
        ASSERT_TRUE(PoolScoring::CalculateAllScores(system, everyGame));
        for (qsizetype i = 1; i < entries.size(); ++i)
            expectSameScoring(*entries[i], *everyGame[i], QStringLiteral("entry %1").arg(i));

        // Kept anew: the next scoring resumes from the changed state.
        ASSERT_TRUE(PoolScoring::CalculateAllScores(system, entries, checkpoint));
        EXPECT_TRUE(checkpoint.Resumes());
    }
}

// An entry whose scoring fails before the checkpoint keeps no totals: every scoring scores all
// its games and shows the failure, as scoring without a checkpoint does.
TEST(ScoreCheckpoint, AnEntryFailingBeforeTheCheckpointIsScoredInFullEveryTime)
{
    FourLeft pool(11, 3);
    pool.pool.entries.last()->setPicks(62, pool.finalists[2]); // only the pick below fails
    EntryClass& broken = *pool.pool.entries[1];
    pool.pool.results().setPicks(20, 0); // game 20 open again, and picked beyond the teams
    broken.setPicks(20, 500);
    ScoringSystemClass system(pool.pool.entries[0], pool.pool.teams, pool.pool.bracket, pool.pool.store);
    ScoreCheckpoint checkpoint(61);
    for (int scoring = 0; scoring < 3; ++scoring) {
        pool.pool.results().setPicks(61, scoring == 1 ? pool.finalists[1] : pool.finalists[0]);
        ScriptedMessages messages;
        ASSERT_TRUE(PoolScoring::CalculateAllScores(system, pool.pool.entries, checkpoint));
        EXPECT_EQ(messages.messages(), QStringList({"ERROR: Problem occured when calclulating score"}));
        EntryClass alone;
        HarborvaleGlobals::CopyEntry(broken, alone);
        ScriptedMessages again;
        alone.UpdateScores(system);
        expectSameScoring(broken, alone, QStringLiteral("scoring %1").arg(scoring));
    }
}
