// The pool window's menu items offscreen: the enabling pass over the window's states, and the
// commands the window binds.
#include "PoolWindowFixture.h"

#include "app/Menu.h"
#include "app/MenuCommands.h"
#include "app/MenuItems.h"
#include "mainwindow/ui/MainToolbar.h"
#include "mainwindow/ui/wBaselines.h"
#include "model/PoolKeys.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// The item must exist in the global menu item registry; the lookup's result is used without a
// check.
bool enabled(const char* name)
{
    return MenuItems::Lookup(QLatin1String(name))->isEnabled();
}

// The enabling pass as the application runs it with the window in front.
void enablingPass(wMainWin& window)
{
    // A refresh over the single application menu with this window as the only, and so front,
    // window.
    MenuCommands::Refresh({&Menu::Instance()}, {&window});
}

TEST_F(PoolWindowTest, TheEnablingRulesFollowTheFrontWindowsState)
{
    // installAll provides every subsystem, so only the window's state decides the items checked
    // below.
    parts.installAll();
    struct State
    {
        const char* what;
        QStringList participants;
        bool resultsShown;
        bool saved;
        bool jobRunning;
        // FileSave, then ShowReports, ToolsBaselines, BracketsRemoveDuplicates(byEmail)
        bool save;
        // participantItems covers the four items in the comment above; save is FileSave alone.
        bool participantItems;
    };
    const QList<State> states = {
        {"no participants, saved", {}, true, true, false, false, false},
        {"no participants, unsaved", {}, true, false, false, true, false},
        {"participants, results shown, unsaved", {"Ann", "Bob"}, true, false, false, true, true},
        {"participants, an entry shown, saved", {"Ann", "Bob"}, false, true, false, false, true},
        {"participants, a job running, unsaved", {"Ann", "Bob"}, true, false, true, false, true},
    };
    for (const State& state : states) {
        // Each state gets a fresh window with its own participant list.
        wMainWin* window = openPool(state.participants);
        ASSERT_TRUE(window);
        // Moving the entry list off row 0 shows an entry instead of the results.
        if (!state.resultsShown)
            parts.bracket->entries->setListIndex(1);
        window->pool().SetTheKey(state.resultsShown);
        // Marks the pool unsaved for the states that need it.
        if (!state.saved)
            window->pool().WindowStateChanged();
        // The counter is reset so each state can assert that one refresh makes exactly one pass
        // over the bracket pane.
        parts.bracket->enablingPasses = 0;

        // The check is a lambda so it can run either at once or from inside the progress window's
        // factory while a rescore runs.
        std::function<void()> check = [&] {
            enablingPass(*window);
            // From the table: FileSave is on only when the pool is unsaved and no job is running.
            // The unsaved state with a job running still expects it off.
            EXPECT_EQ(enabled("FileSave"), state.save) << state.what;
            for (const char* name : {"ShowReports", "ToolsBaselines", "BracketsRemoveDuplicates",
                                     "BracketsRemoveDuplicatesbyEmail"})
                EXPECT_EQ(enabled(name), state.participantItems) << state.what << ": " << name;
            // The rest of the window's and the panes' items follow their bindings alone.
            for (const char* name :
                 {"FileClose", "FileSaveAs", "FilePrint", "EditPreferences", "ShowBrackets",
                  "ShowPoolManager", "BracketsImport", "HelpHelpTags", "BracketsNewEntry"})
                EXPECT_TRUE(enabled(name)) << state.what << ": " << name;
            EXPECT_TRUE(enabled("WindowMinimize")) << state.what;
            EXPECT_EQ(parts.bracket->enablingPasses, 1) << state.what;
        };
        if (state.jobRunning) {
            // The pass runs while a rescore's progress window is up.
            bool checked = false;
            // The factory is called when the rescore opens its progress window. The flag runs the
            // check on the first call only, and a silent window is returned so nothing waits for
            // input.
            const auto previous = ProgressWindow::installFactory([&](QObject*) {
                if (!checked) {
                    checked = true;
                    check();
                }
                return std::make_unique<SilentProgressWindow>();
            });
            window->pool().CalculateAllScores();
            // The previous factory is put back so later tests see the usual progress window.
            ProgressWindow::installFactory(previous);
            // Proves the rescore really opened a progress window, so the running-job case was
            // checked at all.
            EXPECT_TRUE(checked);
        } else {
            check();
        }
        window->close();
        // Deferred deletes run before the next state opens its own window.
        flushDeletes();
    }
}

// No parts are installed here, so every item served only by an absent subsystem must be off.
TEST_F(PoolWindowTest, WhatNoSubsystemServesIsDisabled)
{
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    enablingPass(*window);
    for (const char* name : {"FileImportHVFile",
                             "FileImportfromTextFile",
                             "FileExportFile",
                             "FileCreateWebEntryForm",
                             "FileGetTournamentTeams",
                             "FilePageSetup",
                             "FilePrint",
                             "EditPreferences",
                             "ShowReports",
                             "ShowPoolManager",
                             "BracketsImport",
                             "UpdateBracketInfoFromTextFile",
                             "BracketsDownloadResults",
                             "HelpShowTips",
                             "HelpDocumentation",
                             "BracketsNewEntry",
                             "BracketsRemoveDuplicates",
                             "PickFavoritesAll",
                             "FileExportSelectedBrackets",
                             "WebReportsCreateAll",
                             "ReportsEditTemplates",
                             "FileSaveEntries",
                             "FTPShowFTP",
                             "FTPCreateNewFolder"})
        EXPECT_FALSE(enabled(name)) << name;
    // These items are served by the window itself or need no subsystem, so they stay on.
    for (const char* name :
         {"FileClose", "FileSaveAs", "ShowBrackets", "ViewResetSplitterViews", "ToolsBaselines",
          "HelpHelpTags", "WindowMinimize", "OnTheWebQuickStart", "HelpContactUs"})
        EXPECT_TRUE(enabled(name)) << name;
}

TEST_F(PoolWindowTest, PrintDependsOnThePageShowing)
{
    parts.installAll();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    struct Case
    {
        const char* what;
        int row;    // the entry list's selection on the bracket page
        int answer; // the option pressed in the print choice; 0 Cancel
        QStringList calls;
    };
    const QList<Case> cases = {
        {"no entry selected, Print at once", -1, 1, {"print choice 1 0", "print 1"}},
        {"an entry selected", 2, 2, {"print choice 2 1", "print 2"}},
        {"all brackets", 2, 3, {"print choice 2 1", "print 3"}},
        {"Cancel", -1, 0, {"print choice 1 0"}},
    };
    // Each case resets the recorded calls, sets the bracket page's selection and queues the print
    // choice's answer. With Cancel (answer 0) only the choice is recorded and nothing prints.
    for (const Case& c : cases) {
        parts.calls.clear();
        parts.bracket->entries->setListIndex(c.row);
        parts.printAnswer = c.answer;
        window->RunMenuHandler(QStringLiteral("FilePrint"));
        EXPECT_EQ(parts.calls, c.calls) << c.what;
    }
    parts.calls.clear();
    // On the Reports page, Print goes to the reports pane rather than to the print choice.
    window->GoToPanel(wMainWin::kReportsPage);
    window->MenuAction_FilePrint();
    EXPECT_EQ(parts.reports->printed, 1);
    // Pages 2 through 5 print nothing and record no call, so the count stays at one.
    for (int page : {2, 3, 4, 5}) {
        window->GoToPanel(page);
        window->MenuAction_FilePrint();
    }
    EXPECT_EQ(parts.reports->printed, 1);
    EXPECT_TRUE(parts.calls.isEmpty());
}

// Until the printing is there, File > Print and the toolbar's Print serve the reports pane alone:
// on the Reports page only.
TEST_F(PoolWindowTest, WithoutThePrintingPrintServesTheReportsPage)
{
    // Only panes are installed, without the printing, so bracket printing is unavailable although
    // the FilePrint handler exists.
    parts.installPanes();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    QAction* toolbarPrint = window->MainToolbar1()->tbPrint;
    EXPECT_TRUE(window->HasMenuHandler(QStringLiteral("FilePrint")));
    EXPECT_FALSE(window->CanPrintBrackets());
    for (int page : {0, 1, 2, 3, 4, 5}) {
        window->GoToPanel(page);
        enablingPass(*window);
        // Menu item and toolbar button must both be on for the Reports page only.
        const bool reportsPage = page == wMainWin::kReportsPage;
        EXPECT_EQ(enabled("FilePrint"), reportsPage) << page;
        EXPECT_EQ(toolbarPrint->isEnabled(), reportsPage) << page;
    }
    window->GoToPanel(wMainWin::kReportsPage);
    window->RunMenuHandler(QStringLiteral("FilePrint"));
    toolbarPrint->trigger();
    // The menu handler and the toolbar action each printed once on the reports pane.
    EXPECT_EQ(parts.reports->printed, 2);
    window->GotoBracket();
    // Back on the bracket page, Print does nothing without the printing.
    window->MenuAction_FilePrint();
    EXPECT_EQ(parts.reports->printed, 2);
    window->close();
    flushDeletes();

    // With the printing, Print serves every page, and the window prints brackets for its panes.
    parts.installCommands();
    window = openPool();
    ASSERT_TRUE(window);
    for (int page : {0, 2}) {
        window->GoToPanel(page);
        enablingPass(*window);
        EXPECT_TRUE(enabled("FilePrint")) << page;
        EXPECT_TRUE(window->MainToolbar1()->tbPrint->isEnabled()) << page;
    }
    ASSERT_TRUE(window->CanPrintBrackets());
    parts.calls.clear();
    // Printing bracket 2 goes straight to the printing as one call.
    window->PrintBracket(2);
    EXPECT_EQ(parts.calls, QStringList({"print 2"}));
}

TEST_F(PoolWindowTest, CreateWebEntryFormWarnsAboutLastYearsTeamsThenShowsTheFormPage)
{
    parts.installAll();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    struct Case
    {
        const char* what;
        const char* year; // nullptr: not set
        bool dontShow;
        bool warned;
        bool saved;
    };
    const QList<Case> cases = {
        {"no year: it reads 2007", nullptr, false, true, false},
        {"this year's teams", "2016", false, false, true},
        {"another year", "2015", false, true, false},
        {"another year, warning turned off", "2015", true, false, false},
    };
    // The form page's init count is tracked from its value after opening, since each run must add
    // exactly one.
    int initialized = parts.webForm->initialized;
    for (const Case& c : cases) {
        // The first case leaves the teams year unset; later cases set it.
        if (c.year)
            pool.SetSetting(PoolKeys::PoolTeamsFileYear, QLatin1String(c.year));
        // DontShowWebWizard suppresses the warning even when the year differs.
        pool.SetSetting(PoolKeys::DontShowWebWizard, c.dontShow);
        window->GotoBracket();
        // Starting from the bracket page and a settled pool, each run must move to the form page.
        // By the table, only the matching-year case leaves the pool saved.
        settle(window->pool());
        parts.interchange->calls.clear();
        window->RunMenuHandler(QStringLiteral("FileCreateWebEntryForm"));
        EXPECT_EQ(parts.interchange->calls.contains(QStringLiteral("year warning")), c.warned) << c.what;
        EXPECT_EQ(window->pool().Saved(), c.saved) << c.what;
        EXPECT_EQ(window->ppWindow()->currentIndex(), wMainWin::kWebFormPage) << c.what;
        EXPECT_EQ(parts.webForm->initialized, ++initialized) << c.what;
    }
}

TEST_F(PoolWindowTest, TheViewCommandsSetThePageDirectly)
{
    parts.installAll();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    const struct
    {
        const char* item;
        int page;
    } commands[] = {{"ShowReports", 1}, {"ShowPoolManager", 2}, {"BracketsImport", 3}, {"ShowBrackets", 0}};
    for (const auto& command : commands) {
        settle(window->pool());
        // The view commands are not consumed, so RunMenuHandler returns false.
        EXPECT_FALSE(window->RunMenuHandler(QLatin1String(command.item))) << command.item;
        EXPECT_EQ(window->ppWindow()->currentIndex(), command.page) << command.item;
        // Looking at another page is no change of the pool.
        EXPECT_TRUE(window->pool().Saved()) << command.item;
        // Set directly, the pages leave the bracket pane's visibility alone.
        EXPECT_FALSE(window->ccBracket()->isHidden()) << command.item;
    }
}

TEST_F(PoolWindowTest, TheCommandsOfOtherSubsystemsGoToThem)
{
    parts.installAll();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    const struct
    {
        const char* item;
        const char* call;
        bool consumed;
        bool unsaved; // the command itself marks the pool unsaved
    } commands[] = {
        {"FileImportHVFile", "import pool file", false, false},
        {"FileImportfromTextFile", "import text", false, false},
        {"UpdateBracketInfoFromTextFile", "update from text", false, false},
        {"FileExportFile", "export", false, false},
        {"FileGetTournamentTeams", "teams", false, false},
        {"BracketsDownloadResults", "download async", false, false},
        {"FilePageSetup", "page setup", false, false},
        {"EditPreferences", "preferences", true, false},
        {"HelpShowTips", "tips", false, true},
        {"HelpDocumentation", "documentation", true, false},
    };
    // By the table, EditPreferences and HelpDocumentation are consumed, and only HelpShowTips
    // marks the pool unsaved.
    for (const auto& command : commands) {
        parts.calls.clear();
        parts.interchange->calls.clear();
        settle(window->pool());
        EXPECT_EQ(window->RunMenuHandler(QLatin1String(command.item)), command.consumed) << command.item;
        // Calls are gathered from both the fixture's recorder and the interchange, so each command
        // must make exactly one call across the two.
        EXPECT_EQ(parts.calls + parts.interchange->calls, QStringList({QLatin1String(command.call)}))
            << command.item;
        EXPECT_EQ(window->pool().Saved(), !command.unsaved) << command.item;
    }
}

TEST_F(PoolWindowTest, TheWebPagesOfTheHelpMenuOpenInTheBrowser)
{
    // The recorder collects the links the window asks to open.
    RecordingUrls browser;
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    for (const char* item : {"OnTheWebQuickStart", "HelpCheckForLatestRelease", "HelpSubmitFeatureRequest",
                             "HelpSubmitBugReport", "HelpContactUs"})
        EXPECT_FALSE(window->RunMenuHandler(QLatin1String(item))) << item;
    EXPECT_EQ(browser.opened(), QStringList({"https://www.harborvale.com/documentation/quickstart.htm",
                                             "https://data.harborvale.example/",
                                             "https://www.harborvale.com/mail/feature_request.php",
                                             "https://www.harborvale.com/mail/bugreport.php",
                                             "https://www.harborvale.com/mail/contactus.php"}));
    // Opening web pages leaves the pool saved.
    EXPECT_TRUE(window->pool().Saved());
}

// The item starts checked. The first run unchecks it, the second checks it again, and the pool
// setting mirrors the check mark each time.
TEST_F(PoolWindowTest, HelpTagsTwiceComesBackAndMarksThePoolUnsavedEachTime)
{
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    MenuItem* helpTags = MenuItems::Lookup(QStringLiteral("HelpHelpTags"));
    ASSERT_TRUE(helpTags->Checked());
    for (bool expected : {false, true}) {
        settle(window->pool());
        window->RunMenuHandler(QStringLiteral("HelpHelpTags"));
        EXPECT_EQ(helpTags->Checked(), expected);
        EXPECT_EQ(window->pool().Setting(PoolKeys::DisplayHelpTags).toBool(), expected);
        EXPECT_FALSE(window->pool().Saved());
    }
}

TEST_F(PoolWindowTest, BaselinesRescoresAndOpensTheWindowOnlyWithParticipants)
{
    {
        wMainWin* window = openPool({});
        ASSERT_TRUE(window);
        // The pool enters the command saved and with scores needing an update.
        resultEnteredAndSaved(window->pool());
        // No window may open: one would wait for an answer.
        EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("ToolsBaselines")));
        EXPECT_TRUE(window->pool().scoresNeedUpdating());
        EXPECT_TRUE(window->pool().Saved());
        window->close();
    }
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    window->pool().SetEntryTiebreaker(1, QStringLiteral("5"));
    settle(window->pool());
    // The second tiebreaker change comes after settling, so the pool enters the command with a
    // pending change.
    window->pool().SetEntryTiebreaker(1, QStringLiteral("6"));
    ScriptedModals modals;
    QString opened;
    // The script answers the modal wBaselines window when it shows: it records the title and
    // presses Close.
    modals.then<wBaselines>([&](wBaselines& baselines) {
        opened = baselines.windowTitle();
        baselines.bClose()->click();
    });
    window->RunMenuHandler(QStringLiteral("ToolsBaselines"));
    EXPECT_EQ(opened, QStringLiteral("Baselines"));
    // No scripted modal was left open.
    EXPECT_EQ(modals.leftOpen, 0);
    // The rescore ran before the window opened, so the scores are current.
    EXPECT_FALSE(window->pool().scoresNeedUpdating());
    EXPECT_FALSE(window->pool().Saved());

    // Closed without a change, the window still leaves the pool unsaved.
    settle(window->pool());
    modals.then<wBaselines>([](wBaselines& baselines) { baselines.bClose()->click(); });
    window->RunMenuHandler(QStringLiteral("ToolsBaselines"));
    // Both runs opened the baselines window.
    EXPECT_EQ(modals.shown.size(), 2);
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(PoolWindowTest, ABaselinePointWhileEnteringTheResultsOpensTheBaselinesWindow)
{
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    // Prompting is turned on and a movement baseline is set before the results key is switched on
    // and the pool settled.
    window->pool().SetSetting(PoolKeys::PromptForBaselines, true);
    window->pool().SetSetting(PoolKeys::MovementBaseline, QStringLiteral(",68,"));
    window->pool().SetTheKey(true);
    settle(window->pool());
    ScriptedModals modals;
    // This time the window is closed directly instead of through its Close button.
    modals.then<wBaselines>([](wBaselines& baselines) { baselines.close(); });
    // Checking the baselines opens the window exactly once and leaves the pool unsaved.
    window->pool().Check_Baselines();
    EXPECT_EQ(modals.shown, QStringList{"wBaselines"});
    EXPECT_EQ(modals.leftOpen, 0);
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(PoolWindowTest, CloseClosesTheWindowAfterTheQuestion)
{
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    // QPointer becomes null once the window is destroyed, which shows the close really deleted it.
    QPointer<wMainWin> guard = window;
    window->pool().WindowStateChanged();
    // The unsaved pool makes Close ask first; Cancel keeps the window open.
    messages.answer(MessageDialog::Button::Cancel);
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("FileClose")));
    EXPECT_TRUE(window->isVisible());
    settle(window->pool());
    // After settling there is nothing unsaved, so Close asks no question and the window is deleted
    // once deferred deletes run.
    window->RunMenuHandler(QStringLiteral("FileClose"));
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
}

} // namespace

// An interchange that carries out the brackets' imports and exports but not yet the downloads or
// the web form's year warning: only what it offers is enabled or run.
TEST_F(PoolWindowTest, OnlyTheInterchangesOfferedOperationsAreEnabled)
{
    using Op = PoolInterchange::Operation;
    parts.installAll();
    // The withheld operations are refused by the interchange, so their items, the toolbar's teams
    // button and the download stay off.
    parts.interchange->withheld = {Op::TournamentTeams, Op::DownloadResults, Op::YearWarning};
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    enablingPass(*window);
    for (const char* name : {"FileImportHVFile", "FileImportfromTextFile", "FileExportFile",
                             "UpdateBracketInfoFromTextFile", "BracketsImport"})
        EXPECT_TRUE(enabled(name)) << name;
    for (const char* name : {"FileGetTournamentTeams", "BracketsDownloadResults"})
        EXPECT_FALSE(enabled(name)) << name;
    MainToolbar& toolbar = *window->MainToolbar1();
    EXPECT_TRUE(toolbar.tbDatabase->isEnabled());
    EXPECT_FALSE(toolbar.tbTeams->isEnabled());
    EXPECT_FALSE(window->CanDownloadResults());
    EXPECT_TRUE(window->bImportEmail()->isEnabled());
    // With text pasted the contents button turns on, since contents import is offered.
    window->efWebEntryContents()->setPlainText(QStringLiteral("JavaName:"));
    EXPECT_TRUE(window->bImportContents()->isEnabled());

    // Triggering the withheld operations records no call: teams, the download, and the form's year
    // warning.
    toolbar.tbTeams->trigger();
    window->DownloadResults();
    window->RunMenuHandler(QStringLiteral("FileCreateWebEntryForm"));
    window->bImportContents()->click();
    window->rbEmailImport(0)->setChecked(true);
    window->bImportEmail()->click();
    for (const char* name :
         {"FileImportHVFile", "FileImportfromTextFile", "FileExportFile", "UpdateBracketInfoFromTextFile"})
        window->RunMenuHandler(QLatin1String(name));
    // Only the offered operations are recorded, in the order they were run: contents, e-mails
    // (source 0), then the four file menu commands.
    EXPECT_EQ(parts.interchange->calls, QStringList({"import contents", "import e-mails", "import pool file",
                                                     "import text", "export", "update from text"}));
}
