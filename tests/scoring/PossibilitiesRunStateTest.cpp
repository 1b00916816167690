// What a possible-outcomes run leaves behind: the pool as it was but for the counts and the
// order, the scoring system on the real results, the pool's run guard released; the run's own
// working state; and the runs that must not start or that fail on the way.
#include "PossibilitiesFixture.h"
#include "TestSupport.h"

#include "scoring/ScoringSystemClass.h"

#include <QMap>

namespace {

// Every field of an entry but its counts and best possible score, as one comparable text.
QString withoutResults(const EntryClass& entry, int places)
{
    QStringList fields{entry.ToString(),
                       QString::number(entry.ID),
                       entry.rank,
                       entry.correctPicksPct,
                       QString::number(entry.score, 'g', 17),
                       QString::number(entry.bestScore, 'g', 17),
                       QString::number(entry.upsetsScore, 'g', 17),
                       QString::number(entry.finish[0])};
    for (const double round : entry.scores)
        fields.append(QString::number(round, 'g', 17));
    for (const bool correct : entry.correctPicks)
        fields.append(correct ? "1" : "0");
    for (const int pick : entry.picksArray)
        fields.append(QString::number(pick)); // the signs of "don't count" picks included
    for (int place = places + 1; place < entry.finish.size(); ++place)
        fields.append(QString::number(entry.finish[place]));
    fields += entry.base;
    return fields.join('|');
}

QMap<int, QString> snapshot(const OutcomePool& pool, int places)
{
    QMap<int, QString> byId;
    for (int k = 0; k < pool.entries.size(); ++k)
        byId.insert(k == 0 ? -1 : pool.entries[k]->ID, withoutResults(*pool.entries[k], places));
    return byId;
}

QList<int> winnerSlots(const OutcomePool& pool)
{
    QList<int> teamIds;
    for (int game = 1; game <= 67; ++game)
        teamIds.append(pool.bracket.GetTeamID(pool.bracket.kGameIndexMap(game)));
    return teamIds;
}

class PossibilitiesRunState : public testing::Test
{
protected:
    ScriptedMessages messages;
};

// A progress window that, each time it is served, tries to start a run on the target pool and
// then records whether the watched pool's run guard still holds. Only the outermost window
// tries, so a run that wrongly gets through nests once instead of without end.
class ReenteringWindow : public SilentProgressWindow
{
public:
    ReenteringWindow(OutcomePool& watched, OutcomePool& target, QList<bool>& guards, int& depth)
        : m_watched(watched), m_target(target), m_guards(guards), m_depth(depth)
    {}
    void updateNow() override
    {
        if (m_depth > 0)
            return;
        ++m_depth;
        Possibilities::Get_Possibilities(m_target);
        --m_depth;
        m_guards.append(m_watched.RunInProgress());
    }

private:
    OutcomePool& m_watched;
    OutcomePool& m_target;
    QList<bool>& m_guards;
    int& m_depth;
};

// Runs on the pool while its progress window tries a run on the target; the guards seen.
QList<bool> runReentering(OutcomePool& pool, OutcomePool& target)
{
    QList<bool> guards;
    int depth = 0;
    const auto previous = ProgressWindow::installFactory(
        [&](QObject*) { return std::make_unique<ReenteringWindow>(pool, target, guards, depth); });
    Possibilities::Get_Possibilities(pool);
    ProgressWindow::installFactory(previous);
    return guards;
}

// Eight teams left and one entry picking team A as champion: first in all 128 outcomes.
std::unique_ptr<OutcomePool> eightTeamPool()
{
    auto pool = handPool(gamesFrom(49, 56));
    pool->addEntry("Ann").setPicks(63, kA);
    finishPool(*pool);
    return pool;
}

} // namespace

TEST_F(PossibilitiesRunState, ARunChangesOnlyTheOrderTheCountsAndTheBestPossibleScores)
{
    PoolShape shape;
    shape.teamsLeft = 7;
    shape.entries = 30;
    shape.places = 4;
    shape.damagedPicks = true;
    shape.bogusShare = 0.2;
    shape.viriRivShare = 0.3;
    auto pool = GeneratePool(shape);
    std::reverse(pool->entries.begin() + 1, pool->entries.end());
    for (const auto& entry : pool->entries) {
        entry->rank = QStringLiteral("9");
        entry->base = {QString(), QStringLiteral("4")};
        entry->finish[0] = 77;
    }
    const QMap<int, QString> before = snapshot(*pool, shape.places);
    const ScoringSystemClass& system = pool->ScoringSystem();
    const QList<double> tables = system.ScoreForGame + system.ScoreForGameScores + system.ScoreForGameUpsets;
    const QList<int> shownWinners = winnerSlots(*pool);

    Possibilities::Get_Possibilities(*pool);

    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(snapshot(*pool, shape.places), before);
    for (int k = 2; k < pool->entries.size(); ++k)
        EXPECT_LT(pool->entries[k - 1]->ID, pool->entries[k]->ID);
    int counted = 0;
    for (int k = 1; k < pool->entries.size(); ++k)
        counted += pool->entries[k]->GetMoneyPoss();
    EXPECT_GT(counted, 0);
    EXPECT_EQ(system.Key, pool->entries[0]);
    EXPECT_EQ(system.ScoreForGame + system.ScoreForGameScores + system.ScoreForGameUpsets, tables);
    EXPECT_EQ(winnerSlots(*pool), shownWinners);
    EXPECT_TRUE(pool->poss_calculated);
    EXPECT_FALSE(pool->RunInProgress());
}

TEST_F(PossibilitiesRunState, AWalkCountsIntoTheRunsCopiesAndLeavesTheLastOutcomeTried)
{
    auto pool = handPool(gamesFrom(49, 60));
    pool->addEntry("Ann");
    pool->addEntry("Bob");
    finishPool(*pool);
    Possibilities::Run run(*pool);
    run.makeWorkingCopies();
    run.Reset_Temp_Finishes();
    run.Possibilities_4_Teams();

    // Without quick picks all copies are ranked together.
    EXPECT_FALSE(run.Two_Pools);
    EXPECT_EQ(run.Seperator, 3);
    ASSERT_TRUE(run.tempKey);
    EXPECT_EQ(run.tempKey->picks(61), kB);
    EXPECT_EQ(run.tempKey->picks(62), kD);
    EXPECT_EQ(run.tempKey->picks(63), kD);
    EXPECT_EQ(run.tempKey->picks(60), pool->results().picks(60));
    // Neither picked anything, so both share first place in all 8 outcomes; only the copies know.
    ASSERT_EQ(run.tempEntries.size(), 3);
    EXPECT_EQ(run.tempEntries[1]->finish[1], 8);
    EXPECT_EQ(run.tempEntries[2]->finish[1], 8);
    EXPECT_EQ(pool->entries[1]->finish[1], 0);
    EXPECT_FALSE(pool->poss_calculated);
}

TEST_F(PossibilitiesRunState, AFeederWithoutAWinnerStopsTheRunBeforeItStarts)
{
    // The semi-final 62 is open although the pool says two teams are left.
    auto pool = handPool(gamesFrom(49, 61));
    EntryClass& ann = pool->addEntry("Ann", 9);
    pool->addEntry("Bob", 2);
    finishPool(*pool);
    pool->teamsLeft = 2;
    ann.finish[1] = 5;
    ann.bestPossScore = 3;

    Possibilities::Get_Possibilities(*pool);

    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first(),
              "The possible outcomes cannot be calculated: game 62 has no winner yet, so the results do not "
              "match the number of teams left.");
    EXPECT_EQ(messages.shown().first().parent, &pool->windowObject);
    EXPECT_EQ(pool->entries[1]->name, "Ann");
    EXPECT_EQ(ann.finish[1], 5);
    EXPECT_EQ(ann.bestPossScore, 3);
    EXPECT_EQ(pool->reorders, 0);
    EXPECT_FALSE(pool->poss_calculated);
    EXPECT_FALSE(pool->RunInProgress());
    EXPECT_EQ(pool->ScoringSystem().Key, pool->entries[0]);
}

TEST_F(PossibilitiesRunState, TeamsLeftOutsideTwoToSixteenStartNoRun)
{
    for (const int teamsLeft : {1, 17}) {
        auto pool = handPool(gamesFrom(49, 62));
        finishPool(*pool);
        pool->teamsLeft = teamsLeft;
        messages.clear();
        Possibilities::Get_Possibilities(*pool);
        EXPECT_EQ(messages.messages(),
                  QStringList{"The possible outcomes can be calculated only with 2 to 16 teams left."});
        EXPECT_EQ(pool->reorders, 0);
        EXPECT_FALSE(pool->poss_calculated);
        EXPECT_FALSE(pool->RunInProgress());
    }
}

TEST_F(PossibilitiesRunState, AFailureIsShownAndReleasesThePool)
{
    // Bob's finish counts stop before the fifth place.
    auto pool = handPool(gamesFrom(49, 62));
    pool->addEntry("Ann", 5).setPicks(63, kA);
    finishPool(*pool);
    EntryClass& bob = pool->addEntry("Bob", 1);
    bob.finish = {0, 4, 4};
    ASSERT_EQ(pool->entries[1]->finish.size(), 6);
    pool->entries[1]->finish[1] = 8;
    RecordingProgress progress;

    Possibilities::Get_Possibilities(*pool);

    EXPECT_EQ(messages.messages(), QStringList{"Handled by Get Possibilities"});
    EXPECT_EQ(pool->entries[1]->name, "Ann");
    EXPECT_EQ(pool->entries[1]->finish[1], 8);
    EXPECT_EQ(bob.finish, QList<int>({0, 4, 4}));
    EXPECT_EQ(pool->reorders, 0);
    EXPECT_FALSE(pool->poss_calculated);
    EXPECT_FALSE(pool->RunInProgress());
    EXPECT_EQ(pool->ScoringSystem().Key, pool->entries[0]);
}

TEST_F(PossibilitiesRunState, ARunOnAnotherPoolRunsWhileOneIsInProgress)
{
    auto pool = eightTeamPool();
    // Two teams left, Cy picking the one that can still win: first in both outcomes.
    auto other = handPool(gamesFrom(49, 62));
    other->addEntry("Cy").setPicks(63, kC);
    finishPool(*other);

    const QList<bool> guards = runReentering(*pool, *other);

    // Every nested run started, finished and released its own guard, never the first pool's.
    EXPECT_EQ(guards, QList<bool>(26, true));
    EXPECT_EQ(other->reorders, 26);
    EXPECT_EQ(other->entries[1]->finish[1], 2);
    EXPECT_TRUE(other->poss_calculated);
    EXPECT_FALSE(other->RunInProgress());
    EXPECT_EQ(pool->entries[1]->finish[1], 128);
    EXPECT_TRUE(pool->poss_calculated);
    EXPECT_FALSE(pool->RunInProgress());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PossibilitiesRunState, NoSecondRunStartsOnAPoolWhileItsRunIsInProgress)
{
    auto pool = eightTeamPool();

    const QList<bool> guards = runReentering(*pool, *pool);

    // The refused runs neither started nor let go of the run that holds the pool.
    EXPECT_EQ(guards, QList<bool>(26, true));
    EXPECT_EQ(pool->reorders, 1);
    EXPECT_EQ(pool->entries[1]->finish[1], 128);
    EXPECT_FALSE(pool->RunInProgress());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(PossibilitiesCopies, TheBlankCopyOfABogusEntryKeepsItsIdentityOnly)
{
    EntryClass source;
    source.name = "Zed";
    source.email = "z@example.com";
    source.ID = 12;
    source.bogus = true;
    source.viriRiv = true;
    source.tie = "140";
    source.paid = true;
    source.base = {"", "3", "5"};
    source.score = 80;
    source.bestScore = 90;
    source.scores = {0, 40, 40, 0, 0, 0, 0};
    source.info[1] = "note";
    source.setPicks(1, 1);
    source.setPicks(63, -5);
    source.correctPicks[1] = true;
    source.finish = {0, 1, 2, 3, 4, 5, 6, 7};

    EntryClass blank;
    Possibilities::Copy_Blank_Entry(source, blank);
    EXPECT_EQ(blank.name, "Zed");
    EXPECT_EQ(blank.email, "z@example.com");
    EXPECT_EQ(blank.ID, 12);
    EXPECT_TRUE(blank.bogus);
    EXPECT_TRUE(blank.viriRiv);
    EXPECT_EQ(blank.tie, "140");
    EXPECT_TRUE(blank.paid);
    EXPECT_EQ(blank.base, source.base);
    EXPECT_EQ(blank.score, 0);
    EXPECT_EQ(blank.bestScore, 0);
    EXPECT_EQ(blank.scores, QList<double>(7, 0.0));
    EXPECT_EQ(blank.picksArray, QList<int>(68, 0));
    EXPECT_EQ(blank.correctPicks, QList<bool>(68, false));
    EXPECT_EQ(blank.finish, QList<int>(8, 0));
    EXPECT_EQ(blank.info, QList<QString>(5));
}

TEST(PossibilitiesCopies, ResettingTheCountsLeavesPlaceZeroAndChecksTheLastPlace)
{
    OutcomePool pool;
    pool.store.SetInteger("Payout Places", 3);
    auto copy = std::make_shared<EntryClass>();
    copy->finish = {9, 1, 2, 3, 4};
    copy->bestPossScore = 50;
    Possibilities::Run run(pool);
    run.tempEntries = {std::make_shared<EntryClass>(), copy};
    run.Reset_Temp_Finishes();
    EXPECT_EQ(copy->finish, QList<int>({9, 0, 0, 0, 4}));
    EXPECT_EQ(copy->bestPossScore, 0);

    copy->finish = {9, 1};
    EXPECT_THROW(run.Reset_Temp_Finishes(), std::out_of_range);
}

TEST(PossibilitiesCopies, WorkingCopiesAreTheEntriesCopiedQuickPicksLastAndLeaveTheEntriesAlone)
{
    PoolShape shape;
    shape.teamsLeft = 9;
    shape.entries = 40;
    shape.bogusShare = 0.2;
    shape.viriRivShare = 0.3;
    auto pool = GeneratePool(shape);
    for (const auto& entry : pool->entries) {
        entry->finish[0] = 77;
        entry->finish[2] = 5;
        entry->base = {QStringLiteral("old"), QStringLiteral("4")};
        entry->rank = QStringLiteral("9");
    }
    const QMap<int, QString> before = snapshot(*pool, 0);

    Possibilities::Run run(*pool);
    run.makeWorkingCopies();

    QList<std::shared_ptr<EntryClass>> ordinary;
    QList<std::shared_ptr<EntryClass>> quickPicks;
    for (int k = 1; k < pool->entries.size(); ++k)
        (pool->entries[k]->viriRiv ? quickPicks : ordinary).append(pool->entries[k]);
    ASSERT_FALSE(quickPicks.isEmpty());
    ASSERT_EQ(run.tempEntries.size(), pool->entries.size());
    EXPECT_EQ(run.Seperator, ordinary.size() + 1);
    EXPECT_TRUE(run.Two_Pools);
    const QList<std::shared_ptr<EntryClass>> sources = ordinary + quickPicks;
    for (qsizetype k = 1; k < qsizetype(run.tempEntries.size()); ++k) {
        const EntryClass& source = *sources[k - 1];
        const EntryClass& copy = *run.tempEntries[size_t(k)];
        EntryClass wanted;
        if (source.bogus)
            Possibilities::Copy_Blank_Entry(source, wanted);
        else
            HarborvaleGlobals::CopyEntry(source, wanted);
        wanted.bestScore = wanted.score;
        EXPECT_NE(&copy, &source);
        EXPECT_EQ(withoutResults(copy, 0), withoutResults(wanted, 0)) << "copy " << k;
        EXPECT_EQ(copy.finish, wanted.finish) << "copy " << k;
        EXPECT_EQ(copy.bestPossScore, wanted.bestPossScore) << "copy " << k;
    }
    // Counting into a copy leaves its entry as it was.
    run.Reset_Temp_Finishes();
    EXPECT_EQ(snapshot(*pool, 0), before);
    for (int k = 1; k < pool->entries.size(); ++k)
        EXPECT_EQ(pool->entries[k]->finish[2], 5);
}
