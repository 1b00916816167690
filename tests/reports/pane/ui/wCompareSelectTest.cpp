// The sheet that chooses the entries to compare, offscreen: its list by score, its count of the
// selection, Compare and Cancel, and the entries it hands back.
#include "../../../pool/PoolDocumentFixture.h"

#include "controls/ui/SortingListbox.h"
#include "reports/pane/ui/wCompareSelect.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Builds one entry per score, in list order, so an entry's index is its position in the scores
// list; entry 0 is named "The Results", the others "Entry 1", "Entry 2" and so on, and viriRiv is
// set on indices 3, 7, 11 and onward.
QList<std::shared_ptr<EntryClass>> entriesScored(const QList<double>& scores)
{
    QList<std::shared_ptr<EntryClass>> entries;
    for (int i = 0; i < scores.size(); ++i) {
        auto entry = std::make_shared<EntryClass>();
        entry->name = i == 0 ? QStringLiteral("The Results") : QStringLiteral("Entry %1").arg(i);
        entry->score = scores.at(i);
        entry->viriRiv = i % 4 == 3;
        entries.append(entry);
    }
    return entries;
}

// Reads column 3 of each row as a number, top row first, so the result shows the order in which
// the list displays the entries.
QList<double> scoresOf(const wCompareSelect& dialog)
{
    QList<double> scores;
    for (int row = 0; row < dialog.lbEntries()->ListCount(); ++row)
        scores.append(dialog.lbEntries()->Cell(row, 3).toDouble());
    return scores;
}

} // namespace

TEST(wCompareSelectTest, ListsEveryEntryByScoreHighestFirst)
{
    // Sorted by score, highest first, the indices come out 2 (60), 0 (40), 1 (12.5), 3 (12) and 4
    // (7), which the cell checks below rely on.
    const auto entries = entriesScored({40, 12.5, 60, 12, 7});
    wCompareSelect dialog(entries);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Entries to Compare"));
    EXPECT_EQ(dialog.size(), QSize(350, 425));
    const SortingListbox& list = *dialog.lbEntries();
    ASSERT_EQ(list.ListCount(), 5);
    EXPECT_EQ(scoresOf(dialog), QList<double>({60, 40, 12.5, 12, 7}));
    // Column 0 holds the entry's index as text, column 1 a star for a viriRiv entry, column 2 the
    // name and column 3 the score.
    EXPECT_EQ(list.Cell(0, 0), QStringLiteral("2"));
    EXPECT_EQ(list.Cell(1, 2), QStringLiteral("The Results"));
    EXPECT_EQ(list.Cell(2, 3), QStringLiteral("12.5"));
    // Row 3 holds index 3, the only viriRiv entry among these five, since 3 % 4 == 3.
    EXPECT_EQ(list.Cell(3, 1), QStringLiteral("*")) << "entry 3 is a quick pick";
    EXPECT_EQ(list.Cell(4, 1), QString());
    EXPECT_EQ(list.Heading(2), QStringLiteral("Entry "));
    EXPECT_EQ(list.Heading(3), QStringLiteral("Score"));
    // The width 0 keeps the index column out of view, while its text still tells which entry a row
    // stands for.
    EXPECT_EQ(list.ColumnWidths(), QStringLiteral("0, 12, *, 75"));
    EXPECT_EQ(list.toolTip(),
              QStringLiteral("To select multiple entries hold down the Ctrl key while selecting"));
    // With nothing selected, Compare starts disabled and the count label is empty.
    EXPECT_FALSE(dialog.bCompare()->isEnabled());
    EXPECT_EQ(dialog.stSelected()->text(), QString());
}

TEST(wCompareSelectTest, TheLabelCountsTheSelectionAndCompareNeedsOne)
{
    QList<double> scores;
    for (int i = 0; i < 25; ++i)
        scores.append(i);
    // Scores 0 to 24 sort so that row r holds entry 24 - r, so rows 1, 4 and 9 are entries 23, 20
    // and 15.
    wCompareSelect dialog(entriesScored(scores));
    SortingListbox& list = *dialog.lbEntries();
    for (int row : {1, 4, 9})
        list.setSelected(row, true);
    EXPECT_EQ(dialog.stSelected()->text(), QStringLiteral("3 of 25 selected"));
    EXPECT_TRUE(dialog.bCompare()->isEnabled());
    // The entries in the order the rows stand: by score.
    EXPECT_EQ(dialog.ChosenEntries(), QList<int>({23, 20, 15}));

    // Clearing every selected row turns Compare off again and empties the label instead of showing
    // a zero count.
    for (int row : {1, 4, 9})
        list.setSelected(row, false);
    EXPECT_FALSE(dialog.bCompare()->isEnabled());
    EXPECT_EQ(dialog.stSelected()->text(), QString());
}

TEST(wCompareSelectTest, SeventySelectedGiveTheFirstSixtyOneInRowOrder)
{
    QList<double> scores;
    for (int i = 0; i < 80; ++i)
        scores.append(i);
    // Row r holds entry 79 - r. Rows 5 to 74 are 70 rows, and the choice stops after 61 of them,
    // rows 5 to 65, so it runs from entry 74 down to entry 14.
    wCompareSelect dialog(entriesScored(scores));
    for (int row = 5; row < 75; ++row)
        dialog.lbEntries()->setSelected(row, true);
    const QList<int> chosen = dialog.ChosenEntries();
    ASSERT_EQ(chosen.size(), 61);
    EXPECT_EQ(chosen.first(), 74);
    EXPECT_EQ(chosen.last(), 14);
}

TEST(wCompareSelectTest, AfterSortingByNameTheChoiceFollowsTheNames)
{
    wCompareSelect dialog(entriesScored({0, 30, 20, 10}));
    SortingListbox& list = *dialog.lbEntries();
    // Direction 1 on the name column puts "Entry 1", "Entry 2" and "Entry 3" before "The Results",
    // so ChosenEntries follows that row order rather than the scores.
    list.setSortedColumn(2);
    list.setColumnSortDirection(2, 1);
    list.Sort();
    for (int row = 0; row < 4; ++row)
        list.setSelected(row, true);
    EXPECT_EQ(dialog.ChosenEntries(), QList<int>({1, 2, 3, 0}));
}

TEST(wCompareSelectTest, ThePoolWithOnlyTheResultsCanBeCompared)
{
    const auto entries = entriesScored({0});
    QWidget window;
    // Choose hands the sheet and the parent window to the callback, which drives it here by
    // selecting a row and pressing keys; the optional result holds the chosen indices once Compare
    // has closed the sheet.
    const auto chosen =
        wCompareSelect::Choose(entries, &window, [&window](wCompareSelect& sheet, QWidget* over) {
            EXPECT_EQ(over, &window);
            sheet.show();
            EXPECT_EQ(sheet.lbEntries()->ListCount(), 1);
            sheet.lbEntries()->setSelected(0, true);
            // Return acts as Compare: the single row, entry 0, is enough to compare, and the sheet
            // hides.
            QTest::keyClick(&sheet, Qt::Key_Return);
            EXPECT_TRUE(sheet.isHidden());
        });
    EXPECT_EQ(chosen, std::optional<QList<int>>(QList<int>({0})));
}

TEST(wCompareSelectTest, CancelAndEscapeChooseNothing)
{
    const auto entries = entriesScored({0, 5, 6});
    // Both ways out run over the same entries, with a row selected first, so the empty result
    // comes from cancelling and not from an empty selection.
    for (bool escape : {false, true}) {
        const auto chosen =
            wCompareSelect::Choose(entries, nullptr, [escape](wCompareSelect& sheet, QWidget*) {
                sheet.show();
                sheet.lbEntries()->setSelected(1, true);
                if (escape)
                    QTest::keyClick(&sheet, Qt::Key_Escape);
                else
                    sheet.bCancel()->click();
                EXPECT_TRUE(sheet.isHidden());
            });
        // A cancelled choice is nullopt, not an empty list.
        EXPECT_EQ(chosen, std::nullopt) << escape;
    }
}

// The list is filled in one step, so the sheet opens on a pool of 10,000 entries at once.
TEST(wCompareSelectTest, TenThousandEntries)
{
    QList<double> scores;
    // Because of i % 97, each score repeats about 103 times, so the order check must allow equal
    // neighbours; std::is_sorted over the reversed rows checks that the scores never rise from top
    // to bottom.
    for (int i = 0; i <= 10000; ++i)
        scores.append(i % 97);
    wCompareSelect dialog(entriesScored(scores));
    EXPECT_EQ(dialog.lbEntries()->ListCount(), 10001);
    const QList<double> shown = scoresOf(dialog);
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
}
