// Pick entry through the bracket pane's slot widgets, the pane's menu commands and their
// enabling, and results entered by clicking slots on a real pool window.
#include "BracketPaneFixture.h"

#include "app/MenuItems.h"
#include "bracket/BracketMenus.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/TypeSelectListbox.h"
#include "model/PoolKeys.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <utility>

namespace {

PoolFileBuilder annAndBob()
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann")).ID = 0;
    pool.addEntry(QStringLiteral("Bob")).ID = 1;
    return pool;
}

void click(CanvasClass* slot, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(slot, Qt::LeftButton, modifiers, QPoint(20, 8));
}

// Chooses the item of that caption in the slot's contextual menu; false when no menu came up.
bool chooseFromMenu(ScriptedModals& modals, CanvasClass* slot, const QString& caption)
{
    const qsizetype before = modals.menusShown.size();
    modals.menuChoice = caption;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), slot->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(slot, &event);
    modals.menuChoice.clear();
    return modals.menusShown.size() > before;
}

} // namespace

TEST_F(BracketPaneTest, ClicksOnTheSlotsEnterPicksAndTheSlotsShowThem)
{
    PoolFileBuilder pool = annAndBob();
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    pane->eLb()->setListIndex(1);
    const auto& ann = window->pool().poolEntries()[1];
    settle(window->pool());

    click(pane->bTeam[1]);
    click(pane->bTeam[65]);
    EXPECT_EQ(pane->bTeam[65]->text, QStringLiteral("Team 1"));
    EXPECT_EQ(pane->bTeam[97]->text, QStringLiteral("Team 1"));
    EXPECT_EQ(ann->picksArray[1], 1);
    EXPECT_EQ(ann->picksArray[33], 1);
    EXPECT_FALSE(window->pool().Saved());
    EXPECT_TRUE(window->pool().scoresNeedUpdating());

    // A release outside the slot changes nothing; a secondary button picks nothing.
    QTest::mousePress(pane->bTeam[2], Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseRelease(pane->bTeam[2], Qt::LeftButton, {}, QPoint(200, 8));
    QTest::mouseClick(pane->bTeam[2], Qt::RightButton, {}, QPoint(20, 8));
    EXPECT_EQ(pane->bTeam[65]->teamID, 1);

    // Alt-click clears the slot and the rounds after it.
    click(pane->bTeam[65], Qt::AltModifier);
    EXPECT_TRUE(pane->bTeam[65]->text.isEmpty());
    EXPECT_EQ(pane->bTeam[97]->teamID, 0);
    EXPECT_EQ(ann->picksArray[33], 0);

    // The contextual menu: "don't count", then clear.
    click(pane->bTeam[2]);
    ASSERT_TRUE(chooseFromMenu(modals, pane->bTeam[65], QStringLiteral("Don't Count Pick")));
    EXPECT_EQ(ann->picksArray[1], -2);
    EXPECT_EQ(pane->bTeam[65]->teamID, -2);
    ASSERT_TRUE(chooseFromMenu(modals, pane->bTeam[65], QStringLiteral("Clear Pick")));
    EXPECT_EQ(ann->picksArray[1], 0);
    EXPECT_FALSE(chooseFromMenu(modals, pane->bTeam[1], QStringLiteral("Clear Pick"))); // a fixed team

    // Locked brackets take no clicks, but the results do.
    window->pool().SetLocked(true);
    pane->eLb()->setListIndex(2);
    click(pane->bTeam[3]);
    EXPECT_EQ(window->pool().poolEntries()[2]->picksArray[2], 0);
    EXPECT_EQ(pane->bTeam[66]->teamID, 0);
    pane->eLb()->setListIndex(0);
    click(pane->bTeam[3]);
    EXPECT_EQ(window->pool().poolEntries()[0]->picksArray[2], 3);
    EXPECT_TRUE(window->pool().poolTeams()[4]->eliminated);
}

TEST_F(BracketPaneTest, TheMenuItemsFollowTheFirstSelectedRow)
{
    PoolFileBuilder pool = annAndBob();
    pool.entries[2]->bogus = true;
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    const auto enabledItems = [pane] {
        pane->EnableMenuItems();
        QStringList enabled;
        for (const BracketMenus::ItemState& state : BracketMenus::Enabling(BracketMenus::Selection::Entry)) {
            if (MenuItems::Lookup(state.name)->isEnabled())
                enabled.append(state.name);
        }
        return enabled;
    };
    QStringList all;
    for (const BracketMenus::ItemState& state : BracketMenus::Enabling(BracketMenus::Selection::Entry))
        all.append(state.name);
    const QStringList always = all.mid(0, 8);

    // Only what some part of the program serves is offered: saving brackets is the reports pane's.
    pane->eLb()->setListIndex(1);
    QStringList served = all;
    served.removeOne(QStringLiteral("FileSaveEntries"));
    EXPECT_EQ(enabledItems(), served);

    // With every command served, as once the reports pane binds its own.
    window->AddMenuHandler(QStringLiteral("FileSaveEntries"), [] { return true; });

    pane->eLb()->setListIndex(-1);
    EXPECT_EQ(enabledItems(), always);
    pane->eLb()->setListIndex(0);
    QStringList withResults = all;
    for (const char* name : {"BracketsDeleteEntry", "BracketsMarkAsPaid", "BracketsMarkasBogus"})
        withResults.removeOne(QLatin1String(name));
    EXPECT_EQ(enabledItems(), withResults);

    pane->eLb()->setListIndex(2); // Bob, bogus
    EXPECT_EQ(enabledItems(), all);
    EXPECT_EQ(MenuItems::BracketsMarkasBogus()->Text(), QStringLiteral("Mark as Not Bogus"));
    // The first selected row decides.
    pane->eLb()->setSelected(1, true);
    enabledItems();
    EXPECT_EQ(MenuItems::BracketsMarkasBogus()->Text(), QStringLiteral("Mark as Bogus"));
    pane->eLb()->setListIndex(-1);
    enabledItems();
    EXPECT_EQ(MenuItems::BracketsMarkasBogus()->Text(), QStringLiteral("Mark as Bogus"));
    EXPECT_FALSE(MenuItems::BracketsMarkasBogus()->isEnabled());
}

TEST_F(BracketPaneTest, EnterResultsAndShowIncorrectsGoThroughTheList)
{
    PoolFileBuilder pool = annAndBob();
    pool.win(1, 1);
    pool.entries[1]->setPicks(1, 2);
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    window->page = 3;

    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsEnterResults")));
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_EQ(pane->eLb()->ListIndex(), 0);
    EXPECT_EQ(pane->currentIndex, 0);
    EXPECT_TRUE(window->pool().theKey());

    pane->eLb()->setListIndex(1);
    ASSERT_EQ(pane->bTeam[65]->pickState, 0);
    settle(window->pool());
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsShowIncorrects")));
    EXPECT_TRUE(MenuItems::BracketsShowIncorrects()->Checked());
    EXPECT_TRUE(window->pool().Setting(PoolKeys::ShowCorrectPicks).toBool());
    EXPECT_FALSE(window->pool().Saved());
    EXPECT_EQ(pane->eLb()->ListIndex(), 1);
    EXPECT_EQ(pane->bTeam[65]->pickState, 2);
    window->RunMenuHandler(QStringLiteral("BracketsShowIncorrects"));
    EXPECT_FALSE(MenuItems::BracketsShowIncorrects()->Checked());
    EXPECT_EQ(pane->bTeam[65]->pickState, 0);
}

TEST_F(BracketPaneTest, ClearPicksAsksFirstAndOnlyBeepsWhileBracketsAreLocked)
{
    PoolFileBuilder pool = annAndBob();
    pool.win(1, 33, pool.entries[1].get());
    pool.entries[1]->tie = QStringLiteral("150");
    pool.store.SetInteger(QStringLiteral("Tiebreaker"), 2);
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    pane->eLb()->setListIndex(1);
    const auto& ann = window->pool().poolEntries()[1];

    window->pool().SetLocked(true);
    EXPECT_EQ(modalsDuring([&] { window->RunMenuHandler(QStringLiteral("EditClearAll")); }), 0);
    EXPECT_EQ(ann->picksArray[33], 1);
    window->pool().SetLocked(false);

    answerSheet(2);
    window->RunMenuHandler(QStringLiteral("EditClearAll"));
    EXPECT_EQ(sheetMessages(), QStringList({"Are you sure you want to clear ALL the picks?"}));
    EXPECT_EQ(ann->picksArray[33], 1);

    answerSheet(1);
    window->RunMenuHandler(QStringLiteral("EditClearAll"));
    EXPECT_EQ(ann->picksArray, QList<int>(68, 0));
    EXPECT_TRUE(ann->tie.isEmpty());
    EXPECT_TRUE(pane->efTiebreaker()->text().isEmpty());
    EXPECT_EQ(pane->bTeam[97]->teamID, 0);
    EXPECT_TRUE(pane->bTeam[97]->text.isEmpty());
}

// The road of a result: the pool manager opens a pool, chooses The Results, clicks the winner of
// every First Four and first-round game, then looks at two participants.
TEST_F(BracketInPoolWindowTest, ResultsEnteredBySlotClicksChangeTwoEntriesScores)
{
    PoolFileBuilder pool = annAndBob();
    EntryClass& ann = *pool.entries[1];
    EntryClass& bob = *pool.entries[2];
    // Ann picks the upper team of every game; Bob the upper team in the top half only.
    const int firstFourTargets[] = {6, 22, 34, 50};
    for (int k = 0; k < 4; ++k)
        ann.setPicks(64 + k, 65 + k);
    for (int game = 1; game <= 32; ++game) {
        const int upper = 2 * game - 1;
        ann.setPicks(game, upper);
        bob.setPicks(game, game <= 16 ? upper : 2 * game);
    }
    poolWindow = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("results.hvl"))));
    ASSERT_TRUE(poolWindow);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    ASSERT_EQ(list->Cell(1, 2), QStringLiteral("Ann"));
    ASSERT_EQ(list->Cell(2, 2), QStringLiteral("Bob"));
    EXPECT_EQ(poolWindow->pool().poolEntries()[1]->score, 0);

    poolWindow->RunMenuHandler(QStringLiteral("BracketsEnterResults"));
    ASSERT_TRUE(pane->cBackground()->isEnabled());
    for (int k = 0; k < 4; ++k)
        click(pane->bTeam[128 + 2 * k]);
    for (int game = 1; game <= 32; ++game)
        click(pane->bTeam[2 * game - 1]);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(pane->bTeam[firstFourTargets[k]]->text, QStringLiteral("Team %1").arg(65 + k));
    EXPECT_EQ(pane->bTeam[67]->text, QStringLiteral("Team 5"));
    EXPECT_EQ(poolWindow->pool().UpdateTeamsLeft(), 68 - 4 - 32);
    const auto& teams = poolWindow->pool().poolTeams();
    EXPECT_TRUE(teams[6]->eliminated);  // lost its First Four game to team 65
    EXPECT_TRUE(teams[65]->eliminated); // then team 65 lost to team 5
    EXPECT_FALSE(teams[5]->eliminated);
    EXPECT_TRUE(teams[2]->eliminated);

    // Ann's bracket is not complete: go on to her anyway, and on to Bob.
    list->setListIndex(1);
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Ann"));
    EXPECT_EQ(pane->stScore()->text(), QStringLiteral("36")); // four First Four games and 32
    answerSheet(2);
    list->setListIndex(2);
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Bob"));
    EXPECT_EQ(pane->stScore()->text(), QStringLiteral("16"));
    EXPECT_EQ(list->Cell(list->ListIndex(), 2), QStringLiteral("Bob"));
    EXPECT_EQ(poolWindow->pool().poolEntries()[1]->score, 36);
    EXPECT_EQ(poolWindow->pool().poolEntries()[2]->score, 16);
    EXPECT_FALSE(poolWindow->pool().scoresNeedUpdating());

    poolWindow->resize(976, poolWindow->height() - poolWindow->centralWidget()->height() + 725);
    keepArtifact(poolWindow->grab().toImage(), QStringLiteral("first-round-results.png"));
}
