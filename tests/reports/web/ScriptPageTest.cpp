// The script-driven bracket page: its data block of teams, results, eliminated teams and First
// Four, escaped as script strings; the frame, the body and the page left as it was after a failure.
#include "WebSiteFixture.h"

#include "app/ShippedResources.h"
#include "model/PoolKeys.h"

namespace {

// Fixture whose pool is reloaded before each test; a test can call reload again with its own
// shaping and then build the page as often as it likes.
class ScriptPageTest : public WebSiteTest
{
protected:
    void SetUp() override
    {
        // The base fixture's setup must run first, since reload uses the pool and report manager
        // it prepares.
        WebSiteTest::SetUp();
        reload({});
    }

    // The hand-built pool as shape leaves it, team 1 "AAA" (20-5), no picks, its report list filled.
    void reload(const std::function<void(HandBuiltPool&)>& shape)
    {
        // The fixed edits come before the test's shape, so a shape may still overwrite team 1's
        // abbreviation or record.
        load([&shape](HandBuiltPool& built) {
            built.teams[1]->abbr = "AAA";
            built.teams[1]->record = "20-5";
            // SetUp passes an empty function, which this check skips.
            if (shape)
                shape(built);
        });
        // Picks are cleared after loading, so the first entry starts with no picks whatever the
        // load left.
        resetPicks(*pool.poolEntries()[0]);
        rc().LoadReportList();
    }

    // Builds the page into "Bracket.htm" and answers its text.
    QString build()
    {
        // Writes straight to the target file; on failure the streamed text shows why.
        const auto result = site.BuildBracketJAVA(FolderItem(path("Bracket.htm")));
        EXPECT_TRUE(result.written) << result.failure.toStdString();
        return read(path("Bracket.htm"));
    }
};

} // namespace

TEST_F(ScriptPageTest, TheDataBlockHoldsTheTeamsTheResultsAndTheEliminatedTeams)
{
    // Team 1 wins games 1 and 63, so key[1] and key[63] read "AAA" while the other key cells stay
    // empty.
    decide(1, 1);
    decide(63, 1);
    pool.poolTeams()[2]->eliminated = true;
    // An empty record still gets its brackets: rec[3] becomes " ()".
    pool.poolTeams()[3]->record = "";
    QString page = build();
    EXPECT_TRUE(page.contains(R"js(var usingFirstFour = false;
tm[1]="AAA"; rec[1]=" (20-5)"; tm[2]="T2"; rec[2]=" (20-2)"; tm[3]="T3"; rec[3]=" ()"; )js"));
    EXPECT_TRUE(page.contains(R"js(tm[68]="T68"; rec[68]=" (20-8)"; )js"
                              "\r\n"
                              R"js(key[1]="AAA"; key[2]=""; )js"));
    EXPECT_TRUE(page.contains(R"js(key[63]="AAA"; key[64]=""; )js"));
    EXPECT_TRUE(page.contains(R"js(key[67]=""; )js"
                              "\r\n"
                              R"js(tm_elim[1]=false; tm_elim[2]=true; tm_elim[3]=false; )js"));
    EXPECT_TRUE(page.contains(R"js(tm_elim[68]=false; usingFirstFour = true;var firstFourStr=",6,22,34,50,";
)js"));
    // Exactly two CRLF breaks: one before the key block and one before the eliminated flags.
    EXPECT_EQ(page.count("\r\n"), 2);
    EXPECT_FALSE(page.contains("<!-- INIT VARS -->"));

    pool.SetSetting(PoolKeys::DisplayTeamRecords, false);
    // Four empty positions turn the First Four off, and the string is wrapped in commas to
    // ",,,,,".
    pool.SetSetting(PoolKeys::FirstFourIndexes, ",,,");
    page = build();
    EXPECT_TRUE(page.contains(R"js(tm[1]="AAA"; rec[1]="";tm[2]="T2"; rec[2]="";)js"));
    EXPECT_TRUE(page.contains(R"js(usingFirstFour = false;var firstFourStr=",,,,,";)js"));
    // The setting's spacing is copied as written: ",6, 22,34,50,".
    pool.SetSetting(PoolKeys::FirstFourIndexes, "6, 22,34,50");
    EXPECT_TRUE(build().contains(R"js(usingFirstFour = true;var firstFourStr=",6, 22,34,50,";)js"));
}

TEST_F(ScriptPageTest, TeamTextsStayScriptStrings)
{
    pool.poolTeams()[1]->abbr = R"js(A"</script><script>alert(1)</script>)js";
    // The backslash and the line end are written as escapes, keeping the string on one line.
    pool.poolTeams()[2]->record = "1\\2\r\n";
    const QString page = build();
    EXPECT_TRUE(page.contains(R"js(tm[1]="A\"\u003C/script>\u003Cscript>alert(1)\u003C/script>";)js"));
    EXPECT_TRUE(page.contains(R"js(rec[2]=" (1\\2\r\n)";)js"));
    EXPECT_EQ(page.count("</script>"), 1) << "only the page's own script ends";
}

TEST_F(ScriptPageTest, TheFrameIsTitledBracketAndOnlyTheBodysRegionsAreFilled)
{
    reload([](HandBuiltPool& built) { built.regions[1] = "Mid<west>"; });
    // Only the bracket body's markers are filled; #region_1# in the frame stays as written, and
    // the title and every #report_links# are replaced.
    pool.SetSetting(
        PoolKeys::ReportTemplate,
        "<html><head><title>#report_title#</title><style>@import url(\"MasterStyles.css\");</style>"
        "#SortTableScript#</head><body>#region_1#|#report_title#|#report_links#|#report_links#|"
        "#subreport_links#|#report#</body></html>");
    // Region names are HTML-escaped, while #team_1#, which this body fills from nowhere, is left
    // literal.
    pool.SetSetting(PoolKeys::BracketJavaTemplate, "<p>#region_1#|#region_2#|#region_2#\n  #team_1#</p>");
    pool.SetSetting(PoolKeys::MasterStyles, "m{}");
    pool.SetSetting(PoolKeys::BracketStyles, "b{}");
    QString page = build();
    EXPECT_TRUE(page.contains("<title>Bracket</title><style>m{}b{}</style><script>"));
    EXPECT_TRUE(page.contains("</script>\n</head><body>#region_1#|Bracket|<form name=\"form_report\""));
    EXPECT_TRUE(page.contains("|<p>East|Mid&lt;west&gt;|Mid&lt;west&gt;\n  #team_1#</p></body></html>"));
    EXPECT_EQ(page.count("<form name=\"form_report\""), 2);

    // With links opening in a new window no form is written, and the first links marker becomes
    // &nbsp;.
    pool.SetSetting(PoolKeys::BracketLinkNewWindow, true);
    page = build();
    EXPECT_TRUE(page.contains("|Bracket|&nbsp;|#report_links#||<p>"));
    EXPECT_FALSE(page.contains("form_report"));
}

TEST_F(ScriptPageTest, APageThatCannotBeMadeLeavesTheEarlierOne)
{
    write(path("Bracket.htm"), "the page of an earlier build");
    // A result that names a team the pool does not have.
    pool.poolEntries()[0]->setPicks(5, 99);
    const auto result = site.BuildBracketJAVA(FolderItem(path("Bracket.htm")));
    EXPECT_FALSE(result.written);
    // No write failed: the page could not be made.
    EXPECT_EQ(result.title, "Could not create the 'Bracket' file as it appears to be in use.");
    EXPECT_TRUE(result.failure.contains("team 99")) << result.failure.toStdString();
    // The earlier file is untouched, since the page was never written.
    EXPECT_EQ(read(path("Bracket.htm")), "the page of an earlier build");
}

TEST(ShippedBracketScript, TheScriptDeclaresItsArraysBeforeTheDataAndHasNoMarkers)
{
    const QString script = ShippedResources::BracketJavaScript();
    ASSERT_TRUE(script.startsWith("<script>"));
    EXPECT_TRUE(script.trimmed().endsWith("</script>"));
    // The data block goes in at this marker, so the arrays it fills must be declared before it.
    const qsizetype data = script.indexOf("<!-- INIT VARS -->");
    ASSERT_GT(data, 0);
    EXPECT_LT(script.indexOf("var tm = [], rec = [], key = [], tm_elim = [];"), data);
    // Every frame marker of the page is filled inside the script too.
    EXPECT_FALSE(script.contains(QRegularExpression("#[A-Za-z_0-9]+#")));
    EXPECT_FALSE(script.contains("innerHTML"));
}
