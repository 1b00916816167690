// The form pages in headless Chromium: the bracket data's statements read back as HTML text;
// screenshots of the three pages; and, through chromium-driver, a participant who fills an
// Advanced PHP form served by php -S beside its send-mail script, whose mail reads back as the
// entry that was clicked, the no-submit page's generated code, and the game limit.
#include "WebFormFixture.h"

#include "FormDriver.h"
#include "HeadlessChromium.h"

#include "interchange/WebEntries.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "webform/WebEntryFormFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Drives one page; its JSON record, or an empty one after a test failure.
QJsonObject drive(const QStringList& arguments)
{
    // One page, so the guard allows its default time.
    return driveForm(arguments).object();
}

// The picks of clicking the first team of every game: the odd team of each first-round game,
// the First Four's first team, and the first feeder's winner later on.
QList<int> firstTeamPicks()
{
    // Indexed by game number 1 to 67; index 0 stays 0.
    QList<int> picks(68, 0);
    for (int g = 1; g <= 32; ++g)
        picks[g] = 2 * g - 1;
    for (int g = 33; g <= 63; ++g)
        picks[g] = picks[2 * (g - 32) - 1];
    for (int g = 64; g <= 67; ++g)
        picks[g] = 65 + g - 64;
    return picks;
}

} // namespace

class FormInBrowserTest : public HeadlessChromium::InBrowser<WebFormTest>
{
protected:
    void SetUp() override
    {
        // When the browser is missing, the base skips the test and SetUp stops here.
        InBrowser::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(profile.isValid());
        // First Four indexes are stored and the First Four is on. The tie-breaker value is 1,
        // entry fields 2 and 3 are included, and the rules are given as HTML.
        pool.fc.SetString(PoolKeys::FirstFourIndexes.name, QStringLiteral("6,22,34,50"));
        choices.firstFourGameFlag = true;
        choices.tiebreakerValue = 1;
        choices.include[2] = choices.include[3] = true;
        choices.rules = QStringLiteral("<p>Pick every game.</p>");
    }
};

TEST_F(FormInBrowserTest, TheBracketDataRunsAndYieldsTheNamesAsHtmlText)
{
    // The seven names go to teams 1 to 7, each aimed at one way of breaking a script string.
    const QStringList hostile{"Say \"hi\"", "back\\slash", "O'Brien", "two\nlines", "</script><b>x</b>",
                              "A & B", "line\u2028sep"};
    for (int i = 0; i < hostile.size(); ++i)
        pool.teams[i + 1]->name = hostile[i];
    pool.regions[2] = QStringLiteral("</script>South");
    // The page declares the arrays and runs the block. It then writes a URL-encoded JSON report
    // into #result for the browser helper to read back.
    const QString page =
        "<html><body><pre id=\"result\"></pre><script>\n"
        "var team = new Array(69); var rec = new Array(69); var seed = new Array(69);\n"
        "var regions = new Array(4); var userpick = new Array(68);\n" +
        builder().Get_Teams_Records_Arrays() +
        "document.getElementById('result').textContent = encodeURIComponent(JSON.stringify("
        "{team: team.slice(1, 8), region: regions[2], limit: limitGamesToIndex, picks: userpick.length}));\n"
        "</script></body></html>";
    ASSERT_TRUE(Globals::WriteFileAtomically(path("data.html"), page.toUtf8()));
    const QJsonObject reported = browser().reportedResult(QUrl::fromLocalFile(path("data.html")));
    QStringList names;
    for (const auto& name : reported["team"].toArray())
        names.append(name.toString());
    QStringList escaped;
    for (const QString& name : hostile)
        escaped.append(WebEntryFormBuilder::HtmlEscaped(name));
    // The browser reads back exactly HtmlEscaped's text for each name, so no name broke out of its
    // string.
    EXPECT_EQ(names, escaped);
    EXPECT_EQ(reported["region"].toString(), QStringLiteral("&lt;/SCRIPT&gt;SOUTH"));
    // With the fixture's choices, the limit statement gives 63.
    EXPECT_EQ(reported["limit"].toInt(), 63);
    // The array ends up 68 long because userpick[67] is the highest index assigned.
    EXPECT_EQ(reported["picks"].toInt(), 68);
}

TEST_F(FormInBrowserTest, ACaptionHoldingACommentAndAScriptTagLeavesTheFormWorking)
{
    // The manager's caption goes into the page's code (the required field's alert) as a string.
    pool.fc.SetString(QStringLiteral("Entry Field Name 2"), QStringLiteral("Dept <!-- <script>"));
    // A required field puts its caption into the required-field alert, inside the page's code.
    choices.required[2] = true;
    ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("form.htm")), builder().WebEntryFormContents(0), nullptr));
    const QString dom = QString::fromUtf8(browser().dumpDom(QUrl::fromLocalFile(path("form.htm"))));
    // Both the first game and the champion element existing shows the bracket script ran to the
    // end.
    EXPECT_TRUE(dom.contains(QStringLiteral("id=\"game1\"")) && dom.contains(QStringLiteral("id=\"champion\"")))
        << "the bracket was not drawn";
    EXPECT_TRUE(dom.contains(QStringLiteral("Dept &lt;!-- &lt;script&gt;"))) << "the caption shows as text";
}

TEST_F(FormInBrowserTest, ScreenshotsOfTheThreePages)
{
    const QString artifacts = QDir::current().absoluteFilePath("test-artifacts/webform");
    ASSERT_TRUE(QDir().mkpath(artifacts));
    struct Page
    {
        QString name;
        int method;
        bool horizontal;
    };
    // One vertical and one horizontal Moderate page, plus the no-submit page.
    for (const Page& p : {Page{"vertical", WebEntryFormChoices::Moderate, false},
                          Page{"horizontal", WebEntryFormChoices::Moderate, true},
                          Page{"no-submit", WebEntryFormChoices::JustTheForm, false}}) {
        choices.method = p.method;
        choices.horizontal = p.horizontal;
        choices.fillForm = true;
        // Each page is filled to game 1's result 1 and First Four game 64's result 66.
        pool.results->setPicks(1, 1);
        pool.results->setPicks(64, 66);
        const QString page = path(p.name + ".htm");
        ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(page), builder().WebEntryFormContents(0), nullptr));
        const QString shot = artifacts + "/" + p.name + ".png";
        // Any old shot is removed first, so a failed screenshot cannot pass on a stale file.
        QFile::remove(shot);
        EXPECT_TRUE(browser().screenshot(QUrl::fromLocalFile(page), QSize(1400, 2600), shot));
        // Over 20000 bytes, so the image is more than an empty page.
        EXPECT_GT(QFileInfo(shot).size(), 20000) << shot.toStdString();
    }
}

TEST_F(FormInBrowserTest, AParticipantsSubmittedBracketArrivesAsTheEntryTheyClicked)
{
    QString php;
    HV_SKIP_WITHOUT_PHP(php);
    if (!haveFormDriver())
        GTEST_SKIP() << "chromium-driver or python3-selenium is not installed: the form was not driven";
    PhpServer server(php, folder.path());
    // Port 0 means the PHP server did not start; its errors are shown.
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();
    ASSERT_TRUE(Globals::WriteFileAtomically(path("thanks.html"), "<html><body>Thanks</body></html>"));

    // The form's redirect points at a page served by the same server.
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, server.url("thanks.html"));
    choices.method = WebEntryFormChoices::Advanced;
    choices.scriptType = WebEntryFormChoices::PHP;
    choices.actionPath = QStringLiteral("SendMail_WebEntry.php");
    choices.email = QStringLiteral("boss@example.com");
    choosers.saveAnswers = {path("SendMail_WebEntry.php"), path("WebEntry_Form.htm")};
    // Script and page are both saved into the served folder.
    WebEntryFormFiles::Create_Web_Entry_Files(builder(), nullptr);

    // Arguments: the page, the mode, then name, email, tie-breaker answer and the two extra
    // fields.
    const QJsonObject driven = drive({server.url("WebEntry_Form.htm"), "submit", "Ann Über", "ann@example.com", "150",
                                      "Accounting", "Floor 3"});
    EXPECT_EQ(driven["landed"].toString(), server.url("thanks.html"));
    EXPECT_EQ(driven["cleared"].toArray(), QJsonArray({2, 0, 0, 0}));
    // The picks the page held after submitting match the first-team picks the driver clicked.
    EXPECT_EQ(driven["picks"].toString(), driven["firstPicks"].toString());

    // The mail is decoded, then parsed as entry blocks.
    const auto entries = WebEntries::ReadBlocks(Globals::StripEmailEncodings(server.mailbox()));
    ASSERT_EQ(entries.size(), 1) << server.mailbox().toStdString();
    const EntryClass& entry = *entries[0];
    EXPECT_EQ(entry.name, QStringLiteral("Ann Über"));
    EXPECT_EQ(entry.email, QStringLiteral("ann@example.com"));
    EXPECT_EQ(entry.info[0], QStringLiteral("Accounting"));
    EXPECT_EQ(entry.info[1], QStringLiteral("Floor 3"));
    EXPECT_EQ(entry.tie, QStringLiteral("150"));
    // Every game must carry the first-team pick.
    const QList<int> expected = firstTeamPicks();
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(entry.picks(game), expected[game]) << "game " << game;
}

TEST_F(FormInBrowserTest, TheNoSubmitPageGeneratesTheSameEntry)
{
    if (!haveFormDriver())
        GTEST_SKIP() << "chromium-driver or python3-selenium is not installed: the form was not driven";
    choices.method = WebEntryFormChoices::JustTheForm;
    ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("form.htm")), builder().WebEntryFormContents(0), nullptr));
    const QJsonObject driven = drive({QUrl::fromLocalFile(path("form.htm")).toString(), "generate", "Bo", "bo@example.com",
                                      "99", "Sales", "Remote"});
    // The generated code is parsed as a mailed entry would be.
    const auto entries = WebEntries::ReadBlocks(driven["code"].toString());
    ASSERT_EQ(entries.size(), 1) << driven["code"].toString().toStdString();
    EXPECT_EQ(entries[0]->name, QStringLiteral("Bo"));
    EXPECT_EQ(entries[0]->email, QStringLiteral("bo@example.com"));
    EXPECT_EQ(entries[0]->info[1], QStringLiteral("Remote"));
    EXPECT_EQ(entries[0]->tie, QStringLiteral("99"));
    const QList<int> expected = firstTeamPicks();
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(entries[0]->picks(game), expected[game]) << "game " << game;
}

TEST_F(FormInBrowserTest, WithTheLimitThirtyTwoNoLaterGameCanBePicked)
{
    if (!haveFormDriver())
        GTEST_SKIP() << "chromium-driver or python3-selenium is not installed: the form was not driven";
    // A limit of 32 allows the first round only.
    choices.limitGames = QStringLiteral("32 (first round only)");
    ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("form.htm")), builder().WebEntryFormContents(0), nullptr));
    const QJsonObject driven = drive({QUrl::fromLocalFile(path("form.htm")).toString(), "limit", "Cy", "cy@example.com", "1"});
    // No game beyond the limit could be picked, and the driver's clicks left the picks unchanged.
    EXPECT_EQ(driven["pickableBeyondLimit"].toInt(), 0);
    EXPECT_EQ(driven["after"].toString(), driven["before"].toString());
    const QStringList picks = driven["after"].toString().split(',');
    ASSERT_EQ(picks.size(), 67);
    // Game 1 holds 1 and game 33, index 32, holds 0.
    EXPECT_EQ(picks[0], QStringLiteral("1"));
    EXPECT_EQ(picks[32], QStringLiteral("0"));
}
