// The bracket pane bound to a pool window: its slots over the pool's topology, the rebuild for
// each table and First Four setting, what the rebuild may not write, scrolling and resizing, the
// splitter's stored place, help tags and the small services.
#include "BracketPaneFixture.h"

#include "app/MenuItems.h"
#include "bracket/BracketGeometry.h"
#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/cButton.h"
#include "model/PoolKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {

using Places = std::vector<std::pair<int, QPoint>>;

// Checks each listed slot's top-left corner, mapped into the pane's own coordinates, against the
// expected point. Each failure names the layout label and the slot number, so one call can check a
// whole layout and still show which slot moved.
void expectSlotsAt(const ccBracketControl* pane, const Places& places, const std::string& label)
{
    for (const auto& [slot, at] : places)
        EXPECT_EQ(pane->cTeam(slot)->mapTo(pane, QPoint(0, 0)), at) << label << ": slot " << slot;
}

// Where a label's text stands, in the pane's coordinates; the whole control for anything else.
QRect inkRect(const ccBracketControl* pane, const QWidget* control)
{
    // Starts from the control's full rectangle in pane coordinates; this is what every non-label
    // widget keeps.
    QRect area(control->mapTo(pane, QPoint(0, 0)), control->size());
    // A label is narrowed to the box its text needs, placed inside the widget by the label's
    // alignment. Blank space in a wide label then does not count as an overlap. For example, a
    // left-aligned label 200 pixels wide with text 40 pixels wide yields a 40-pixel rectangle at
    // its left edge.
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QSize text = label->fontMetrics().size(0, label->text());
        area = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, area);
    }
    return area;
}

// Counts pixels whose grey level is below 100 inside the area. The bounds are inclusive (top to
// bottom, left to right), so QRect(x, y, 18, 16) covers exactly 18 by 16 pixels. The area has to
// lie within the image.
int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return count;
}

} // namespace

// After binding, the pane points at the fixture's window and has no entry chosen, shown by
// currentIndex -1. It sizes itself for 68 teams and 67 games, and no message is raised.
TEST_F(BracketPaneTest, InitializeBindsThePaneAndDrawsTheBracketOnTop)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->wb, window.get());
    EXPECT_EQ(pane->currentIndex, -1);
    EXPECT_EQ(pane->kNumberOfTeams, 68);
    EXPECT_EQ(pane->kNumberOfGames, 67);
    EXPECT_TRUE(messages.shown().isEmpty());

    // There are 136 slots. Index 0 is a spare that stays hidden and locked. Slots 1 to 135 each
    // report their own index and sit on the background canvas, which is why their positions below
    // are mapped through the pane.
    ASSERT_EQ(pane->bTeam.size(), 136);
    for (int s = 1; s <= 135; ++s) {
        EXPECT_EQ(pane->bTeam[s]->Index(), s);
        EXPECT_EQ(pane->bTeam[s]->parentWidget(), pane->cBackground());
    }
    EXPECT_TRUE(pane->bTeam[0]->isHidden());
    EXPECT_TRUE(pane->bTeam[0]->locked);

    // Places for the default layout, with the First Four on top. Slots 128 to 135 are the pair
    // slots in the top rows, and 65 onwards are later rounds.
    expectSlotsAt(pane,
                  {{1, {170, 80}},
                   {16, {170, 356}},
                   {17, {170, 400}},
                   {33, {845, 80}},
                   {65, {263, 89}},
                   {121, {436, 215}},
                   {124, {580, 535}},
                   {127, {508, 386}},
                   {128, {170, 30}},
                   {129, {170, 47}},
                   {130, {263, 30}},
                   {135, {845, 47}}},
                  "on top");
    EXPECT_EQ(inPane(pane, pane->stGameLabel(0)), QPoint(509, 290));
    EXPECT_EQ(inPane(pane, pane->stGameLabel(1)), QPoint(542, 325));
    EXPECT_EQ(inPane(pane, pane->stGameLabel(2)), QPoint(510, 366));
    EXPECT_EQ(inPane(pane, pane->stTiebreaker()).y(), 436);
    EXPECT_EQ(inPane(pane, pane->efTiebreaker()).y(), 456);
    EXPECT_EQ(inPane(pane, pane->stRegion(0)), QPoint(356, 212));
    EXPECT_EQ(inPane(pane, pane->stRegion(1)), QPoint(356, 532));
    EXPECT_EQ(inPane(pane, pane->stRegion(2)), QPoint(665, 212));
    EXPECT_EQ(inPane(pane, pane->stRegion(3)), QPoint(665, 532));
    EXPECT_EQ(pane->stRegion(0)->text(), QStringLiteral("EAST"));
    EXPECT_EQ(pane->stRegion(3)->text(), QStringLiteral("MIDWEST"));

    // The slots show the pool's topology: wiring, locks, the game map and the fixed teams.
    EXPECT_EQ(pane->bTeam[6]->highSeed, 128);
    EXPECT_EQ(pane->bTeam[6]->lowSeed, 129);
    EXPECT_EQ(pane->bTeam[6]->pickIndex, 64);
    EXPECT_EQ(pane->bTeam[6]->nextTeamIdx, 67);
    EXPECT_FALSE(pane->bTeam[6]->locked);
    EXPECT_TRUE(pane->bTeam[6]->text.isEmpty());
    EXPECT_EQ(pane->bTeam[6]->GetTeamID(), 0);
    EXPECT_EQ(pane->bTeam[128]->nextTeamIdx, 6);
    EXPECT_EQ(pane->bTeam[128]->text, QStringLiteral("Team 65"));
    EXPECT_EQ(pane->bTeam[129]->text, QStringLiteral("Team 6"));
    EXPECT_EQ(pane->bTeam[129]->GetTeamID(), 6);
    // First-round slots holding a fixed team are locked. Slot 65 takes its upper team from slot 1
    // and decides pick 1, and slot 97 takes its upper team from slot 65. Slot 127 decides pick 63
    // and feeds no further slot, shown by nextTeamIdx 0.
    EXPECT_TRUE(pane->bTeam[1]->locked);
    EXPECT_EQ(pane->bTeam[1]->text, QStringLiteral("Team 1"));
    EXPECT_EQ(pane->bTeam[65]->highSeed, 1);
    EXPECT_EQ(pane->bTeam[65]->pickIndex, 1);
    EXPECT_EQ(pane->bTeam[97]->highSeed, 65);
    EXPECT_EQ(pane->bTeam[127]->nextTeamIdx, 0);
    EXPECT_EQ(pane->bTeam[127]->pickIndex, 63);
    for (int s = 128; s <= 135; ++s)
        EXPECT_TRUE(pane->bTeam[s]->isVisible()) << "slot " << s;
    // The game map sends each First Four game to its winner slot: game 64 to slot 6 and game 67 to
    // slot 50.
    EXPECT_EQ(pane->kGameIndexMap(64), 6);
    EXPECT_EQ(pane->kGameIndexMap(67), 50);

    // Without their keys the field labels are empty; the upload button stays hidden.
    EXPECT_TRUE(pane->stFld1()->text().isEmpty());
    EXPECT_TRUE(pane->stFld2()->text().isEmpty());
    EXPECT_TRUE(pane->bUploadResults()->isHidden());
    EXPECT_FALSE(MenuItems::BracketsLockBrackets()->Checked());
}

// Each stored setting reaches a control: field names become the labels, the update setting shows
// the upload button, and the lock and incorrect-pick settings check their menu items.
TEST_F(BracketPaneTest, InitializeTakesLabelsButtonsFiltersAndChecksFromThePool)
{
    PoolFileBuilder pool = namedPool();
    pool.store.SetString(QStringLiteral("Entry Field Name 0"), QStringLiteral("Nickname"));
    pool.store.SetString(QStringLiteral("Entry Field Name 1"), QStringLiteral("Mail"));
    pool.store.SetBoolean(QStringLiteral("Update The Results"), true);
    pool.store.SetBoolean(QStringLiteral("Show ViriRivs in Listbox"), false);
    pool.store.SetBoolean(QStringLiteral("Lock_Entries"), true);
    pool.store.SetBoolean(QStringLiteral("GUI Bkt Correct & Incorrect"), true);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->stFld1()->text(), QStringLiteral("Nickname"));
    EXPECT_EQ(pane->stFld2()->text(), QStringLiteral("Mail"));
    EXPECT_FALSE(pane->bUploadResults()->isHidden());
    EXPECT_TRUE(pane->cbShowMains()->isChecked());
    EXPECT_FALSE(pane->cbShowQPs()->isChecked());
    EXPECT_TRUE(MenuItems::BracketsLockBrackets()->Checked());
    EXPECT_TRUE(MenuItems::BracketsShowIncorrects()->Checked());
    // The upload button is centred under the scoreboard, which stands under "More Info...".
    const QRect scoreboard(inPane(pane, pane->cScoreboard()), pane->cScoreboard()->size());
    EXPECT_EQ(scoreboard.topLeft(), inPane(pane, pane->bbMoreInfo()) + QPoint(7, 30));
    EXPECT_EQ(inPane(pane, pane->bUploadResults()), QPoint(scoreboard.left() + 19, scoreboard.top() + 55));
}

TEST_F(BracketPaneTest, TheTiebreakerFieldShowsForTheModesThatAskForAnAnswer)
{
    // The tiebreaker modes 0 to 3 are tried one by one; only modes 1 and 2 show both the field and
    // its caption.
    for (int mode = 0; mode <= 3; ++mode) {
        PoolFileBuilder pool = namedPool();
        pool.store.SetInteger(QStringLiteral("Tiebreaker"), mode);
        ccBracketControl* pane = openPane(pool);
        ASSERT_TRUE(pane);
        const bool shown = mode == 1 || mode == 2;
        EXPECT_EQ(!pane->efTiebreaker()->isHidden(), shown) << "mode " << mode;
        EXPECT_EQ(!pane->stTiebreaker()->isHidden(), shown) << "mode " << mode;
    }
}

// An index key of three empty fields means no First Four. The slots move up, every first-round
// slot holds a locked fixed team, the pair slots are hidden, and games 64 to 67 map to no slot.
// Slot 6 then shows its own Team 6.
TEST_F(BracketPaneTest, WithoutTheFirstFourEveryFirstRoundSlotIsLockedAndThePairsHidden)
{
    PoolFileBuilder pool = namedPool();
    pool.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral(",,,"));
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    expectSlotsAt(
        pane,
        {{1, {170, 35}}, {2, {170, 52}}, {3, {170, 75}}, {17, {170, 385}}, {65, {263, 44}}, {66, {263, 84}}},
        "no First Four");
    EXPECT_EQ(inPane(pane, pane->stRegion(0)).y(), 179);
    EXPECT_EQ(inPane(pane, pane->stRegion(1)).y(), 529);
    for (int s = 1; s <= 64; ++s)
        EXPECT_TRUE(pane->bTeam[s]->locked) << "slot " << s;
    for (int s = 128; s <= 135; ++s)
        EXPECT_TRUE(pane->bTeam[s]->isHidden()) << "slot " << s;
    for (int game = 64; game <= 67; ++game)
        EXPECT_EQ(pane->kGameIndexMap(game), 0);
    EXPECT_EQ(pane->bTeam[6]->text, QStringLiteral("Team 6"));
}

// A key with only three fields is rewritten in the pool as the empty four-field key as soon as the
// pane opens. The pair slots keep teams 65 to 68 but are hidden, and slot 6 goes back to a locked
// fixed team.
TEST_F(BracketPaneTest, AKeyWithoutFourFieldsIsStoredRepaired)
{
    PoolFileBuilder pool = namedPool();
    pool.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral("6,22,34"));
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    EXPECT_EQ(window->pool().Setting(PoolKeys::FirstFourIndexes).toString(), QStringLiteral(",,,"));
    for (int pair = 0; pair < 4; ++pair) {
        EXPECT_EQ(pane->bTeam[128 + 2 * pair]->GetTeamID(), 65 + pair);
        EXPECT_TRUE(pane->bTeam[128 + 2 * pair]->isHidden());
    }
    EXPECT_EQ(pane->bTeam[6]->text, QStringLiteral("Team 6"));
    EXPECT_TRUE(pane->bTeam[6]->locked);
}

TEST_F(BracketPaneTest, ARebuildFollowsTheFirstFourPlaceEveryTime)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    // The pane follows the pool's settings as they change.
    PoolDocument& doc = window->pool();
    // Toggling the on-top setting twice checks that a rebuild lands on the same places each time
    // rather than drifting from the previous layout. With the pairs beside their regions, slots
    // 128 to 135 sit in the columns at x 170 and 845.
    for (int round = 0; round < 2; ++round) {
        doc.SetSetting(PoolKeys::FirstFourOnTop, false);
        expectSlotsAt(pane,
                      {{1, {170, 60}},
                       {17, {170, 410}},
                       {128, {170, 19}},
                       {129, {170, 36}},
                       {130, {170, 369}},
                       {131, {170, 386}},
                       {132, {845, 19}},
                       {134, {845, 369}}},
                      "beside");
        EXPECT_EQ(inPane(pane, pane->stRegion(0)).y(), 192);
        EXPECT_EQ(inPane(pane, pane->stRegion(3)).y(), 542);

        doc.SetSetting(PoolKeys::FirstFourOnTop, true);
        expectSlotsAt(pane, {{1, {170, 80}}, {130, {263, 30}}}, "on top again");
    }
    // A changed key rewires the pairs and moves the game map.
    doc.SetSetting(PoolKeys::FirstFourIndexes, QStringLiteral("2,22,42,50"));
    EXPECT_EQ(pane->kGameIndexMap(64), 2);
    EXPECT_EQ(pane->bTeam[2]->pickIndex, 64);
    EXPECT_FALSE(pane->bTeam[2]->locked);
    EXPECT_TRUE(pane->bTeam[6]->locked);
    EXPECT_EQ(pane->bTeam[6]->pickIndex, 0);
    EXPECT_EQ(pane->bTeam[6]->text, QStringLiteral("Team 6"));
    EXPECT_EQ(pane->bTeam[129]->text, QStringLiteral("Team 2"));
}

TEST_F(BracketPaneTest, ARebuildNeverWritesIntoTheShownEntry)
{
    PoolFileBuilder pool = namedPool();
    EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
    pool.win(65, 3, &ann); // the First Four winner on through game 3
    pool.win(1, 1, &ann);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    const std::shared_ptr<EntryClass> shown = window->pool().poolEntries().at(1);
    // The picks are copied before the rebuilds so they can be compared afterwards. Index 64 holds
    // 65 because Ann's First Four winner was set through game 3.
    const QList<int> picks = shown->picksArray;
    ASSERT_EQ(picks[64], 65);

    // Setting currentIndex directly stands in for a choice in the entry list. This makes the later
    // rebuilds run with Ann shown, which is the case where a write could reach her picks.
    pane->currentIndex = 1; // as if the entry list had chosen Ann
    pane->DrawTeamNames();
    window->pool().SetSetting(PoolKeys::FirstFourIndexes, QStringLiteral("2,22,42,50"));
    window->pool().SetSetting(PoolKeys::FirstFourIndexes, QStringLiteral(",,,"));
    // Neither Ann's picks nor the results entry may change: the results stay 68 zeros after a
    // redraw and two changes of the key.
    EXPECT_EQ(shown->picksArray, picks);
    EXPECT_EQ(window->pool().poolEntries().at(0)->picksArray, QList<int>(68, 0));
}

TEST_F(BracketPaneTest, ATeamSetInAWinnerSlotIsTheShownEntrysPick)
{
    PoolFileBuilder pool = namedPool();
    pool.addEntry(QStringLiteral("Ann"));
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    const std::shared_ptr<EntryClass> ann = window->pool().poolEntries().at(1);

    // A winner slot's SetTeamID writes to the shown entry's pick at the slot's pickIndex. With
    // currentIndex still -1 nothing is written.
    pane->bTeam[65]->SetTeamID(2); // nothing shown yet: nothing written
    EXPECT_EQ(ann->picksArray[1], 0);

    pane->currentIndex = 1;
    pane->bTeam[65]->SetTeamID(2);
    EXPECT_EQ(ann->picksArray[1], 2);
    // A negative team ID is stored as it is, so the sign carried by a slot reaches the pick
    // unchanged.
    pane->bTeam[65]->SetTeamID(-2);
    EXPECT_EQ(ann->picksArray[1], -2);
    pane->bTeam[6]->SetTeamID(65); // the First Four game 64
    EXPECT_EQ(ann->picksArray[64], 65);

    // A slot that holds a fixed team decides no game; nor does the spare, although the First
    // Four games not in use map to it.
    window->pool().SetSetting(PoolKeys::FirstFourIndexes, QStringLiteral("6,22,34,0"));
    ASSERT_EQ(pane->bTeam[0]->pickIndex, 67);
    const QList<int> before = ann->picksArray;
    pane->bTeam[1]->SetTeamID(7);
    pane->bTeam[128]->SetTeamID(0);
    pane->bTeam[0]->SetTeamID(9);
    EXPECT_EQ(ann->picksArray, before);
}

TEST_F(BracketPaneTest, ScrollingMovesTheSlotsLabelsAndBackdropTogether)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    // At 900 by 600 both scroll bars appear. The vertical range is 126 with a page step of 595.
    pane->resize(900, 600);
    EXPECT_TRUE(pane->yScroller()->isVisible());
    EXPECT_EQ(pane->yScroller()->maximum(), 126);
    EXPECT_EQ(pane->yScroller()->pageStep(), 595);
    EXPECT_TRUE(pane->xScroller()->isVisible());

    const QPoint slot40 = inPane(pane, pane->bTeam[40]);
    const QPoint region = inPane(pane, pane->stRegion(1));
    const QImage before = pane->cBackground()->grab().toImage();
    pane->yScroller()->setValue(25);
    EXPECT_EQ(inPane(pane, pane->bTeam[40]), slot40 - QPoint(0, 25));
    EXPECT_EQ(inPane(pane, pane->stRegion(1)), region - QPoint(0, 25));
    // The seed column (left of the first-round slots) is the backdrop alone: 25 higher.
    const QImage after = pane->cBackground()->grab().toImage();
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 18; ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y + 25)) << x << "," << y;

    // Horizontal and vertical offsets combine: a scroll of (30, 25) moves slot 40 by exactly that.
    // Returning both to 0 restores its place.
    pane->xScroller()->setValue(30);
    EXPECT_EQ(inPane(pane, pane->bTeam[40]), slot40 - QPoint(30, 25));
    pane->yScroller()->setValue(0);
    pane->xScroller()->setValue(0);
    EXPECT_EQ(inPane(pane, pane->bTeam[40]), slot40);

    // A rebuild while scrolled keeps the slots where the scrolled backdrop has them.
    pane->yScroller()->setValue(50);
    pane->DrawTeamNames();
    EXPECT_EQ(inPane(pane, pane->bTeam[40]), slot40 - QPoint(0, 50));
}

TEST_F(BracketPaneTest, ScrollBarsAppearBelowTheDesignSize)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    // At 967 by 724, the design size, no bar shows and the vertical range is 0. One pixel narrower
    // shows only the horizontal bar, whose range is 850 minus the canvas width. One pixel shorter
    // shows only the vertical bar, with a range of 3.
    pane->resize(967, 724);
    EXPECT_TRUE(pane->xScroller()->isHidden());
    EXPECT_TRUE(pane->yScroller()->isHidden());
    EXPECT_EQ(pane->yScroller()->maximum(), 0);

    pane->resize(966, 724);
    EXPECT_FALSE(pane->xScroller()->isHidden());
    EXPECT_EQ(pane->xScroller()->maximum(), 850 - pane->cBackground()->width());
    EXPECT_TRUE(pane->yScroller()->isHidden());

    pane->resize(967, 723);
    EXPECT_TRUE(pane->xScroller()->isHidden());
    EXPECT_FALSE(pane->yScroller()->isHidden());
    EXPECT_EQ(pane->yScroller()->maximum(), 3);
}

TEST_F(BracketPaneTest, GrowingThePaneStretchesTheCanvasAndTheListOnly)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    pane->resize(967, 724);
    const QPoint slot = inPane(pane, pane->bTeam[100]);
    const QPoint name = inPane(pane, pane->efName());
    // Growing by 133 by 76 widens and heightens the canvas, lengthens the list and the splitter,
    // moves the controls under the list down by 76, and moves the vertical bar right by 133. Slot
    // 100 and the name field keep their places in the pane.
    pane->resize(1100, 800);
    EXPECT_EQ(pane->cBackground()->geometry(), QRect(150, 0, 801 + 133, 710 + 76));
    EXPECT_EQ(pane->eLb()->height(), 603 + 76);
    EXPECT_EQ(pane->SplitterBracket()->height(), 716 + 76);
    EXPECT_EQ(pane->bAddEntry()->y(), 637 + 76);
    EXPECT_EQ(pane->cbShowQPs()->y(), 690 + 76);
    EXPECT_EQ(pane->yScroller()->x(), 952 + 133);
    EXPECT_EQ(inPane(pane, pane->bTeam[100]), slot);
    EXPECT_EQ(inPane(pane, pane->efName()), name);
}

TEST_F(BracketPaneTest, TheSplitterPlaceIsSavedAndComesBackWithTheRebuild)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    // The splitter opens at 140. Moved to 200 and saved, the position goes into the pool's
    // settings while the pool still reads as saved.
    EXPECT_EQ(pane->SplitterBracket()->position(), 140);
    pane->SplitterBracket()->setPosition(200);
    // Kept as the pool is saved, without leaving it unsaved.
    ASSERT_TRUE(window->pool().SaveFile(window->pool().fc().theFile));
    EXPECT_EQ(window->pool().Setting(PoolKeys::BracketSplitter).toInt(), 200);
    EXPECT_TRUE(window->pool().Saved());

    // Moving the bar to 170 without saving, then rebuilding, brings back the stored 200. Slot 1 is
    // then 60 to the right of its default x of 170, and the list is 60 wider.
    pane->SplitterBracket()->setPosition(170);
    pane->DrawTeamNames();
    EXPECT_EQ(pane->SplitterBracket()->position(), 200);
    // The canvas, and every slot on it, moved with the bar.
    EXPECT_EQ(inPane(pane, pane->bTeam[1]), QPoint(170 + 60, 80));
    EXPECT_EQ(pane->eLb()->width(), 126 + 60);
}

TEST_F(BracketPaneTest, HelpTagsGoToEverySlotButTheSpare)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    // Help tags go to slots 1 to 135 and are cleared from them again; the spare slot 0 never gets
    // one.
    pane->ToggleHelpTags(true);
    for (int s = 1; s <= 135; ++s)
        EXPECT_EQ(pane->bTeam[s]->toolTip(), ccBracketControl::kClearPickHelpTag) << "slot " << s;
    EXPECT_TRUE(pane->bTeam[0]->toolTip().isEmpty());
    pane->ToggleHelpTags(false);
    for (int s = 1; s <= 135; ++s)
        EXPECT_TRUE(pane->bTeam[s]->toolTip().isEmpty()) << "slot " << s;
}

TEST_F(BracketPaneTest, PageAndResultsRowGoThroughTheWindow)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    // GoToPanel forwards the page number to the window.
    pane->GoToPanel(0);
    EXPECT_EQ(window->CurrentPage(), 0);
    pane->GoToPanel(3);
    EXPECT_EQ(window->CurrentPage(), 3);
    pane->GoToPanel(0);
    EXPECT_EQ(window->CurrentPage(), 0);

    TypeSelectListbox* list = pane->eLb();
    list->AddRow({QString(), QStringLiteral("0"), QStringLiteral("The Results")});
    list->AddRow({QString(), QStringLiteral("1"), QStringLiteral("Ann")});
    // As the pool asks for The Results when it walks the results again.
    window->pool().RequestResultsEntry();
    EXPECT_EQ(list->ListIndex(), -1); // nothing selected: nothing to move
    list->setListIndex(1);
    window->pool().RequestResultsEntry();
    EXPECT_EQ(list->ListIndex(), 0);
    // And for none while a job works under the pane.
    window->pool().RequestNoEntry();
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(BracketPaneTest, NoControlOnTheBracketCoversAnotherOrASlotsName)
{
    // Three layouts are tried: pairs on top, pairs beside, and no First Four. Tiebreaker mode 1
    // and the update setting make the tiebreaker field and the upload button visible, so they are
    // included in the check.
    for (const QString& key : {QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("none")}) {
        PoolFileBuilder pool = namedPool();
        pool.store.SetInteger(QStringLiteral("Tiebreaker"), 1);
        pool.store.SetBoolean(QStringLiteral("Update The Results"), true);
        if (key == QLatin1String("none"))
            pool.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral(",,,"));
        else
            pool.store.SetBoolean(QStringLiteral("Display First Four on Top"), key == QLatin1String("true"));
        ccBracketControl* pane = openPane(pool);
        ASSERT_TRUE(pane);
        QList<const QWidget*> controls;
        // Only visible direct children of the canvas are compared, leaving out the ccInfo panel.
        // Each pair of controls is checked once by the index order a < b.
        for (const QWidget* child : pane->cBackground()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && child != pane->ccInfo())
                controls.append(child);
        for (int a = 0; a < controls.size(); ++a)
            for (int b = a + 1; b < controls.size(); ++b) {
                // Two slots may share their outline (the geometry's own test covers them).
                if (qobject_cast<const CanvasClass*>(controls[a]) &&
                    qobject_cast<const CanvasClass*>(controls[b]))
                    continue;
                EXPECT_FALSE(inkRect(pane, controls[a]).intersects(inkRect(pane, controls[b])))
                    << key.toStdString() << ": " << controls[a]->objectName().toStdString() << " "
                    << controls[a]->property("slot").toInt() << " and "
                    << controls[b]->objectName().toStdString();
            }
    }
}

TEST_F(BracketPaneTest, TheBackdropHoldsTheSeedsAndTheFirstFourCaptions)
{
    PoolFileBuilder pool = namedPool();
    // Giving team 17 seed 11 makes the second region's first seed differ from the first region's,
    // so the glyph comparison below can tell the regions apart.
    pool.teams[17]->seed = 11; // the second region's first seed differs from the first region's
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    QImage canvas = pane->cBackground()->grab().toImage();
    // A seed beside every first-round slot of every region.
    for (int s = 1; s <= 64; ++s) {
        const QPoint at = pane->bTeam[s]->pos();
        // Slots 1 to 32 have their seed in the left column at x 0. Later slots have it 95 pixels
        // right of the slot's x. At least 4 dark pixels count as a drawn seed.
        const int x = s <= 32 ? 0 : at.x() + 95;
        EXPECT_GT(darkPixels(canvas, QRect(x, at.y(), 18, 16)), 3) << "slot " << s;
    }
    const auto seedGlyph = [&canvas, pane](int s) {
        return canvas.copy(QRect(0, pane->bTeam[s]->y(), 18, 16));
    };
    // Slots 2 and 18 carry equal seeds, so their 18 by 16 crops match pixel for pixel. Slots 1 and
    // 17 carry different seeds, so their crops differ.
    EXPECT_EQ(seedGlyph(2), seedGlyph(18)); // both 16 seeds
    EXPECT_NE(seedGlyph(1), seedGlyph(17)); // 1 against 11
    // The captions over the top row, each between its two pairs.
    const QRect leftCaption(20, 12, 188, 16);
    EXPECT_GT(darkPixels(canvas, leftCaption), 20);
    EXPECT_GT(darkPixels(canvas, QRect(601, 12, 189, 16)), 20);
    keepArtifact(canvas, QStringLiteral("backdrop on top.png"));

    // With the pairs moved beside their regions, the band from x 120 to 209 in the top 18 rows
    // must be blank, so the captions are no longer drawn there.
    window->pool().SetSetting(PoolKeys::FirstFourOnTop, false);
    canvas = pane->cBackground()->grab().toImage();
    EXPECT_EQ(darkPixels(canvas, QRect(120, 0, 90, 18)), 0);
}
