// The pool's baselines through the document: the list and every participant's rank history kept
// in step, stored and marked as the list's key declares; the marks the window's own state makes;
// the pool's settings as the windows below the pool reach them.
#include "PoolDocumentFixture.h"

#include "model/ListBoxContents.h"
#include "model/PoolKeys.h"
#include "scoring/RankSnapshots.h"

#include <QSignalSpy>

namespace {

class PoolBaselinesTest : public OpenedPoolTest
{
protected:
    // Ann and Cleo picked the winner of game 1, Bob did not.
    PoolDocument& openThree()
    {
        PoolFileBuilder built;
        EntryClass& ann = built.addEntry(QStringLiteral("Ann"));
        EntryClass& bob = built.addEntry(QStringLiteral("Bob"));
        EntryClass& cleo = built.addEntry(QStringLiteral("Cleo"));
        built.win(1, 1);
        built.win(1, 1, &ann);
        built.win(2, 1, &bob);
        built.win(1, 1, &cleo);
        return open(built);
    }

    QStringList rows(const PoolDocument& pool) const
    {
        QStringList texts;
        const ListBoxContents list = pool.BaselineList();
        for (int row = 0; row < list.rows.size(); ++row)
            texts.append(list.cellText(row, 0));
        return texts;
    }

    QList<QStringList> histories(const PoolDocument& pool) const
    {
        QList<QStringList> all;
        for (int i = 1; i < pool.poolEntries().size(); ++i)
            all.append(pool.poolEntries()[i]->base.mid(1));
        return all;
    }

    // The baseline list's key announced once, and the list's effect owed: unsaved and the reports
    // stale, the scores and the counted outcomes untouched.
    void expectListChanged(PoolDocument& pool, const QSignalSpy& changes, const char* what)
    {
        EXPECT_EQ(staleness(pool), QList<bool>({true, false, true, false})) << what;
        ASSERT_EQ(changes.count(), 1) << what;
        EXPECT_EQ(changes.first().first().toString(), PoolKeys::BaselineList.name) << what;
    }
};

TEST_F(PoolBaselinesTest, ABaselineAddsARowAndEveryPlaceAndSurvivesAReopen)
{
    PoolDocument& pool = openThree();
    ASSERT_EQ(pool.RecountTeamsLeft(), 67);
    EXPECT_TRUE(rows(pool).isEmpty());

    QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
    ASSERT_TRUE(pool.CreateBaseline());
    expectListChanged(pool, changes, "the first baseline");
    EXPECT_EQ(rows(pool), QStringList({"67 Teams Left"}));
    EXPECT_EQ(histories(pool), QList<QStringList>({{"1"}, {"3"}, {"1"}}));

    ASSERT_TRUE(pool.CreateBaseline());
    EXPECT_EQ(rows(pool), QStringList({"67 Teams Left", "67 Teams Left"}));
    EXPECT_EQ(histories(pool), QList<QStringList>({{"1", "1"}, {"3", "3"}, {"1", "1"}}));

    ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
    const std::unique_ptr<PoolDocument> reopened = newDocument();
    ASSERT_TRUE(reopened->OpenPoolFile(pool.fc().theFile));
    EXPECT_EQ(rows(*reopened), rows(pool));
    EXPECT_EQ(histories(*reopened), histories(pool));
    EXPECT_TRUE(reopened->CheckBaselines());
}

TEST_F(PoolBaselinesTest, RemovingTakesTheRowsOutOfTheListAndEveryHistory)
{
    PoolDocument& pool = openThree();
    pool.RecountTeamsLeft();
    for (int taken = 0; taken < 3; ++taken)
        ASSERT_TRUE(pool.CreateBaseline());
    // Tells the baselines apart.
    pool.poolEntries()[1]->base[2] = QStringLiteral("7");
    settle(pool);

    QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
    pool.RemoveSelectedBaselines({0, 2, 9});
    expectListChanged(pool, changes, "two rows removed");
    EXPECT_EQ(rows(pool), QStringList({"67 Teams Left"}));
    EXPECT_EQ(histories(pool), QList<QStringList>({{"7"}, {"3"}, {"1"}}));
    // The row left is not selected in the stored list.
    EXPECT_FALSE(pool.BaselineList().rows.first().selected);

    pool.RemoveSelectedBaselines({0});
    EXPECT_TRUE(rows(pool).isEmpty());
    EXPECT_EQ(histories(pool), QList<QStringList>({{}, {}, {}}));
}

TEST_F(PoolBaselinesTest, TheCheckFillsTheBaselinesALateEntryMissedAndResetsWhatCannotBeReconciled)
{
    PoolDocument& pool = openThree();
    pool.RecountTeamsLeft();
    ASSERT_TRUE(pool.CreateBaseline());
    ASSERT_TRUE(pool.CreateBaseline());
    settle(pool);

    // In step: nothing changes.
    QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
    EXPECT_TRUE(pool.CheckBaselines());
    EXPECT_EQ(staleness(pool), QList<bool>({false, false, false, false}));
    EXPECT_TRUE(changes.isEmpty());

    // An entry added after the baselines gets "--" for each, as a change of the list.
    pool.AddEntry(false);
    settle(pool);
    EXPECT_TRUE(pool.CheckBaselines());
    expectListChanged(pool, changes, "a late entry filled in");
    EXPECT_EQ(histories(pool).last(), QStringList({"--", "--"}));
    EXPECT_EQ(rows(pool).size(), 2);

    // A history longer than the list: everything goes.
    pool.poolEntries()[1]->base.append(QStringLiteral("4"));
    settle(pool);
    changes.clear();
    EXPECT_FALSE(pool.CheckBaselines());
    expectListChanged(pool, changes, "a reset");
    EXPECT_TRUE(rows(pool).isEmpty());
    EXPECT_EQ(histories(pool), QList<QStringList>({{}, {}, {}, {}}));
}

TEST_F(PoolBaselinesTest, AResetEmptiesTheListAndEveryHistory)
{
    PoolDocument& pool = openThree();
    pool.RecountTeamsLeft();
    ASSERT_TRUE(pool.CreateBaseline());
    settle(pool);
    QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
    pool.ResetBaselines();
    expectListChanged(pool, changes, "a reset");
    EXPECT_TRUE(rows(pool).isEmpty());
    EXPECT_EQ(histories(pool), QList<QStringList>({{}, {}, {}}));
    EXPECT_TRUE(pool.CheckBaselines());
}

TEST_F(PoolBaselinesTest, TheBaselinesWindowRescoresFirstAndLeavesThePoolUnsavedWhateverHappensInIt)
{
    PoolDocument& pool = openThree();
    bool rescoredFirst = false;
    pool.SetBaselinesWindow([&] {
        rescoredFirst = !pool.scoresNeedUpdating();
        ++baselinesShown;
    });
    pool.SetSetting(PoolKeys::UsingUpsetPoints, true);
    ASSERT_TRUE(pool.scoresNeedUpdating());
    pool.OpenBaselinesWindow();
    EXPECT_EQ(baselinesShown, 1);
    EXPECT_TRUE(rescoredFirst);

    settle(pool);
    pool.OpenBaselinesWindow();
    EXPECT_EQ(baselinesShown, 2);
    EXPECT_FALSE(pool.Saved());

    // A baseline point while the results are entered opens it the same way.
    pool.SetSetting(PoolKeys::PromptForBaselines, true);
    pool.SetSetting(PoolKeys::MovementBaseline, QStringLiteral(",67,"));
    pool.SetTheKey(true);
    settle(pool);
    pool.Check_Baselines();
    EXPECT_EQ(baselinesShown, 3);
    EXPECT_FALSE(pool.Saved());
}

TEST_F(PoolBaselinesTest, TheWindowsOwnStateMarksThePoolUnsavedAndNothingStaleOrAnnounced)
{
    PoolDocument& pool = openThree();
    QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
    QSignalSpy entries(&pool, &PoolDocument::entriesChanged);
    pool.WindowStateChanged();
    EXPECT_EQ(staleness(pool), QList<bool>({true, false, false, false}));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(entries.isEmpty());
}

TEST_F(PoolBaselinesTest, TheSettingsAccessReadsDefaultsAndChangesThroughThePool)
{
    PoolDocument& pool = openThree();
    const PoolSettingsAccess access = pool.SettingsAccess();
    EXPECT_EQ(access.Setting(PoolKeys::TipsSelection), PoolKeys::TipsSelection.fallback);
    EXPECT_EQ(access.Setting(PoolKeys::ViewerWindow).toRect(), QRect());

    QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
    access.SetSetting(PoolKeys::ShowTipsAtStartup, true);
    EXPECT_TRUE(pool.Setting(PoolKeys::ShowTipsAtStartup).toBool());
    EXPECT_FALSE(pool.Saved());
    ASSERT_EQ(changes.count(), 1);

    // A window record kept as the pool keeps it, and no change of the pool.
    settle(pool);
    access.SetSetting(PoolKeys::ViewerWindow, QRect(30, 40, 500, 300));
    EXPECT_EQ(pool.Setting(PoolKeys::ViewerWindow).toRect(), QRect(30, 40, 500, 300));
    EXPECT_TRUE(pool.Saved());
}

TEST_F(PoolBaselinesTest, AnOutcomeRunsNewOrderIsAnnouncedAsAChangeOfTheEntriesAndNothingElse)
{
    PoolDocument& pool = openThree();
    QSignalSpy entries(&pool, &PoolDocument::entriesChanged);
    pool.possibilities().EntriesReordered();
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(staleness(pool), QList<bool>({false, false, false, false}));

    // Inside a batch, once when it ends.
    {
        PoolDocument::EditBatch batch(pool);
        pool.possibilities().EntriesReordered();
        pool.possibilities().EntriesReordered();
        EXPECT_EQ(entries.count(), 1);
    }
    EXPECT_EQ(entries.count(), 2);
}

} // namespace
