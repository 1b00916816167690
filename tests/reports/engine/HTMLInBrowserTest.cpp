// The HTML of a report table loaded in headless Chromium: participants' texts show as written,
// none of them runs as script, and the page has the rows and classes the style sheets expect.
#include "HeadlessChromium.h"
#include "ReportFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Records alerts instead of showing them, and once everything has loaded writes what the page
// holds into #result, percent-encoded so that the dumped page carries it unchanged.
const QString kPageHead = QStringLiteral(
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Report</title>"
    "<script>var alerts = []; window.alert = function (v) { alerts.push(String(v)); };</script>"
    "</head><body>");
// Only top-level tables are collected, so the main table and the totals table are two entries.
// textContent gives cell text as displayed, so escaped output compares equal to the raw strings.
const QString kPageTail = QStringLiteral(R"(<pre id="result"></pre><script>
window.addEventListener('load', function () {
  var tables = [];
  document.querySelectorAll('body > table').forEach(function (table) {
    var rows = [];
    table.querySelectorAll('tr').forEach(function (tr) {
      var cells = [];
      tr.querySelectorAll('td').forEach(function (td) { cells.push(td.textContent); });
      rows.push({cls: tr.className, cells: cells});
    });
    tables.push({cls: table.className, rows: rows,
                 scripts: table.querySelectorAll('script').length,
                 images: table.querySelectorAll('img').length});
  });
  document.getElementById('result').textContent =
    encodeURIComponent(JSON.stringify({alerts: alerts, tables: tables}));
});
</script></body></html>)");

// Each test gets its own temporary directory holding the browser profile and the page file. The
// directory is removed with the fixture.
class InBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chromium = HeadlessChromium::executable();
        // GTEST_SKIP in SetUp skips the test body, so machines without chromium report a skip, not
        // a failure.
        if (chromium.isEmpty())
            GTEST_SKIP()
                << "chromium is not installed on this machine: the report HTML was not loaded in a browser";
        ASSERT_TRUE(dir.isValid());
    }

    // Loads the page in a private headless Chromium and returns what the page reported.
    QJsonObject load(const QString& tableHtml)
    {
        HeadlessChromium::Browser browser(chromium, dir.filePath("profile"));
        // Every table is placed between the same head, which captures alerts, and the same tail,
        // which reports the results. Each page therefore reports the same JSON shape.
        return browser.pageResult(dir.filePath("page.htm"),
                                            kPageHead + tableHtml + kPageTail);
    }

    // A value that is not an array gives an empty list. Items that are not strings become empty
    // strings.
    static QStringList strings(const QJsonValue& value)
    {
        QStringList list;
        for (const QJsonValue& item : value.toArray())
            list.append(item.toString());
        return list;
    }

    QString chromium;
    QTemporaryDir dir;
};

const QString kScript = QStringLiteral("<script>alert(1)</script>");
// Tries to close an attribute and add an image whose failing load calls alert(2).
const QString kBreakOut = QStringLiteral("\"><img src=x onerror=alert(2)>");

} // namespace

// Unescaped copies of the same two texts do raise both alerts. An empty alerts list later
// therefore means the texts stayed text, not that the harness missed a script.
TEST_F(InBrowser, TheHarnessSeesScriptThatRuns)
{
    const QJsonObject page =
        load("<table><tr><td>" + kScript + "</td><td><img src=x onerror=alert(2)></td></tr></table>");
    EXPECT_EQ(strings(page["alerts"]), QStringList({"1", "2"}));
}

TEST_F(InBrowser, ParticipantsTextsShowLiterallyAndNothingRuns)
{
    ReportClass report = definition({{"Name <i>", 0, 0, "2*"}, {"Info", 1, 1, "2*"}, {"Q&A", 2, 2, "1*", 3}});
    auto t =
        table(report, {kScript + "#lnk#p1.htm\t" + kBreakOut + "\t1",
                       "Q&A#cellitalic#\t" + kScript + "#correct#\t2", "*****   TOTALS   *****\tQ&A\t3"});
    // The sortable attribute, spaces and all, must parse so that the table's className is exactly
    // "sortable".
    t->table_is_sortable = true;

    const QJsonObject page = load(t->CreateHTML(0, -1));

    EXPECT_TRUE(page["alerts"].toArray().isEmpty());
    const QJsonArray tables = page["tables"].toArray();
    ASSERT_EQ(tables.size(), 2);
    const QJsonObject main = tables[0].toObject();
    EXPECT_EQ(main["cls"].toString(), "sortable");
    EXPECT_EQ(main["scripts"].toInt(), 0);
    // kBreakOut's img must stay text, so no image element exists in the main table.
    EXPECT_EQ(main["images"].toInt(), 0);
    const QJsonArray rows = main["rows"].toArray();
    // The heading and two data rows. The totals row is not here because the range ends on it and
    // it moves to the second table.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toObject()["cls"].toString(), "tableheadings");
    EXPECT_EQ(strings(rows[0].toObject()["cells"]), QStringList({"Name <i>", "Info", "Q&A"}));
    EXPECT_EQ(rows[1].toObject()["cls"].toString(), "tablerow");
    EXPECT_EQ(strings(rows[1].toObject()["cells"]), QStringList({kScript, kBreakOut, "1"}));
    EXPECT_EQ(rows[2].toObject()["cls"].toString(), "alternaterow");
    EXPECT_EQ(strings(rows[2].toObject()["cells"]), QStringList({"Q&A", kScript, "2"}));

    const QJsonObject totals = tables[1].toObject();
    // The totals table carries no class even when the main table is sortable.
    EXPECT_EQ(totals["cls"].toString(), "");
    EXPECT_EQ(strings(totals["rows"].toArray()[0].toObject()["cells"]),
              QStringList({"*****   TOTALS   *****", "Q&A", "3"}));
}
