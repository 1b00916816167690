// The report data end to end: a generated pool of 40 entries with four teams left is built, the
// standings page written from its table and opened in headless Chromium, where the ranks come in
// order and every name's link carries that entry's picks; and the movement column's pictures
// draw a green arrow up and a red arrow down.
#include "HeadlessChromium.h"
#include "LinkReader.h"
#include "ReportDataFixture.h"

#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "scoring/MovementSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Added to a copy of the standings page: the first table's rows with their cells and, for the
// row's link, the fields the script-driven page reads from it.
const QString kStandingsHarness = QStringLiteral(R"(<pre id="result"></pre><script>
window.addEventListener('load', function () {
  var rows = Array.prototype.slice.call(document.querySelector('table').rows);
  var heading = Array.prototype.map.call(rows[0].cells, function (cell) { return cell.textContent; });
  var data = rows.slice(1).map(function (row) {
    var anchor = row.querySelector('a');
    var link = null;
    if (anchor) {
      var url = new URL(anchor.getAttribute('href'), document.baseURI);
      link = {page: url.pathname.split('/').pop(), name: url.searchParams.get('name'),
              picks: url.searchParams.get('picks'), notMade: url.searchParams.get('picksNotMade')};
    }
    return {cells: Array.prototype.map.call(row.cells, function (cell) { return cell.textContent; }), link: link};
  });
  document.getElementById('result').textContent = encodeURIComponent(JSON.stringify({heading: heading, rows: data}));
});
</script>)");

// Draws each picture on a canvas and reports, row by row, how many pixels it covers, and its
// mean colour.
const QString kPictureHarness = QStringLiteral(R"(<canvas id="canvas" width="12" height="12"></canvas>
<pre id="result"></pre><script>
window.addEventListener('load', function () {
  var context = document.getElementById('canvas').getContext('2d');
  function look(image) {
    context.clearRect(0, 0, 12, 12);
    context.drawImage(image, 0, 0);
    var pixels = context.getImageData(0, 0, 12, 12).data;
    var widths = [], r = 0, g = 0, b = 0, n = 0;
    for (var y = 0; y < 12; y++) {
      var width = 0;
      for (var x = 0; x < 12; x++) {
        var i = 4 * (12 * y + x);
        if (pixels[i + 3] > 128) { width++; r += pixels[i]; g += pixels[i + 1]; b += pixels[i + 2]; n++; }
      }
      widths.push(width);
    }
    return {widths: widths, r: r / n, g: g / n, b: b / n};
  }
  var result = {};
  document.querySelectorAll('img').forEach(function (image) { result[image.alt] = look(image); });
  document.getElementById('result').textContent = encodeURIComponent(JSON.stringify(result));
});
</script>)");

class ReportDataInBrowser : public HeadlessChromium::InBrowser<OpenedReportPoolTest>
{
protected:

    QJsonObject openPage(const QString& file, const QString& text)
    {
        return browser().pageResult(folder.filePath(file), text);
    }
};

} // namespace

TEST_F(ReportDataInBrowser, TheStandingsPageRanksTheEntriesAndLinksEachToItsPicks)
{
    PoolShape shape;
    shape.seed = 40;
    shape.teamsLeft = 4;
    shape.entries = 40;
    shape.viriRivShare = 0.25;
    shape.bogusShare = 0.1;
    open(shape);
    int quickPicks = 0;
    for (const auto& entry : pool().poolEntries())
        quickPicks += entry->viriRiv ? 1 : 0;
    const int regular = 40 - quickPicks;
    ASSERT_GT(quickPicks, 0);

    pool().CheckReportStatus();
    ASSERT_FALSE(pool().reportsNeedUpdating());
    ASSERT_EQ(rc().DataSource.size(), 21);
    // The what-if outcomes after the first of each kind are made when first read.
    for (int t = 0; t <= 20; ++t)
        EXPECT_EQ(rc().TablePending(t), t > 5 && t != 13) << "table " << t;
    rc().BuildPendingTables();
    // The key row joins each standings table.
    QList<int> expectedRows = {regular + 1, quickPicks + 1, 68, 68, 63};
    for (int t = 5; t <= 20; ++t)
        expectedRows.append(t <= 12 ? regular + 1 : quickPicks + 1);
    for (int t = 0; t <= 20; ++t)
        EXPECT_EQ(rc().DataSource[t]->ListCount(), expectedRows[t]) << "table " << t;

    const FolderItem site(folder.filePath("site"));
    ASSERT_TRUE(QDir().mkpath(site.filePath()));
    ASSERT_TRUE(rc().CreateWebReport(site, 0, 1000, -1).ok());
    QFile written(site.filePath() + "/Standings.htm");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(written.readAll());
    page.replace("</body>", kStandingsHarness + "</body>");
    const QJsonObject shown = openPage("site/check.htm", page);

    const QStringList heading = shown["heading"].toVariant().toStringList();
    const int rankColumn = int(heading.indexOf("Rank"));
    const int scoreColumn = int(heading.indexOf("Score"));
    ASSERT_GE(rankColumn, 0);
    ASSERT_GE(scoreColumn, 0);
    const QJsonArray rows = shown["rows"].toArray();
    ASSERT_EQ(rows.size(), regular + 1);

    const auto positions = ReportData::FirstFourPositions(pool().fc());
    double lastScore = 1e9;
    int lastRank = 0;
    QStringList linked;
    for (const QJsonValue& row : rows) {
        const QStringList cells = row["cells"].toVariant().toStringList();
        // The list sorts by rank; entries without one ("--") follow.
        if (cells[rankColumn] != "--") {
            const double score = Globals::Val(cells[scoreColumn]);
            const int rank = cells[rankColumn].toInt();
            EXPECT_LE(score, lastScore);
            EXPECT_GE(rank, lastRank);
            EXPECT_EQ(rank == lastRank, score == lastScore);
            lastScore = score;
            lastRank = rank;
        }

        const QJsonObject link = row["link"].toObject();
        ASSERT_EQ(link["page"].toString(), "Bracket.htm");
        const QString name = link["name"].toString();
        linked.append(name);
        const auto entry = std::find_if(pool().poolEntries().begin(), pool().poolEntries().end(),
                                        [&name](const auto& e) { return e->name == name; });
        ASSERT_NE(entry, pool().poolEntries().end()) << name.toStdString();
        const QList<int> read =
            LinkReader::readPicks(link["picks"].toString(), link["notMade"].toString(), positions);
        for (int game = 1; game <= 67; ++game) {
            // Only the First Four carries "don't count".
            const int pick = game >= 64 ? (*entry)->picksArray[game] : (*entry)->picks(game);
            ASSERT_EQ(read[game], pick) << name.toStdString() << ", game " << game;
        }
    }
    EXPECT_GT(lastRank, 0);
    EXPECT_TRUE(linked.contains("The Results"));
}

TEST_F(ReportDataInBrowser, TheMovementPicturesAreAGreenArrowUpAndARedArrowDown)
{
    const QJsonObject drawn = openPage("pictures.htm", "<html><body>" + PoolKeys::UpImage.fallback.toString() +
                                                           PoolKeys::DownImage.fallback.toString() +
                                                           kPictureHarness + "</body></html>");
    for (const QString& direction : {QStringLiteral("up"), QStringLiteral("down")}) {
        SCOPED_TRACE(direction.toStdString());
        const QJsonObject picture = drawn[direction].toObject();
        QList<int> widths;
        for (const QJsonValue& width : picture["widths"].toArray()) {
            if (width.toInt() > 0)
                widths.append(width.toInt());
        }
        ASSERT_GE(widths.size(), 8) << "the picture draws nothing";
        const double r = picture["r"].toDouble(), g = picture["g"].toDouble(), b = picture["b"].toDouble();
        if (direction == "up") {
            EXPECT_GT(g, 2 * r);
            EXPECT_GT(g, 2 * b);
            // The point on top, the stem below.
            EXPECT_LT(widths.first(), widths.last());
        } else {
            EXPECT_GT(r, 2 * g);
            EXPECT_GT(r, 2 * b);
            EXPECT_GT(widths.first(), widths.last());
        }
    }
}
