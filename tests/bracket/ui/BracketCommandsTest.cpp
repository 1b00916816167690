// The bracket pane's commands on a real pool window: new, duplicate and delete with the list in
// step, duplicate removal with its question, the bogus mark and the lock, quick picks through
// their sheet, favourites and the most-picked bracket, the First Four correction, find through
// its dialog, the export through the save dialog and the results upload.
#include "LocalDataServer.h"
#include "BracketPaneFixture.h"
#include "ScriptedChoosers.h"

#include "app/MenuItems.h"
#include "bracket/ui/wFind.h"
#include "bracket/ui/wViriRiv.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/cButton.h"
#include "controls/ui/numberTextField.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/FileCipher.h"
#include "model/PoolKeys.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Gathers the text of column c from every row in display order, row 0 included, so a test can
// compare a whole column with one list; a list with no rows gives an empty result.
QStringList column(const TypeSelectListbox* list, int c)
{
    QStringList cells;
    for (int row = 0; row < list->ListCount(); ++row)
        cells.append(list->Cell(row, c));
    return cells;
}

// Returns the selected rows in ascending order so a test can compare the whole selection at once;
// with nothing selected the result is empty.
QList<int> selectedRows(const TypeSelectListbox* list)
{
    QList<int> rows;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->Selected(row))
            rows.append(row);
    }
    return rows;
}

// Entries named as given, IDs 0 on, with the completeness check off so that leaving an
// incomplete bracket asks nothing.
PoolFileBuilder entries(std::initializer_list<const char*> names)
{
    PoolFileBuilder pool;
    int id = 0;
    // The builder's entry list already starts with The Results, so the named entries follow it:
    // for {"Ann", "Bob", "Cat"}, entries[2] is Bob with ID 1.
    for (const char* name : names)
        pool.addEntry(QLatin1String(name)).ID = id++;
    // The stored value is the last ID handed out, not the next free one: for two names the loop
    // ends with id at 2, so 1 is stored, and the first bracket added in the pane gets ID 2.
    pool.store.SetInteger(QStringLiteral("Next ID"), id - 1);
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    return pool;
}

} // namespace

TEST_F(BracketPaneTest, ANewBracketIsListedLastWhateverTheOrderAndTakesTheNameField)
{
    PoolFileBuilder pool = entries({"Zed", "Amy"});
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    window->window.activateWindow();
    TypeSelectListbox* list = pane->eLb();

    QTest::mouseClick(pane->bAddEntry(), Qt::LeftButton);
    // Amy sorts before Zed although Zed was added first, while the new entry is appended after
    // them rather than sorted in.
    EXPECT_EQ(column(list, 2), QStringList({"The Results", "Amy", "Zed", "New Entry"}));
    EXPECT_EQ(column(list, 1).last(), QStringLiteral("3"));
    EXPECT_EQ(column(list, 0).last(), QString());
    // The count on the sort button leaves out The Results: two entries plus the new one make 3.
    EXPECT_EQ(pane->bbSortBrackets()->text(), QStringLiteral("Brackets (3)"));
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(pane->currentIndex, 3);
    // The new pool entry's ID 2 follows the stored "Next ID" of 1.
    EXPECT_EQ(window->pool().poolEntries()[3]->ID, 2);
    // The default name is left selected, so the first keystrokes replace it.
    EXPECT_EQ(pane->efName()->selectedText(), QStringLiteral("New Entry"));
    EXPECT_TRUE(pane->cBackground()->isEnabled());
    EXPECT_FALSE(window->pool().Saved());

    // Typing names it, in the list too.
    pane->efName()->setText(QStringLiteral("Bea"));
    EXPECT_EQ(window->pool().poolEntries()[3]->name, QStringLiteral("Bea"));
    EXPECT_EQ(list->Cell(3, 2), QStringLiteral("Bea"));

    // With the brackets locked a new one is made, and shown locked.
    window->pool().SetLocked(true);
    // The lock does not stop this command, which still reports itself handled and adds a fifth
    // pool entry; the disabled background is how the lock shows.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsNewEntry")));
    EXPECT_EQ(window->pool().poolEntries().size(), 5);
    EXPECT_EQ(pane->currentIndex, 4);
    EXPECT_FALSE(pane->cBackground()->isEnabled());
    window->pool().SetLocked(false);
}

TEST_F(BracketPaneTest, DuplicateNeedsANameAndDeleteRemovesTheSelectedParticipantsOnly)
{
    PoolFileBuilder pool = entries({"Ann", "Bob", "Cat"});
    pool.entries[2]->viriRiv = true;
    pool.entries[2]->bogus = true;
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    PoolDocument& doc = window->pool();

    list->setListIndex(2); // Bob, a bogus quick pick
    // With the name field empty the duplicate is refused with a message, and the pool keeps its
    // four entries, The Results and three participants.
    pane->efName()->clear();
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("EditDuplicateEntry")));
    EXPECT_EQ(messages.messages().last(), QStringLiteral(" The NAME field can not be blank"));
    EXPECT_EQ(doc.poolEntries().size(), 4);

    pane->efName()->setText(QStringLiteral("Bob"));
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("EditDuplicateEntry")));
    ASSERT_EQ(doc.poolEntries().size(), 5);
    // The copy takes the field's name with " copy" added, keeps both marks, is listed last and
    // becomes the shown entry; the italic name and the "*" in column 0 appear with those marks.
    EXPECT_EQ(list->Cell(4, 2), QStringLiteral("Bob copy"));
    EXPECT_EQ(list->Cell(4, 0), QStringLiteral("*"));
    EXPECT_TRUE(list->CellItalic(4, 2));
    EXPECT_EQ(list->ListIndex(), 4);
    EXPECT_EQ(pane->currentIndex, 4);
    EXPECT_TRUE(doc.poolEntries()[4]->viriRiv && doc.poolEntries()[4]->bogus);

    // "No" keeps everything, but the pool is still marked unsaved.
    list->setListIndex(0);
    // In the sorted list rows 0, 1 and 3 are The Results, Ann and Cat.
    list->setSelected(1, true);
    list->setSelected(3, true);
    settle(doc);
    // The answer is queued before the command, since the question is asked while the command runs.
    messages.answer(MessageDialog::Button::Cancel);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsDeleteEntry")));
    EXPECT_EQ(messages.shown().last().message,
              QStringLiteral("Are you sure you want to delete the selected entries?"));
    EXPECT_EQ(messages.shown().last().actionCaption, QStringLiteral("Yes"));
    EXPECT_EQ(doc.poolEntries().size(), 5);
    EXPECT_FALSE(doc.Saved());

    // "Yes": Ann and Cat go, The Results stays although its row was selected.
    messages.answer(MessageDialog::Button::Action);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsDeleteEntry")));
    EXPECT_EQ(column(list, 2), QStringList({"The Results", "Bob", "Bob copy"}));
    // After the deletion nothing is selected, so the pane shows no entry: its background is
    // disabled and the name field is empty.
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(pane->currentIndex, -1);
    EXPECT_FALSE(pane->cBackground()->isEnabled());
    EXPECT_TRUE(pane->efName()->text().isEmpty());
    EXPECT_TRUE(doc.scoresNeedUpdating());

    // The button under the list deletes too, while a participant's row is the first selected.
    list->setListIndex(2);
    // Row 2 is now Bob copy, and the click removes it.
    ASSERT_TRUE(pane->bDeleteEntry()->isEnabled());
    messages.answer(MessageDialog::Button::Action);
    QTest::mouseClick(pane->bDeleteEntry(), Qt::LeftButton);
    EXPECT_EQ(column(list, 2), QStringList({"The Results", "Bob"}));
}

TEST_F(BracketPaneTest, DuplicateRemovalAsksFirstAndTellsHowManyWent)
{
    PoolFileBuilder pool = entries({"Ann", "Ann again", "Bob", "Cat"});
    pool.entries[1]->email = pool.entries[2]->email = QStringLiteral("ann@example.org");
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    pane->eLb()->setListIndex(1);

    // The second answer to the sheet declines, so no entry goes and the shown row stays.
    answerSheet(2);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsRemoveDuplicatesbyEmail")));
    EXPECT_EQ(sheetMessages().last(),
              QStringLiteral("Are you sure you want to delete all duplicate brackets based ONLY on emails?"));
    EXPECT_EQ(window->pool().poolEntries().size(), 5);
    EXPECT_EQ(pane->currentIndex, 1);

    // Bob and Cat have no address and both stay.
    answerSheet(1);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsRemoveDuplicatesbyEmail")));
    // Only "Ann again" goes, since it shares Ann's address, and the removal leaves nothing shown.
    EXPECT_EQ(messages.messages().last(), QStringLiteral("1 Brackets were removed from the file."));
    EXPECT_EQ(column(pane->eLb(), 2), QStringList({"The Results", "Ann", "Bob", "Cat"}));
    EXPECT_EQ(pane->currentIndex, -1);

    // After that removal no two brackets count as duplicates, so the broader command asks, is
    // confirmed and reports 0.
    answerSheet(1);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsRemoveDuplicates")));
    EXPECT_EQ(sheetMessages().last(),
              QStringLiteral("Are you sure you want to delete all duplicate brackets?"));
    EXPECT_EQ(messages.messages().last(), QStringLiteral("0 Brackets were removed from the file."));
}

TEST_F(BracketPaneTest, BogusFollowsTheFirstSelectedRowAndTheLockShowsTheFirstAgain)
{
    PoolFileBuilder pool = entries({"Ann", "Bob", "Cat"});
    pool.entries[2]->bogus = true;
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    const auto& all = window->pool().poolEntries();

    // Rows 1 to 3 are Ann, Bob and Cat; Ann, the first selected, is not bogus.
    list->setListIndex(1);
    list->setSelected(2, true);
    list->setSelected(3, true);
    // The new state comes from the first selected row: Ann was not bogus, so all three become
    // bogus, Bob included, and each is also marked paid.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsMarkasBogus")));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(list->CellItalic(row, 2)) << row;
        EXPECT_TRUE(all[row]->bogus && all[row]->paid) << row;
    }
    // Now the first row is bogus, so the same command clears the mark and the paid flag on all
    // three; row 2 serves as the sample, and the selection survives.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsMarkasBogus")));
    EXPECT_FALSE(list->CellItalic(2, 2));
    EXPECT_FALSE(all[2]->bogus || all[2]->paid);
    EXPECT_EQ(selectedRows(list), QList<int>({1, 2, 3}));

    // Locking cuts the selection down to its first row and shows that entry disabled; unlocking
    // enables it again.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsLockBrackets")));
    EXPECT_TRUE(MenuItems::BracketsLockBrackets()->Checked());
    EXPECT_TRUE(window->pool().Locked());
    EXPECT_EQ(selectedRows(list), QList<int>({1}));
    EXPECT_EQ(pane->currentIndex, 1);
    EXPECT_FALSE(pane->cBackground()->isEnabled());
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsLockBrackets")));
    EXPECT_FALSE(window->pool().Locked());
    EXPECT_TRUE(pane->cBackground()->isEnabled());
}

TEST_F(BracketPaneTest, QuickPicksComeFromTheSheetAndTheFirstMadeIsShown)
{
    PoolFileBuilder pool = entries({"Alpha", "Beta"});
    pool.entries[1]->email = QStringLiteral("alpha@example.org");
    // The stored format is what the sheet's combo box starts with.
    pool.store.SetString(QStringLiteral("ViriRiv Name Format"), QStringLiteral("-nn"));
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    list->setListIndex(1);

    // The script is registered before the command that opens the sheet; it checks that the sheet
    // was filled from the shown entry and from the pool's format.
    whenModal<wViriRiv>([this](wViriRiv* sheet) {
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Generate ViriRivs"));
        EXPECT_EQ(sheet->efName()->text(), QStringLiteral("Alpha"));
        EXPECT_EQ(sheet->efEmail()->text(), QStringLiteral("alpha@example.org"));
        EXPECT_EQ(sheet->cbFormat()->currentText(), QStringLiteral("-nn"));
        EXPECT_TRUE(sheet->rbRandom(0)->isChecked());
        // A format without the number's place is refused and the sheet stays.
        sheet->cbFormat()->setCurrentText(QStringLiteral(" (QP)"));
        sheet->bCreate()->click();
        EXPECT_EQ(messages.messages().last(), wViriRiv::kFormatMessage);
        EXPECT_FALSE(sheet->isHidden());
        // "NN" in the format takes each quick pick's number, so 3 with " (QPNN)" names them Alpha
        // (QP1) to Alpha (QP3).
        sheet->cbFormat()->setCurrentText(QStringLiteral(" (QPNN)"));
        sheet->efNumber()->setText(QStringLiteral("3"));
        QTest::keyClick(sheet, Qt::Key_Return);
    });
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsGenerateViriRivs")));
    // The quick picks are appended after the sorted rows, from row 3 on, each with the "*" in
    // column 0.
    EXPECT_EQ(column(list, 2).mid(3), QStringList({"Alpha (QP1)", "Alpha (QP2)", "Alpha (QP3)"}));
    EXPECT_EQ(column(list, 0).mid(3), QStringList({"*", "*", "*"}));
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(pane->currentIndex, 3);
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Alpha (QP1)"));
    // The quick pick is given a tie-breaker answer.
    EXPECT_FALSE(pane->efTiebreaker()->text().isEmpty());
    EXPECT_TRUE(pane->cBackground()->isVisible());
    // The format accepted in the sheet replaces the pool's "-nn" setting.
    EXPECT_EQ(window->pool().Setting(PoolKeys::QuickPickNameFormat).toString(), QStringLiteral(" (QPNN)"));

    // Two entries chosen: each quick pick is named after its own; Escape cancels and makes none.
    list->setListIndex(1);
    list->setSelected(2, true);
    // With two rows selected the sheet cannot show one name or address, so both fields are
    // disabled and hold placeholder text.
    whenModal<wViriRiv>([](wViriRiv* sheet) {
        EXPECT_EQ(sheet->efName()->text(), QStringLiteral("[2 Entries Selected...]"));
        EXPECT_EQ(sheet->efEmail()->text(), QStringLiteral(" ... "));
        EXPECT_FALSE(sheet->efName()->isEnabled() || sheet->efEmail()->isEnabled());
        QTest::keyClick(sheet, Qt::Key_Escape);
    });
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsGenerateViriRivs")));
    // Six entries remain: The Results, Alpha, Beta and the three quick picks.
    EXPECT_EQ(window->pool().poolEntries().size(), 6);
    EXPECT_EQ(selectedRows(list), QList<int>({1, 2}));
}

TEST_F(BracketPaneTest, FavouritesWaitForTheLockAndTheMostPickedBracketIsAnItalicMainEntry)
{
    PoolFileBuilder pool = entries({"Ann", "Bob"});
    // entries[1] and entries[2] are Ann and Bob, both picking team 2 in game 1.
    pool.entries[1]->setPicks(1, 2);
    pool.entries[2]->setPicks(1, 2);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    PoolDocument& doc = window->pool();
    pane->eLb()->setListIndex(1);

    // While locked, the favourites command reports itself handled, but Ann's pick in game 1 stays
    // 2.
    window->pool().SetLocked(true);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("PickFavoritesAll")));
    EXPECT_EQ(doc.poolEntries()[1]->picks(1), 2);
    // Slot 65 shows the pick for game 1, and slot 127 below shows game 63, so the slot for game n
    // is 64 + n.
    EXPECT_EQ(pane->bTeam[65]->GetTeamID(), 2);
    window->pool().SetLocked(false);

    // Unlocked, the first-round command puts the favourite, team 1, in game 1 and leaves game 33,
    // outside its range, empty.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("PickFavoritesRndOf32")));
    EXPECT_EQ(doc.poolEntries()[1]->picks(1), 1);
    EXPECT_EQ(pane->bTeam[65]->GetTeamID(), 1);
    EXPECT_EQ(pane->bTeam[65]->text, QStringLiteral("Team 1"));
    EXPECT_EQ(doc.poolEntries()[1]->picks(33), 0);

    // Settling first means the score staleness checked below comes from this command alone.
    settle(doc);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsCreateFromMostPicked")));
    ASSERT_EQ(doc.poolEntries().size(), 4);
    const EntryClass& most = *doc.poolEntries()[3];
    EXPECT_EQ(most.name, QStringLiteral("Most Picked"));
    // The new entry is marked bogus but not as a quick pick, and its name cell is italic, like the
    // bogus rows in the other tests.
    EXPECT_TRUE(most.bogus);
    EXPECT_FALSE(most.viriRiv);
    EXPECT_EQ(most.picks(1), 1); // Ann's new pick and Bob's old one: a tie, so the favourite
    EXPECT_EQ(pane->eLb()->Cell(3, 2), QStringLiteral("Most Picked"));
    EXPECT_TRUE(pane->eLb()->CellItalic(3, 2));
    EXPECT_EQ(pane->currentIndex, 3);
    EXPECT_EQ(pane->bTeam[127]->GetTeamID(), most.picks(63));
    EXPECT_TRUE(doc.scoresNeedUpdating());
}

TEST_F(BracketPaneTest, TheFirstFourCorrectionOffersSelectedBracketsOnlyWithASelection)
{
    PoolFileBuilder pool = entries({"Ann", "Bob", "Cat"});
    // The results hold 65 for game 64 and every participant holds 6, so each of the three differs
    // there.
    pool.results().setPicks(64, 65);
    for (int i = 1; i <= 3; ++i)
        pool.entries[i]->setPicks(64, 6);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    PoolDocument& doc = window->pool();

    // Nothing selected: "All Brackets" and Cancel only; Cancel changes nothing.
    settle(doc);
    messages.answer(MessageDialog::Button::Cancel);
    // With nothing selected the question offers "All Brackets" and a cancel button only;
    // cancelling leaves the pool saved and Ann's pick at 6.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsMakeFirstFourCorrect")));
    const MessageDialog& asked = messages.shown().last();
    EXPECT_EQ(asked.actionCaption, QStringLiteral("All Brackets"));
    EXPECT_TRUE(asked.alternateCaption.isEmpty());
    EXPECT_FALSE(asked.cancelCaption.isEmpty());
    EXPECT_FALSE(asked.explanation.contains(QStringLiteral("not be affected")));
    EXPECT_TRUE(doc.Saved());
    EXPECT_EQ(doc.poolEntries()[1]->picksArray[64], 6);

    // The Results and Bob selected: Bob alone is corrected and shown with his new picks.
    pane->eLb()->setListIndex(0);
    // Row 0 is The Results and row 2 is Bob; with a selection the question adds "Selected
    // Brackets" as its alternate button.
    pane->eLb()->setSelected(2, true);
    messages.answer(MessageDialog::Button::Alternate);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsMakeFirstFourCorrect")));
    // The question is second to last, since the count message is shown after it.
    EXPECT_EQ(messages.shown()[messages.shown().size() - 2].alternateCaption,
              QStringLiteral("Selected Brackets"));
    // The Results row is selected but not counted: only Bob changes, to -65, while the results
    // keep 65 and Ann keeps 6.
    EXPECT_EQ(messages.messages().last(), QStringLiteral("Number of Brackets updated: 1"));
    EXPECT_EQ(doc.poolEntries()[2]->picksArray[64], -65);
    EXPECT_EQ(doc.poolEntries()[1]->picksArray[64], 6);
    EXPECT_EQ(doc.poolEntries()[0]->picksArray[64], 65);
    EXPECT_FALSE(doc.Saved());

    messages.answer(MessageDialog::Button::Action);
    // The action button covers all brackets, and with Bob already corrected it reports 2.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsMakeFirstFourCorrect")));
    EXPECT_EQ(messages.messages().last(), QStringLiteral("Number of Brackets updated: 2"));
}

TEST_F(BracketPaneTest, FindSelectsTheMatchingRowsAndRemembersTheFieldsChosen)
{
    // Pool entries 1 to 5 follow these names: entries[3] is Red, given an address containing
    // "blue", and entries[4] is the quick pick that the setting below hides from the list.
    PoolFileBuilder pool = entries({"Blue Team", "BLUEBIRDS", "Red", "Skyblue QP", "Grey"});
    pool.entries[3]->email = QStringLiteral("blue@example.org");
    pool.entries[4]->viriRiv = true;
    // The stored field names label the find dialog's boxes, and "Find CB Value 1" set false leaves
    // box 1 unchecked when the dialog opens.
    pool.store.SetString(QStringLiteral("Entry Field Name 0"), QStringLiteral("Display Name"));
    pool.store.SetString(QStringLiteral("Entry Field Name 1"), QStringLiteral("E-mail"));
    pool.store.SetBoolean(QStringLiteral("Find CB Value 1"), false);
    pool.store.SetBoolean(QStringLiteral("Show ViriRivs in Listbox"), false);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    list->setListIndex(4); // Red in the list: Blue Team, BLUEBIRDS, Grey, Red
    ASSERT_EQ(list->Cell(4, 2), QStringLiteral("Red"));
    const FileClass& store = window->pool().fc();

    // Cancel leaves the selection and stores nothing.
    whenModal<wFind>([](wFind* find) {
        // Checking box 3 and then cancelling must not store that choice.
        find->cbInfo(3)->setChecked(true);
        QTest::keyClick(find, Qt::Key_Escape);
    });
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsFindBracket")));
    EXPECT_EQ(selectedRows(list), QList<int>({4}));
    EXPECT_FALSE(store.GetBoolean(PoolKeys::FindChoice(3)));

    whenModal<wFind>([](wFind* find) {
        EXPECT_EQ(find->cbInfo(0)->text(), QStringLiteral("Display Name"));
        EXPECT_TRUE(find->cbInfo(0)->isChecked());
        EXPECT_FALSE(find->cbInfo(1)->isChecked());
        // Box 4 has no stored field name, so it is empty and 25 wide, the same margin that the
        // labelled box adds to its text width.
        EXPECT_TRUE(find->cbInfo(4)->text().isEmpty());
        EXPECT_EQ(find->cbInfo(4)->width(), 25);
        EXPECT_EQ(find->cbInfo(0)->width(),
                  find->cbInfo(0)->fontMetrics().horizontalAdvance(QStringLiteral("Display Name")) + 25);
        find->efFind()->setText(QStringLiteral("blue"));
        find->cbInfo(1)->setChecked(true);
        QTest::keyClick(find, Qt::Key_Return);
    });
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsFindBracket")));
    // Blue Team, BLUEBIRDS and Red by its address; the hidden quick pick stays unselected.
    EXPECT_EQ(column(list, 2), QStringList({"The Results", "Blue Team", "BLUEBIRDS", "Grey", "Red"}));
    // Matching ignores case: Blue Team and BLUEBIRDS match by name, and Red matches by address
    // once box 1 is checked; Skyblue QP is not in the list, so it cannot be selected, and the
    // first match becomes the shown entry.
    EXPECT_EQ(selectedRows(list), QList<int>({1, 2, 4}));
    EXPECT_EQ(pane->currentIndex, 1);
    EXPECT_TRUE(store.GetBoolean(PoolKeys::FindChoice(1)));
    // Accepting stores every box's state, so FindChoice(2) exists even though it is false.
    EXPECT_FALSE(store.GetBoolean(PoolKeys::FindChoice(2)));
    EXPECT_TRUE(store.HasKey(PoolKeys::FindChoice(2)));
}

TEST_F(BracketPaneTest, TheSelectedBracketsAreExportedInTheListsOrder)
{
    // Sorted, the list reads The Results, Amy, Max, Zed, while the pool holds Zed before Amy.
    PoolFileBuilder pool = entries({"Zed", "Amy", "Max"});
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    TypeSelectListbox* list = pane->eLb();
    list->setListIndex(0);
    list->setSelected(1, true); // Amy
    list->setSelected(3, true); // Zed
    const QString file = path(QStringLiteral("export.hvl"));

    ScriptedChoosers choosers;
    // A name typed without its extension takes the pool file's.
    choosers.saveAnswers = {path(QStringLiteral("export"))};
    // The chooser answers with a path that has no extension, yet the export is read back from
    // export.hvl.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("FileExportSelectedBrackets")));
    ASSERT_EQ(choosers.saveDialogs.size(), 1);
    EXPECT_EQ(choosers.saveDialogs[0].title, QStringLiteral("Save File As..."));
    EXPECT_EQ(choosers.saveDialogs[0].prompt, QStringLiteral("Name your file and choose a location."));
    EXPECT_EQ(choosers.saveDialogs[0].suggestedName, QStringLiteral("Brackets Export.hvl"));
    EXPECT_EQ(choosers.saveDialogs[0].parent, &window->window);
    // The export is read back through the cipher and its "Pool Entries" array; the names come out
    // in list order, with The Results first and Max absent.
    const FileCipher::DecryptResult read = FileCipher::DecryptFile(FolderItem(file));
    ASSERT_EQ(read.status, FileCipher::DecryptStatus::Ok);
    FileClass store(read.text, nullptr, false);
    QList<std::shared_ptr<EntryClass>> exported;
    store.Get_HV_Array_Entry(QStringLiteral("Pool Entries"), exported);
    QStringList names;
    for (const auto& e : exported)
        names.append(e->name);
    EXPECT_EQ(names, QStringList({"The Results", "Amy", "Zed"}));

    // Cancelled: nothing is written.
    QFile::remove(file);
    // Only one save answer was scripted, and the test treats this second dialog as cancelled; the
    // earlier file was removed, so its absence shows nothing new was written.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("FileExportSelectedBrackets")));
    EXPECT_EQ(choosers.saveDialogs.size(), 2);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(BracketPaneTest, UploadResultsAsksAndShowsTheServersAnswer)
{
    LocalDataServer server(QStringLiteral("answer"), QStringLiteral("Results stored"));
    ASSERT_NE(server.port(), 0);
    // The application preference points the upload at the local server.
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, server.address());
    PoolFileBuilder pool = entries({"Ann"});
    // This pool setting makes the upload button visible.
    pool.store.SetBoolean(QStringLiteral("Update The Results"), true);
    ccBracketControl* pane = openPane(pool);
    ASSERT_TRUE(pane);
    EXPECT_FALSE(pane->bUploadResults()->isHidden());
    // The button belongs to The Results, as the bracket does: nothing takes a click while no
    // entry is shown.
    EXPECT_FALSE(pane->bUploadResults()->isEnabled());
    pane->eLb()->setListIndex(0);

    // Cancelling the question sends nothing to the server; confirming posts once, and the server's
    // reply is shown as a message.
    messages.answer(MessageDialog::Button::Cancel);
    pane->bUploadResults()->click();
    EXPECT_EQ(messages.shown().last().message,
              QStringLiteral("Are you sure you want to upload THE RESULTS bracket?"));
    EXPECT_TRUE(server.posts().isEmpty());

    messages.answer(MessageDialog::Button::Action);
    pane->bUploadResults()->click();
    EXPECT_EQ(messages.messages().last(), QStringLiteral("Results stored"));
    EXPECT_EQ(server.posts().size(), 1);
}
