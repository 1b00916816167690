// The interchange on real pool windows given the parts as the application gives them: the real
// bracket pane and these commands, the choosers and messages answered by script.
#include "InterchangeCommandsFixture.h"

#include "bracket/EntryList.h"
#include "controls/ui/TypeSelectListbox.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

class InterchangeInPoolWindowTest : public BracketInPoolWindowTest
{
protected:
    // Gives the parts real interchange commands before any window is built from them, so the menu
    // handlers and the import page's buttons in every test here run the real commands.
    InterchangeInPoolWindowTest() { parts.Interchange = std::make_shared<InterchangeCommands>(); }

    wMainWin* openThree()
    {
        // Starts from the named pool, whose entry at index 0 comes before the three added here;
        // that is why the tests read Ann, Bob and Cy at indices 1 to 3.
        PoolFileBuilder file = namedPool();
        int id = 1;
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            EntryClass& entry = file.addEntry(QString::fromLatin1(name));
            entry.ID = id++;
            // id has already been advanced, so win gets one more than the entry's ID: 2, 3 and 4
            // for Ann, Bob and Cy.
            file.win(id, 63, &entry);
        }
        // Next ID is set to the highest ID handed out, as the fixture's openPool does with Bob's
        // 4.
        file.store.SetInteger(QStringLiteral("Next ID"), 3);
        poolWindow = wMainWin::Constructor(parts, file.write(path(QStringLiteral("three.hvl"))));
        // EXPECT rather than ASSERT: gtest's fatal assertions can only return from void functions,
        // and this one returns the window.
        EXPECT_TRUE(poolWindow && pane);
        return poolWindow;
    }

    // The names of the list's rows, top to bottom.
    QStringList listedNames() const
    {
        QStringList names;
        // Rows are read in the list's display order, which can differ from the pool's order.
        for (int row = 0; row < pane->eLb()->ListCount(); ++row)
            names.append(pane->eLb()->Cell(row, EntryList::kNameColumn));
        return names;
    }

    // The names of the list's selected rows, top to bottom.
    QStringList selectedNames() const
    {
        QStringList names;
        TypeSelectListbox* list = pane->eLb();
        for (int row = 0; row < list->ListCount(); ++row) {
            if (list->Selected(row))
                names.append(list->Cell(row, EntryList::kNameColumn));
        }
        return names;
    }

    ScriptedChoosers choosers;
};

// Builds one pasted web entry as three tagged lines, each ended by ":END" and CRLF; game % 68 + 1
// turns games 1 to 67 into picks 2 to 68, so game 1 picks "2" and game 67 picks "68".
QString webEntry(const QString& name)
{
    QStringList ids;
    for (int game = 1; game <= 67; ++game)
        ids.append(QString::number(game % 68 + 1));
    return "JavaName:" + name + ":END\r\nJavaEmail:" + name.toLower() +
           "@example.com:END\r\nJavaData:" + ids.join(',') + ":END\r\n";
}

} // namespace

TEST_F(InterchangeInPoolWindowTest, ExportThenAppendTheExportGivesEachEntryACopyUnderANewID)
{
    wMainWin* window = openThree();
    choosers.saveAnswers = {path("three.txt")};
    window->RunMenuHandler(QStringLiteral("FileExportFile"));
    ASSERT_TRUE(QFile::exists(path("three.txt")));
    choosers.openAnswers = {path("three.txt")};
    // Scripted answer to the question the text import asks: the action button, after which the
    // exported entries are appended.
    messages.answer(MessageDialog::Button::Action);
    window->RunMenuHandler(QStringLiteral("FileImportfromTextFile"));
    const auto& entries = window->pool().poolEntries();
    // Seven entries: the one at index 0, the three originals at 1 to 3, and their copies at 4 to 6
    // in the same order, which the loop below pairs up.
    ASSERT_EQ(entries.size(), 7);
    EXPECT_EQ(pane->eLb()->ListCount(), 7) << "the list follows the pool";
    QSet<int> ids;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(entries[i + 3]->name, entries[i]->name);
        EXPECT_EQ(entries[i + 3]->picksArray, entries[i]->picksArray);
        ids << entries[i]->ID << entries[i + 3]->ID;
    }
    // Six distinct IDs show every copy got an ID of its own rather than its original's.
    EXPECT_EQ(ids.size(), 6);
    EXPECT_EQ(messages.messages().last(), "3 Brackets were updated.");
}

TEST_F(InterchangeInPoolWindowTest, PaidFlagsFromAnUpdateSurviveASaveAndReopen)
{
    wMainWin* window = openThree();
    const FolderItem file = window->pool().fc().theFile;
    QFile update(path("paid.txt"));
    ASSERT_TRUE(update.open(QIODevice::WriteOnly));
    // A tab-separated update with a header naming the ID and Paid columns, then rows for IDs 1
    // (Ann) and 3 (Cy); one column over two rows gives the expected message.
    update.write("Unique ID\tPaid\n1\ttrue\n3\ttrue\n");
    update.close();
    choosers.openAnswers = {path("paid.txt")};
    window->RunMenuHandler(QStringLiteral("UpdateBracketInfoFromTextFile"));
    EXPECT_EQ(messages.messages().last(), "1 Fields of 2 Brackets were updated.");
    ASSERT_TRUE(window->pool().SaveFile(file));
    window->close();
    // Runs the pending deferred deletions so the closed window is destroyed before the same file
    // is opened in a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    poolWindow = wMainWin::Constructor(parts, file);
    ASSERT_TRUE(poolWindow);
    const auto& entries = poolWindow->pool().poolEntries();
    // Indices 1 to 3 hold Ann, Bob and Cy, so only Bob, who had no row in the update, stays
    // unpaid.
    EXPECT_EQ(QList<bool>({entries[1]->paid, entries[2]->paid, entries[3]->paid}),
              QList<bool>({true, false, true}));
}

TEST_F(InterchangeInPoolWindowTest, APastedWebEntryIsAddedSelectedAndShownOnTheBracketPage)
{
    wMainWin* window = openThree();
    window->GoToPanel(wMainWin::kImportPage);
    // The import button stays disabled until the paste field holds text.
    EXPECT_FALSE(window->bImportContents()->isEnabled());
    window->efWebEntryContents()->setPlainText(webEntry("Dee"));
    // Choice 2 is expected to be checked without the test choosing it.
    EXPECT_TRUE(window->rbEmailImport(2)->isChecked());
    ASSERT_TRUE(window->bImportContents()->isEnabled());
    window->bImportContents()->click();
    EXPECT_EQ(window->pool().poolEntries().size(), 5);
    EXPECT_EQ(window->CurrentPage(), wMainWin::kBracketPage);
    EXPECT_EQ(selectedNames(), QStringList({"Dee"}));
    // Dee is appended after the four existing entries, at pool index 4.
    EXPECT_EQ(pane->currentIndex, 4) << "the new entry is the one shown";
}

// New entries that the list's order scatters among the others are selected together, in one
// change of the list, the first of them shown.
TEST_F(InterchangeInPoolWindowTest, NewEntriesAmongTheOthersAreSelectedInOneStep)
{
    wMainWin* window = openThree();
    window->GoToPanel(wMainWin::kImportPage);
    // Pasted as Zed, Al, Bea, they take pool indices 4, 5 and 6, but the list's order places them
    // apart among Ann, Bob and Cy.
    window->efWebEntryContents()->setPlainText(webEntry("Zed") + webEntry("Al") + webEntry("Bea"));
    // Counts the list's Change signals from here on, so selecting all three must come as a single
    // change.
    QSignalSpy changes(pane->eLb(), &Listbox::Change);
    window->bImportContents()->click();
    EXPECT_EQ(window->pool().poolEntries().size(), 7);
        EXPECT_EQ(selectedNames(), QStringList({"Al", "Bea", "Zed"}));
    EXPECT_EQ(changes.count(), 1) << "one change of the selection, however many rows";
    // Al, pasted second, is pool index 5 and the first of the three in the list, so it is the one
    // shown.
    EXPECT_EQ(pane->currentIndex, 5) << "Al, the first new row, is shown";
}

TEST_F(InterchangeInPoolWindowTest, AMailboxOfThreeReturnedMailsAddsThree)
{
    wMainWin* window = openThree();
    // The Python script writes an mbox of three messages, each body one web entry with the same 67
    // picks as webEntry, encoded quoted-printable so the import must decode it to read the
    // entries.
    const QString script = "import mailbox, sys\n"
                           "from email.message import EmailMessage\n"
                           "box = mailbox.mbox(sys.argv[1])\n"
                           "ids = ','.join(str(i % 68 + 1) for i in range(1, 68))\n"
                           "for name in ['Dee', 'Eve', 'Flo']:\n"
                           "    m = EmailMessage()\n"
                           "    m['Subject'] = 'Web entry'\n"
                           "    m.set_content('JavaName:' + name + ':END\\nJavaEmail:' + name + "
                           "'@example.com:END\\nJavaData:' + ids + "
                           "':END\\n', charset='utf-8', cte='quoted-printable')\n"
                           "    box.add(m)\n"
                           "box.flush()\n";
    runPython(script, {path("Inbox.mbox")});
    window->GoToPanel(wMainWin::kImportPage);
    // Choice 1 is the mailbox import; the next line checks that it enables the mailbox button.
    window->rbEmailImport(1)->setChecked(true);
    ASSERT_TRUE(window->bImportEmail()->isEnabled());
    choosers.openAnswers = {path("Inbox.mbox")};
    window->bImportEmail()->click();
    EXPECT_EQ(window->pool().poolEntries().size(), 7);
    EXPECT_EQ(selectedNames(), QStringList({"Dee", "Eve", "Flo"}));
    EXPECT_EQ(window->CurrentPage(), wMainWin::kBracketPage);
}
