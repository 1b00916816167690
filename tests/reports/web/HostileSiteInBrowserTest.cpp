// A web site built from a pool that a stranger could have written: team names, abbreviations and
// records, region names, the pool title, report titles and names, the page extension and the
// participants carry markup, cell markers and script. Every page, opened in headless Chromium,
// runs none of it, links nowhere but to pages, and shows the texts as text; no page is written
// outside the chosen folder.
#include "HeadlessChromium.h"
#include "WebSiteFixture.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// Loads each page of PAGES in a frame and reports what ran (every payload calls parent.hit) and
// what could run later: attributes and addresses that carry a payload.
const QString kHarness = QStringLiteral(R"(<html><body><pre id="result"></pre><script>
var pages = PAGES, hits = [], out = [];
window.hit = function (n) { hits.push(n); };
function look(doc) {
  var armed = [];
  doc.querySelectorAll('*').forEach(function (e) {
    for (var i = 0; i < e.attributes.length; i++) {
      var a = e.attributes[i], v = a.value.replace(/\s/g, '').toLowerCase();
      if ((/^on/i.test(a.name) && v.indexOf('hit(') >= 0) || (v.indexOf('javascript:') === 0 && v.indexOf('hit(') >= 0))
        armed.push(e.tagName + ' ' + a.name + '=' + a.value);
    }
  });
  return {armed: armed, text: doc.body ? doc.body.textContent : ''};
}
function next(i) {
  if (i >= pages.length) {
    document.getElementById('result').textContent = encodeURIComponent(JSON.stringify({hits: hits, pages: out}));
    return;
  }
  var frame = document.createElement('iframe');
  frame.onload = function () {
    setTimeout(function () {
      var seen = look(frame.contentDocument);
      seen.page = pages[i];
      out.push(seen);
      document.body.removeChild(frame);
      next(i + 1);
    }, 50);
  };
  frame.src = pages[i];
  document.body.appendChild(frame);
}
next(0);
</script></body></html>)");

const QString kTeamName = QStringLiteral("Valecrest#image#<img src=x onerror=parent.hit(1)>");
const QString kTeamRecord = QStringLiteral(R"(18-13#lnk#"><img src=x onerror=parent.hit(2)>)");
const QString kTeamAbbreviation = QStringLiteral("ULV#lnk#javascript:parent.hit(3)");
const QString kRegion = QStringLiteral("East<img src=x onerror=parent.hit(4)>");
const QString kPoolTitle = QStringLiteral("Office <img src=x onerror=parent.hit(5)>");
const QString kParticipant = QStringLiteral("Ann #subreport_links#<img src=x onerror=parent.hit(6)>");
const QString kExtension = QStringLiteral(R"x(.htm"onmouseover="parent.hit(21)"x=")x");

class HostileSiteInBrowser : public HeadlessChromium::InBrowser<OpenedSiteTest>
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
        shape.seed = 47;
        shape.teamsLeft = 4;
        shape.entries = 6;
        openSite(shape, [](OutcomePool& generated) {
            generated.teams[1]->name = kTeamName;
            generated.teams[1]->record = kTeamRecord;
            for (const auto& team : generated.teams.mid(2))
                team->abbr = kTeamAbbreviation;
            generated.entries[1]->name = kParticipant;
            generated.store.SetArrayString(PoolKeys::RegionNames.name,
                                           {kRegion, "Midwest", "South", "West", "FINAL FOUR"});
            // As a pool file from elsewhere holds them, past any settings window.
            generated.store.SetString(PoolKeys::PoolTitle.name, kPoolTitle);
            generated.store.SetBoolean(PoolKeys::DisplayWebTitle.name, true);
            generated.store.SetString(PoolKeys::ReportExtension.name, kExtension);
            generated.store.SetBoolean(PoolKeys::BracketLinkNewWindow.name, true);
        });
        rc().Reports[0]->webName = QStringLiteral("Standings <img src=x onerror=parent.hit(7)>");
        rc().Reports[2]->webName = QStringLiteral("Summary #web_title# #date#");
    }

    QJsonObject openAll(const QString& root, const QStringList& pages)
    {
        QString harness = kHarness;
        harness.replace("PAGES",
                        QString::fromUtf8(
                            QJsonDocument(QJsonArray::fromStringList(pages)).toJson(QJsonDocument::Compact)));
        return browser().harnessResult(root + "/check-all.html", harness)
            .object();
    }
};

} // namespace

TEST_F(HostileSiteInBrowser, NoPageRunsOrArmsAnyTextAndEveryTextShowsAsText)
{
    const QString root = folder.filePath("root");
    const QString siteFolder = root + "/site";
    ASSERT_TRUE(QDir().mkpath(siteFolder));
    EXPECT_EQ(pool().Setting(PoolKeys::ReportExtension).toString(), ".htm");

    QString text;
    for (const bool scripted : {true, false}) {
        pool().SetSetting(PoolKeys::ScriptBrackets, scripted);
        ASSERT_TRUE(site->CreateAllWebReports(false, FolderItem(siteFolder)));
        site->BuildBrackets(FolderItem(siteFolder));

        // Every file lies in the site's folder.
        QStringList pages;
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            EXPECT_EQ(file.absolutePath(), QDir(siteFolder).absolutePath()) << file.filePath().toStdString();
            if (file.suffix() == "htm")
                pages.append(QUrl::fromLocalFile(file.absoluteFilePath()).toString());
        }
        ASSERT_GE(pages.size(), 5);

        const QJsonObject seen = openAll(root, pages);
        EXPECT_TRUE(seen["hits"].toArray().isEmpty())
            << QJsonDocument(seen["hits"].toArray()).toJson().toStdString();
        const QJsonArray each = seen["pages"].toArray();
        EXPECT_EQ(each.size(), pages.size());
        for (const QJsonValue& page : each) {
            EXPECT_TRUE(page["armed"].toArray().isEmpty())
                << page["page"].toString().toStdString() << ": "
                << QJsonDocument(page["armed"].toArray()).toJson().toStdString();
            text += page["text"].toString();
        }
        QFile::remove(root + "/check-all.html");
    }
    // The texts show, their markers gone.
    for (const QString shown :
         {"Valecrest<img src=x onerror=parent.hit(1)>", "18-13\"><img src=x onerror=parent.hit(2)>",
          "ULVjavascript:parent.hit(3)", "Office <img src=x onerror=parent.hit(5)>",
          "Ann #subreport_links#<img src=x onerror=parent.hit(6)>",
          "Standings <img src=x onerror=parent.hit(7)>", "Summary #web_title# #date#"})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(" / ").toStdString();
}
