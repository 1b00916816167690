// The Reports page's menu items and buttons as a table over the page shown, the selections, the
// selected report's kind and index, the pool's entries and the web-site folder.
#include "reports/pane/ReportsEnabling.h"

#include "model/FileClass.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using ReportsEnabling::State;

// Report kinds as State.reportKind holds them: -2 for a free-text report and -1 for a table; the
// cases below also pass -3 for the results bracket report at index 8.
constexpr int kCustomText = -2;
constexpr int kTable = -1;

// The pass as a map of the items it sets.
QMap<QString, bool> pass(const State& state)
{
    // Items that MenuItems leaves out are absent from the map, which lets the tests tell an item
    // left as the window set it from one turned off. A repeated name would keep its last value,
    // since QMap::insert replaces.
    QMap<QString, bool> items;
    for (const ReportsEnabling::Item& item : ReportsEnabling::MenuItems(state))
        items.insert(item.name, item.enabled);
    return items;
}

// Page 1 is the Reports page and the pool has five entries; report -1 means no report is selected,
// and the kind defaults to a table.
State reportsPage(int report = -1, int kind = kTable)
{
    State state;
    state.page = 1;
    state.report = report;
    state.reportKind = kind;
    state.entries = 5;
    return state;
}

} // namespace

TEST(ReportsEnablingTest, BindsTheEighteenItemsAndSetsAllButSaveBrackets)
{
    const QList<QString>& bound = ReportsEnabling::BoundItems();
    ASSERT_EQ(bound.size(), 18);
    EXPECT_TRUE(bound.contains(QStringLiteral("FileSaveEntries")));
    const QMap<QString, bool> items = pass(reportsPage(0));
    // The pass sets 17 items, every bound item but FileSaveEntries, and the loop checks that both
    // ways.
    EXPECT_EQ(items.size(), 17);
    for (const QString& name : bound)
        EXPECT_EQ(items.contains(name), name != QLatin1String("FileSaveEntries")) << name.toStdString();
}

TEST(ReportsEnablingTest, MenuItemsFollowThePageTheSelectionsAndThePool)
{
    struct Case
    {
        const char* what;
        State state;
        QMap<QString, bool> expected; // only the items this case is about
    };
    // The state is taken by value, so each case changes its own copy of the base it started from.
    auto with = [](State state, const std::function<void(State&)>& change) {
        change(state);
        return state;
    };
    // With only the results row, Create All is on only on the Reports page, and Rebuild Website
    // stays off even with a site folder. Otherwise Rebuild needs a site folder that resolves. A
    // link report can be edited and deleted, but it can't be saved, previewed or have its fields
    // checked, and it is duplicated only when it is free text. Reports 0, 1 and free text
    // duplicate, while 2, 8 and 9 don't. Delete is on for 9, 10 and 12 but off for 0, 2 and 8. On
    // the bracket page (page 0) every report and field item is off whatever is selected.
    const QList<Case> cases = {
        {"only the results, bracket page",
         with(State(), [](State& s) { s.entries = 1, s.siteFolderResolves = true; }),
         {{"WebReportsCreateAll", false}, {"WebReportsReBuildWebsite", false}, {"ReportsAddReport", false}}},
        {"only the results, Reports page",
         with(reportsPage(), [](State& s) { s.entries = 1; }),
         {{"WebReportsCreateAll", true}, {"WebReportsReBuildWebsite", false}, {"ReportsAddReport", true}}},
        {"participants, bracket page, a site folder",
         with(State(), [](State& s) { s.entries = 3, s.siteFolderResolves = true; }),
         {{"WebReportsCreateAll", true}, {"WebReportsReBuildWebsite", true}}},
        {"participants, e-mail page, no site folder",
         with(State(), [](State& s) { s.page = 2, s.entries = 3; }),
         {{"WebReportsCreateAll", true}, {"WebReportsReBuildWebsite", false}}},
        {"Reports page, no site folder", reportsPage(0), {{"WebReportsReBuildWebsite", false}}},
        {"Reports page, a site folder",
         with(reportsPage(0), [](State& s) { s.siteFolderResolves = true; }),
         {{"WebReportsReBuildWebsite", true}}},
        {"a link report",
         with(reportsPage(10), [](State& s) { s.reportIsLink = true; }),
         {{"ReportsEditReport", true},
          {"WebReportsSaveAs", false},
          {"WebReportsPreview", false},
          {"FieldsCheckAll", false},
          {"FieldsUncheckAll", false},
          {"ReportsDeleteReport", true},
          {"ReportsDuplicateReport", false}}},
        {"a link free-text report can be duplicated from the menu",
         with(reportsPage(10, kCustomText), [](State& s) { s.reportIsLink = true; }),
         {{"ReportsDuplicateReport", true}}},
        {"a table report",
         reportsPage(2),
         {{"ReportsEditReport", true},
          {"WebReportsSaveAs", true},
          {"WebReportsPreview", true},
          {"FieldsCheckAll", true},
          {"FieldsUncheckAll", true},
          {"ReportsDeleteReport", false},
          {"ReportsDuplicateReport", false}}},
        {"report 0", reportsPage(0), {{"ReportsDuplicateReport", true}, {"ReportsDeleteReport", false}}},
        {"report 1", reportsPage(1), {{"ReportsDuplicateReport", true}}},
        {"report 8", reportsPage(8, -3), {{"ReportsDeleteReport", false}, {"ReportsDuplicateReport", false}}},
        {"report 9", reportsPage(9), {{"ReportsDeleteReport", true}, {"ReportsDuplicateReport", false}}},
        {"a free-text report",
         reportsPage(12, kCustomText),
         {{"ReportsDuplicateReport", true}, {"ReportsDeleteReport", true}}},
        {"no report selected",
         reportsPage(),
         {{"ReportsEditReport", false},
          {"ReportsDeleteReport", false},
          {"ReportsDuplicateReport", false},
          {"WebReportsSaveAs", false},
          {"WebReportsPreview", false},
          {"FieldsCheckAll", false},
          {"FieldsUncheckAll", false}}},
        {"a field selected",
         with(reportsPage(0), [](State& s) { s.fieldSelected = true; }),
         {{"ReportsEditField", true}, {"FieldsToggleSelected", true}}},
        {"no field selected", reportsPage(0), {{"ReportsEditField", false}, {"FieldsToggleSelected", false}}},
        {"a report and a field selected on the bracket page",
         with(reportsPage(0), [](State& s) { s.page = 0, s.fieldSelected = true; }),
         {{"ReportsEditReport", false},
          {"ReportsDeleteReport", false},
          {"ReportsDuplicateReport", false},
          {"WebReportsSaveAs", false},
          {"WebReportsPreview", false},
          {"FieldsCheckAll", false},
          {"FieldsUncheckAll", false},
          {"ReportsEditField", false},
          {"FieldsToggleSelected", false},
          {"ReportsAddReport", false}}},
        {"whatever the state, without the other subsystems' windows",
         State(),
         {{"ReportsResetReports", true},
          {"ReportsRestoreDefaultTemplates", true},
          {"ModifyReportStyles", false},
          {"ReportsEditTemplates", false},
          {"ReportsAutoUpdate", false}}},
        {"with the editors and the automatic update's download and upload",
         with(State(), [](State& s) { s.styleEditor = s.templateEditor = s.autoUpdate = true; }),
         {{"ModifyReportStyles", true}, {"ReportsEditTemplates", true}, {"ReportsAutoUpdate", true}}},
    };
    // Each case checks only the items it names. A named item the pass leaves out fails the ASSERT
    // and ends the test, instead of reading QMap's default false.
    for (const Case& c : cases) {
        const QMap<QString, bool> items = pass(c.state);
        for (auto expected = c.expected.cbegin(); expected != c.expected.cend(); ++expected) {
            ASSERT_TRUE(items.contains(expected.key())) << c.what << ": " << expected.key().toStdString();
            EXPECT_EQ(items.value(expected.key()), expected.value())
                << c.what << ": " << expected.key().toStdString();
        }
    }
}

// Until the printing lands the results bracket and free-text reports do not print; tables do.
TEST(ReportsEnablingTest, PrintFollowsWhatThePrintingCanPrint)
{
    struct Case
    {
        const char* what;
        State state;
        bool button;    // "Print..."
        bool filePrint; // File > Print left as the window set it
    };
    // The two flags say whether the bracket printing and the text printing are present.
    auto printing = [](State state, bool bracket, bool text) {
        state.bracketPrinting = bracket;
        state.textPrinting = text;
        return state;
    };
    State link = reportsPage(10);
    link.reportIsLink = true;
    // Tables always print. The results bracket (kind -3) and free text print only once their
    // printing flag is set, and until then the pass also takes File > Print off. A link report and
    // no selection leave File > Print out of the pass, so the window's own handling applies.
    const QList<Case> cases = {
        {"a table report", reportsPage(0), true, true},
        {"the results bracket report", reportsPage(8, -3), false, false},
        {"the results bracket report, bracket printing there", printing(reportsPage(8, -3), true, false),
         true, true},
        {"a free-text report", reportsPage(12, kCustomText), false, false},
        {"a free-text report, text printing there", printing(reportsPage(12, kCustomText), false, true), true,
         true},
        {"a link report", link, false, true},
        {"no report: File > Print says so", reportsPage(), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportsEnabling::ButtonStates(c.state).bReportPrint, c.button) << c.what;
        const QMap<QString, bool> items = pass(c.state);
        EXPECT_EQ(!items.contains(QStringLiteral("FilePrint")), c.filePrint) << c.what;
        // The value defaults to false when FilePrint is absent, so whenever the pass does set File
        // > Print, it sets it off.
        EXPECT_FALSE(items.value(QStringLiteral("FilePrint"), false)) << c.what;
    }
}

TEST(ReportsEnablingTest, ButtonsFollowTheSelectedReport)
{
    struct Case
    {
        const char* what;
        State state;
        bool duplicate;
        bool saveAs;
    };
    State link = reportsPage(10, kCustomText);
    link.reportIsLink = true;
    // Duplicate follows the same rule as the menu: reports 0 and 1 and free text, but never a
    // link. Save As is on for any selected report that isn't a link.
    const QList<Case> cases = {
        {"report 0", reportsPage(0), true, true},
        {"report 1", reportsPage(1), true, true},
        {"report 2", reportsPage(2), false, true},
        {"a free-text report", reportsPage(12, kCustomText), true, true},
        {"a free-text link report", link, false, false},
        {"none", reportsPage(), false, false},
    };
    for (const Case& c : cases) {
        const ReportsEnabling::Buttons buttons = ReportsEnabling::ButtonStates(c.state);
        EXPECT_EQ(buttons.bDuplicate, c.duplicate) << c.what;
        EXPECT_EQ(buttons.bReportSaveAs, c.saveAs) << c.what;
        // Create Web is on in every case, whatever the selection.
        EXPECT_TRUE(buttons.bReportCreateWeb) << c.what;
    }
    State installed = reportsPage();
    // With the preferences, the style editor and the automatic update present, the Print Options,
    // Modify Styles and Auto Update buttons turn on; without them all three stay off.
    installed.preferences = installed.styleEditor = installed.autoUpdate = true;
    const ReportsEnabling::Buttons on = ReportsEnabling::ButtonStates(installed);
    const ReportsEnabling::Buttons off = ReportsEnabling::ButtonStates(reportsPage());
    EXPECT_TRUE(on.bPrintOptions && on.bModifyStyles && on.bAutoUpdate);
    EXPECT_FALSE(off.bPrintOptions || off.bModifyStyles || off.bAutoUpdate);
}

TEST(ReportsEnablingTest, TheSiteFolderResolvesWhileItIsThere)
{
    // The folder resolves only while the "Web Site Folder" key holds an absolute path to a
    // directory that exists.
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString site = temporary.filePath(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(site));
    FileClass store;
    EXPECT_FALSE(ReportsEnabling::SiteFolderResolves(store)) << "no key";
    store.SetString(QStringLiteral("Web Site Folder"), site);
    EXPECT_TRUE(ReportsEnabling::SiteFolderResolves(store));
    ASSERT_TRUE(QDir(site).removeRecursively());
    EXPECT_FALSE(ReportsEnabling::SiteFolderResolves(store)) << "deleted since";
    store.SetString(QStringLiteral("Web Site Folder"), QStringLiteral("relative/site"));
    // A relative path is refused even though it names a folder.
    EXPECT_FALSE(ReportsEnabling::SiteFolderResolves(store)) << "not an absolute path";
}
