// The application object: launch, the documents it opens, the preferences store, the open dialogs,
// the commands and their enabling, and Quit.
#include "ChildGuard.h"
#include "ShellTestSupport.h"

#include "ScriptedChoosers.h"
#include "app/AppDataFolder.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/MenuItems.h"
#include "app/RecentItemsFile.h"
#include "app/ui/MenuBarWindow.h"
#include "model/AppPrefKeys.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <stdexcept>

namespace {

using AppClassTest = ShellTest;

// Walks the top-level widgets and returns the first MenuBarWindow, or null when no bar window
// exists yet, as before Launch has shown one.
MenuBarWindow* barWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* bar = qobject_cast<MenuBarWindow*>(window))
            return bar;
    }
    return nullptr;
}

// Answers the next open dialog: chooses the file, or cancels when it is empty; tells what the
// dialog was asked, with the file types the program's presenter offers for its filter.
class DialogAnswer
{
public:
    // Made before the command that opens the dialog, so the scripted answer is already waiting
    // when the dialog asks.
    explicit DialogAnswer(const QString& file)
    {
        if (!file.isEmpty())
            m_choosers.openAnswers = {file};
    }
    QString title() const { return dialog().title; }
    // Turns the recorded filter into the name-filter strings the dialog would show, so tests
    // compare readable entries rather than the raw filter value.
    QStringList filters() const { return FileTypes::OpenNameFilters(dialog().filter); }
    QString startFolder() const { return dialog().initialFolder.absoluteFilePath(); }

private:
    // Records a test failure unless exactly one open dialog was recorded. value(0) then yields a
    // default OpenFileDialog when none was, so title, filters and startFolder stay callable after
    // a failed expectation.
    OpenFileDialog dialog() const
    {
        EXPECT_EQ(m_choosers.openDialogs.size(), 1);
        return m_choosers.openDialogs.value(0);
    }

    ScriptedChoosers m_choosers;
};

// Replaces the preferences file with the given text, creating the data folder first. An ASSERT in
// a void helper returns only from this helper, so on failure the test is marked failed but the
// caller carries on.
void writePreferences(const QByteArray& text)
{
    ASSERT_TRUE(AppDataFolder::Create());
    QFile file(AppDataFolder::PreferencesFile().filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The application binds these six names itself; FileSave is bound only by a window, as the
// failing-command test does, so the application must not answer it.
TEST_F(AppClassTest, StartsWithTheMainBarAndTheApplicationsSixHandlers)
{
    ASSERT_TRUE(App());
    EXPECT_EQ(&App()->AppMenuBar(), &Menu::Instance());
    for (const char* name : {"AppleAbout", "FileNew", "FileOpen", "FileOpenPreviousVersions",
                             "OpenRecentClearMenu", "WindowBringAlltoFront"})
        EXPECT_TRUE(App()->HasMenuHandler(name)) << name;
    EXPECT_FALSE(App()->HasMenuHandler("FileSave"));
}

TEST_F(AppClassTest, FirstLaunchMakesThePreferencesAndStartsANewPoolUnderTheMenuBar)
{
    // In the fixture's empty data home, a first launch creates the "Harborvale 2016" folder and a
    // preferences file, marks the store as newly created, asks the opener for one new pool and
    // shows no message.
    App()->Launch({});
    EXPECT_TRUE(QFileInfo(m_home.filePath("Harborvale 2016")).isDir());
    EXPECT_TRUE(QFileInfo(AppDataFolder::PreferencesFile().filePath()).isFile());
    ASSERT_TRUE(HarborvaleGlobals::SystemPrefs);
    EXPECT_TRUE(HarborvaleGlobals::SystemPrefs->Created());
    EXPECT_EQ(opened, QStringList({"new"}));
    EXPECT_TRUE(messages.shown().isEmpty());

    // With no window of its own showing a bar, the application's bar stands in a window of its own.
    QCoreApplication::processEvents();
    // Pending events are processed before the search so whatever Launch posted has run.
    MenuBarWindow* bar = barWindow();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    QStringList titles;
    for (QAction* title : bar->menuBar()->actions())
        titles.append(title->text());
    EXPECT_EQ(titles, QStringList({"File", "Edit", "View", "Brackets", "Reports", "FTP", "Window", "Help"}));

    // A window with a bar of its own takes over; when it goes, the bar window comes back.
    PoolLikeWindow window("Pool");
    // PoolLikeWindow carries the shared bar, so showing it must hide the bar window and closing it
    // must show it again; each change is seen only after events are processed.
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    window.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(AppClassTest, NewDocumentReopensTheLastPoolOnlyWhenItIsAFile)
{
    const FolderItem last = pool("Last.hvl");
    // Each case writes its own preferences. Of the five, only the absolute path to the existing
    // file reopens the pool; the deleted file, the folder, the relative name (even though Last.hvl
    // exists in m_files) and the missing key all give a new pool.
    const struct
    {
        const char* what;
        QByteArray preferences;
        QString expected;
    } cases[] = {
        {"an existing file", "Last File Opened 2016\t" + last.absoluteFilePath().toUtf8() + "\n",
         "open " + last.absoluteFilePath()},
        {"a deleted file", "Last File Opened 2016\t" + m_files.filePath("Gone.hvl").toUtf8() + "\n", "new"},
        {"a folder", "Last File Opened 2016\t" + m_files.path().toUtf8() + "\n", "new"},
        {"a relative path", "Last File Opened 2016\tLast.hvl\n", "new"},
        {"no key", "", "new"},
    };
    for (const auto& c : cases) {
        writePreferences(c.preferences);
        // Cleared each round so the expectation sees only this round's request.
        opened.clear();
        // Event_Open runs before each request so the store holds the file just written rather than
        // the previous round's.
        App()->Event_Open();
        App()->Event_NewDocument();
        EXPECT_EQ(opened, QStringList({c.expected})) << c.what;
    }
}

TEST_F(AppClassTest, LaunchingWithDocumentsOpensThemAndNotTheLastPool)
{
    // Only last and a are created. b.hvl is never made but is still passed to the opener, and the
    // remembered Last.hvl is not opened when documents are given.
    const FolderItem last = pool("Last.hvl"), a = pool("a.hvl");
    writePreferences("Last File Opened 2016\t" + last.absoluteFilePath().toUtf8() + "\n");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_files.path());
    // "a.hvl" is relative and is resolved against the current directory set to m_files just above,
    // so it is expected as a's absolute path.
    App()->Launch({"a.hvl", m_files.filePath("b.hvl")});
    // Restored right after Launch so later tests resolve relative paths from the original
    // directory.
    QDir::setCurrent(previous);
    EXPECT_EQ(opened, QStringList({"open " + a.absoluteFilePath(), "open " + m_files.filePath("b.hvl")}));
}

TEST_F(AppClassTest, ThePreferencesAreReadOnceAtLaunchAndKept)
{
    App()->Event_Open();
    // Holding the shared pointer lets the later equality show that neither opening a document nor
    // a new document replaced the store, and that the value set only in memory survived both.
    const auto store = HarborvaleGlobals::SystemPrefs;
    store->SetString("Changed Since", "yes");
    App()->Event_OpenDocument(pool("a.hvl"));
    App()->Event_NewDocument();
    EXPECT_EQ(HarborvaleGlobals::SystemPrefs, store);
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetString("Changed Since", ""), "yes");
}

TEST_F(AppClassTest, APreferencesFolderThatCannotBeMadeWarnsOnceAndLeavesAStoreInMemory)
{
    // An ordinary file is made the data home, so no data folder can be created beneath it.
    QFile blocker(m_home.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Overrides the fixture's XDG_DATA_HOME for the rest of this test and restores the fixture's
    // value when it goes out of scope.
    ScopedEnvironment dataHome("XDG_DATA_HOME", blocker.fileName().toUtf8());

    App()->Launch({});
    EXPECT_EQ(messages.messages(), QStringList({"ERROR: Problem in OpenApp function."}));
    ASSERT_TRUE(HarborvaleGlobals::SystemPrefs);
    EXPECT_FALSE(HarborvaleGlobals::SystemPrefs->Created());
    EXPECT_EQ(opened, QStringList({"new"}));

    // The in-memory store still takes settings. The later commands must not report the error
    // again, so shown() still holds only the single message from launch.
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::OpenSaveFolder, m_files.path());
    App()->Event_OpenDocument(pool("a.hvl"));
    App()->MenuAction_FileNew();
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetString(AppPrefKeys::OpenSaveFolder, ""), m_files.path());
}

TEST_F(AppClassTest, APoolHeldByAWindowIsBroughtForwardFromEveryPath)
{
    // The holder holds held.hvl and front is activated last, so each path below must move
    // activation back to the holder instead of opening the file.
    const FolderItem held = pool("held.hvl"), other = pool("other.hvl");
    PoolLikeWindow holder("held", held), front("front");
    ASSERT_TRUE(activate(&holder));
    ASSERT_TRUE(activate(&front));

    // The path reaches held.hvl through a sub folder that was never made, yet it must still be
    // matched to the holder's file.
    App()->Event_OpenDocument(FolderItem(m_files.filePath("sub/../held.hvl")));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&holder));
    // Launching with the held file must also bring the holder forward; the empty opened list
    // checked below covers this call too.
    App()->Launch({held.absoluteFilePath()});

    ASSERT_TRUE(activate(&front));
    // The entry just added is expected first in Items. Its trigger takes effect through the event
    // loop, hence the processEvents before waiting.
    RecentFilesMgr::Add(held);
    RecentFilesMgr::Items.first()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&holder));

    // Both dialogs answer with the held file, and neither the plain open nor the earlier-years
    // open may reach the opener.
    DialogAnswer open(held.absoluteFilePath());
    App()->MenuAction_FileOpen();
    DialogAnswer earlier(held.absoluteFilePath());
    App()->MenuAction_FileOpenPrevVers();
    // Joining opened prints any unexpected requests in the failure message.
    EXPECT_TRUE(opened.isEmpty()) << qPrintable(opened.join(", "));

    // A pool that no window holds still reaches the opener, showing the empty list above came from
    // the match and not from an opener that does nothing.
    App()->Event_OpenDocument(other);
    EXPECT_EQ(opened, QStringList({"open " + other.absoluteFilePath()}));
}

TEST_F(AppClassTest, OpenDialogsOfferTheirYearsAndRememberTheFolder)
{
    // A home of the test's own, with a Documents folder.
    ScopedEnvironment home("HOME", m_home.path().toUtf8());
    // With HOME and XDG_CONFIG_HOME in the test's own folder, the default start folder comes from
    // this home.
    ScopedEnvironment config("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    ASSERT_TRUE(QDir(m_home.path()).mkdir("Documents"));
    const FolderItem chosen = pool("chosen.hv9");
    App()->Event_Open();
    // A remembered folder that has gone counts for nothing.
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::OpenSaveFolder, m_home.filePath("gone"));

    // Braces are needed here: with parentheses, "DialogAnswer cancel(QString())" would declare a
    // function rather than an object. The empty answer cancels.
    DialogAnswer cancel{QString()};
    App()->MenuAction_FileOpen();
    EXPECT_EQ(cancel.title(), "Select a File to Open");
    EXPECT_EQ(cancel.filters(), QStringList({"2011 Document (*.hvl)"}));
    // The gone folder is passed over for Documents under HOME, and a cancel neither opens anything
    // nor changes the remembered folder.
    EXPECT_EQ(cancel.startFolder(), m_home.filePath("Documents"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetString(AppPrefKeys::OpenSaveFolder, ""), m_home.filePath("gone"));

    DialogAnswer choose(chosen.absoluteFilePath());
    // The earlier-years command offers seven filters and asks the opener with renumbering, which
    // RecordingOpener logs as " renumber". It then remembers the chosen file's folder, m_files, in
    // place of the gone one.
    App()->MenuAction_FileOpenPrevVers();
    EXPECT_EQ(choose.title(), "Select an Harborvale file");
    EXPECT_EQ(choose.filters().size(), 7);
    EXPECT_EQ(opened, QStringList({"open " + chosen.absoluteFilePath() + " renumber"}));
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetString(AppPrefKeys::OpenSaveFolder, ""), m_files.path());

    // The next dialog starts in the remembered folder.
    DialogAnswer again{QString()};
    App()->MenuAction_FileOpen();
    EXPECT_EQ(again.startFolder(), m_files.path());
}

TEST_F(AppClassTest, AFailingCommandIsReportedWithItsMessage)
{
    // Both opener methods throw, so New and Open fail inside the application's commands, which
    // must catch the exception and report it.
    struct FailingOpener : DocumentOpener
    {
        void NewPoolWindow() override { throw std::runtime_error("no window"); }
        void OpenPoolWindow(const FolderItem&, bool) override { throw std::runtime_error("no window"); }
    };
    App()->SetDocumentOpener(std::make_unique<FailingOpener>());
    MenuItem* fileNew = Menu::Instance().FindItem("FileNew");
    // New is reached through its menu item and Open by calling the action directly. Open, given an
    // existing file, reports the file message rather than the function-named error New gives.
    fileNew->trigger();
    DialogAnswer choose(pool("a.hvl").absoluteFilePath());
    App()->MenuAction_FileOpen();

    // A window's handler that fails is caught before the event loop.
    PoolLikeWindow window("Pool");
    // The handler throws instead of returning. The enabling turns FileSave on so the trigger below
    // reaches the handler at all.
    window.AddMenuHandler("FileSave", []() -> bool { throw std::runtime_error("disk gone"); });
    window.enabling = [] { MenuItems::Lookup("FileSave")->setEnabled(true); };
    ASSERT_TRUE(activate(&window));
    Menu::Instance().FindItem("FileSave")->trigger();

    // ASSERT_EQ stops the test before indexing when the count is wrong.
    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown()[0].message, "ERROR: Problem in MenuAction_FileNew function.");
    EXPECT_EQ(messages.shown()[1].message,
              "Problem occured opening a file. Be sure this is a Harborvale 2016 file.");
    // The command is named by its entry's text, "Save", and the exception's text becomes the
    // explanation.
    EXPECT_EQ(messages.shown()[2].message, "ERROR: Problem in the command \"Save\".");
    EXPECT_EQ(messages.shown()[2].explanation, "disk gone");
}

TEST_F(AppClassTest, ShortcutsObeyTheSameEnablingAsTheMenus)
{
    PoolLikeWindow window("Pool");
    int saves = 0;
    bool canSave = false;
    // The handler counts each run; its result is always true, since saves is at least one after
    // the increment.
    window.AddMenuHandler("FileSave", [&] { return ++saves > 0; });
    window.enabling = [&] { MenuItems::Lookup("FileSave")->setEnabled(canSave); };
    ASSERT_TRUE(activate(&window));

    // With canSave false the entry is disabled and Ctrl+S must run nothing.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0);
    // No command ran and no menu showed since: the shortcut still finds the entry's state current.
    canSave = true;
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
    // Submenu entries answer their shortcuts too.
    int favourites = 0;
    // PickFavoritesAll is in a submenu, and the enabling lambda touches only FileSave, so binding
    // the handler alone must let Ctrl+F reach it.
    window.AddMenuHandler("PickFavoritesAll", [&] { return ++favourites > 0; });
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(favourites, 1);
}

TEST_F(AppClassTest, AboutStaysDisabledUntilAnAboutBoxIsInstalled)
{
    MenuItem* about = Menu::Instance().FindItem("AppleAbout");
    App()->RefreshMenus();
    EXPECT_FALSE(about->isEnabled());
    int shown = 0;
    // The entry's state changes only after RefreshMenus, each trigger calls the installed box
    // once, and an empty value removes it and disables About again.
    App()->SetAboutBox([&] { ++shown; });
    App()->RefreshMenus();
    EXPECT_TRUE(about->isEnabled());
    about->trigger();
    about->trigger();
    EXPECT_EQ(shown, 2);
    App()->SetAboutBox({});
    App()->RefreshMenus();
    EXPECT_FALSE(about->isEnabled());
}

TEST_F(AppClassTest, EditCommandsActOnTheFocusedTextField)
{
    PoolLikeWindow window("Pool");
    auto* field = new QLineEdit("hello world");
    window.setCentralWidget(field);
    ASSERT_TRUE(activate(&window));
    field->setFocus();
    MenuItem* copy = Menu::Instance().FindItem("EditCopy");
    MenuItem* cut = Menu::Instance().FindItem("EditCut");

    // With no selection Copy is disabled. Select All through the menu then enables Copy without a
    // RefreshMenus call.
    field->deselect();
    App()->RefreshMenus();
    EXPECT_FALSE(copy->isEnabled());
    Menu::Instance().FindItem("EditSelectAll")->trigger();
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "hello world");
    // A read-only field still allows Copy but not Cut.
    field->setReadOnly(true);
    App()->RefreshMenus();
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_TRUE(copy->isEnabled());
}

TEST_F(AppClassTest, WindowsShareOneBarAndItsState)
{
    PoolLikeWindow first("One"), second("Two");
    // Both bars hold the same action objects, so a state set on one item shows in every window.
    EXPECT_EQ(first.menuBar()->actions(), second.menuBar()->actions());
    MenuItems::BracketsLockBrackets()->SetChecked(true);
    // Index 3 is Brackets, the fourth of the titles checked at launch.
    QAction* brackets = second.menuBar()->actions().at(3);
    EXPECT_EQ(brackets->text(), "Brackets");
    const QList<QAction*> entries = brackets->menu()->actions();
    EXPECT_TRUE(entries.contains(MenuItems::BracketsLockBrackets()));
    EXPECT_TRUE(MenuItems::BracketsLockBrackets()->isChecked());
    EXPECT_EQ(first.menuBar()->actions().at(3)->menu(), brackets->menu());
    // Reset here because the fixture's teardown does not clear this shared item's checked state.
    MenuItems::BracketsLockBrackets()->SetChecked(false);
}

TEST_F(AppClassTest, QuitClosesEveryWindowEndsTheLoopAndSavesTheRecentList)
{
    const FolderItem a = pool("a.hvl");
    // Launch comes first so Quit acts on a launched application. The recent entry added next is
    // what Event_Close saves at the end.
    App()->Launch({});
    RecentFilesMgr::Add(a);

    // Counts close requests and refuses each one until accept is set.
    struct Refusing : PoolLikeWindow
    {
        using PoolLikeWindow::PoolLikeWindow;
        int asked = 0;
        bool accept = false;
        void closeEvent(QCloseEvent* event) override
        {
            ++asked;
            event->setAccepted(accept);
        }
    } window("Unsaved");
    ASSERT_TRUE(activate(&window));

    MenuItem* quit = Menu::Instance().FindItem("FileQuit");
    // Both steps run inside the application's event loop, the second once the first has ended.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            // The nested call is queued, so it runs on a later pass of the loop, after this
            // trigger has returned with the window refusing.
            quit->trigger();
            // Refused: still running.
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    EXPECT_TRUE(window.isVisible());
                    window.accept = true;
                    // Ctrl+Q this time, so the entry and its shortcut both lead to Quit; with
                    // accept set the window closes and the loop can end.
                    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // If Quit never ends the loop, the failsafe ends it with 99, so a hang shows as a wrong exit
    // code instead of a stuck run.
    QTimer failsafe;
    failsafe.callOnTimeout([] { QCoreApplication::exit(99); });
    failsafe.start(ChildGuard::kMilliseconds);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Two requests: one refused from the menu entry and one accepted from the shortcut.
    EXPECT_EQ(window.asked, 2);
    EXPECT_FALSE(window.isVisible());

    // Event_Close writes the recent list, which must decode to exactly a's path.
    App()->Event_Close();
    QFile file(AppDataFolder::RecentItemsFile().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(RecentItemsFile::Decode(file.readAll()), QList<QByteArray>({a.absoluteFilePath().toUtf8()}));
}

TEST_F(AppClassTest, WithNoPoolOpenQuitOrClosingTheMenuBarWindowEndsTheApplication)
{
    App()->Launch({});
    QCoreApplication::processEvents();
    MenuBarWindow* bar = barWindow();
    ASSERT_TRUE(bar);
    // The bar window must be active so Ctrl+Q reaches its shortcut.
    ASSERT_TRUE(activate(bar));
    QTimer failsafe;
    failsafe.callOnTimeout([] { QCoreApplication::exit(99); });
    failsafe.start(ChildGuard::kMilliseconds);

    // The key is sent from inside the loop; exec returning 0 means Quit ended it with no pool
    // window open.
    QMetaObject::invokeMethod(
        qApp, [bar] { QTest::keyClick(bar, Qt::Key_Q, Qt::ControlModifier); }, Qt::QueuedConnection);
    EXPECT_EQ(QCoreApplication::exec(), 0);

    // The loop is entered a second time, and closing the bar window must end this one too.
    QMetaObject::invokeMethod(qApp, [bar] { bar->close(); }, Qt::QueuedConnection);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}
