// Report pages written into a folder and opened in headless Chromium: every chooser option leads
// to a page that was written, and the shipped sort script sorts a table by a clicked heading,
// numbers as numbers, each table of a page on its own, the totals table staying last.
#include "HeadlessChromium.h"
#include "ReportPagesFixture.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {

// Run in a copy of a page once it has loaded: lists where every chooser option leads (running the
// chooser's own onChange against a stand-in window), then clicks the headings asked for in the
// page's query ("?click=table,heading;...") and records every table after each click.
const QString kHarness = QStringLiteral(R"(<pre id="result"></pre><script>
window.addEventListener('load', function () {
  function tables() {
    return Array.prototype.map.call(document.querySelectorAll('table'), function (table) {
      return {cls: table.className, id: table.id, rows: Array.prototype.map.call(table.rows, function (row) {
        return Array.prototype.map.call(row.cells, function (cell) { return cell.textContent; });
      })};
    });
  }
  var targets = [];
  document.querySelectorAll('select[name=SelectReport]').forEach(function (select) {
    for (var i = 0; i < select.options.length; i++) {
      select.selectedIndex = i;
      var stand = {location: {href: ''}};
      new Function('window', select.getAttribute('onchange')).call(select, stand);
      targets.push(decodeURIComponent(new URL(stand.location.href, document.baseURI).pathname));
    }
  });
  var after = [];
  var clicks = new URLSearchParams(location.search).get('click');
  (clicks ? clicks.split(';') : []).forEach(function (click) {
    var parts = click.split(',');
    var table = document.querySelectorAll('table.sortable')[Number(parts[0])];
    Array.prototype.forEach.call(table.rows[0].querySelectorAll('a.tableheadings'), function (a) {
      if (a.textContent === parts[1]) { a.click(); }
    });
    after.push(tables());
  });
  document.getElementById('result').textContent =
    encodeURIComponent(JSON.stringify({targets: targets, before: after.length ? null : tables(), after: after}));
});
</script>)");

class ReportPagesInBrowser : public HeadlessChromium::InBrowser<ReportPagesTest>
{
protected:

    // Opens a copy of the page with the harness and returns what it reported.
    QJsonObject open(const QString& page, const QString& clicks = QString())
    {
        QString text = read(path(page));
        text.replace("</body>", kHarness + "</body>");
        const QString copy = path("check-" + page);
        const QJsonObject reported = browser().pageResult(copy, text,
                                                                  clicks.isEmpty() ? QString() : "click=" + clicks);
        QFile::remove(copy);
        return reported;
    }

    // The cells of a table's column headed so, below its heading row.
    static QStringList column(const QJsonValue& table, const QString& heading)
    {
        const QJsonArray rows = table["rows"].toArray();
        const int c = int(rows[0].toArray().toVariantList().indexOf(heading));
        EXPECT_GE(c, 0) << heading.toStdString();
        QStringList cells;
        for (int r = 1; r < rows.size(); ++r)
            cells.append(rows[r].toArray()[c].toString());
        return cells;
    }
};

} // namespace

TEST_F(ReportPagesInBrowser, ChoosersLeadToWrittenPagesAndHeadingsSortTheirTable)
{
    rebuildTables(rc(), 4, 12);
    // The summary with a totals row, which goes into a table of its own.
    QStringList summary = summaryTable(4);
    summary.append("*****   TOTALS   *****\t\t\t\t\t10\t10\t10\t10\t10\t10\t10");
    rc().DataSource[2] = std::make_shared<HTMLDataSource>(*rc().Reports[2]);
    rc().DataSource[2]->AddContent(std::make_shared<const QStringList>(summary));
    // Three reports make up the site: the standings, the summary and the what-ifs.
    for (int row = 0; row < rc().reportList().Count(); ++row) {
        const int report = rc().GetReportIndex(row);
        rc().ChangeReportProperties(row, report == 0 || report == 2 || report == 5);
    }
    ASSERT_TRUE(rc().CreateWebReport(folder(), 0, 1000, 0).ok());
    ASSERT_TRUE(rc().CreateWebReport(folder(), 2, 1000, 0).ok());
    for (int sub = 0; sub <= rc().Reports[5]->subreportCount; ++sub)
        ASSERT_TRUE(rc().CreateWebReport(folder(), 5, 1000, sub).ok());

    for (const QString& page : QStringList{"Standings.htm", "Summary.htm", "WhatIf2.htm"}) {
        SCOPED_TRACE(page.toStdString());
        const QJsonArray targets = open(page)["targets"].toArray();
        EXPECT_EQ(targets.size(), page == "WhatIf2.htm" ? 3 + 8 : 3);
        for (const QJsonValue& target : targets)
            EXPECT_TRUE(QFileInfo(target.toString()).isFile()) << target.toString().toStdString();
    }

    // Scores 100 down to 89 sort as numbers, not as text, and a second click reverses them.
    const QJsonArray standings = open("Standings.htm", "0,Score;0,Score")["after"].toArray();
    ASSERT_EQ(standings.size(), 2);
    QStringList ascending;
    for (int score = 89; score <= 100; ++score)
        ascending.append(QString::number(score));
    EXPECT_EQ(column(standings[0].toArray()[0], "Score"), ascending);
    EXPECT_EQ(column(standings[1].toArray()[0], "Score"), QStringList(ascending.rbegin(), ascending.rend()));

    // The totals row stays in its own table, last.
    const QJsonArray summaryTables = open("Summary.htm", "0,Team;0,Team")["after"].toArray()[1].toArray();
    ASSERT_EQ(summaryTables.size(), 2);
    EXPECT_EQ(column(summaryTables[0], "Team"), QStringList({"Team 4", "Team 3", "Team 2", "Team 1"}));
    EXPECT_EQ(summaryTables[1]["rows"].toArray()[0].toArray()[0].toString(), "*****   TOTALS   *****");

    // The grouped page holds two sortable tables with one id; a click sorts only its own, and
    // numbers within names compare as numbers.
    const QJsonArray grouped = open("WhatIf2.htm", "1,Name;1,Name")["after"].toArray()[1].toArray();
    ASSERT_EQ(grouped.size(), 2);
    EXPECT_EQ(grouped[0]["id"].toString(), grouped[1]["id"].toString());
    EXPECT_EQ(column(grouped[0], "Name").first(), "R5-1 1");
    QStringList names;
    for (int i = 12; i >= 1; --i)
        names.append(QStringLiteral("R6-1 %1").arg(i));
    EXPECT_EQ(column(grouped[1], "Name"), names);
}

TEST_F(ReportPagesInBrowser, AScreenshotOfAReportPageIsKept)
{
    rebuildTables(rc(), 4, 12);
    ASSERT_TRUE(rc().CreateWebReport(folder(), 5, 1000, 1).ok());
    QDir().mkpath("artifacts/reports");
    const QString shot = QDir("artifacts/reports").absoluteFilePath("report-page.png");
    QFile::remove(shot);
    ASSERT_TRUE(browser().screenshot(QUrl::fromLocalFile(path("WhatIf2.htm")), QSize(1100, 1400), shot));
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1100, 1400));
}
