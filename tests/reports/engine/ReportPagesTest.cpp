// Reports as web pages: page file names, pages and their links, the two choosers, the markers of
// the report template, the date line, free-text pages, Save As and pages that cannot be written.
#include "ChildGuard.h"
#include "ReportPagesFixture.h"

#include "app/ShippedResources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// This is the fixed opening of the report chooser form, up to the begin-menu marker. The expected
// chooser pages are built from it and kFormEnd.
const QString kFormStart = QStringLiteral(
    R"(<form name="form_report" method="post" action="">Select Report: <select onChange="window.location.href=)"
    R"(this.options[this.selectedIndex].value" name="SelectReport"><!--BEGIN REPORT MENU -->)");
const QString kFormEnd = QStringLiteral("<!--END REPORT MENU --></select></form>");
// This import line in a template is replaced by the stored main style sheet at its first
// occurrence.
const QString kImportLine = QStringLiteral(R"(@import url("MasterStyles.css");)");

// The choosers of a page as Python's HTML parser reads them: per select, its options' values,
// texts and selected flags.
QJsonArray choosersOf(const QString& page)
{
    // Python's html.parser is run with convert_charrefs on, so escaped entities in option text
    // come back decoded. This lets the test compare the read-back name with the raw sub-report
    // name.
    const QString script = QStringLiteral(R"(
import json, sys
from html.parser import HTMLParser
class Choosers(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.selects, self.option = [], None
    def handle_starttag(self, tag, attrs):
        if tag == 'select':
            self.selects.append([])
        elif tag == 'option':
            self.option = {'value': dict(attrs).get('value'), 'selected': 'selected' in dict(attrs), 'text': ''}
            self.selects[-1].append(self.option)
    def handle_endtag(self, tag):
        if tag == 'option':
            self.option = None
    def handle_data(self, data):
        if self.option is not None:
            self.option['text'] += data
parser = Choosers()
parser.feed(sys.stdin.read())
print(json.dumps(parser.selects))
)");
    QProcess python;
    python.start("python3", {"-c", script});
    // The page is fed through stdin. Closing the write channel gives the script its end of input,
    // so that read() returns.
    python.write(page.toUtf8());
    python.closeWriteChannel();
    // When ChildGuard::Finished reports false, an empty array is returned, and the caller's size
    // assertion then fails.
    if (!ChildGuard::Finished(python, "python3"))
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

TEST_F(ReportPagesTest, PageFileNamesComeFromTheReportNameOrTheGivenFile)
{
    rc().Reports[0]->name = "Week 1 (Final)";
    rc().Reports[5]->name = "Week 1 (Final)";
    rc().Reports[1]->name = "%% !";
    rc().Reports[2]->name = "https://example.org/pool";
    // Each case gives a report, page, sub-report, given file and expected file name. Page 1 takes
    // no number and later pages append theirs. For report 5, which has sub-reports, the name
    // follows sub + 1 and ignores the page; sub -1 counts as the first. For report 0, page 3 with
    // sub 0 gives page 3.
    const struct
    {
        int report, page, sub;
        QString given, expected;
    } cases[] = {
        {0, 1, -1, "", "Week1_Final.htm"},
        {0, 2, -1, "", "Week1_Final2.htm"},
        {0, 3, 0, "", "Week1_Final3.htm"},
        {5, 1, 0, "", "Week1_Final1.htm"},
        {5, 1, 1, "", "Week1_Final2.htm"},
        {5, 3, -1, "", "Week1_Final1.htm"}, // the page does not count, -1 is the first
        {0, 2, -1, "My Page.htm", "MyPage2.htm"},
        {0, 1, -1, "My Page.HTM", "MyPage.htm"},
        {0, 2, -1, "Plain", "Plain2.htm"},
        {1, 1, -1, "", "report1.htm"}, // nothing of the name is web-safe
        {2, 4, 3, "", "https://example.org/pool"},
    };
    // A given file name loses its spaces and gets a lower-case extension, and ".htm" is added when
    // it has none. A name that is a link is returned unchanged. A name with no usable characters
    // falls back to "report" plus the index.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(rc().GetReportLinkName(c.report, c.page, c.sub, c.given), c.expected);
    }
    // The ReportExtension setting replaces the appended extension.
    pool.SetSetting(PoolKeys::ReportExtension, ".html");
    EXPECT_EQ(rc().GetReportLinkName(0, 2, -1, QString()), "Week1_Final2.html");
}

TEST_F(ReportPagesTest, RowsSplitIntoPagesByTheRowsPerPage)
{
    // 2001 rows at 1000 per page give three pages, the last holding 1 row. 0 rows give no file at
    // all. A rows-per-page of -1 or 0 puts every row on one page.
    const struct
    {
        int rows, perPage;
        QStringList files;
        QList<int> rowsPerFile;
    } cases[] = {
        {2000, 1000, {"Standings.htm", "Standings2.htm"}, {1000, 1000}},
        {2001, 1000, {"Standings.htm", "Standings2.htm", "Standings3.htm"}, {1000, 1000, 1}},
        {0, 1000, {}, {}},
        {5, -1, {"Standings.htm"}, {5}},
        {5, 0, {"Standings.htm"}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows at " << c.perPage);
        // The folder is emptied between cases so that pageFiles sees only this case's pages.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        replaceStandings(c.rows);

        const auto result = rc().CreateWebReport(folder(), 0, c.perPage, 0);

        EXPECT_TRUE(result.ok()) << result.failure.toStdString();
        EXPECT_EQ(pageFiles(), c.files);
        EXPECT_EQ(result.written.size(), c.files.size());
        for (int i = 0; i < c.files.size(); ++i) {
            const QString page = read(path(c.files[i]));
            EXPECT_EQ(dataRows(page), c.rowsPerFile[i]) << c.files[i].toStdString();
            // Page i starts with entry i * perPage + 1. For example, the second page at 1000 rows
            // per page starts with "Entry 1001".
            EXPECT_TRUE(page.contains(QStringLiteral("<td>Entry %1</td>").arg(i * c.perPage + 1)));
            // A single page has no page links.
            EXPECT_EQ(page.contains("<a href="), c.files.size() > 1);
        }
    }
}

TEST_F(ReportPagesTest, PageLinksFillEveryOccurrenceOnTablePages)
{
    rc().Reports[0]->name = "Week 1 (Final)";
    replaceStandings(5);
    // Five rows at 2 per page give three pages. The marker appears twice to show that both
    // occurrences are filled.
    useTemplate("[#subreport_links#][#subreport_links#]");

    ASSERT_TRUE(rc().CreateWebReport(folder(), 0, 2, 0).ok());

    // On page 2, its own number is plain text and pages 1 and 3 are links. Page 1's file carries
    // no number.
    const QString second = R"( <a href="Week1_Final.htm">1</a> | 2 | <a href="Week1_Final3.htm">3</a>)";
    EXPECT_EQ(read(path("Week1_Final2.htm")), "[" + second + "][" + second + "]");
    const QString first = R"( 1 | <a href="Week1_Final2.htm">2</a> | <a href="Week1_Final3.htm">3</a>)";
    EXPECT_EQ(read(path("Week1_Final.htm")), "[" + first + "][" + first + "]");

    useTemplate("[#subreport_links#]");
    // With one page, the links marker becomes a single space.
    ASSERT_TRUE(rc().CreateWebReport(folder(), 0, -1, 0).ok());
    EXPECT_EQ(read(path("Week1_Final.htm")), "[ ]");
    // CreateWebReportOnePage returns the page text without writing a file.
    EXPECT_EQ(rc().CreateWebReportOnePage(0, 0, 1000, 0), "[ ]");
}

TEST_F(ReportPagesTest, TheReportChooserOffersTheMarkedRowsInListOrder)
{
    rc().AddCustomReport("Links");
    rc().Reports[9]->name = "https://example.org/a?b=1&c=2";
    // The list rows, in order, are reports 2, 0, 4, 5 and 9. Report 4 has show off, so it has no
    // option in the chooser.
    const std::pair<int, QString> rows[] = {
        {2, "Pick Summary"}, {0, "Pool Standings"}, {4, "Bracket Comparison"}, {5, "What If <Standings>"},
        {9, "Our Site"}};
    QList<std::shared_ptr<ReportClass>> listed;
    for (const auto& [report, title] : rows) {
        rc().Reports[report]->webName = title;
        rc().Reports[report]->show = report != 4;
        listed.append(rc().Reports[report]);
    }
    // Fill replaces the list's rows with these reports in this order.
    rc().reportList().Fill(listed);
    useTemplate("#report_links#");

    // Report 0's option is selected. Angle brackets in a title are escaped. The what-if report is
    // reached through WhatIf1.htm. The link report's option value is its name with "&" written as
    // "&amp;".
    EXPECT_EQ(rc().CreateWebReportOnePage(0, 0, -1, 0),
              kFormStart +
                  R"(<option value="Summary.htm">Pick Summary</option>)"
                  R"(<option value="Standings.htm" selected>Pool Standings</option>)"
                  R"(<option value="WhatIf1.htm">What If &lt;Standings&gt;</option>)"
                  R"(<option value="https://example.org/a?b=1&amp;c=2">Our Site</option>)" +
                  kFormEnd);

    // A link report writes no page.
    const auto link = rc().CreateWebReport(folder(), 9, 1000, 0);
    EXPECT_TRUE(link.ok());
    EXPECT_TRUE(link.written.isEmpty());
    EXPECT_TRUE(pageFiles().isEmpty());

    // After every row is unchecked, the menu holds no options between its start and end.
    for (int row = 0; row < rc().reportList().Count(); ++row)
        rc().ChangeReportProperties(row, false);
    EXPECT_EQ(rc().Get_HTML_Report_Menu(0), kFormStart + kFormEnd);
}

TEST_F(ReportPagesTest, SubReportNamesAreEscapedAndThePageStillParses)
{
    // With 4 teams left, report 5 owns the eight tables 5 to 12, so table 6 is its sub-report 1.
    rc().DataSource[6]->SubreportName = R"(A<&"B)";
    const QString page = rc().CreateWebReportOnePage(5, 0, -1, 1);
    EXPECT_TRUE(page.contains(R"(<option value="WhatIf2.htm" selected>A&lt;&amp;&quot;B</option>)"));

    const QJsonArray choosers = choosersOf(page);
    ASSERT_EQ(choosers.size(), 2) << "the report chooser and the sub-report chooser";
    const QJsonArray subreports = choosers[1].toArray();
    ASSERT_EQ(subreports.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const QJsonObject option = subreports[i].toObject();
        EXPECT_EQ(option["value"].toString(), QStringLiteral("WhatIf%1.htm").arg(i + 1));
        // The other options keep the names that rebuildTables set with SetLastDSColumn.
        EXPECT_EQ(option["text"].toString(), i == 1 ? R"(A<&"B)" : QStringLiteral("R5 outcome %1").arg(i));
        EXPECT_EQ(option["selected"].toBool(), i == 1);
    }
    // The report chooser reaches a report with sub-reports through its first sub-report.
    bool whatIfSelected = false;
    for (const QJsonValue& option : choosers[0].toArray())
        whatIfSelected |= option["selected"].toBool() && option["value"].toString() == "WhatIf1.htm";
    EXPECT_TRUE(whatIfSelected);
}

TEST_F(ReportPagesTest, MarkersAreFilledAtTheirFirstOccurrenceOnly)
{
    // Each marker is listed twice, joined by "|", to show which occurrence gets filled.
    const QString twice = [] {
        QStringList parts;
        for (const QString& marker :
             QStringList{"#report_title#", "#date#", "#web_title#", "#SortTableScript#", "#subreport_title#",
                         "#report#", kImportLine, "#subreport_links#"})
            parts << marker << marker;
        return parts.join("|");
    }();
    useTemplate(twice);
    pool.SetSetting(PoolKeys::MasterStyles, "CSS");
    // Date and time are switched off, so the date marker is filled with an empty string.
    pool.SetSetting(PoolKeys::DisplayReportDate, false);
    pool.SetSetting(PoolKeys::DisplayReportTime, false);
    rc().AddCustomReport("<b>Hi</b>");

    HTMLDataSource& standings = *rc().DataSource[0];
    const QString table = rc().CreateWebReportOnePage(0, 0, -1, 0);
    // The page's table is expected to equal CreateHTML of the sortable table, so the flag is set
    // before the expected text is built.
    standings.table_is_sortable = true;
    const QString script = "<script>" + ShippedResources::SortTable() + "</script>";
    // Each first occurrence is filled and each second one is left as it is. The import line
    // becomes the stored sheet "CSS". On a table page, both links markers become " ".
    EXPECT_EQ(table, QStringList({"Pool Standings", "#report_title#", "", "#date#", "", "#web_title#", script,
                                  "#SortTableScript#", "", "#subreport_title#", standings.CreateHTML(0, -1),
                                  "#report#", "CSS", kImportLine, " ", " "})
                         .join("|"));

    // A free-text page: no sort script, and only the first "#subreport_links#" is filled.
    EXPECT_EQ(rc().CreateWebReportOnePage(9, 0, -1, 0),
              QStringList({"Custom Report", "#report_title#", "", "#date#", "", "#web_title#", "",
                           "#SortTableScript#", "", "#subreport_title#", "<b>Hi</b>", "#report#", "CSS",
                           kImportLine, "", "#subreport_links#"})
                  .join("|"));
}

TEST_F(ReportPagesTest, TheDateLineAndThePoolTitleFollowTheSwitches)
{
    // The en-US locale set in SetUp gives this time string. The "1:05" check confirms that the
    // locale took effect.
    const QString time = QLocale().toString(QTime(13, 5), QLocale::ShortFormat);
    ASSERT_TRUE(time.startsWith("1:05"));
    const struct
    {
        bool date, time, webTitle;
        QString title, expected;
    } cases[] = {
        {true, true, false, "Office", "<br>(as of 3/20/14, " + time + ")|"},
        {true, false, false, "", "<br>(as of 3/20/14)|"},
        {false, true, false, "", "<br>(as of " + time + ")|"},
        {false, false, false, "", "|"},
        {false, false, true, "", "|<p>"},
        {false, false, true, "Office Pool", "|Office Pool<p>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        pool.SetSetting(PoolKeys::DisplayReportDate, c.date);
        pool.SetSetting(PoolKeys::DisplayReportTime, c.time);
        pool.SetSetting(PoolKeys::DisplayWebTitle, c.webTitle);
        pool.SetSetting(PoolKeys::PoolTitle, c.title);
        // Only the first "#date#" is filled, with "<br>(as of ...)" when date or time is on. The
        // web title marker becomes the pool title followed by "<p>" only when DisplayWebTitle is
        // on.
        EXPECT_EQ(rc().GetTitleAndDateString("#date#|#web_title#|#date#"), c.expected + "|#date#");
    }
}

TEST_F(ReportPagesTest, PagesAreWrittenAsMadeFromTheShippedTemplate)
{
    // The custom text keeps its CRLF, as the check below shows.
    rc().AddCustomReport("<h2>Rules</h2>\r\nPay by Friday");

    ASSERT_TRUE(rc().CreateWebReport(folder(), 9, 1000, 0).ok());
    ASSERT_TRUE(rc().CreateWebReport(folder(), 0, 1000, 0).ok());

    // The file written for report 9 matches the page text returned for it exactly.
    const QString text = read(path("CustomReport.htm"));
    EXPECT_EQ(text, rc().CreateWebReportOnePage(9, 0, -1, 0));
    EXPECT_TRUE(text.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(text.contains("<h2>Rules</h2>\r\nPay by Friday"));
    EXPECT_FALSE(text.contains("<script>"));
    const QString standings = read(path("Standings.htm"));
    EXPECT_TRUE(standings.contains("<script>" + ShippedResources::SortTable() + "</script>"));
    EXPECT_TRUE(standings.contains(ShippedResources::MasterStyles1()));
    // The import line is replaced by the main style sheet that ships with the program.
    EXPECT_FALSE(standings.contains(kImportLine));
    for (const QString& page : {text, standings}) {
        EXPECT_FALSE(page.endsWith('\n') || page.endsWith('\r'));
        // Any "#word#" left in the page counts as an unfilled marker.
        const auto marker =
            QRegularExpression("#[a-z_]+#", QRegularExpression::CaseInsensitiveOption).match(page);
        EXPECT_FALSE(marker.hasMatch()) << "left unfilled: " << marker.captured().toStdString();
    }
}

TEST_F(ReportPagesTest, ASubReportPageHoldsAllItsRows)
{
    // Each what-if table gets 1500 entries.
    rebuildTables(rc(), 4, 1500);

    const auto result = rc().CreateWebReport(folder(), 5, 1000, 2);

    ASSERT_TRUE(result.ok()) << result.failure.toStdString();
    EXPECT_EQ(pageFiles(), QStringList{"WhatIf3.htm"});
    const QString page = read(path("WhatIf3.htm"));
    // Its own rows and, grouped under it, the ViriRiv what-if of the same outcome.
    EXPECT_EQ(dataRows(page), 3000);
    EXPECT_TRUE(page.contains("<td>R5-2 1500</td>"));
    EXPECT_TRUE(page.contains(R"(<br><p align="center">ViriRiv What If Standings</p>)"));
    EXPECT_TRUE(page.contains("<td>R6-2 1500</td>"));
    // With every row on one page, there are no " | " page links.
    EXPECT_FALSE(page.contains(" | "));

    // With the setting off, the rows-per-page limit applies to the sub-report page. At 999 per
    // page, the first page is expected to hold 1000 data rows.
    pool.SetSetting(PoolKeys::SubReportsOnOnePage, false);
    EXPECT_EQ(dataRows(rc().CreateWebReportOnePage(5, 0, 999, 2)), 1000);
}

TEST_F(ReportPagesTest, SaveAsWritesTheChosenFileAndLinksBackToIt)
{
    replaceStandings(1500);
    rc().AddCustomReport("Notes");

    // A FolderItem naming a file acts as Save As. The first page keeps the chosen name, and later
    // pages use the cleaned name plus their number.
    ASSERT_TRUE(rc().CreateWebReport(FolderItem(path("My Page.htm")), 0, 1000, 0).ok());
    ASSERT_TRUE(rc().CreateWebReport(FolderItem(path("Scenarios.htm")), 5, 1000, 3).ok());
    ASSERT_TRUE(rc().CreateWebReport(FolderItem(path("Notes.htm")), 9, 1000, 0).ok());

    EXPECT_EQ(pageFiles(), QStringList({"My Page.htm", "MyPage2.htm", "Notes.htm", "Scenarios.htm"}));
    EXPECT_EQ(dataRows(read(path("My Page.htm"))), 1000);
    EXPECT_TRUE(read(path("My Page.htm")).contains(R"( 1 | <a href="MyPage2.htm">2</a>)"));
    const QString second = read(path("MyPage2.htm"));
    // The link back to page 1 is captured and percent-decoded, because the chosen name holds a
    // space.
    const auto link = QRegularExpression(R"re(<a href="([^"]*)">1</a> \| 2)re").match(second);
    ASSERT_TRUE(link.hasMatch());
    EXPECT_EQ(QFileInfo(QDir(dir.path()), QUrl::fromPercentEncoding(link.captured(1).toUtf8())).fileName(),
              "My Page.htm");
    // Sub-report 3 of report 5 is written under the given name "Scenarios.htm".
    EXPECT_TRUE(read(path("Scenarios.htm")).contains("<td>R5-3 1</td>"));
}

TEST_F(ReportPagesTest, APageThatCannotBeWrittenIsReportedAndTheOtherReportsAreWritten)
{
    replaceStandings(1500);
    // Standings2.htm is created holding "old" and then made unchangeable. If the file system
    // cannot lock it, the test is skipped.
    QFile locked(path("Standings2.htm"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly) && locked.write("old") == 3);
    locked.close();
    ImmutableItem lock(path("Standings2.htm"));
    if (!lock.locked())
        GTEST_SKIP() << "this file system cannot lock a file";

    QList<ReportManager::WebReportResult> results;
    // Reports 0, 2 and 5 are each written in turn, so a failure in one must not stop the others.
    for (int report : {0, 2, 5})
        results.append(rc().CreateWebReport(folder(), report, 1000, 0));

    // The page before the locked file is kept and reported as written. The failure names the
    // locked file and its cause.
    EXPECT_EQ(results[0].written, QStringList{path("Standings.htm")});
    EXPECT_EQ(results[0].failedFile, path("Standings2.htm"));
    EXPECT_EQ(results[0].failure, "the file is locked or read-only");
    EXPECT_EQ(results[1].written, QStringList{path("Summary.htm")});
    EXPECT_EQ(results[2].written, QStringList{path("WhatIf1.htm")});
    EXPECT_TRUE(results[1].ok() && results[2].ok());
    // The locked file keeps its old contents.
    EXPECT_EQ(read(path("Standings2.htm")), "old");
}

TEST_F(ReportPagesTest, AFullDiskLeavesTheOldPageWhole)
{
    QFile old(path("Summary.htm"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old page") == 8);
    old.close();
    ReportManager::WebReportResult result;
    {
        // The 64-byte size limit lasts only until the closing brace, and the page is larger than
        // that limit.
        FileSizeLimit limit(64);
        result = rc().CreateWebReport(folder(), 2, 1000, 0);
    }
    EXPECT_EQ(result.failedFile, path("Summary.htm"));
    EXPECT_EQ(result.failure, "the disk is full");
    // The earlier page is left whole rather than cut short.
    EXPECT_EQ(read(path("Summary.htm")), "old page");
}

TEST_F(ReportPagesTest, APageThatCannotBeMadeSaysWhy)
{
    // Report 8 now has one sub-report and is grouped with a following report that does not exist,
    // so its page cannot be made.
    groupLastReport(rc());

    const auto result = rc().CreateWebReport(folder(), 8, 1000, 0);
    EXPECT_FALSE(result.ok());
    // The failure names the file that would have been written, and no file is created.
    EXPECT_EQ(result.failedFile, path("TournamentResults1.htm"));
    EXPECT_TRUE(pageFiles().isEmpty());

    QString failure;
    // Report 42 does not exist. The call returns an empty page and fills in the failure text.
    EXPECT_EQ(rc().CreateWebReportOnePage(42, 0, -1, 0, &failure), "");
    EXPECT_FALSE(failure.isEmpty());
    // ScriptedMessages records any boxes shown, and none may appear.
    EXPECT_TRUE(messages.shown().isEmpty()) << "pages report their failure to the caller, not in a box";
}
