// Saving the pool (in place, Save As, failed writes) and the question before its window closes.
#include "PoolDocumentFixture.h"

#include "ChildGuard.h"

#include "model/OpenPoolWindows.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

// Builds pool files with PoolFileBuilder and opens them in documents that talk to a FakePoolView,
// whose saveAnswers supply the replies to the Save As dialog and whose suggestedNames record each
// name that dialog was offered.
class SaveTest : public PoolDocumentTest
{
protected:
    // A pool file with two participants and some results, opened in a document.
    std::unique_ptr<PoolDocument> openedPool(const QString& name, FakePoolView& window)
    {
        PoolFileBuilder pool;
        // A result for one game, with Ann picking the same and Bob, whose name holds a tab,
        // picking otherwise, so both scores and names must survive a save.
        pool.win(5, 49);
        pool.win(5, 49, &pool.addEntry(QStringLiteral("Ann")));
        pool.win(7, 34, &pool.addEntry(QStringLiteral("Bob\twith a tab")));
        auto doc = newDocument(window);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return early and work only in
        // functions returning void; a failed open still returns the document.
        EXPECT_TRUE(doc->OpenPoolFile(pool.write(path(name))));
        return doc;
    }
    // Uses the fixture's own view.
    std::unique_ptr<PoolDocument> openedPool(const QString& name) { return openedPool(name, view); }

    QString createdDate(const PoolDocument& doc) const
    {
        // Empty when the file has no creation date stored.
        return doc.fc().GetString(QStringLiteral("File Created Date"), QString());
    }
};

TEST_F(SaveTest, SavedPoolsReopenAndSaveToTheSameBytes)
{
    auto first = openedPool(QStringLiteral("start.hvl"));
    // The view answers the Save As dialog with this file.
    view.saveAnswers = {FolderItem(path(QStringLiteral("saved.hvl")))};
    ASSERT_TRUE(first->SaveFileAs());

    FakePoolView secondView;
    auto second = newDocument(secondView);
    ASSERT_TRUE(second->OpenPoolFile(FolderItem(path(QStringLiteral("saved.hvl")))));
    // The reopened pool holds three entries, with Bob's tabbed name at index 2 as written.
    EXPECT_EQ(second->poolEntries().size(), 3);
    EXPECT_EQ(second->poolEntries()[2]->name, QStringLiteral("Bob\twith a tab"));
    EXPECT_EQ(second->poolEntries()[1]->score, first->poolEntries()[1]->score);
    EXPECT_EQ(second->Teams_Left(), first->Teams_Left());
    secondView.saveAnswers = {FolderItem(path(QStringLiteral("again.hvl")))};
    ASSERT_TRUE(second->SaveFileAs());

    // Compared from the first save onward, so what the builder wrote is not part of the
    // comparison; a pool saved and reopened must write the same bytes again.
    const QByteArray saved = bytesOf(path(QStringLiteral("saved.hvl")));
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_EQ(bytesOf(path(QStringLiteral("again.hvl"))), saved);
}

TEST_F(SaveTest, ASaveStampsThePoolAndStoresTheWindowState)
{
    auto doc = openedPool(QStringLiteral("Office.hvl"));
    // The save reads these from the view and stores them in the pool file.
    view.page = 1;
    view.splitter = 310;
    view.bounds = QRect(50, 90, 1000, 700);
    ASSERT_TRUE(doc->MenuAction_SaveFile());
    EXPECT_TRUE(view.suggestedNames.isEmpty()) << "saved in place, without a dialog";
    const FileClass& store = doc->fc();
    EXPECT_EQ(store.GetInteger(QStringLiteral("Page Panel Value"), -1), 0);
    EXPECT_EQ(store.GetInteger(QStringLiteral("Splitter Database Position"), 0), 310);
    // The bounds are stored as left, top, width and height joined by commas.
    EXPECT_EQ(store.GetString(QStringLiteral("Bracket_Window"), QString()), QStringLiteral("50,90,1000,700"));
    EXPECT_EQ(store.GetString(QStringLiteral("Application Name"), QString()),
              QStringLiteral("Harborvale 2016"));
    EXPECT_EQ(store.GetString(QStringLiteral("Harborvale 2016 Version"), QString()),
              QStringLiteral("16.0.0"));
    // The first save sets the creation flag and date, and stamps the modification date with the
    // same time.
    EXPECT_TRUE(store.GetBoolean(QStringLiteral("File Created Date Has Been Set"), false));
    const QString created = createdDate(*doc);
    EXPECT_EQ(store.GetString(QStringLiteral("Date Modified"), QString()), created);

    view.page = 5;
    // A fixed clock, so the second save's modification time differs from the first while the
    // creation date stays as it was.
    doc->SetClock([] { return QDateTime(QDate(2016, 4, 2), QTime(9, 30), Qt::UTC); });
    ASSERT_TRUE(doc->MenuAction_SaveFile());
    EXPECT_EQ(store.GetInteger(QStringLiteral("Page Panel Value"), -1), 5);
    EXPECT_EQ(createdDate(*doc), created);
    EXPECT_NE(store.GetString(QStringLiteral("Date Modified"), QString()), created);
    EXPECT_TRUE(doc->Saved());
    // The view was told last that the pool is saved.
    EXPECT_EQ(view.savedStates.last(), true);
}

TEST_F(SaveTest, SaveGoesThroughSaveAsForAPoolWithoutACurrentFile)
{
    // A pool opened from an older year's file is never overwritten in place.
    auto older = openedPool(QStringLiteral("Office.hv9"));
    // The older file's bytes are kept to show the save never wrote it.
    const QByteArray oldBytes = bytesOf(path(QStringLiteral("Office.hv9")));
    view.saveAnswers = {FolderItem(path(QStringLiteral("Office.hvl")))};
    // Marks the pool unsaved so the save has something to do.
    older->Edited(PoolEdit::View);
    ASSERT_TRUE(older->MenuAction_SaveFile());
    // Save As is offered the same name with the current extension.
    EXPECT_EQ(view.suggestedNames, QList<QString>{QStringLiteral("Office.hvl")});
    EXPECT_EQ(bytesOf(path(QStringLiteral("Office.hv9"))), oldBytes);
    EXPECT_EQ(older->fc().theFile.fileName(), QStringLiteral("Office.hvl"));
    EXPECT_EQ(view.title, QStringLiteral("Office"));
    EXPECT_EQ(RecentFilesMgr::Items.size(), 2);
    // The folder of the saved file becomes the default folder.
    EXPECT_EQ(HarborvaleGlobals::DefaultFileDirectory().absoluteFilePath(),
              QDir(folder.path()).absolutePath());

    // Letter case does not matter for the current type.
    auto upper = openedPool(QStringLiteral("OFFICE2.HVL"));
    view.suggestedNames.clear();
    ASSERT_TRUE(upper->MenuAction_SaveFile());
    EXPECT_TRUE(view.suggestedNames.isEmpty());
}

TEST_F(SaveTest, CancellingSaveAsChangesNothing)
{
    // A new pool from the first shipped team list has no file yet.
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenNewPool(ShippedResources::TeamLists().first().accessor()));
    // No saveAnswers were given, so the Save As dialog is cancelled and the save returns false.
    EXPECT_FALSE(doc->MenuAction_SaveFile());
    EXPECT_EQ(view.suggestedNames, QList<QString>{QStringLiteral("Untitled.hvl")});
    // After the cancel nothing is created, remembered as recent or recorded as a folder.
    EXPECT_FALSE(doc->fc().Created());
    EXPECT_EQ(view.title, QStringLiteral("Untitled"));
    EXPECT_FALSE(doc->Saved());
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
    EXPECT_FALSE(HarborvaleGlobals::Prefs().HasKey(QStringLiteral("Mac OpenSave Folder")));
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndThePoolUnsaved)
{
    auto doc = openedPool(QStringLiteral("full.hvl"));
    const QByteArray before = bytesOf(path(QStringLiteral("full.hvl")));
    doc->Edited(PoolEdit::View);
    const qsizetype recent = RecentFilesMgr::Items.size();
    {
        // Writes are limited for this scope only; both the save in place and the Save As to a new
        // file fail under it.
        FileSizeLimit diskFull(40);
        EXPECT_FALSE(doc->MenuAction_SaveFile());
        view.saveAnswers = {FolderItem(path(QStringLiteral("elsewhere.hvl")))};
        EXPECT_FALSE(doc->SaveFileAs());
    }
    // Once the limit is gone, the old file holds its bytes, no partial new file exists, and the
    // pool keeps its file, title and unsaved state.
    EXPECT_EQ(bytesOf(path(QStringLiteral("full.hvl"))), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("elsewhere.hvl"))));
    EXPECT_FALSE(doc->Saved());
    EXPECT_EQ(doc->fc().theFile.fileName(), QStringLiteral("full.hvl"));
    EXPECT_EQ(view.title, QStringLiteral("full"));
    EXPECT_EQ(RecentFilesMgr::Items.size(), recent);
    EXPECT_FALSE(HarborvaleGlobals::Prefs().HasKey(QStringLiteral("Mac OpenSave Folder")));
    // Told as it is: a full disk, and the old file kept.
    ASSERT_EQ(messages.shown().size(), 2);
    // One message per failed save, both alike.
    for (const MessageDialog& shown : messages.shown()) {
        EXPECT_EQ(shown.message, QStringLiteral("File could not be saved: the disk is full."));
        EXPECT_TRUE(shown.explanation.contains(QStringLiteral("on disk is unchanged")));
    }
}

// A pool whose name leaves no room for the name of its save lock is not saved without one: the
// user is told, as for a name too long to save, and the file stays as it was.
TEST_F(SaveTest, APoolWhoseSaveLockCannotBeNamedIsNotSavedUnlocked)
{
    // A name of 248 characters with its extension.
    const QString name = QString(244, QLatin1Char('p')) + QStringLiteral(".hvl");
    auto doc = openedPool(name);
    const QByteArray before = bytesOf(path(name));
    doc->Edited(PoolEdit::View);
    EXPECT_FALSE(doc->MenuAction_SaveFile());
    EXPECT_EQ(bytesOf(path(name)), before);
    EXPECT_FALSE(doc->Saved());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("File could not be saved: its name is too long."));
    EXPECT_TRUE(messages.shown()[0].explanation.contains(QStringLiteral("give it a shorter name")));
    // Only the pool file and its open lock are in the folder afterwards, hidden entries included,
    // so the refused save left no other file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QLatin1Char('.') + name + QStringLiteral(".open"), name}));
}

// Another program changed the file since the pool read it: a save in place asks first.
TEST_F(SaveTest, AFileChangedElsewhereIsOnlyOverwrittenWhenTheUserSaysSo)
{
    const QString file = path(QStringLiteral("shared.hvl"));
    // Writes other bytes, then moves the modification time a minute ahead.
    const auto changeElsewhere = [&file] {
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("changed by another program");
        out.close();
        // A later modification time, as a real change has.
        EXPECT_TRUE(out.open(QIODevice::ReadWrite));
        out.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    };
    const QByteArray elsewhere("changed by another program");
    using Button = MessageDialog::Button;
    const struct
    {
        // The button the save's question is answered with.
        Button answer;
        // The expected result of the save in place.
        bool saved;
        const char* savedAs; // the file Save As... wrote, if any
    } cases[] = {{Button::Cancel, false, nullptr},
                 {Button::Alternate, true, "kept.hvl"},
                 {Button::Action, true, nullptr}};
    for (const auto& c : cases) {
        // openedPool writes the file anew each time, so every case starts from the pool's own
        // bytes and the change elsewhere is the only one.
        auto doc = openedPool(QStringLiteral("shared.hvl"));
        doc->Edited(PoolEdit::View);
        changeElsewhere();
        // Cleared after the open so only the save's dialogs are counted.
        messages.clear();
        messages.answer(c.answer);
        if (c.savedAs)
            view.saveAnswers = {FolderItem(path(QLatin1String(c.savedAs)))};
        // Cancel returns false, Save As... writes the named file and returns true, and Save Anyway
        // writes in place.
        EXPECT_EQ(doc->MenuAction_SaveFile(), c.saved);
        ASSERT_FALSE(messages.shown().isEmpty());
        const MessageDialog& asked = messages.shown().first();
        EXPECT_TRUE(asked.message.contains(QStringLiteral("changed by another program")));
        EXPECT_EQ(asked.actionCaption, QStringLiteral("Save Anyway"));
        EXPECT_EQ(asked.alternateCaption, QStringLiteral("Save As..."));
        // The other program's bytes stay unless the answer is Save Anyway.
        EXPECT_EQ(bytesOf(file) == elsewhere, c.answer != Button::Action);
        if (c.savedAs) {
            EXPECT_TRUE(QFile::exists(path(QLatin1String(c.savedAs))));
        }
    }

    // Touched but not changed, or saved by this pool itself: no question.
    auto doc = openedPool(QStringLiteral("shared.hvl"));
    {
        // Only the modification time moves, two minutes ahead, with the bytes as they were.
        QFile touched(file);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        touched.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    }
    messages.clear();
    doc->Edited(PoolEdit::View);
    EXPECT_TRUE(doc->MenuAction_SaveFile());
    // This save follows the pool's own first save, which must not count as a change made
    // elsewhere.
    doc->Edited(PoolEdit::View);
    EXPECT_TRUE(doc->MenuAction_SaveFile());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
}

TEST_F(SaveTest, AChangeElsewhereThatKeepsSizeAndTimeIsStillAskedAbout)
{
    const QString file = path(QStringLiteral("kept.hvl"));
    auto doc = openedPool(QStringLiteral("kept.hvl"));
    const QDateTime modified = QFileInfo(file).lastModified();
    {
        // One byte changed, the size and the modification time as they were.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::ReadWrite));
        // The middle byte is read, then the position is set back because getChar moved past it.
        ASSERT_TRUE(out.seek(out.size() / 2));
        char byte = 0;
        ASSERT_TRUE(out.getChar(&byte));
        ASSERT_TRUE(out.seek(out.size() / 2));
        // XOR with a nonzero value changes the byte while the size stays the same.
        ASSERT_TRUE(out.putChar(char(byte ^ 0x55)));
        out.close();
        // Reopened to put back the time that the write and close changed.
        ASSERT_TRUE(out.open(QIODevice::ReadWrite));
        ASSERT_TRUE(out.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    // Confirms the time really is the old one, so the question below cannot come from a time
    // difference.
    ASSERT_EQ(QFileInfo(file).lastModified(), modified);
    const QByteArray elsewhere = bytesOf(file);
    messages.clear();
    messages.answer(MessageDialog::Button::Cancel);
    doc->Edited(PoolEdit::View);
    EXPECT_FALSE(doc->MenuAction_SaveFile());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown().first().message.contains(QStringLiteral("changed by another program")));
    // Cancelled, the changed file is left as the other program wrote it.
    EXPECT_EQ(bytesOf(file), elsewhere);
}

TEST_F(SaveTest, SaveAsOntoAPoolOpenInAnotherWindowIsRefused)
{
    FakePoolView otherView;
    auto other = openedPool(QStringLiteral("other.hvl"), otherView);
    // The title the refusal names comes from this window property.
    otherView.window.setProperty("windowTitle", QStringLiteral("other"));
    // Registers the other window as holding other.hvl.
    OpenPoolWindows::add(&otherView.window, &other->fc(), {});
    auto doc = openedPool(QStringLiteral("mine.hvl"));
    const QByteArray before = bytesOf(path(QStringLiteral("other.hvl")));
    view.saveAnswers = {FolderItem(path(QStringLiteral("other.hvl")))};
    doc->Edited(PoolEdit::View);
    EXPECT_FALSE(doc->SaveFileAs());
    // The refusal names the other pool by its window title, in curly quotes.
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("The pool \u201Cother\u201D is open in another window.")});
    EXPECT_EQ(bytesOf(path(QStringLiteral("other.hvl"))), before);
    EXPECT_EQ(doc->fc().theFile.fileName(), QStringLiteral("mine.hvl"));
    // Unregistered so the record does not reach later tests.
    OpenPoolWindows::remove(&otherView.window);
}

TEST_F(SaveTest, AReadOnlyFolderKeepsTheOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("shared")));
    auto doc = openedPool(QStringLiteral("shared/pool.hvl"));
    const QByteArray before = bytesOf(path(QStringLiteral("shared/pool.hvl")));
    doc->Edited(PoolEdit::View);
    // Locks the folder for its scope; where the system does not allow it, the test is skipped
    // rather than failed.
    ImmutableItem readOnly(path(QStringLiteral("shared")));
    if (!readOnly.locked())
        GTEST_SKIP() << "the file system does not let this process lock a folder";
    EXPECT_FALSE(doc->MenuAction_SaveFile());
    EXPECT_EQ(bytesOf(path(QStringLiteral("shared/pool.hvl"))), before);
    EXPECT_FALSE(doc->Saved());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].message.startsWith(QStringLiteral("File could not be created.")));
}

TEST_F(SaveTest, ALockedFileIsSavedElsewhereAfterSaying)
{
    auto doc = openedPool(QStringLiteral("locked.hvl"));
    doc->Edited(PoolEdit::View);
    ImmutableItem locked(path(QStringLiteral("locked.hvl")));
    if (!locked.locked())
        GTEST_SKIP() << "the file system does not let this process lock a file";
    view.saveAnswers = {FolderItem(path(QStringLiteral("copy.hvl")))};
    // The save in place fails on the locked file, the user is told, and Save As follows with the
    // file's name suggested; answering copy.hvl makes the whole save succeed.
    ASSERT_TRUE(doc->MenuAction_SaveFile());
    ASSERT_GE(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message,
              QStringLiteral("File does not exist or file is not writeable.\n\n"
                             "you will need to resave the file to another location."));
    EXPECT_EQ(view.suggestedNames, QList<QString>{QStringLiteral("locked.hvl")});
    EXPECT_EQ(doc->fc().theFile.fileName(), QStringLiteral("copy.hvl"));
    EXPECT_TRUE(doc->Saved());
    EXPECT_FALSE(bytesOf(path(QStringLiteral("copy.hvl"))).isEmpty());
}

// Save As onto a link whose file is not written yet saves to the file it leads to, as a save
// through a link to an existing file does, with the pool's lock files beside that file; a link
// into a folder that is not there is refused as a file that cannot be written.
TEST_F(SaveTest, SaveAsOntoALinkToAFileNotYetWrittenWritesTheFileItLeadsTo)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pools")));
    const QString link = path(QStringLiteral("office pool.hvl"));
    // A relative link to a file in pools that does not exist yet.
    ASSERT_TRUE(QFile::link(QStringLiteral("pools/office.hvl"), link));
    auto doc = openedPool(QStringLiteral("start.hvl"));
    view.saveAnswers = {FolderItem(link)};
    EXPECT_TRUE(doc->SaveFileAs());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
    EXPECT_TRUE(doc->Saved());
    // The pool's file is the link's path, not its target's, and the link is still a link after the
    // write.
    EXPECT_EQ(doc->fc().theFile.absoluteFilePath(), link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The file and its lock sit in pools beside the target, and no lock is left beside the link.
    EXPECT_EQ(QDir(path(QStringLiteral("pools"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".office.hvl.open"), QStringLiteral("office.hvl")}));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral(".office pool.hvl.open"))));
    // The next save goes through the link, which stays.
    doc->Edited(PoolEdit::View);
    EXPECT_TRUE(doc->MenuAction_SaveFile());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    FakePoolView reopenedView;
    auto reopened = newDocument(reopenedView);
    // Opening the target directly reads what was written through the link.
    ASSERT_EQ(reopened->OpenFileData(FolderItem(path(QStringLiteral("pools/office.hvl")))),
              PoolDocument::OpenResult::Opened);
    EXPECT_EQ(reopened->poolEntries().size(), 3);

    const QString nowhere = path(QStringLiteral("nowhere.hvl"));
    // A link into a folder that does not exist.
    ASSERT_TRUE(QFile::link(QStringLiteral("missing/office.hvl"), nowhere));
    messages.clear();
    view.saveAnswers = {FolderItem(nowhere)};
    EXPECT_FALSE(doc->SaveFileAs());
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("File does not exist or file is not writeable.\n\n"
                                         "you will need to resave the file to another location.")});
    // The refused Save As leaves the pool on the earlier link and creates no folder.
    EXPECT_EQ(doc->fc().theFile.absoluteFilePath(), link);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
}

// The folder of the links that the Save As below is given, and their names, "|" between.
const char* const kLoopsFolderVariable = "HARBORVALE_LOOPS_FOLDER";
const char* const kLoopsVariable = "HARBORVALE_LOOPS";

// The Save As onto the links: this program run again, with only the disabled test below, so that
// a loop followed for ever is a copy that never ends, which a bounded wait tells, not a test run
// that hangs.
class SaveAsOntoLoops : public SaveTest
{
};

// Links that lead round and round: to itself, to another that leads back, and into a folder that
// is a link to itself. Save As onto each ends in a message and writes nothing. The loop of the
// file's own links carries the error of the file's reference, which its dialog names; where the
// folder loops, the file cannot be written and Save As is offered again (cancelled here).
TEST_F(SaveTest, SaveAsOntoLinksThatLoopEndsInAMessageAndWritesNothing)
{
    // Pairs of link name and target: one that leads to itself, two that lead to each other, a
    // folder link to itself, and a file link into that folder.
    const QList<std::pair<QString, QString>> links = {{"self.hvl", "self.hvl"},
                                                      {"there.hvl", "back.hvl"},
                                                      {"back.hvl", "there.hvl"},
                                                      {"round", "round"},
                                                      {"into.hvl", "round/pool.hvl"}};
    for (const auto& [link, target] : links)
        ASSERT_TRUE(QFile::link(target, path(link)));
    // Every entry, hidden and system ones and links included, sorted by name, so anything a save
    // left behind shows up.
    const auto listing = [&] {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QStringList before = listing();
    // The expected lines hold a backslash and n in place of each newline, as the copy's report
    // writes them.
    const QString denied = QStringLiteral("AccessDenied / 102  AccessDenied  Access was denied.\\n\\n");
    const QString notWriteable = QStringLiteral("File does not exist or file is not writeable.\\n\\nyou will "
                                                "need to resave the file to another location. / ");
    // round and back are not given to the copy; back is reached through there. The first two fail
    // on access and end after one Save As, while into.hvl cannot be written and offers Save As
    // once more, which has no answer.
    const QStringList expected = {"self.hvl: " + denied + path("self.hvl"),
                                  "self.hvl: saved 0 after 1 Save As",
                                  "there.hvl: " + denied + path("there.hvl"),
                                  "there.hvl: saved 0 after 1 Save As",
                                  "into.hvl: " + notWriteable,
                                  "into.hvl: saved 0 after 2 Save As"};

    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLoopsFolderVariable), folder.path());
    environment.insert(QString::fromLatin1(kLoopsVariable), QStringLiteral("self.hvl|there.hvl|into.hvl"));
    copy.setProcessEnvironment(environment);
    // The copy is this test program, limited by the filter to the disabled test below.
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=SaveAsOntoLoops.DISABLED_SavesAsOntoEachLinkGiven")});
    // Fails at once if the copy does not start.
    ASSERT_TRUE(ChildGuard::Started(copy, QStringLiteral("the copy that saves")));
    // Only a loop followed without end keeps the copy past the guard.
    if (!copy.waitForFinished(ChildGuard::kMilliseconds)) {
        // Killed and waited for again so the child does not outlive the test.
        copy.kill();
        copy.waitForFinished(ChildGuard::kMilliseconds);
        FAIL() << "Save As onto a link that loops had not ended after " << ChildGuard::kSeconds << " s";
    }
    const QString output = QString::fromUtf8(copy.readAllStandardOutput());
    // The copy's output goes with a failure so its own messages can be read.
    ASSERT_TRUE(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0) << output.toStdString();
    QStringList saves;
    // Only lines the copy's report began with "loop " count; the five-character prefix is cut and
    // gtest's own output is left out.
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("loop ")))
            saves.append(line.mid(5));
    }
    EXPECT_EQ(saves, expected);
    // Nothing was added to or removed from the folder, and each link still leads where it did.
    EXPECT_EQ(listing(), before);
    for (const auto& [link, target] : links)
        EXPECT_EQ(QFile::symLinkTarget(path(link)), path(target)) << link.toStdString();
}

// The copy's part; it runs only when the test above starts it. It saves its own pool as each link
// given in turn and reports, for each, the messages shown and the outcome.
TEST_F(SaveAsOntoLoops, DISABLED_SavesAsOntoEachLinkGiven)
{
    const QDir loops(qEnvironmentVariable(kLoopsFolderVariable));
    // A run without the variables stops here with the reason.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty(kLoopsFolderVariable))
        << "run only by the test that gives the links";
    auto doc = openedPool(QStringLiteral("start.hvl"));
    doc->Edited(PoolEdit::View);
    // Newlines are escaped so each report is one line, and stdout is flushed at once so the parent
    // has every line written before any kill.
    const auto report = [](const QString& line) {
        std::printf("loop %s\n",
                    QString(line).replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8().constData());
        std::fflush(stdout);
    };
    for (const QString& link : qEnvironmentVariable(kLoopsVariable).split(QLatin1Char('|'))) {
        // Messages and suggested names are cleared per link, so what is reported belongs to that
        // link only.
        messages.clear();
        view.suggestedNames.clear();
        view.saveAnswers = {FolderItem(loops.filePath(link))};
        const bool saved = doc->SaveFileAs();
        for (const MessageDialog& shown : messages.shown())
            report(link + QStringLiteral(": ") + shown.message + QStringLiteral(" / ") + shown.explanation);
        // The count of Save As dialogs is the number of names they were offered.
        report(QStringLiteral("%1: saved %2 after %3 Save As")
                   .arg(link)
                   .arg(int(saved))
                   .arg(view.suggestedNames.size()));
    }
}

// Replaces the system preferences with a file in the test folder, so what closing remembers can be
// checked in that file's bytes.
class CloseTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        bool ok = false;
        HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>(
            FileClass::FromFile(FolderItem(path(QStringLiteral("prefs.txt"))), &ok));
        ASSERT_TRUE(ok);
    }

    bool prefsFileNames(const QString& fileName) const
    {
        // Matches the raw bytes, so the name must have been written to disk, not only kept in
        // memory.
        return bytesOf(path(QStringLiteral("prefs.txt"))).contains(fileName.toUtf8());
    }
};

TEST_F(CloseTest, ASavedPoolClosesWithoutAskingAndIsRemembered)
{
    auto doc = openedPool(QStringLiteral("Office.hvl"));
    // A false result lets the window close; a saved pool closes with no question.
    EXPECT_FALSE(doc->Event_CancelClose(false));
    EXPECT_TRUE(messages.shown().isEmpty());
    // The closed pool's path is remembered as the last file opened.
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetString(QStringLiteral("Last File Opened 2016"), QString()),
              path(QStringLiteral("Office.hvl")));
    EXPECT_TRUE(prefsFileNames(QStringLiteral("Office.hvl")));
}

TEST_F(CloseTest, TheQuestionForAnUnsavedPool)
{
    auto doc = openedPool(QStringLiteral("Office.hvl"));
    doc->Edited(PoolEdit::View);
    messages.answer(MessageDialog::Button::Cancel);
    // Cancel keeps the window open.
    EXPECT_TRUE(doc->Event_CancelClose(true));
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& question = messages.shown()[0];
    EXPECT_EQ(question.message,
              QStringLiteral("Do you want to save the changes you made in the document 'Office.hvl'?"));
    EXPECT_EQ(question.explanation, QStringLiteral("Your changes will be lost if you don\u2019t save them."));
    EXPECT_EQ(question.icon, MessageDialog::Icon::Caution);
    EXPECT_EQ(question.actionCaption, QStringLiteral("Save"));
    EXPECT_EQ(question.cancelCaption, QStringLiteral("Cancel"));
    EXPECT_EQ(question.alternateCaption, QStringLiteral("Don't Save"));
    EXPECT_TRUE(prefsFileNames(QStringLiteral("Office.hvl")))
        << "remembered even when the close is cancelled";
}

TEST_F(CloseTest, TheThreeAnswersForANewPool)
{
    struct Case
    {
        MessageDialog::Button answer;
        // Whether the Save As dialog gets a file to answer with.
        bool chooseFile;
        // The expected result of Event_CancelClose.
        bool keepsOpen;
        // Whether new.hvl exists and the pool is saved afterwards.
        bool written;
    };
    const Case cases[] = {
        {MessageDialog::Button::Cancel, false, true, false},
        {MessageDialog::Button::Alternate, false, false, false},
        {MessageDialog::Button::Action, true, false, true},
        {MessageDialog::Button::Action, false, true, false}, // Save As cancelled
    };
    for (const Case& c : cases) {
        FakePoolView window;
        auto doc = newDocument(window);
        ASSERT_TRUE(doc->OpenNewPool(ShippedResources::TeamLists().first().accessor()));
        const QString target = path(QStringLiteral("new.hvl"));
        // Removed first so an earlier case's file does not count as written.
        QFile::remove(target);
        if (c.chooseFile)
            window.saveAnswers = {FolderItem(target)};
        messages.clear();
        messages.answer(c.answer);

        EXPECT_EQ(doc->Event_CancelClose(false), c.keepsOpen) << int(c.answer);
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown()[0].message,
                  QStringLiteral("Do you want to save the changes you made in the document 'Untitled'?"));
        EXPECT_EQ(QFile::exists(target), c.written);
        EXPECT_EQ(doc->Saved(), c.written);
        // A new pool is not remembered as the last file opened, whatever the answer.
        EXPECT_FALSE(HarborvaleGlobals::Prefs().HasKey(QStringLiteral("Last File Opened 2016")));
    }
}

TEST_F(CloseTest, AFailedSaveKeepsTheWindowOpen)
{
    auto doc = openedPool(QStringLiteral("Office.hvl"));
    doc->Edited(PoolEdit::View);
    const QByteArray before = bytesOf(path(QStringLiteral("Office.hvl")));
    messages.answer(MessageDialog::Button::Action);
    {
        FileSizeLimit diskFull(40);
        // The answer is Save but the write fails, so the window stays open.
        EXPECT_TRUE(doc->Event_CancelClose(false));
    }
    EXPECT_FALSE(doc->Saved());
    EXPECT_EQ(bytesOf(path(QStringLiteral("Office.hvl"))), before);

    // "Don't Save" leaves the file as it was.
    messages.answer(MessageDialog::Button::Alternate);
    // Don't Save lets the window close without writing.
    EXPECT_FALSE(doc->Event_CancelClose(false));
    EXPECT_EQ(bytesOf(path(QStringLiteral("Office.hvl"))), before);
}

TEST_F(CloseTest, TheWindowStaysOpenWhileAJobRuns)
{
    auto doc = openedPool(QStringLiteral("busy.hvl"));
    doc->Edited(PoolEdit::View);
    messages.clear();
    QList<bool> answers;
    // The factory is called as a job opens its progress window, and each call asks the pool to
    // close while that job runs.
    const auto previous = ProgressWindow::installFactory([&](QObject*) {
        answers.append(doc->Event_CancelClose(true));
        return std::make_unique<SilentProgressWindow>();
    });
    doc->CalculateAllScores();
    EXPECT_TRUE(doc->MenuAction_SaveFile());
    // The previous factory goes back so later tests get the usual windows.
    ProgressWindow::installFactory(previous);

    // Both the scoring and the save asked and were kept open, and no question was shown.
    EXPECT_EQ(answers, (QList<bool>{true, true}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
