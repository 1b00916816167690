// The web site as one job: the pages and XML copies of the reports marked in the report list, the
// results bracket and the bracket pages, the folder dialog and the remembered folder, the progress
// and the Reports page, and the failures that end the build or are named at its end.
#include "ChildGuard.h"
#include "WebSiteFixture.h"

#include "TestSupport.h"
#include "model/HarborvaleGlobals.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

class WebSiteBuilderTest : public WebSiteTest
{
protected:
    void SetUp() override
    {
        WebSiteTest::SetUp();
        addPicker("Dad", 30);
        addPicker("Mom", 40);
        // The tables are built once; a test then changes what it needs.
        pool.CheckReportStatus();
        ASSERT_FALSE(pool.reportsNeedUpdating());
    }

    // Marks the report-list rows of these reports for the web site and unmarks every other.
    void checkOnly(const QList<int>& reports)
    {
        for (int row = 0; row < rc().reportList().Count(); ++row)
            rc().ChangeReportProperties(row, reports.contains(rc().GetReportIndex(row)));
    }

    QString pageOf(int report, int page = 1, int subreport = -1)
    {
        return rc().GetReportLinkName(report, page, subreport, QString());
    }

    // The site's own progress window (the report data build may have shown others).
    const LabelledProgress::Window& siteProgress() const
    {
        for (const auto& window : progress.windows) {
            if (window->labels.value(0).startsWith("Number of Reports left to create: "))
                return *window;
        }
        throw std::logic_error("the build showed no progress");
    }

    LabelledProgress progress;
};

QStringList reportLabels(int rows)
{
    QStringList labels;
    for (int left = rows; left >= 0; --left)
        labels.append(QStringLiteral("Number of Reports left to create: %1").arg(left));
    return labels;
}

} // namespace

TEST_F(WebSiteBuilderTest, CheckedReportsGetTheirPagesAndTheBracketPagesAreAlwaysWritten)
{
    auto standings = std::make_shared<HTMLDataSource>(*rc().Reports[0]);
    standings->AddContent(std::make_shared<const QStringList>(standingsTable(2500)));
    rc().DataSource[0] = standings;
    checkOnly({0, 8});

    EXPECT_TRUE(site.CreateAllWebReports(false, folder()));
    QStringList expected = {"Bracket.htm", pageOf(0), pageOf(0, 2), pageOf(0, 3), pageOf(8)};
    expected.sort();
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(pageOf(0, 3), "Standings3.htm");
    EXPECT_TRUE(read(path(pageOf(8))).contains("Bracket: The Results"));
    EXPECT_EQ(pageShown, QList<bool>({false, true}));
    EXPECT_TRUE(urls.opened().isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());

    const int rows = rc().reportList().Count();
    const auto& window = siteProgress();
    EXPECT_EQ(window.parent, view.windowObject());
    EXPECT_EQ(window.maximum, rows);
    EXPECT_EQ(window.labels, reportLabels(rows));
    EXPECT_EQ(window.values.size(), rows);
    EXPECT_EQ(window.values.last(), rows);
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.closed);

    // Unchecked reports get no page; the bracket pages are written all the same.
    checkOnly({});
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    EXPECT_TRUE(site.CreateAllWebReports(false, folder()));
    EXPECT_EQ(files(), QStringList{"Bracket.htm"});
}

TEST_F(WebSiteBuilderTest, EachSubReportGetsAPageOfItsOwn)
{
    for (int count : {7, 0}) {
        SCOPED_TRACE(count);
        // Four teams left: eight what-if tables, of which the report may show fewer.
        rebuildTables(rc(), 4);
        rc().Reports[5]->subreportCount = count;
        rc().LoadReportList();
        checkOnly({5});
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        EXPECT_TRUE(site.CreateAllWebReports(false, folder()));
        QStringList expected = {"Bracket.htm"};
        for (int k = 0; k <= count; ++k)
            expected.append(pageOf(5, 1, k));
        expected.sort();
        EXPECT_EQ(files(), expected);
        EXPECT_TRUE(files().contains(count == 7 ? "WhatIf8.htm" : "WhatIf1.htm"));
        const QStringList labels = progress.windows.last()->labels;
        EXPECT_TRUE(labels.contains(QStringLiteral("Number of SubReports left to create: %1").arg(count)));
        EXPECT_TRUE(labels.contains("Number of SubReports left to create: 0"));
    }
}

TEST_F(WebSiteBuilderTest, XmlCopiesAreWrittenForTheTablesOfCheckedReports)
{
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    rebuildTables(rc(), 4);
    rc().AddCustomReport("Some words");
    const int custom = int(rc().Reports.size()) - 1;
    rc().LoadReportList();
    rc().InitializeReports();
    checkOnly({0, 2, 5, 8, custom});
    pool.SetSetting(PoolKeys::CreateXmlFiles, true);

    EXPECT_TRUE(site.CreateAllWebReports(false, folder()));
    const QStringList xml = QDir(dir.path()).entryList({"*.xml"}, QDir::Files, QDir::Name);
    EXPECT_EQ(xml, QStringList({"Standings.xml", "Summary.xml", "WhatIf.xml"}));
    EXPECT_TRUE(files().contains(pageOf(custom)));
    EXPECT_TRUE(read(path("Standings.xml")).contains("<ListRow>"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed: the XML files were not checked";
    for (const QString& file : xml) {
        QProcess check;
        check.start(xmllint, {"--noout", path(file)});
        ASSERT_TRUE(ChildGuard::Finished(check, xmllint));
        EXPECT_EQ(check.exitCode(), 0) << file.toStdString() << check.readAllStandardError().toStdString();
    }
}

TEST_F(WebSiteBuilderTest, AnEmptyReportListStillOpensAndClosesTheProgressAndRevealsTheFolder)
{
    rc().reportList().Fill({});
    EXPECT_TRUE(site.CreateAllWebReports(true, folder()));
    EXPECT_EQ(files(), QStringList{"Bracket.htm"});
    const auto& window = siteProgress();
    EXPECT_EQ(window.maximum, 0);
    EXPECT_EQ(window.labels, reportLabels(0));
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(urls.opened(), QStringList{QUrl::fromLocalFile(dir.path()).toString()});
}

// A list without the built-in reports (a damaged pool file, or a reset while the shipped
// defaults could not be read) has no report for the tables to take: the user is told how to get
// them back, and no site is built from tables that are not current. A reset brings them back.
TEST_F(WebSiteBuilderTest, APoolWithoutItsBuiltInReportsIsToldToResetThemAndGetsNoSite)
{
    const struct
    {
        const char* what;
        std::function<void()> lose;
    } cases[] = {
        {"a reset without the shipped defaults", [&] { pool.ApplyDefaultPreferences(QString()); }},
        {"a damaged file's first four", [&] { rc().Reports = catalogue().mid(0, 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.lose();
        rc().LoadReportList();
        pool.SetSetting(PoolKeys::IncludeKeyOnReports, !pool.fc().GetBoolean(PoolKeys::IncludeKeyOnReports));
        ASSERT_TRUE(pool.reportsNeedUpdating());
        messages.clear();

        EXPECT_FALSE(site.CreateAllWebReports(true, folder()));
        ASSERT_EQ(messages.messages(), QStringList{"The reports could not be built."});
        EXPECT_TRUE(messages.shown()[0].explanation.contains("\"Reset Reports...\""));
        EXPECT_TRUE(pool.reportsNeedUpdating());
        EXPECT_TRUE(files().isEmpty());
        EXPECT_TRUE(pageShown.isEmpty());
        EXPECT_TRUE(urls.opened().isEmpty());
    }

    pool.GetDefaultPreferences();
    ASSERT_GE(rc().Reports.size(), 9);
    messages.clear();
    EXPECT_TRUE(site.CreateAllWebReports(false, folder()));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(", ").toStdString();
    EXPECT_FALSE(pool.reportsNeedUpdating());
    EXPECT_TRUE(files().contains(pageOf(0)));
}

// A build stopped in the middle of a page (killed) leaves the page's unfinished copy beside it,
// named after the page, a mark of the program's, its process and a number. The next build clears
// those of programs no longer running, and of this one, none of whose writes is open between two;
// a copy of a program still running, and files of other names, stay: a user's own dated copies
// among them, whatever digits they end in, also those of a process that has ended.
TEST_F(WebSiteBuilderTest, TheUnfinishedCopiesOfAKilledBuildAreClearedByTheNext)
{
    const auto sleeper = [](QProcess& child) {
        child.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        return ChildGuard::Started(child, QStringLiteral("sleep")) ? child.processId() : 0;
    };
    QProcess killed;
    const qint64 gone = sleeper(killed);
    ASSERT_GT(gone, 0);
    killed.kill();
    ASSERT_TRUE(ChildGuard::Finished(killed, QStringLiteral("sleep")));
    QProcess running;
    const qint64 alive = sleeper(running);
    ASSERT_GT(alive, 0);
    const qint64 own = QCoreApplication::applicationPid();

    const QStringList left = {QStringLiteral("bracket1.htm.hvwrite-%1-0").arg(gone),
                              QStringLiteral("Bracket.htm.hvwrite-%1-3").arg(gone),
                              QStringLiteral("Standings.xml.hvwrite-%1-12").arg(gone),
                              QStringLiteral("bracket2.htm.hvwrite-%1-7").arg(own)};
    const QStringList others = {QStringLiteral("bracket3.htm.hvwrite-%1-1").arg(alive),
                                QStringLiteral("notes.hvwrite-%1-5").arg(gone),
                                QStringLiteral("bracket1.htm.old"),
                                QStringLiteral("photo.htm.%1").arg(gone),
                                QStringLiteral("Standings.htm.2024-01"),
                                QStringLiteral("results.xml.2023-12"),
                                QStringLiteral("Week1_Final.htm.20240315-1"),
                                QStringLiteral("bracket4.htm.%1-2").arg(gone)};
    for (const QString& name : left + others)
        write(path(name), "part of a page");
    checkOnly({});

    EXPECT_TRUE(site.CreateAllWebReports(false, folder()));
    QStringList expected = others + QStringList{"Bracket.htm"};
    expected.sort();
    EXPECT_EQ(files(), expected);
    running.kill();
    EXPECT_TRUE(ChildGuard::Finished(running, QStringLiteral("sleep")));
}

namespace {

// The folder the killed build below writes its site into.
const char* const kKilledBuildFolder = "HARBORVALE_KILLED_BUILD_FOLDER";
// How much of its first page the killed build writes: less than any bracket page.
constexpr rlim_t kWrittenBeforeTheKill = 64;
// What the killed build ends with when the system stops it inside that write.
constexpr int kEndedInAWrite = 86;

// The killed build: this program run again, with only the disabled test below.
class KilledBuild : public WebSiteBuilderTest
{
};

} // namespace

// The killed build's part; it runs only when the test below starts it. The system stops a
// process whose write goes past its file-size limit (SIGXFSZ): past part of its first page, the
// build ends there, in the middle of the write, as a killed one does.
TEST_F(KilledBuild, DISABLED_EndsInTheWriteOfItsFirstPage)
{
    const QString target = qEnvironmentVariable(kKilledBuildFolder);
    ASSERT_FALSE(target.isEmpty()) << "run only by the test that kills it";
    pool.SetSetting(PoolKeys::ScriptBrackets, false);
    pool.CheckReportStatus();
    checkOnly({});
    // Nothing tidies up after the stop: the fixture's own folder goes now.
    dir.remove();
    std::signal(SIGXFSZ, [](int) { ::_exit(kEndedInAWrite); });
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = kWrittenBeforeTheKill;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    site.CreateAllWebReports(false, FolderItem(target));
    ADD_FAILURE() << "the build wrote its pages whole";
}

// The copy a build killed in the middle of a page left beside it, named by the writer itself, is
// cleared by the next build, whatever the writer names its copies: the writer and the clearing
// cannot part.
TEST_F(WebSiteBuilderTest, TheCopyABuildKilledInTheMiddleOfAPageLeftIsClearedByTheNext)
{
    pool.SetSetting(PoolKeys::ScriptBrackets, false);
    pool.CheckReportStatus();
    checkOnly({});
    QProcess killed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kKilledBuildFolder), dir.path());
    killed.setProcessEnvironment(environment);
    killed.setProcessChannelMode(QProcess::MergedChannels);
    killed.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=KilledBuild.DISABLED_EndsInTheWriteOfItsFirstPage")});
    ASSERT_TRUE(ChildGuard::Finished(killed, QStringLiteral("the killed build")));
    ASSERT_EQ(killed.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(killed.exitCode(), kEndedInAWrite) << killed.readAll().toStdString();
    const QStringList left = files();
    ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
    const QString cut = read(path(left[0]));
    EXPECT_EQ(cut.size(), int(kWrittenBeforeTheKill)) << "the start of a page";

    EXPECT_TRUE(site.CreateAllWebReports(false, folder()));
    EXPECT_EQ(files(), QStringList({"bracket1.htm", "bracket2.htm"}));
    EXPECT_TRUE(read(path("bracket1.htm")).startsWith(cut)) << "the copy was of the first page";
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WebSiteBuilderTest, AFileTheBuildNeedsEndsItNamingTheFile)
{
    // Each file stands in the way of the build: a folder of that name.
    const struct
    {
        const char* what;
        QString blocked;
        bool xml;
    } cases[] = {{"results bracket", pageOf(8), false}, {"XML copy", "Standings.xml", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(path(c.blocked)));
        messages.clear();
        pageShown.clear();
        checkOnly({0, 8});
        pool.SetSetting(PoolKeys::CreateXmlFiles, c.xml);

        EXPECT_FALSE(site.CreateAllWebReports(true, folder()));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].message, "The web site could not be finished.");
        EXPECT_TRUE(messages.shown()[0].explanation.contains(path(c.blocked)))
            << messages.shown()[0].explanation.toStdString();
        EXPECT_TRUE(progress.windows.last()->closed);
        EXPECT_EQ(pageShown, QList<bool>({false, true}));
        EXPECT_FALSE(files().contains("Bracket.htm"));
        EXPECT_TRUE(files().contains("Standings.htm")) << "the pages written before it stay";
        EXPECT_TRUE(urls.opened().isEmpty());
    }
}

TEST_F(WebSiteBuilderTest, ReportPagesThatFailAreNamedAtTheEnd)
{
    ASSERT_TRUE(QDir().mkpath(path("Standings.htm")));
    write(path(pageOf(2)), "the summary of an earlier build");
    write(path(pageOf(8)), "the results of an earlier build");
    // A result that names no team: the results bracket cannot be made, the entries' pages can.
    pool.poolEntries()[0]->picksArray[3] = 99;
    pool.SetSetting(PoolKeys::ScriptBrackets, false);
    // The links of the standings change with it: the tables are built again before the choice.
    pool.CheckReportStatus();
    checkOnly({0, 2, 8});

    EXPECT_FALSE(site.CreateAllWebReports(false, folder())) << "a site short of a page is not built";
    EXPECT_TRUE(files().contains("bracket1.htm"));
    EXPECT_TRUE(files().contains("bracket2.htm"));
    EXPECT_NE(read(path(pageOf(2))), "the summary of an earlier build");
    EXPECT_EQ(read(path(pageOf(8))), "the results of an earlier build");
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& shown = messages.shown()[0];
    EXPECT_EQ(shown.message, "Some pages of the web site could not be written.");
    EXPECT_TRUE(shown.explanation.contains("Standings.htm: ")) << shown.explanation.toStdString();
    EXPECT_TRUE(shown.explanation.contains(pageOf(8) + ": The pick of game 3 names team 99"));
}

TEST_F(WebSiteBuilderTest, ASiteThatRanOutOfDiskIsNotBuilt)
{
    for (const bool script : {false, true}) {
        SCOPED_TRACE(script);
        pool.SetSetting(PoolKeys::ScriptBrackets, script);
        // The tables follow the choice; then no report page is written, only the bracket pages.
        pool.CheckReportStatus();
        checkOnly({});
        messages.clear();
        {
            // Every bracket page is longer than this: none fits, as on a full disk.
            FileSizeLimit diskFull(64);
            EXPECT_FALSE(site.CreateAllWebReports(false, folder()));
        }
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].explanation.contains(script ? "Bracket.htm" : "bracket1.htm"))
            << messages.shown()[0].explanation.toStdString();
        EXPECT_TRUE(urls.opened().isEmpty());
    }
}

TEST_F(WebSiteBuilderTest, AFolderThatIsNotThereBuildsNothing)
{
    EXPECT_FALSE(site.CreateAllWebReports(false, FolderItem(path("gone"))));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, "The web site could not be built.");
    EXPECT_TRUE(pageShown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
}

namespace {

class SiteFolderTest : public OpenedSiteTest
{
protected:
    void SetUp() override
    {
        OpenedSiteTest::SetUp();
        PoolShape shape;
        shape.teamsLeft = 20;
        shape.entries = 6;
        openSite(shape);
        ASSERT_TRUE(pool().Saved());
        ASSERT_TRUE(QDir().mkpath(folder.filePath("site")));
        ASSERT_TRUE(QDir().mkpath(folder.filePath("other")));
    }

    QString stored()
    {
        return pool().HasSetting(PoolKeys::SiteFolder) ? pool().Setting(PoolKeys::SiteFolder).toString()
                                                       : QStringLiteral("none");
    }
};

} // namespace

TEST_F(SiteFolderTest, ACancelledDialogWritesNothingButTheTablesWereRebuilt)
{
    ASSERT_TRUE(pool().reportsNeedUpdating());
    EXPECT_FALSE(site->CreateAllWebReports(true));
    EXPECT_FALSE(pool().reportsNeedUpdating());
    EXPECT_EQ(data().calls["CreateDSstandings"], 2);
    ASSERT_EQ(folders.folderDialogs.size(), 1);
    const FolderDialog& dialog = folders.folderDialogs[0];
    EXPECT_EQ(dialog.prompt, "Choose a Folder to Save the Web files");
    EXPECT_EQ(dialog.actionCaption, "Select Folder");
    EXPECT_EQ(dialog.parent, view.windowObject());
    EXPECT_TRUE(HarborvaleGlobals::SameFile(dialog.initialFolder, HarborvaleGlobals::DefaultFileDirectory()));
    EXPECT_EQ(stored(), "none");
    EXPECT_TRUE(pool().Saved());
    EXPECT_TRUE(pageShown.isEmpty());
    EXPECT_TRUE(urls.opened().isEmpty());
}

TEST_F(SiteFolderTest, ChoosingTheInitialFolderStoresNothingAndAnotherIsRemembered)
{
    const QString site1 = folder.filePath("site");
    pool().SetSetting(PoolKeys::SiteFolder, site1);
    ASSERT_TRUE(pool().SaveFile(pool().fc().theFile));

    // The same folder written another way.
    folders.folderAnswers = {folder.filePath("other/../site/")};
    EXPECT_TRUE(site->CreateAllWebReports(false));
    EXPECT_TRUE(HarborvaleGlobals::SameFile(folders.folderDialogs[0].initialFolder, FolderItem(site1)));
    EXPECT_EQ(stored(), QFileInfo(site1).absoluteFilePath());
    EXPECT_TRUE(pool().Saved());
    EXPECT_TRUE(QFileInfo::exists(site1 + "/Bracket.htm"));

    folders.folderAnswers = {folder.filePath("other")};
    EXPECT_TRUE(site->CreateAllWebReports(false));
    EXPECT_EQ(stored(), QFileInfo(folder.filePath("other")).absoluteFilePath());
    EXPECT_FALSE(pool().Saved());
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("other/Bracket.htm")));
    // A folder of the same name in other letter case is another folder.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("Other")));
    folders.folderAnswers = {folder.filePath("Other")};
    EXPECT_TRUE(site->CreateAllWebReports(false));
    EXPECT_EQ(stored(), QFileInfo(folder.filePath("Other")).absoluteFilePath());
}

// The site reads every what-if outcome: the rebuild it asks for makes them all in its own pass,
// two rescorings fewer than the Reports page's build and its outcomes made afterwards.
TEST_F(OpenedSiteTest, TheRebuildTheSiteAsksForMakesEveryWhatIfOutcomeInOnePass)
{
    PoolShape shape;
    shape.teamsLeft = 4;
    shape.entries = 6;
    openSite(shape);
    ASSERT_TRUE(pool().reportsNeedUpdating());
    ASSERT_TRUE(QDir().mkpath(folder.filePath("site")));
    const auto rescores = [&] {
        int count = 0;
        for (const auto& window : progress.windows())
            count += window->label == QStringLiteral("Calculating Scores...") ? 1 : 0;
        return count;
    };

    int before = rescores();
    ASSERT_TRUE(site->CreateAllWebReports(false, FolderItem(folder.filePath("site"))));
    const int siteBuild = rescores() - before;
    EXPECT_FALSE(rc().BuildEveryTable);
    ASSERT_EQ(rc().DataSource.size(), 21);
    for (int t = 0; t < rc().DataSource.size(); ++t)
        EXPECT_FALSE(rc().TablePending(t)) << t;

    before = rescores();
    data().CreateDataSources();
    EXPECT_TRUE(rc().TablePending(6));
    rc().BuildPendingTables();
    EXPECT_EQ(rescores() - before, siteBuild + 2);
}
