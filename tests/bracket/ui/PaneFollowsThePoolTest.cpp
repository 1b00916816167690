// The bracket pane follows its pool: entries added, copied, renamed and deleted, picks and results
// entered and settings changed through the pool document, as any other part of the program
// changes them, show in a real pool window's bracket pane without the pane being told.
#include "BracketPaneFixture.h"
#include "Inked.h"

#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/TypeSelectListbox.h"
#include "model/PoolKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>

#include <cstdlib>

namespace {

QStringList names(const TypeSelectListbox* list)
{
    QStringList cells;
    for (int row = 0; row < list->ListCount(); ++row)
        cells.append(list->Cell(row, 2));
    return cells;
}

class PaneFollowsThePoolTest : public BracketInPoolWindowTest
{
protected:
    // Ann and Bob; Ann picks team 1 to win games 1 and 33, Bob team 2 to win game 1.
    PoolDocument& openAnnAndBob(PoolFileBuilder pool = namedPool())
    {
        pool.addEntry(QStringLiteral("Ann")).ID = 0;
        pool.addEntry(QStringLiteral("Bob")).ID = 1;
        pool.win(1, 33, pool.entries[1].get());
        pool.entries[2]->setPicks(1, 2);
        pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
        poolWindow = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("follows.hvl"))));
        EXPECT_TRUE(poolWindow && pane);
        return poolWindow->pool();
    }

    // Shows the entry of that row, as a click on the row does.
    void show(int row) { pane->eLb()->setListIndex(row); }

};

} // namespace

TEST_F(PaneFollowsThePoolTest, EntriesAddedCopiedRenamedAndDeletedThroughThePoolShowInTheList)
{
    PoolDocument& doc = openAnnAndBob();
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    show(1);
    ASSERT_EQ(pane->efName()->text(), QStringLiteral("Ann"));

    const int added = doc.AddEntry(false);
    const int copy = doc.DuplicateEntry(2, QStringLiteral("Bob again"));
    EXPECT_EQ(names(list), QStringList({"The Results", "Ann", "Bob", "Bob again", "New Entry"}));
    EXPECT_EQ(pane->bbSortBrackets()->text(), QStringLiteral("Brackets (4)"));
    // The entry shown stays shown, and its row chosen.
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(pane->currentIndex, 1);

    // A renamed entry's row follows; the shown one's fields too, and that is no further edit.
    doc.SetEntryName(added, QStringLiteral("Carla"));
    EXPECT_EQ(list->Cell(4, 2), QStringLiteral("Carla"));
    QSignalSpy edits(&doc, &PoolDocument::entryChanged);
    doc.SetEntryName(1, QStringLiteral("Annie"));
    doc.SetEntryInfo(1, 2, QStringLiteral("Sales"));
    doc.SetEntryBogus(1, true);
    EXPECT_EQ(list->Cell(1, 2), QStringLiteral("Annie"));
    EXPECT_TRUE(list->CellItalic(1, 2));
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Annie"));
    EXPECT_EQ(pane->ccInfo()->info(2)->toPlainText(), QStringLiteral("Sales"));
    EXPECT_EQ(edits.count(), 3);
    EXPECT_EQ(doc.poolEntries()[1]->name, QStringLiteral("Annie"));

    // Entries deleted before the shown one move it: it stays shown at its new place.
    ASSERT_EQ(doc.poolEntries()[copy]->name, QStringLiteral("Bob again"));
    doc.SetEntryName(1, QStringLiteral("Ann"));
    show(list->ListCount() - 1); // Carla, the last entry
    ASSERT_EQ(pane->currentIndex, added);
    doc.DeleteEntries({1, 2});
    EXPECT_EQ(names(list), QStringList({"The Results", "Bob again", "Carla"}));
    EXPECT_EQ(pane->currentIndex, 1);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Carla"));

    // The shown entry deleted: nothing is shown.
    doc.DeleteEntries({1});
    EXPECT_EQ(names(list), QStringList({"The Results", "Bob again"}));
    EXPECT_EQ(pane->currentIndex, -1);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_TRUE(pane->efName()->text().isEmpty());
}

TEST_F(PaneFollowsThePoolTest, PicksAndResultsEnteredThroughThePoolShowWithTheNewScore)
{
    PoolDocument& doc = openAnnAndBob();
    ASSERT_TRUE(pane);
    show(1); // Ann
    ASSERT_EQ(pane->stScore()->text(), QStringLiteral("0"));

    // A result: Ann's pick of team 1 in game 1 now scores, and The Results' row is not chosen.
    doc.SetPick(0, 1, 1);
    EXPECT_EQ(pane->stScore()->text(), QStringLiteral("1"));
    EXPECT_EQ(pane->currentIndex, 1);
    EXPECT_EQ(doc.poolEntries()[2]->score, 0); // Bob's, rescored with the rest

    // The shown entry's own pick.
    doc.SetPick(1, 49, 1);
    EXPECT_EQ(pane->bTeam[doc.bTeam().kGameIndexMap(49)]->text, QStringLiteral("Team 1"));

    // With The Results shown, a result from elsewhere shows in its slot.
    show(0);
    doc.SetPick(0, 2, 3);
    EXPECT_EQ(pane->bTeam[doc.bTeam().kGameIndexMap(2)]->text, QStringLiteral("Team 3"));
}

TEST_F(PaneFollowsThePoolTest, PickColoursAndTheMarksOfCorrectPicksChangedInThePoolRedrawTheShownEntry)
{
    PoolFileBuilder pool = namedPool();
    pool.win(1, 1);
    PoolDocument& doc = openAnnAndBob(pool);
    ASSERT_TRUE(pane);
    show(1); // Ann: team 1 in game 1, right
    CanvasClass* game1 = pane->bTeam[doc.bTeam().kGameIndexMap(1)];
    ASSERT_EQ(game1->pickState, 0);

    doc.SetSetting(PoolKeys::ShowCorrectPicks, true);
    EXPECT_EQ(game1->pickState, 1);
    const QColor navy = doc.Setting(PoolKeys::CorrectPickColor).value<QColor>();
    const int navyInk = inked(game1, navy);
    EXPECT_GT(navyInk, 10);

    const QColor green(0, 150, 0);
    doc.SetSetting(PoolKeys::CorrectPickColor, green);
    EXPECT_GT(inked(game1, green), 10);
    EXPECT_LT(inked(game1, navy), navyInk / 2);

    doc.SetSetting(PoolKeys::ShowCorrectPicks, false);
    EXPECT_EQ(game1->pickState, 0);
}

TEST_F(PaneFollowsThePoolTest, FieldNamesTheTieBreakerAndTheUploadButtonFollowTheirSettings)
{
    PoolDocument& doc = openAnnAndBob();
    ASSERT_TRUE(pane);
    const int rowHeight = pane->ccInfo()->info(1)->height();

    doc.SetSetting(PoolKeys::EntryFieldName(0), QStringLiteral("Player"));
    doc.SetSetting(PoolKeys::EntryFieldName(1), QStringLiteral("Mail"));
    doc.SetSetting(PoolKeys::EntryFieldName(3), QStringLiteral("Office"));
    doc.SetSetting(PoolKeys::EntryFieldMultiLine(3), true);
    EXPECT_EQ(pane->stFld1()->text(), QStringLiteral("Player"));
    EXPECT_EQ(pane->stFld2()->text(), QStringLiteral("Mail"));
    EXPECT_EQ(pane->ccInfo()->stInfo(1)->text(), QStringLiteral("Office"));
    EXPECT_GT(pane->ccInfo()->info(1)->height(), rowHeight);

    for (const int tiebreaker : {1, 3, 2, 0}) {
        doc.SetSetting(PoolKeys::Tiebreaker, tiebreaker);
        const bool asked = tiebreaker == 1 || tiebreaker == 2;
        EXPECT_EQ(pane->efTiebreaker()->isVisibleTo(pane), asked) << tiebreaker;
        EXPECT_EQ(pane->stTiebreaker()->isVisibleTo(pane), asked) << tiebreaker;
    }

    doc.SetSetting(PoolKeys::UpdateTheResults, true);
    EXPECT_TRUE(pane->bUploadResults()->isVisibleTo(pane));
    doc.SetSetting(PoolKeys::UpdateTheResults, false);
    EXPECT_FALSE(pane->bUploadResults()->isVisibleTo(pane));
}
