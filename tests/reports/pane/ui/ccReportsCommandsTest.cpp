// The Reports page's menu items and buttons on a real pool window: their enabling, adding,
// deleting, duplicating and resetting reports, the web-site builds, the editors, comparing
// brackets, summing seeds and the automatic update on the pane's own timers.
#include "ReportsPaneFixture.h"
#include "ScriptedChoosers.h"

#include "app/Menu.h"
#include "app/MenuCommands.h"
#include "app/MenuItems.h"
#include "app/ShippedResources.h"
#include "controls/ui/Canvas.h"
#include "model/EntryClass.h"
#include "reports/pane/AutoUpdateRun.h"
#include "reports/pane/ReportsEnabling.h"
#include "reports/pane/ui/AutoUpdateControl.h"
#include "reports/pane/ui/wAutoUpdate.h"
#include "reports/pane/ui/wCompareSelect.h"
#include "reports/styleeditor/ui/wCSS.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"
#include "reports/web/ui/wTemplateEdit.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>

namespace {

bool enabled(const QString& name)
{
    // Reads the menu item's enabled state as the last enabling pass left it; the state does not
    // update until the next pass.
    return MenuItems::Lookup(name)->isEnabled();
}

// The enabling pass as the application runs it with the window in front.
void enablingPass(wMainWin& window)
{
    // Refreshes the single application menu against this window only, so items follow its current
    // page, selection and pool.
    MenuCommands::Refresh({&Menu::Instance()}, {&window});
}

// Every table of the reports is a list box of its own.
bool tablesAreTheirOwn(const ccReports& pane)
{
    // Three conditions must all hold: one table per report, no table shared by two reports (the
    // set is as large as the list), and no null entry. For example, ten reports where report 9
    // reuses report 3's table give a set of nine, which returns false.
    const QSet<ReportsClone*> distinct(pane.lbReports.begin(), pane.lbReports.end());
    return pane.lbReports.size() == pane.rc->Reports.size() && distinct.size() == pane.lbReports.size() &&
           !distinct.contains(nullptr);
}

template <class Window> Window* shownWindow()
{
    // Returns the first visible top-level window of the type, or nullptr. A closed editor whose
    // deletion has been flushed therefore reads as absent.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Window*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

TEST_F(ReportsPaneTest, TheMenuItemsFollowThePageTheSelectionAndThePool)
{
    // A pool with only The Results builds its site from the Reports page alone.
    ASSERT_TRUE(openFile(poolFile(QStringLiteral("results only.hvl"), {})));
    for (const QString& name : ReportsEnabling::BoundItems())
        EXPECT_TRUE(window->HasMenuHandler(name)) << name.toStdString();
    // On the bracket page neither site command is on. On the Reports page, Create All turns on
    // while Re-Build stays off, since no site folder is stored yet.
    window->GotoBracket();
    enablingPass(*window);
    EXPECT_FALSE(enabled(QStringLiteral("WebReportsCreateAll")));
    EXPECT_FALSE(enabled(QStringLiteral("WebReportsReBuildWebsite")));
    window->GoToPanel(wMainWin::kReportsPage);
    enablingPass(*window);
    EXPECT_TRUE(enabled(QStringLiteral("WebReportsCreateAll")));
    EXPECT_FALSE(enabled(QStringLiteral("WebReportsReBuildWebsite")));
    closeWindows(messages);

    ASSERT_TRUE(openSmall());
    rc().AddCustomReport(QStringLiteral("Our notes"));
    // The tables are rebuilt after adding so that the new report has a table before it is
    // selected.
    pane->CreateListboxes();
    const int custom = int(rc().Reports.size()) - 1;
    const int link = 2;
    // Giving report 2 a web address as its name makes it a link. The link case expects only edit,
    // add and print for it.
    rc().Reports[link]->name = QStringLiteral("https://example.org/scores");

    const QStringList watched = {"ReportsEditReport",
                                 "ReportsDeleteReport",
                                 "ReportsDuplicateReport",
                                 "WebReportsSaveAs",
                                 "WebReportsPreview",
                                 "FieldsCheckAll",
                                 "FieldsUncheckAll",
                                 "ReportsEditField",
                                 "FieldsToggleSelected",
                                 "ReportsAddReport",
                                 "FilePrint"};
    // One row per state: the page shown, the selected report (-1 clears the selection), whether a
    // field is selected, and which watched items must be on.
    struct Case
    {
        const char* what;
        int page;
        int report; // -1: none selected
        bool field;
        QStringList on; // of the watched items, those enabled
    };
    const QList<Case> cases = {
        {"no report", 1, -1, false, {"ReportsAddReport", "FilePrint"}},
        {"report 0 and a field",
         1,
         0,
         true,
         {"ReportsEditReport", "ReportsDuplicateReport", "WebReportsSaveAs", "WebReportsPreview",
          "FieldsCheckAll", "FieldsUncheckAll", "ReportsEditField", "FieldsToggleSelected",
          "ReportsAddReport", "FilePrint"}},
        {"a link", 1, link, false, {"ReportsEditReport", "ReportsAddReport", "FilePrint"}},
        // The bracket printing prints the results bracket report.
        {"the results bracket",
         1,
         8,
         false,
         {"ReportsEditReport", "WebReportsSaveAs", "WebReportsPreview", "FieldsCheckAll", "FieldsUncheckAll",
          "ReportsAddReport", "FilePrint"}},
        // Free text prints once the printing text area is there.
        {"a report of the user's",
         1,
         custom,
         false,
         {"ReportsEditReport", "ReportsDeleteReport", "ReportsDuplicateReport", "WebReportsSaveAs",
          "WebReportsPreview", "FieldsCheckAll", "FieldsUncheckAll", "ReportsAddReport"}},
        {"the bracket page with a report and a field", 0, 0, true, {"FilePrint"}},
    };
    // Each case sets the page, then the selection (or Inactivate to clear it), then the field list
    // index of 0 or -1, and only then runs the pass. Order matters, because the pass reads all
    // three. For "a link": page 1, report 2 and no field leave three items on.
    for (const Case& c : cases) {
        window->GoToPanel(c.page);
        if (c.report >= 0)
            select(c.report);
        else
            pane->Inactivate();
        fieldList().setListIndex(c.field ? 0 : -1);
        enablingPass(*window);
        for (const QString& name : watched)
            EXPECT_EQ(enabled(name), c.on.contains(name)) << c.what << ": " << name.toStdString();
        // Whatever the state.
        for (const char* name : {"ModifyReportStyles", "ReportsEditTemplates", "ReportsResetReports",
                                 "ReportsRestoreDefaultTemplates"})
            EXPECT_TRUE(enabled(QLatin1String(name))) << c.what << ": " << name;
        // Until the results download and the FTP session are given.
        EXPECT_FALSE(enabled(QStringLiteral("ReportsAutoUpdate"))) << c.what;
    }

    // Re-Build follows the stored site folder on every page.
    const QString site = path(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(site));
    // Storing an existing folder turns Re-Build on for pages 0, 1 and 2. Deleting the folder turns
    // it off on the next pass, so the check needs the folder to exist, not just to be stored.
    pool().SetSetting(PoolKeys::SiteFolder, site);
    for (int page : {0, 1, 2}) {
        window->GoToPanel(page);
        enablingPass(*window);
        EXPECT_TRUE(enabled(QStringLiteral("WebReportsReBuildWebsite"))) << page;
    }
    ASSERT_TRUE(QDir(site).removeRecursively());
    enablingPass(*window);
    EXPECT_FALSE(enabled(QStringLiteral("WebReportsReBuildWebsite")));
}

TEST_F(ReportsPaneTest, OptionsAndAutoUpdateNeedWhatTheyOpen)
{
    // Without a preferences service, Options and Auto Update are off while Create Web and Styles
    // stay on.
    parts.ShowPreferences = nullptr;
    ASSERT_TRUE(openSmall());
    EXPECT_FALSE(pane->bPrintOptions()->isEnabled());
    EXPECT_FALSE(pane->bAutoUpdate()->isEnabled());
    EXPECT_TRUE(pane->bReportCreateWeb()->isEnabled());
    EXPECT_TRUE(pane->bModifyStyles()->isEnabled());
    enablingPass(*window);
    EXPECT_FALSE(enabled(QStringLiteral("ReportsAutoUpdate")));
}

TEST_F(ReportsPaneTest, AddDeleteAndDuplicateKeepATableForEachReportAndMarkThePoolUnsaved)
{
    ASSERT_TRUE(openSmall());
    PoolDocument& pool = window->pool();
    const int builtIn = int(rc().Reports.size());

    // The pool is saved before each step so Saved() judges only that step. The added report is
    // named "Custom Report", holds custom text and becomes the selection.
    save();
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("ReportsAddReport")));
    ASSERT_EQ(rc().Reports.size(), builtIn + 1);
    EXPECT_EQ(rc().Reports[builtIn]->name, QStringLiteral("Custom Report"));
    EXPECT_EQ(rc().Reports[builtIn]->subreport, ReportManager::kCustomText);
    EXPECT_EQ(pane->ReportIndex, builtIn);
    EXPECT_TRUE(tablesAreTheirOwn(*pane));
    EXPECT_FALSE(pool.Saved());

    save();
    // Cancel at the confirmation leaves the count and the saved state alone. Action then deletes
    // the added report, and its row disappears (rowOf gives -1).
    messages.answer(MessageDialog::Button::Cancel);
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("ReportsDeleteReport")));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).message,
              QStringLiteral("Are you sure you want to delete the selected Report(s)?"));
    EXPECT_EQ(messages.shown().at(0).actionCaption, QStringLiteral("Delete"));
    EXPECT_EQ(rc().Reports.size(), builtIn + 1);
    EXPECT_TRUE(pool.Saved());
    messages.answer(MessageDialog::Button::Action);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsDeleteReport")));
    EXPECT_EQ(rc().Reports.size(), builtIn);
    EXPECT_EQ(rowOf(builtIn), -1);
    EXPECT_TRUE(tablesAreTheirOwn(*pane));
    EXPECT_FALSE(pool.Saved());

    // Report 0: its copy, selected, with the same rows in a table of its own.
    save();
    // Duplicating report 0 appends its copy: the name gains " Copy", the web name is kept, the
    // copy is selected, and its table has report 0's row count.
    select(0);
    window->RunMenuHandler(QStringLiteral("ReportsDuplicateReport"));
    ASSERT_EQ(rc().Reports.size(), builtIn + 1);
    const ReportClass& copy = *rc().Reports[builtIn];
    EXPECT_EQ(copy.name, rc().Reports[0]->name + QStringLiteral(" Copy"));
    EXPECT_EQ(copy.webName, rc().Reports[0]->webName);
    EXPECT_EQ(pane->ReportIndex, builtIn);
    EXPECT_TRUE(tablesAreTheirOwn(*pane));
    EXPECT_EQ(tableWidget(builtIn).ListCount(), tableWidget(0).ListCount());
    EXPECT_FALSE(pool.Saved());
    // A copy of a copy is not offered, nor one of any other built-in report.
    EXPECT_FALSE(pane->bDuplicate()->isEnabled());
    select(2);
    pane->DuplicateReport();
    EXPECT_EQ(rc().Reports.size(), builtIn + 1);

    // A free-text report, with the button: "Custom Report" with the same text.
    const QString text = QStringLiteral("Week one: Ann leads.");
    rc().AddCustomReport(text);
    // AddCustomReport builds no table, so the tables are rebuilt before the report is selected.
    pane->CreateListboxes();
    const int notes = int(rc().Reports.size()) - 1;
    rc().Reports[notes]->name = QStringLiteral("Notes");
    select(notes);
    save();
    ASSERT_TRUE(pane->bDuplicate()->isEnabled());
    // The count here is builtIn + 1, so the notes report sits at index 10 and its duplicate at 11.
    // The duplicate is named "Custom Report", stores the same text under its own custom key, shows
    // it and is selected.
    pane->bDuplicate()->click();
    ASSERT_EQ(rc().Reports.size(), notes + 2);
    EXPECT_EQ(rc().Reports[notes + 1]->name, QStringLiteral("Custom Report"));
    EXPECT_EQ(fc().GetString(ReportManager::CustomReportKey(notes + 1)), text);
    EXPECT_EQ(pane->efReport()->toPlainText(), text);
    EXPECT_EQ(pane->ReportIndex, notes + 1);
    EXPECT_TRUE(tablesAreTheirOwn(*pane));
    EXPECT_FALSE(pool.Saved());
}

TEST_F(ReportsPaneTest, ResetBringsBackTheBuiltInReportsAndStyleSheets)
{
    ASSERT_TRUE(openSmall());
    const int builtIn = int(rc().Reports.size());
    const QString name = rc().Reports[0]->name;
    select(0);
    window->RunMenuHandler(QStringLiteral("ReportsDuplicateReport"));
    rc().AddCustomReport(QStringLiteral("Notes"));
    pane->CreateListboxes();
    rc().Reports[0]->name = QStringLiteral("Renamed");
    pool().SetSetting(PoolKeys::MasterStyles, QStringLiteral("body { color: red; }"));
    pool().SetSetting(PoolKeys::BracketStyles, QStringLiteral("td { color: red; }"));
    save();

    // Cancel keeps both added reports (count builtIn + 2) and the saved state.
    messages.answer(MessageDialog::Button::Cancel);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsResetReports")));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(
        messages.shown().at(0).message,
        QStringLiteral("Are you sure you want to reset the built-in reports to the Harborvale defaults?"));
    EXPECT_EQ(messages.shown().at(0).actionCaption, QStringLiteral("Reset"));
    EXPECT_EQ(rc().Reports.size(), builtIn + 2);
    EXPECT_TRUE(window->pool().Saved());

    // Confirming the reset removes the copy and the notes, restores report 0's name and both style
    // sheets, clears the list selection and lists only built-in indices. The pool is marked
    // unsaved.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsResetReports")));
    ASSERT_EQ(rc().Reports.size(), builtIn);
    EXPECT_EQ(rc().Reports[0]->name, name);
    EXPECT_EQ(fc().GetString(QStringLiteral("MasterStyles.css"), QString()),
              ShippedResources::MasterStyles1());
    EXPECT_EQ(fc().GetString(QStringLiteral("BracketStyles.css"), QString()),
              ShippedResources::BracketStyles1());
    EXPECT_EQ(reportList().ListIndex(), -1);
    for (int row = 0; row < reportList().ListCount(); ++row)
        EXPECT_LT(rc().GetReportIndex(row), builtIn) << row;
    EXPECT_EQ(reportList().Cell(rowOf(0), 0), name);
    EXPECT_TRUE(tablesAreTheirOwn(*pane));
    EXPECT_FALSE(window->pool().Saved());
    select(0);
    // After the reset, report 0's table is refilled with rows.
    EXPECT_GT(tableWidget(0).ListCount(), 0);

    // A report added afterwards gets a table of its own again.
    window->RunMenuHandler(QStringLiteral("ReportsAddReport"));
    // The add after the reset still gets a fresh table.
    EXPECT_TRUE(tablesAreTheirOwn(*pane));
}

TEST_F(ReportsPaneTest, BuildWebsiteShowsTheReportsPageWhileItBuilds)
{
    ASSERT_TRUE(openSmall());
    pool().SetSetting(PoolKeys::ShowCreatedFiles, false);
    const QDir site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.mkpath(QStringLiteral(".")));
    const QString standings = site.filePath(rc().GetReportLinkName(0, 1, -1, QString()));
    ScriptedChoosers folders;
    // Two folder answers are scripted: one for Create All from the menu and one for the button.
    // Re-Build asks for none, so the dialog count stays at 1 in between.
    folders.folderAnswers = {site.absolutePath(), site.absolutePath()};

    window->GoToPanel(wMainWin::kPoolManagerPage);
    QList<int> pagesShown;
    // Page changes are recorded. Building from the pool manager page switches to the Reports page
    // and then back.
    QObject::connect(window->ppWindow(), &QStackedWidget::currentChanged, window,
                     [&pagesShown](int page) { pagesShown.append(page); });
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("WebReportsCreateAll")));
    EXPECT_EQ(folders.folderDialogs.size(), 1);
    EXPECT_EQ(pagesShown, QList<int>({wMainWin::kReportsPage, wMainWin::kPoolManagerPage}));
    EXPECT_EQ(window->CurrentPage(), wMainWin::kPoolManagerPage);
    EXPECT_TRUE(QFileInfo(standings).isFile());
    // After the build the stored site folder resolves, which is what Re-Build relies on.
    EXPECT_TRUE(ReportsEnabling::SiteFolderResolves(fc()));

    // Re-Build asks nothing and writes into the stored folder.
    ASSERT_TRUE(QFile::remove(standings));
    window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
    EXPECT_EQ(folders.folderDialogs.size(), 1);
    EXPECT_EQ(window->CurrentPage(), wMainWin::kPoolManagerPage);
    EXPECT_TRUE(QFileInfo(standings).isFile());

    // The button builds where it is, after asking for the folder.
    window->GoToPanel(wMainWin::kReportsPage);
    ASSERT_TRUE(QFile::remove(standings));
    pane->bReportCreateWeb()->click();
    EXPECT_EQ(folders.folderDialogs.size(), 2);
    EXPECT_TRUE(QFileInfo(standings).isFile());
}

TEST_F(ReportsPaneTest, TheEditorsAndThePreviewOpenFromTheReportsMenu)
{
    ASSERT_TRUE(openSmall());
    save();
    // Cancelling the template reset shows its question once and leaves the pool saved.
    messages.answer(MessageDialog::Button::Cancel);
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsRestoreDefaultTemplates")));
    EXPECT_EQ(messages.messages(),
              QStringList({"Are you sure you want to reset the templates to the Harborvale defaults?"}));
    EXPECT_TRUE(window->pool().Saved());

    bool styles = false;
    // The style editor hook records whether the editor is a wCSS and closes it, so no window is
    // left open.
    pane->ShowStyleEditor = [&styles](WindowMenuWindow& editor) {
        styles = qobject_cast<wCSS*>(&editor) != nullptr;
        editor.close();
    };
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("ModifyReportStyles")));
    EXPECT_TRUE(styles);

    // The template editor opens on the row of the last Save.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsEditTemplates")));
    wTemplateEdit* editor = shownWindow<wTemplateEdit>();
    ASSERT_TRUE(editor);
    editor->pmTemplate()->setCurrentIndex(3);
    // Template 3 is saved. flushDeletes runs the deferred deletion so the closed editor is gone
    // before the lookup, and the reopened editor starts at 3.
    editor->bSave()->click();
    flushDeletes();
    EXPECT_FALSE(shownWindow<wTemplateEdit>());
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsEditTemplates")));
    editor = shownWindow<wTemplateEdit>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->pmTemplate()->currentIndex(), 3);
    editor->close();
    flushDeletes();

    // Preview shows the page in the pane, as the "HTML Preview" box does.
    select(0);
    // The Preview command checks the box and swaps the table area for the view, just as clicking
    // the box does.
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("WebReportsPreview")));
    EXPECT_TRUE(pane->cbHtmlPreview()->isChecked());
    EXPECT_TRUE(pane->htmlPreview()->isVisible());
    EXPECT_FALSE(pane->cReportParent()->isVisible());
}

TEST_F(ReportsPaneTest, CompareBracketsStoresTheChosenEntriesAndCancelChangesNothing)
{
    ASSERT_TRUE(openGenerated({.seed = 5, .teamsLeft = 32, .entries = 12}));
    PoolDocument& pool = window->pool();
    select(4);
    ASSERT_TRUE(pane->bCompare()->isVisible());
    // The Compare button shares a row with Duplicate.
    EXPECT_EQ(pane->bCompare()->y(), pane->bDuplicate()->y());
    save();

    // The sheet hook selects row 1 and then cancels. The selection is dropped, nothing is stored
    // and the pool stays saved.
    pane->ShowCompareSheet = [this](wCompareSelect& sheet, QWidget* over) {
        EXPECT_EQ(over, window);
        sheet.lbEntries()->setSelected(1, true);
        sheet.bCancel()->click();
    };
    pane->bCompare()->click();
    QList<int> stored;
    stored = fc().GetArrayInteger(PoolKeys::CompareChoice);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_TRUE(pool.Saved());

    QList<int> chosen;
    // Rows 0, 3 and 7 are selected and ChosenEntries is read before Compare is clicked. The stored
    // choice must equal it, and those entries' names head columns 2 to 4 in the same order.
    pane->ShowCompareSheet = [&chosen](wCompareSelect& sheet, QWidget*) {
        for (int row : {0, 3, 7})
            sheet.lbEntries()->setSelected(row, true);
        chosen = sheet.ChosenEntries();
        sheet.bCompare()->click();
    };
    pane->bCompare()->click();
    ASSERT_EQ(chosen.size(), 3);
    stored = fc().GetArrayInteger(PoolKeys::CompareChoice);
    EXPECT_EQ(stored, chosen);
    EXPECT_FALSE(pool.Saved());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tableWidget(4).Heading(2 + i), pool.poolEntries()[chosen[i]]->name) << i;
    // Shown sorted by its first column, which the report keeps.
    EXPECT_EQ(tableWidget(4).ListCount(), 63);
    EXPECT_EQ(tableWidget(4).SortedColumn(), 0);
    EXPECT_EQ(rc().Reports[4]->sortcolumn, 0);
}

TEST_F(ReportsPaneTest, SumSeedsShowsBesideDuplicateAndFillsTheSummaryTable)
{
    ASSERT_TRUE(openSmall());
    EXPECT_TRUE(pane->bSumSeeds()->isVisible());
    EXPECT_EQ(pane->bSumSeeds()->y(), pane->bDuplicate()->y());
    select(2);
    save();
    // Two clicks still give one row per entry, with "The Results" first and "Sum 1" heading column
    // 2. The pool stays saved.
    pane->bSumSeeds()->click();
    pane->bSumSeeds()->click();
    const Listbox& summary = tableWidget(2);
    ASSERT_EQ(summary.ListCount(), window->pool().poolEntries().size());
    EXPECT_EQ(summary.Cell(0, 0), QStringLiteral("The Results"));
    EXPECT_EQ(summary.Heading(2), QStringLiteral("Sum 1"));
    EXPECT_TRUE(window->pool().Saved()) << "the sums are only shown";
}

TEST_F(ReportsPaneTest, AutoUpdateRunsOnThePanesTimersOnceItsServicesAreGiven)
{
    int downloads = 0;
    int sessions = 0;
    // The download and FTP hooks are installed through the pane factory before the pool opens, so
    // the pane is created with them. The counters record each call.
    parts.NewReportsPane = [&](QWidget* parent) {
        pane = new ccReports(parent);
        pane->DownloadResultsNow = [&downloads] {
            ++downloads;
            return true;
        };
        pane->StartFtpSession = [&sessions] { ++sessions; };
        return pane.data();
    };
    ASSERT_TRUE(openSmall());
    EXPECT_TRUE(pane->bAutoUpdate()->isEnabled());
    enablingPass(*window);
    EXPECT_TRUE(enabled(QStringLiteral("ReportsAutoUpdate")));

    const QDir site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.mkpath(QStringLiteral(".")));
    pool().SetSetting(PoolKeys::SiteFolder, site.absolutePath());
    pool().SetSetting(PoolKeys::AutoUpdateType, 1);
    pool().SetSetting(PoolKeys::DontWarnFtp, true);
    // The sheet hook sets a start of 00:00:00 and a stop of 24:00:00, so the window spans the
    // whole day, then starts the script.
    pane->ShowAutoUpdateSheet = [](wAutoUpdate& sheet, QWidget*) {
        sheet.cbStart()->setCurrentText(QStringLiteral("00:00:00"));
        sheet.cbStop()->setCurrentText(QStringLiteral("24:00:00"));
        sheet.bStartScript()->click();
    };
    // After starting, the 1000 ms start timer and the stop timer run. The run timer is set to
    // 900000 ms (15 minutes) but stays idle until the start fires.
    pane->bAutoUpdate()->click();
    EXPECT_EQ(pane->bAutoUpdate()->text(), QStringLiteral("Turn Updates Off"));
    EXPECT_TRUE(pane->timerStartScript()->isActive());
    EXPECT_EQ(pane->timerStartScript()->interval(), 1000);
    EXPECT_TRUE(pane->timerStopScript()->isActive());
    EXPECT_EQ(pane->timerRunAutoUpdate()->interval(), 900000);
    EXPECT_FALSE(pane->timerRunAutoUpdate()->isActive());

    // The start: a run into the site folder, then one every interval.
    pane->autoUpdate()->timerStartScript_Action();
    EXPECT_EQ(downloads, 1);
    EXPECT_TRUE(QFileInfo(site.filePath(rc().GetReportLinkName(0, 1, -1, QString()))).isFile());
    EXPECT_FALSE(pane->timerStartScript()->isActive());
    EXPECT_TRUE(pane->timerRunAutoUpdate()->isActive());
    EXPECT_EQ(sessions, 0);

    // An FTP run shows the FTP page and starts its session.
    pool().SetSetting(PoolKeys::AutoUpdateType, 0);
    // With type 0, the timed run downloads a second time, starts one FTP session and switches to
    // the FTP page.
    pane->autoUpdate()->timerRunAutoUpdate_Action();
    EXPECT_EQ(downloads, 2);
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(window->CurrentPage(), wMainWin::kFtpPage);

    // The menu item turns the updates off.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsAutoUpdate")));
    EXPECT_EQ(pane->bAutoUpdate()->text(), QStringLiteral("Auto Update..."));
    for (QTimer* timer : {pane->timerStartScript(), pane->timerStopScript(), pane->timerRunAutoUpdate()})
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
}
