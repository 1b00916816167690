// The bracket pane's entry list and shown entry: the list's rows, filters, orders and drawing,
// what choosing a row shows, the completeness prompt, the fields and what they write, the
// information panel and the scoreboard.
#include "BracketPaneFixture.h"

#include "app/MenuItems.h"
#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/cButton.h"
#include "model/PoolKeys.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Collects one column of every list row, top to bottom, so a whole column can be compared at once;
// an empty list gives an empty list.
QStringList listColumn(const TypeSelectListbox* list, int c)
{
    QStringList cells;
    for (int row = 0; row < list->ListCount(); ++row)
        cells.append(list->Cell(row, c));
    return cells;
}

// Zed and Bob (bogus) are main entries, Amy a quick pick; IDs as a pool that had deletions.
PoolFileBuilder threeEntries()
{
    // The entries land in the array after The Results in the order added, Zed, Amy, Bob. Array
    // order therefore differs from name order, and both differ from ID order.
    PoolFileBuilder pool = PoolFileBuilder();
    EntryClass& zed = pool.addEntry(QStringLiteral("Zed"));
    zed.ID = 7;
    EntryClass& amy = pool.addEntry(QStringLiteral("Amy"));
    amy.ID = 3;
    amy.viriRiv = true;
    EntryClass& bob = pool.addEntry(QStringLiteral("Bob"));
    bob.ID = 5;
    bob.bogus = true;
    return pool;
}

// Triggers the action at that position of the sort button's menu, as picking it would. Position 0
// is the menu's heading row.
void chooseSortRow(ccBracketControl* pane, int row)
{
    pane->bbSortBrackets()->menu()->actions().at(row)->trigger();
}

} // namespace

// The Results row leads whatever its name, and the entries follow in name order. The caption
// counts the entries shown, never The Results.
TEST_F(BracketPaneTest, TheListShowsTheResultsFirstThenTheFilteredEntriesByName)
{
    PoolFileBuilder pool = threeEntries();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    EXPECT_EQ(listColumn(list, 2), QStringList({"The Results", "Amy", "Bob", "Zed"}));
    // Column 1 holds each row's place in the entry array. Zed was added first, so it reads 1
    // though it is listed last.
    EXPECT_EQ(listColumn(list, 1), QStringList({"0", "2", "3", "1"}));
    EXPECT_EQ(listColumn(list, 0), QStringList({"", "*", "", ""}));
    EXPECT_TRUE(list->CellBold(0, 2));
    // Row 2 is Bob, the bogus entry, so it is in italic; Amy in row 1 is not.
    EXPECT_TRUE(list->CellItalic(2, 2));
    EXPECT_FALSE(list->CellItalic(1, 2));
    EXPECT_EQ(pane->bbSortBrackets()->text(), QStringLiteral("Brackets (3)"));
    // Opening chooses nothing, neither in the list nor in the pane.
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(pane->currentIndex, -1);

    // The filters count only what they show, and leave the entries alone.
    settle(window->pool());
    // Unchecking quick picks hides Amy and drops the caption to 2. It also writes the pool
    // setting, which leaves the pool unsaved.
    pane->cbShowQPs()->click();
    EXPECT_EQ(listColumn(list, 2), QStringList({"The Results", "Bob", "Zed"}));
    EXPECT_EQ(pane->bbSortBrackets()->text(), QStringLiteral("Brackets (2)"));
    EXPECT_FALSE(window->pool().Setting(PoolKeys::ShowQuickPicksInList).toBool());
    EXPECT_FALSE(window->pool().Saved());
    pane->cbShowMains()->click();
    // With both filters off only The Results is left, since no filter hides it. The array still
    // holds all four.
    EXPECT_EQ(listColumn(list, 2), QStringList({"The Results"}));
    EXPECT_EQ(pane->bbSortBrackets()->text(), QStringLiteral("Brackets (0)"));
    EXPECT_FALSE(window->pool().Setting(PoolKeys::ShowMainsInList).toBool());
    EXPECT_EQ(window->pool().poolEntries().size(), 4);
    // Quick picks back on while mains stay off shows Amy alone.
    pane->cbShowQPs()->click();
    EXPECT_EQ(listColumn(list, 2), QStringList({"The Results", "Amy"}));
}

// The Results keeps the top row even when its name, "Zzz Results", would sort last.
TEST_F(BracketPaneTest, EachSortOrderKeepsTheResultsOnTopAndPoolIDOrderRenumbersTheEntries)
{
    PoolFileBuilder pool = threeEntries();
    pool.results().name = QStringLiteral("Zzz Results");
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    EXPECT_EQ(listColumn(list, 2), QStringList({"Zzz Results", "Amy", "Bob", "Zed"}));

    settle(window->pool());
    // The stored sort index is the menu row less one, since row 0 is the heading: row 2 stores 1.
    chooseSortRow(pane, 2); // type: main entries before quick picks
    EXPECT_EQ(listColumn(list, 2), QStringList({"Zzz Results", "Bob", "Zed", "Amy"}));
    EXPECT_EQ(window->pool().Setting(PoolKeys::ListSortIndex).toInt(), 1);
    EXPECT_FALSE(window->pool().Saved());

    // Pool ID order follows the array, and every entry's ID is rewritten to its place less one.
    // Array entries 1 to 3 become IDs 0 to 2, while column 1 reads 0 to 3.
    chooseSortRow(pane, 3); // pool ID: array order, every entry renumbered
    EXPECT_EQ(listColumn(list, 1), QStringList({"0", "1", "2", "3"}));
    const auto& entries = window->pool().poolEntries();
    EXPECT_EQ(QList<int>({entries[1]->ID, entries[2]->ID, entries[3]->ID}), QList<int>({0, 1, 2}));

    chooseSortRow(pane, 1);
    EXPECT_EQ(listColumn(list, 2), QStringList({"Zzz Results", "Amy", "Bob", "Zed"}));
    // The heading row of the menu chooses nothing; the caption stays as the last refill left it.
    chooseSortRow(pane, 0);
    // The 0 is what row 1 stored; the heading row left it as it was.
    EXPECT_EQ(window->pool().Setting(PoolKeys::ListSortIndex).toInt(), 0);
    EXPECT_EQ(pane->bbSortBrackets()->text(), QStringLiteral("Brackets (3)"));

    // The Results' name is drawn in its red, the others in the list's text colour.
    pane->resize(967, 724);
    const QImage image = list->viewport()->grab().toImage();
    // Counts strongly red pixels (red over 150, green and blue under 80) in a rectangle, bottom
    // and right edges included.
    const auto redPixels = [&image](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        return count;
    };
    // Viewport coordinates of the name cells of rows 0 and 1, matching the grabbed viewport image.
    const QRect firstRow = list->visualRect(list->table()->index(0, 2));
    const QRect secondRow = list->visualRect(list->table()->index(1, 2));
    // More than ten red pixels allows for antialiased text; the second row must have none.
    EXPECT_GT(redPixels(firstRow), 10);
    EXPECT_EQ(redPixels(secondRow), 0);
}

TEST_F(BracketPaneTest, ShiftControlClickShowsAndHidesTheIndexColumn)
{
    PoolFileBuilder pool = threeEntries();
    // Verify Brackets is off so that the click's selection can bring up no completeness question.
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    // The index column starts hidden, at width 0.
    ASSERT_EQ(list->ColumnActualWidth(1), 0);
    const QPoint onRow = list->visualRect(list->table()->index(1, 2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, onRow);
    // The same modifiers toggle the width between 0 and 30.
    EXPECT_EQ(list->ColumnActualWidth(1), 30);
    // The click went on to the list, which selected the row under the mouse.
    EXPECT_TRUE(list->Selected(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, onRow);
    EXPECT_EQ(list->ColumnActualWidth(1), 0);
    // Shift alone is a plain extended selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, onRow);
    EXPECT_EQ(list->ColumnActualWidth(1), 0);
}

TEST_F(BracketPaneTest, ChoosingARowShowsItsEntryAndTheResultsRowOpensResultsEntry)
{
    PoolFileBuilder pool = threeEntries();
    // Entry 1 is Zed, the first one added after The Results.
    EntryClass& zed = *pool.entries[1];
    zed.email = QStringLiteral("zed@example.com");
    zed.tie = QStringLiteral("141");
    zed.info[2] = QStringLiteral("Accounts");
    pool.win(1, 33, &zed);
    pool.win(1, 1);
    pool.store.SetInteger(QStringLiteral("Tiebreaker"), 2);
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    settle(window->pool());
    // A status text is set so the checks below can see that choosing an entry clears it.
    pane->socket_status()->setText(QStringLiteral("Results are up-to-date"));

    // Row 3 in name order is Zed, whose array index, 1, becomes currentIndex. The key flag stays
    // false because an ordinary entry is shown.
    list->setListIndex(3); // Zed
    EXPECT_EQ(pane->currentIndex, 1);
    EXPECT_FALSE(window->pool().theKey());
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Zed"));
    EXPECT_EQ(pane->efEmail()->text(), QStringLiteral("zed@example.com"));
    EXPECT_EQ(pane->efTiebreaker()->text(), QStringLiteral("141"));
    EXPECT_EQ(pane->ccInfo()->info(2)->toPlainText(), QStringLiteral("Accounts"));
    EXPECT_FALSE(pane->cbViriRiv()->isChecked());
    EXPECT_EQ(pane->bTeam[97]->text, QStringLiteral("Team 1"));
    EXPECT_EQ(pane->bTeam[97]->teamID, 1);
    EXPECT_EQ(pane->stScore()->text(), QStringLiteral("1"));
    EXPECT_TRUE(pane->cBackground()->isEnabled());
    EXPECT_TRUE(pane->bDeleteEntry()->isEnabled());
    // The update button shows only for The Results.
    EXPECT_FALSE(pane->bbUpdate()->isVisibleTo(pane));
    EXPECT_TRUE(pane->socket_status()->text().isEmpty());
    // Showing an entry is no edit.
    EXPECT_TRUE(window->pool().Saved());

    // Row 0 is The Results: the key flag turns on, update shows and delete is off.
    list->setListIndex(0);
    EXPECT_EQ(pane->currentIndex, 0);
    EXPECT_TRUE(window->pool().theKey());
    EXPECT_TRUE(pane->bbUpdate()->isVisibleTo(pane));
    EXPECT_FALSE(pane->bDeleteEntry()->isEnabled());
    EXPECT_EQ(pane->bTeam[97]->teamID, 0);

    // Choosing nothing empties the fields and clears the picked slots. The first-round slot still
    // names its team, and the bracket turns inactive.
    list->setListIndex(-1);
    EXPECT_EQ(pane->currentIndex, -1);
    EXPECT_FALSE(window->pool().theKey());
    EXPECT_TRUE(pane->efName()->text().isEmpty());
    EXPECT_TRUE(pane->ccInfo()->info(2)->toPlainText().isEmpty());
    EXPECT_TRUE(pane->stScore()->text().isEmpty());
    EXPECT_EQ(pane->bTeam[65]->teamID, 0);
    EXPECT_EQ(pane->bTeam[1]->text, QStringLiteral("Team 1"));
    EXPECT_FALSE(pane->cBackground()->isEnabled());
    EXPECT_FALSE(pane->bbUpdate()->isVisibleTo(pane));
    EXPECT_TRUE(window->pool().Saved());
}

// Lock_Entries disables the background and slots of any ordinary entry, yet The Results stays
// editable.
TEST_F(BracketPaneTest, LockedBracketsShowEveryEntryDisabledButTheResults)
{
    PoolFileBuilder pool = threeEntries();
    pool.store.SetBoolean(QStringLiteral("Lock_Entries"), true);
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    pane->eLb()->setListIndex(3);
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Zed"));
    EXPECT_FALSE(pane->cBackground()->isEnabled());
    EXPECT_FALSE(pane->bTeam[1]->isEnabled());
    pane->eLb()->setListIndex(0);
    EXPECT_TRUE(pane->cBackground()->isEnabled());
}

TEST_F(BracketPaneTest, LeavingAnIncompleteBracketAsksWhetherToCompleteIt)
{
    PoolFileBuilder pool = threeEntries();
    // Amy's bracket is complete but for an unused First Four game.
    pool.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral("6,22,34,0"));
    for (int game = 1; game <= 66; ++game)
        pool.entries[2]->setPicks(game, 1);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();

    // Nothing was shown before, so there is nothing to leave and no question.
    list->setListIndex(3); // Zed, no picks: nothing was shown before
    EXPECT_TRUE(sheetMessages().isEmpty());

    // "Yes": Zed stays, and so does the list's selection.
    answerSheet(1);
    // Leaving Zed, who has no picks, asks the question answered just above.
    list->setListIndex(2);
    ASSERT_EQ(sheetMessages(), QStringList({"This Bracket is not complete. Would you like to complete it?"}));
    EXPECT_EQ(sheetBoxes(), QStringList({"Don't check brackets anymore"}));
    // "Yes" keeps Zed shown and puts the list's selection back on his row 3.
    EXPECT_EQ(pane->currentIndex, 1);
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Zed"));

    // "No" goes on to the row chosen.
    answerSheet(2);
    // "No" moves on to The Results and leaves the check on.
    list->setListIndex(0);
    EXPECT_EQ(sheetMessages().size(), 2);
    EXPECT_EQ(pane->currentIndex, 0);
    EXPECT_TRUE(window->pool().Setting(PoolKeys::VerifyBrackets).toBool());

    // Leaving The Results, a complete bracket or nothing asks nothing.
    EXPECT_EQ(modalsDuring([&] { list->setListIndex(1); }), 0); // Amy
    EXPECT_EQ(modalsDuring([&] { list->setListIndex(-1); }), 0);
    EXPECT_EQ(modalsDuring([&] { list->setListIndex(2); }), 0); // Bob
    EXPECT_EQ(pane->currentIndex, 3);

    // The box switches the check off for the pool, whatever the answer.
    answerSheet(2, true);
    // Leaving Bob, who has no picks, asks again. The ticked box ends the checks even though the
    // answer was "No".
    list->setListIndex(3);
    EXPECT_EQ(sheetMessages().size(), 3);
    EXPECT_EQ(pane->currentIndex, 1);
    EXPECT_FALSE(window->pool().Setting(PoolKeys::VerifyBrackets).toBool());
    // With the check off, leaving Zed's incomplete bracket asks nothing.
    EXPECT_EQ(modalsDuring([&] { list->setListIndex(2); }), 0);
    EXPECT_EQ(pane->currentIndex, 3);
}

TEST_F(BracketPaneTest, TheFieldsWriteIntoTheShownEntryAndMarkWhatIsStale)
{
    PoolFileBuilder pool = threeEntries();
    // The tiebreaker setting is on so that the tiebreaker field writes into the entry.
    pool.store.SetInteger(QStringLiteral("Tiebreaker"), 1);
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    PoolDocument& doc = window->pool();
    // Held by reference, so each check reads the array's entry 1, Zed.
    const auto& zed = doc.poolEntries()[1];
    pane->eLb()->setListIndex(3);
    settle(doc);

    // selectAll makes the typing replace the name. Each keystroke writes the entry and its list
    // cell, and a name change marks only the reports stale.
    pane->efName()->selectAll();
    QTest::keyClicks(pane->efName(), QStringLiteral("Zoe"));
    EXPECT_EQ(zed->name, QStringLiteral("Zoe"));
    EXPECT_EQ(pane->eLb()->Cell(3, 2), QStringLiteral("Zoe"));
    EXPECT_FALSE(doc.Saved());
    EXPECT_TRUE(doc.reportsNeedUpdating());
    EXPECT_FALSE(doc.scoresNeedUpdating());

    QTest::keyClicks(pane->efEmail(), QStringLiteral("zoe@example.com"));
    EXPECT_EQ(zed->email, QStringLiteral("zoe@example.com"));
    EXPECT_FALSE(doc.scoresNeedUpdating());
    // The tiebreaker is stored as typed, letters included, and only it marks the scores stale.
    QTest::keyClicks(pane->efTiebreaker(), QStringLiteral("12x"));
    EXPECT_EQ(zed->tie, QStringLiteral("12x"));
    EXPECT_TRUE(doc.scoresNeedUpdating());

    // The quick-pick box marks every selected row's entry.
    pane->eLb()->setSelected(0, true);
    pane->eLb()->setSelected(1, true);
    ASSERT_EQ(pane->currentIndex, 0); // the first selected row is The Results
    pane->cbViriRiv()->click();
    for (int i : {0, 1, 2})
        EXPECT_TRUE(doc.poolEntries()[i]->viriRiv) << "entry " << i;
    EXPECT_FALSE(doc.poolEntries()[3]->viriRiv);
    EXPECT_EQ(pane->eLb()->Cell(0, 0), QStringLiteral("*"));
    EXPECT_EQ(pane->eLb()->Cell(3, 0), QStringLiteral("*"));
    EXPECT_EQ(pane->eLb()->Cell(2, 0), QString());
}

TEST_F(BracketPaneTest, MoreInfoCoversTheBracketUnderThePanelAndHideFieldsGivesItBack)
{
    PoolFileBuilder pool = threeEntries();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    pane->eLb()->setListIndex(1);
    // Counts how many of the slots numbered 1 to 135 are hidden from the pane.
    const auto hiddenSlots = [pane] {
        int count = 0;
        for (int s = 1; s <= 135; ++s)
            count += pane->bTeam[s]->isVisibleTo(pane) ? 0 : 1;
        return count;
    };
    const int hiddenBefore = hiddenSlots();
    // The panel hides more slots and the scoreboard; a second click gives exactly the same slots
    // back.
    pane->bbMoreInfo()->click();
    EXPECT_TRUE(pane->ccInfo()->isVisibleTo(pane));
    EXPECT_EQ(pane->bbMoreInfo()->text(), QStringLiteral("Hide Fields"));
    EXPECT_FALSE(pane->cScoreboard()->isVisibleTo(pane));
    EXPECT_GT(hiddenSlots(), hiddenBefore);

    pane->bbMoreInfo()->click();
    EXPECT_FALSE(pane->ccInfo()->isVisibleTo(pane));
    EXPECT_EQ(pane->bbMoreInfo()->text(), QStringLiteral("More Info..."));
    EXPECT_TRUE(pane->cScoreboard()->isVisibleTo(pane));
    EXPECT_EQ(hiddenSlots(), hiddenBefore);
    // The game labels and region names come back too.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pane->stGameLabel(i)->isVisibleTo(pane)) << "game label " << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pane->stRegion(i)->isVisibleTo(pane)) << "region " << i;
}

TEST_F(BracketPaneTest, AFieldTakingTheFocusScrollsTheBracketBackToIt)
{
    PoolFileBuilder pool = threeEntries();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    // A small pane needs the vertical scroller; scrolled to the bottom, the name field sits above
    // the top.
    pane->resize(600, 400);
    pane->eLb()->setListIndex(1);
    ASSERT_TRUE(pane->yScroller()->isVisibleTo(pane));
    pane->yScroller()->setValue(pane->yScroller()->maximum());
    ASSERT_LT(pane->efName()->mapTo(pane, QPoint(0, 0)).y(), 0);
    // Tabbing into the field.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(pane->efName(), &focusIn);
    EXPECT_EQ(pane->yScroller()->value(), 0);
    EXPECT_GE(pane->efName()->mapTo(pane, QPoint(0, 0)).y(), 0);
}

TEST_F(BracketPaneTest, TheScoreboardPaintsTheScoreAndTheBestScoreStillPossible)
{
    PoolFileBuilder pool = threeEntries();
    pool.win(1, 33, pool.entries[1].get());
    pool.win(1, 1);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    Canvas* board = pane->cScoreboard();
    // The numbers stand from x = 80 on.
    const auto darkRight = [board] {
        const QImage image = board->grab().toImage();
        int count = 0;
        for (int y = 5; y < 45; ++y)
            for (int x = 80; x < board->width() - 2; ++x)
                count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return count;
    };
    pane->eLb()->setListIndex(3);
    EXPECT_EQ(pane->stScore()->text(), QStringLiteral("1"));
    // The best-score text is the entry's own bestScore.
    EXPECT_EQ(pane->stBest()->text(), QString::number(window->pool().poolEntries()[1]->bestScore));
    EXPECT_GT(darkRight(), 0);
    const QImage image = board->grab().toImage();
    // The left of the board is painted light grey and its last column a darker grey.
    EXPECT_EQ(image.pixelColor(20, 25), QColor(239, 239, 239));
    EXPECT_EQ(image.pixelColor(board->width() - 1, 25), QColor(140, 140, 140));
    // Showing no entry leaves the numbers empty.
    window->pool().SetSetting(PoolKeys::VerifyBrackets, false);
    pane->eLb()->setListIndex(-1);
    EXPECT_EQ(darkRight(), 0);
}
