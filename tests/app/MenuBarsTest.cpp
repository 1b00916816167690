// The two menu bars as the tables give them, the desktop shortcuts and the lookup by name.
#include "app/Menu.h"
#include "app/MenuBar1.h"
#include "app/MenuItems.h"

#include <QKeySequence>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Drops the bar and its menu titles (the bar's direct children) and keeps every deeper entry and
// separator.
QList<MenuItem*> entriesOf(MenuItem& bar)
{
    QList<MenuItem*> entries;
    for (MenuItem* item : bar.AllItems()) {
        if (item != &bar && item->Parent() != &bar)
            entries.append(item);
    }
    return entries;
}

// The names of the direct children, in menu order.
QStringList childNames(const MenuItem* item)
{
    QStringList names;
    for (int i = 0; i < item->Count(); ++i)
        names.append(item->Item(i)->Name());
    return names;
}

// Counts the non-separator items with this name anywhere in the bar; each comparison adds 0 or 1.
int countNamed(MenuItem& bar, const QString& name)
{
    int count = 0;
    for (MenuItem* item : bar.AllItems())
        count += item->Name() == name && !item->isSeparator();
    return count;
}

} // namespace

TEST(MainBar, HoldsItsMenusInOrderWithTheTablesFigures)
{
    Menu& bar = Menu::Instance();
    // Internal names and visible captions can differ: "UntitledMenu8" shows as "Brackets".
    EXPECT_EQ(childNames(&bar), QStringList({"FileMenu", "EditMenu", "ViewMenu", "UntitledMenu8",
                                             "ReportsMenu", "FTPMenu", "WindowMenu", "HelpMenu"}));
    QStringList captions;
    for (int i = 0; i < bar.Count(); ++i)
        captions.append(bar.Item(i)->Text());
    EXPECT_EQ(captions,
              QStringList({"File", "Edit", "View", "Brackets", "Reports", "FTP", "Window", "Help"}));

    // holders counts entries with children of their own (submenus); shortcuts counts entries with
    // a key.
    int separators = 0, entries = 0, holders = 0, shortcuts = 0;
    for (MenuItem* item : entriesOf(bar)) {
        if (item->isSeparator()) {
            ++separators;
            continue;
        }
        ++entries;
        holders += item->Count() > 0;
        shortcuts += !item->shortcut().isEmpty();
    }
    // 94 entries plus 31 separators make 125 items below the menu titles.
    EXPECT_EQ(entries, 94);
    EXPECT_EQ(holders, 5);
    EXPECT_EQ(separators, 31);
    // Equals the count of distinct shortcuts in the next test, so no two entries can share one.
    EXPECT_EQ(shortcuts, 37);
}

TEST(MainBar, EntriesSitWhereTheTablesPutThem)
{
    Menu& bar = Menu::Instance();
    MenuItem* file = bar.Child("FileMenu");
    // File holds 23 items, at indices 0 to 22.
    EXPECT_EQ(file->Count(), 23);
    EXPECT_EQ(file->Item(0)->Name(), "FileNew");
    EXPECT_EQ(file->Item(22)->Name(), "FileQuit");
    EXPECT_EQ(bar.Child("UntitledMenu8")->Count(), 26);
    EXPECT_EQ(bar.Child("ReportsMenu")->Count(), 15);
    EXPECT_EQ(childNames(bar.FindItem("ReportsFields")),
              QStringList({"ReportsEditField", "UntitledItem", "FieldsCheckAll", "FieldsUncheckAll",
                           "FieldsToggleSelected"}));
    EXPECT_EQ(bar.FindItem("BracketsPickFavorites")->Count(), 5);
    EXPECT_EQ(bar.FindItem("ReportsWebReports")->Count(), 5);
    EXPECT_EQ(bar.FindItem("HelpOnTheWeb")->Count(), 6);

    // Fresh Open Recent: only its fixed part. Fresh Window menu: ends in a separator, no windows.
    EXPECT_EQ(childNames(bar.FindItem("FileOpenRecent")),
              QStringList({"UntitledSeparator4", "OpenRecentClearMenu"}));
    MenuItem* window = bar.Child("WindowMenu");
    EXPECT_EQ(window->Count(), 5);
    EXPECT_TRUE(window->Item(4)->isSeparator());

    // New Bracket owns Ctrl+N; File > New has none.
    EXPECT_EQ(bar.FindItem("BracketsNewEntry")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_TRUE(bar.FindItem("FileNew")->shortcut().isEmpty());
    EXPECT_EQ(bar.FindItem("FileQuit")->kind(), MenuItem::Kind::Quit);
    EXPECT_EQ(bar.FindItem("EditPreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar.FindItem("AppleAbout")->kind(), MenuItem::Kind::About);
    EXPECT_FALSE(bar.FindItem("FileSave")->AutoEnable);
    EXPECT_TRUE(bar.FindItem("FileSaveAs")->AutoEnable);
}

TEST(MainBar, ShortcutsAreDistinctAndLeaveTheDesktopsKeysAlone)
{
    const QList<QKeySequence> desktopKeys = {QKeySequence("Ctrl+Alt+T"), QKeySequence("Ctrl+Alt+L"),
                                             QKeySequence("Ctrl+Alt+D"), QKeySequence("Ctrl+Alt+Del"),
                                             QKeySequence("Alt+F4"),     QKeySequence("Alt+Tab"),
                                             QKeySequence("Alt+F2"),     QKeySequence("Ctrl+Alt+Left")};
    QSet<QString> seen;
    for (MenuItem* item : entriesOf(Menu::Instance())) {
        if (item->shortcut().isEmpty())
            continue;
        // The portable text serves as the key in seen, so equal shortcuts collide.
        const QString keys = item->shortcut().toString(QKeySequence::PortableText);
        EXPECT_FALSE(seen.contains(keys)) << qPrintable(keys) << " twice, at " << qPrintable(item->Name());
        seen.insert(keys);
        EXPECT_FALSE(desktopKeys.contains(item->shortcut())) << qPrintable(item->Name());
        // Every shortcut needs Ctrl: a bare key would fire while typing.
        EXPECT_TRUE(keys.startsWith("Ctrl+")) << qPrintable(item->Name());
    }
    // 37 distinct keys against 37 entries with shortcuts means every shortcut is unique.
    EXPECT_EQ(seen.size(), 37);
}

TEST(MenuItem, MapsTheTablesShortcutsToDesktopKeys)
{
    const struct
    {
        const char* table;
        const char* desktop;
    } cases[] = {
        {"Cmd+O", "Ctrl+O"},
        {"Cmd+Shift+S", "Ctrl+Shift+S"},
        {"Cmd+Option+M", "Ctrl+Alt+M"},
        {"Cmd+/", "Ctrl+/"},
        {"Cmd+1", "Ctrl+1"},
        {"Q", "Ctrl+Q"},
        {"Cmd+Option+T", "Ctrl+Alt+G"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuItem::PortableShortcut(c.table), QString(c.desktop)) << c.table;
    MenuItem* toggle = Menu::Instance().FindItem("FieldsToggleSelected");
    // KeyboardShortcut keeps the table's text; shortcut() returns the mapped desktop key.
    EXPECT_EQ(toggle->KeyboardShortcut(), "Cmd+Option+T");
    EXPECT_EQ(toggle->shortcut(), QKeySequence("Ctrl+Alt+G"));
}

TEST(MainBar, IsOneInstanceUntilReleased)
{
    Menu& first = Menu::Instance();
    EXPECT_EQ(&first, &Menu::Instance());
    MenuItems::BracketsLockBrackets()->SetChecked(true);
    // After Release, Instance builds a fresh bar: the check mark is gone and the accessor resolves
    // to the new bar's entry.
    Menu::Release();
    // A fresh bar starts with no check marks.
    EXPECT_FALSE(MenuItems::BracketsLockBrackets()->Checked());
    EXPECT_EQ(MenuItems::BracketsLockBrackets(), Menu::Instance().FindItem("BracketsLockBrackets"));
}

TEST(WizardBar, HasItsOwnEntriesUnderSharedNames)
{
    MenuBar1& wizard = MenuBar1::Instance();
    // The wizard bar shares names such as FileMenu and EditCut with the main bar, but its items
    // are distinct objects with their own AutoEnable.
    EXPECT_EQ(&wizard, MenuBar1::Existing());
    EXPECT_EQ(childNames(&wizard), QStringList({"FileMenu", "EditMenu"}));
    EXPECT_EQ(wizard.Child("FileMenu")->Text(), "&File");
    EXPECT_EQ(childNames(wizard.Child("EditMenu")),
              QStringList({"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste", "EditClear",
                           "UntitledMenu0", "EditSelectAll"}));
    MenuItem* quit = wizard.FindItem("FileQuit");
    EXPECT_TRUE(quit->shortcut().isEmpty());
    EXPECT_FALSE(quit->AutoEnable);
    for (const char* name : {"EditCut", "EditCopy", "EditPaste"}) {
        EXPECT_TRUE(wizard.FindItem(name)->AutoEnable) << name;
        EXPECT_FALSE(Menu::Instance().FindItem(name)->AutoEnable) << name;
        EXPECT_NE(wizard.FindItem(name), Menu::Instance().FindItem(name)) << name;
    }
    EXPECT_EQ(wizard.FindItem("EditCut")->Text(), "Cu&t");
}

TEST(MenuItems, EveryAccessorAndBoundNameNamesOneLiveEntry)
{
    QStringList names = MenuItems::AccessorNames();
    // Each of the 53 accessor names matches exactly one non-separator entry, and Lookup returns
    // the same item as FindItem.
    EXPECT_EQ(names.size(), 53);
    for (const QString& name : names) {
        EXPECT_EQ(countNamed(Menu::Instance(), name), 1) << qPrintable(name);
        EXPECT_EQ(MenuItems::Lookup(name), Menu::Instance().FindItem(name)) << qPrintable(name);
    }
    // Names bound by the application, the pool window and its panes, the viewer and the styled field.
    names = QStringList{"AppleAbout",
                        "FileNew",
                        "FileOpen",
                        "FileOpenPreviousVersions",
                        "OpenRecentClearMenu",
                        "WindowBringAlltoFront",
                        "BracketsDownloadResults",
                        "BracketsImport",
                        "EditPreferences",
                        "FileClose",
                        "FileCreateWebEntryForm",
                        "FileExportFile",
                        "FileGetTournamentTeams",
                        "FileImportfromTextFile",
                        "FileImportHVFile",
                        "FilePageSetup",
                        "FilePrint",
                        "FileSave",
                        "FileSaveAs",
                        "HelpCheckForLatestRelease",
                        "HelpContactUs",
                        "HelpDocumentation",
                        "HelpHelpTags",
                        "HelpShowTips",
                        "HelpSubmitBugReport",
                        "HelpSubmitFeatureRequest",
                        "OnTheWebQuickStart",
                        "ShowBrackets",
                        "ShowPoolManager",
                        "ShowReports",
                        "ToolsBaselines",
                        "UpdateBracketInfoFromTextFile",
                        "ViewResetSplitterViews",
                        "WindowMinimize",
                        "WindowZoom",
                        "EditShowFonts"};
    // Each name bound elsewhere must match exactly one entry, so binding by name cannot reach the
    // wrong item or none.
    for (const QString& name : names)
        EXPECT_EQ(countNamed(Menu::Instance(), name), 1) << qPrintable(name);
}

TEST(MenuItems, ReachTitlesHoldersAndNestedEntriesOfTheAppBar)
{
    EXPECT_EQ(MenuItems::WindowMenu(), Menu::Instance().Child("WindowMenu"));
    EXPECT_EQ(MenuItems::FileOpenRecent()->Parent(), Menu::Instance().Child("FileMenu"));
    EXPECT_EQ(MenuItems::PickFavoritesAll()->Parent()->Name(), "BracketsPickFavorites");
    EXPECT_EQ(MenuItems::WebReportsCreateAll()->Parent()->Name(), "ReportsWebReports");
    EXPECT_EQ(MenuItems::FieldsToggleSelected()->Parent()->Name(), "ReportsFields");
    // The wizard's bar never answers: its Edit entries are not the accessors' entries.
    MenuBar1::Instance();
    EXPECT_EQ(MenuItems::EditShowFonts()->Parent(), Menu::Instance().Child("EditMenu"));
    // Repeated calls return the same item.
    EXPECT_EQ(MenuItems::FileClose(), MenuItems::FileClose());
}

TEST(MenuItem, ChoosingACheckedEntryLeavesTheMarkToTheCommand)
{
    MenuItem* lock = MenuItems::BracketsLockBrackets();
    lock->SetChecked(true);
    // Triggering leaves the mark unchanged in both states; only SetChecked moves it.
    lock->trigger();
    EXPECT_TRUE(lock->Checked());
    lock->SetChecked(false);
    lock->trigger();
    EXPECT_FALSE(lock->Checked());
}
