// The style editor's preview pages opened in headless Chromium: the shipped sample pages show
// every rule of the shipped sheets, and a theme's colours reach the page.
#include "HeadlessChromium.h"

#include "app/ShippedResources.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/styleeditor/CSSEditorModel.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reports the selectors that match no element and the computed colours of a few elements.
QString harness(const QStringList& selectors)
{
    // The selectors go in as a compact JSON array, so quotes and backslashes in a selector stay
    // valid inside the script.
    QJsonArray list;
    for (const QString& selector : selectors)
        list.append(selector);
    // The script writes its findings into the pre element as URI-encoded JSON; when no element
    // matches a selector, style() gives null for that colour rather than stopping the script.
    return QStringLiteral(R"(<pre id="result"></pre><script>
var selectors = %1;
var missing = selectors.filter(function (s) { return !document.querySelector(s); });
function style(selector, property) {
  var element = document.querySelector(selector);
  return element ? getComputedStyle(element)[property] : null;
}
document.getElementById('result').textContent = encodeURIComponent(JSON.stringify({
  missing: missing,
  titleColor: style('.title', 'color'),
  titleBackground: style('.title', 'backgroundColor'),
  headingBackground: style('tr.tableheadings', 'backgroundColor')
}));
</script>)")
        .arg(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

// Parses a sheet with the same engine the editor uses and lists every rule's selector in sheet
// order, so that each one can be looked for in the page.
QStringList selectorsOf(const QString& sheet)
{
    CSSengine css;
    css.LoadStylesFromText(sheet);
    QStringList names;
    for (const auto& rule : css.styles)
        names.append(rule->name);
    return names;
}

// Turns a hex colour into the "rgb(r, g, b)" form that getComputedStyle reports for an opaque
// colour; for example, "#1F3A5F" becomes "rgb(31, 58, 95)".
QString rgb(const QString& hex)
{
    const QColor c = CSSengine::HtmlHexToColor(hex);
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

class PreviewInBrowser : public HeadlessChromium::InBrowser<::testing::Test>
{
protected:
    void SetUp() override
    {
        InBrowser::SetUp();
        // Returns early when the base SetUp has skipped the test, before any shipped resource is
        // read.
        if (IsSkipped())
            return;
        ASSERT_FALSE(ShippedResources::SampleReport().isEmpty());
        ASSERT_FALSE(ShippedResources::SampleBracket().isEmpty());
        // The model starts on the shipped main and bracket sheets, with the main sheet shown and
        // the shipped themes loaded, which is the state each test below begins from.
        model.Open(ShippedResources::MasterStyles1(), ShippedResources::BracketStyles1());
        model.LoadStylesForPopup(CSSEditorModel::MainSheet);
        model.LoadThemes(ShippedResources::cssthemes());
    }

    QJsonObject open(QString page, const QStringList& selectors)
    {
        // The harness goes just before the closing body tag, so it runs once every element of the
        // sample page exists; QString::replace inserts it before every such tag in the page.
        page.replace("</body>", harness(selectors) + "</body>");
        // The page is handed to the browser under a file name in the temporary folder, which lasts
        // as long as the fixture.
        return browser().pageResult(folder.filePath("preview.htm"), page);
    }

    QTemporaryDir folder;
    CSSEditorModel model;
};

} // namespace

TEST_F(PreviewInBrowser, TheSamplePagesShowEveryRuleOfTheShippedSheets)
{
    const QString sampleReport = ShippedResources::SampleReport();
    const QString sampleBracket = ShippedResources::SampleBracket();
    // Each sample carries the import line once, inside its style block.
    for (const QString& sample : {sampleReport, sampleBracket}) {
        const qsizetype style = sample.indexOf("<style");
        const qsizetype import = sample.indexOf(ReportGlobals::MasterStylesImport());
        EXPECT_EQ(sample.count(ReportGlobals::MasterStylesImport()), 1);
        // The import line must lie between "<style" and "</style>", since that line is where the
        // preview puts the sheet text.
        EXPECT_TRUE(style >= 0 && import > style && import < sample.indexOf("</style>"));
    }

    const QJsonObject report =
        open(model.PreviewPage(sampleReport, sampleBracket), selectorsOf(ShippedResources::MasterStyles1()));
    // An empty missing list means every selector of the main sheet matches some element of the
    // preview page.
    EXPECT_EQ(report["missing"].toArray(), QJsonArray());
    // The sheet is in force: the title band takes the shipped sheet's colours.
    EXPECT_EQ(report["titleBackground"].toString(), rgb("#1F3A5F"));

    // Showing the bracket sheet makes PreviewPage build from the bracket sample, with the main
    // sheet's text placed ahead of the bracket sheet's.
    model.LoadStylesForPopup(CSSEditorModel::BracketSheet);
    const QJsonObject bracket =
        open(model.PreviewPage(sampleReport, sampleBracket), selectorsOf(ShippedResources::BracketStyles1()));
    EXPECT_EQ(bracket["missing"].toArray(), QJsonArray());
    EXPECT_EQ(bracket["titleBackground"].toString(), rgb("#1F3A5F"))
        << "the main sheet comes with the bracket sheet";
}

TEST_F(PreviewInBrowser, AThemedSheetColoursTheSampleReport)
{
    // A theme whose title colour differs from the shipped sheet's.
    int theme = 0;
    // Skips themes whose first colour, the title text, is "#FFFFFF", and stops at the first theme
    // with some other title colour.
    while (theme < model.themes.size() && model.themes.at(theme).colors.value(0) == "#FFFFFF")
        ++theme;
    ASSERT_LT(theme, model.themes.size());
    ASSERT_TRUE(model.ChangeTheme(theme));
    const QStringList& colors = model.themes.at(theme).colors;
    // An empty bracket sample is enough here, since the main sheet is shown and the page is built
    // from the report sample.
    const QJsonObject page = open(model.PreviewPage(ShippedResources::SampleReport(), {}), {});
    // Theme colours 0, 1 and 3 are the title text, title background and heading background that
    // ChangeTheme wrote into the main sheet.
    EXPECT_EQ(page["titleColor"].toString(), rgb(colors.at(0)));
    EXPECT_EQ(page["titleBackground"].toString(), rgb(colors.at(1)));
    EXPECT_EQ(page["headingBackground"].toString(), rgb(colors.at(3)));
}
