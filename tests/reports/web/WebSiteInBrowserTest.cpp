// The bracket pages in headless Chromium, on a site built for 30 generated entries: the
// script-driven page, opened with each entry's link from the standings page, draws the same team
// in every slot as the entry's static page, with the same marks, in both layouts; names and team
// texts made to look like markup or script stay text; every slot is legible and none overlaps
// another. Screenshots of both static layouts and of the script-driven page are kept.
#include "HeadlessChromium.h"
#include "WebSiteFixture.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Loads the pages of "pairs" one after the other in a frame of the harness's own folder and
// reports, for each, every slot's text and mark, the name shown, the img and script elements, and
// how the slots lie: the smallest type, the slots whose text is cut off, and pairs that overlap.
const QString kHarness = QStringLiteral(R"(<html><body><pre id="result"></pre><script>
var pairs = PAIRS;
function look(doc) {
  var cells = {}, boxes = [], clipped = 0, smallest = 100;
  doc.querySelectorAll('[id^="team_"],[id^="pk_"]').forEach(function (e) {
    var span = e.querySelector('span');
    cells[e.id] = {text: e.textContent.replace(/\u00A0/g, ' ').trim(), mark: span ? span.className : ''};
    var style = doc.defaultView.getComputedStyle(e);
    smallest = Math.min(smallest, parseFloat(style.fontSize));
    if (e.scrollWidth > e.clientWidth + 1) { clipped++; }
    boxes.push(e.getBoundingClientRect());
  });
  var overlaps = 0;
  for (var i = 0; i < boxes.length; i++) {
    for (var j = i + 1; j < boxes.length; j++) {
      var w = Math.min(boxes[i].right, boxes[j].right) - Math.max(boxes[i].left, boxes[j].left);
      var h = Math.min(boxes[i].bottom, boxes[j].bottom) - Math.max(boxes[i].top, boxes[j].top);
      if (w > 1 && h > 1) { overlaps++; }
    }
  }
  var name = doc.getElementById('name');
  return {cells: cells, name: name ? name.textContent : null, images: doc.querySelectorAll('img').length,
          scripts: doc.querySelectorAll('script').length, clipped: clipped, smallest: smallest, overlaps: overlaps};
}
var out = [];
function load(page, done) {
  var frame = document.createElement('iframe');
  frame.style.width = '1400px';
  frame.style.height = '1800px';
  frame.onload = function () {
    var seen = look(frame.contentDocument);
    document.body.removeChild(frame);
    done(seen);
  };
  frame.src = page;
  document.body.appendChild(frame);
}
function next(i) {
  if (i >= pairs.length) {
    document.getElementById('result').textContent = encodeURIComponent(JSON.stringify(out));
    return;
  }
  load(pairs[i].script, function (script) {
    load(pairs[i].page, function (page) {
      out.push({name: pairs[i].name, script: script, page: page});
      next(i + 1);
    });
  });
}
next(0);
</script></body></html>)");

const QString kImageName = QStringLiteral("<img src=x onerror=alert(1)>");
const QString kScriptAbbreviation = QStringLiteral(R"(A"</script><script>alert(1)</script>)");

class WebSiteInBrowser : public HeadlessChromium::InBrowser<OpenedSiteTest>
{
protected:
    void SetUp() override
    {
        InBrowser::SetUp();
        if (IsSkipped())
            return;
        // The harness reads the pages it opens in its frames.
        browserOptions.fileAccessAcrossFiles = true;
        PoolShape shape;
        shape.seed = 30;
        shape.teamsLeft = 12;
        shape.entries = 30;
        openSite(shape, [](OutcomePool& generated) {
            // One entry with a "don't count" First Four pick, one without picks, one whose name
            // is markup, and a team whose abbreviation would end a script.
            generated.entries[1]->picksArray[65] = -std::abs(generated.entries[1]->picksArray[65]);
            for (int& pick : generated.entries[2]->picksArray)
                pick = 0;
            generated.entries[3]->name = kImageName;
            generated.teams[9]->abbr = kScriptAbbreviation;
            for (const auto& team : generated.teams)
                team->record = QStringLiteral("%1-%2").arg(20 + team->ID % 9).arg(team->ID % 12);
            generated.store.SetArrayString(PoolKeys::RegionNames.name,
                                           {"East", "Midwest", "South", "West", "FINAL FOUR"});
        });
    }

    // The script-driven page and every static page, in the layout asked for, in their folder.
    FolderItem buildSite(const QString& name, bool horizontal)
    {
        const FolderItem target(folder.filePath(name));
        EXPECT_TRUE(QDir().mkpath(target.filePath()));
        pool().SetSetting(PoolKeys::HorizontalBrackets, horizontal);
        pool().SetSetting(PoolKeys::ScriptBrackets, true);
        EXPECT_TRUE(site->CreateAllWebReports(false, target));
        pool().SetSetting(PoolKeys::ScriptBrackets, false);
        site->BuildBrackets(target);
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(" / ").toStdString();
        return target;
    }

    // Every participant's link on the standings page, with the page of the entry it names.
    QJsonArray pairsFrom(const FolderItem& site)
    {
        QFile standings(site.filePath() + "/Standings.htm");
        EXPECT_TRUE(standings.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(standings.readAll());
        QJsonArray pairs;
        auto links = QRegularExpression(R"re(href="(Bracket\.htm\?[^"]*)")re").globalMatch(page);
        while (links.hasNext()) {
            // As the browser reads the attribute: its "&amp;" are "&".
            const QString link = links.next().captured(1).replace("&amp;", "&");
            const QString name = QUrlQuery(QUrl(link).query()).queryItemValue("name", QUrl::FullyDecoded);
            // The participants; the generator numbers them from 0, as The Results is.
            for (const auto& entry : pool().poolEntries().mid(1)) {
                if (entry->name == name) {
                    pairs.append(QJsonObject{{"name", name},
                                             {"script", link},
                                             {"page", QStringLiteral("bracket%1.htm").arg(entry->ID)}});
                }
            }
        }
        return pairs;
    }

    QJsonArray openAll(const FolderItem& site, const QJsonArray& pairs)
    {
        QString harness = kHarness;
        harness.replace("PAIRS", QString::fromUtf8(QJsonDocument(pairs).toJson(QJsonDocument::Compact)));
        return browser().harnessResult(site.filePath() + "/check.htm", harness)
            .array();
    }

    void screenshot(const QString& file, const QSize& size, const QUrl& page)
    {
        QDir().mkpath("artifacts/reports");
        const QString shot = QDir("artifacts/reports").absoluteFilePath(file);
        QFile::remove(shot);
        ASSERT_TRUE(browser().screenshot(page, size, shot));
        const QImage image(shot);
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        EXPECT_EQ(image.size(), size);
    }

};

} // namespace

TEST_F(WebSiteInBrowser, TheScriptDrivenPageDrawsEachEntryAsItsStaticPage)
{
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        const FolderItem target = buildSite(horizontal ? "horz" : "vert", horizontal);
        const QJsonArray pairs = pairsFrom(target);
        ASSERT_EQ(pairs.size(), 30);
        const QJsonArray seen = openAll(target, pairs);
        ASSERT_EQ(seen.size(), 30);

        int marked = 0;
        for (const QJsonValue& both : seen) {
            const QString name = both["name"].toString();
            SCOPED_TRACE(name.toStdString());
            const QJsonObject script = both["script"].toObject();
            const QJsonObject page = both["page"].toObject();
            const QJsonObject scriptCells = script["cells"].toObject();
            const QJsonObject pageCells = page["cells"].toObject();
            ASSERT_EQ(pageCells.size(), 64 + 67);
            ASSERT_EQ(scriptCells.keys(), pageCells.keys());
            for (const QString& id : pageCells.keys()) {
                EXPECT_EQ(scriptCells[id].toObject(), pageCells[id].toObject()) << id.toStdString();
                marked += pageCells[id].toObject()["mark"].toString().isEmpty() ? 0 : 1;
            }
            // Names and team texts stay text: no element comes of them, no script but the page's.
            EXPECT_EQ(script["name"].toString(), name);
            EXPECT_EQ(page["name"].toString(), name);
            EXPECT_EQ(script["images"].toInt(), 0);
            EXPECT_EQ(page["images"].toInt(), 0);
            EXPECT_EQ(script["scripts"].toInt(), 1);
            EXPECT_EQ(page["scripts"].toInt(), 0);
            // Legible: no slot under 10 pixels of type, cut off, or over another.
            for (const QJsonObject& shown : {script, page}) {
                EXPECT_GE(shown["smallest"].toDouble(), 10);
                EXPECT_EQ(shown["clipped"].toInt(), 0);
                EXPECT_EQ(shown["overlaps"].toInt(), 0);
            }
        }
        EXPECT_GT(marked, 30 * 40) << "decided games and eliminated teams are marked";
        // The generated entries' special cases are among those compared.
        QStringList names;
        for (const QJsonValue& both : seen)
            names.append(both["name"].toString());
        EXPECT_TRUE(names.contains(kImageName));
        const QJsonObject ninth =
            seen[0].toObject()["page"].toObject()["cells"].toObject()["team_9"].toObject();
        EXPECT_TRUE(ninth["text"].toString().startsWith(kScriptAbbreviation));
    }
}

TEST_F(WebSiteInBrowser, ScreenshotsOfBothLayoutsAndOfTheScriptDrivenPageAreKept)
{
    const FolderItem vertical = buildSite("vert", false);
    const FolderItem horizontal = buildSite("horz", true);
    const QJsonArray pairs = pairsFrom(horizontal);
    ASSERT_FALSE(pairs.isEmpty());
    const QJsonObject first = pairs[4].toObject();
    screenshot("bracket-horizontal.png", QSize(1400, 900),
               QUrl::fromLocalFile(horizontal.filePath() + "/" + first["page"].toString()));
    screenshot("bracket-vertical.png", QSize(700, 1800),
               QUrl::fromLocalFile(vertical.filePath() + "/" + first["page"].toString()));
    QUrl script = QUrl::fromLocalFile(horizontal.filePath() + "/Bracket.htm");
    script.setQuery(QUrl(first["script"].toString()).query(QUrl::FullyEncoded), QUrl::StrictMode);
    screenshot("bracket-script.png", QSize(1400, 900), script);
}
