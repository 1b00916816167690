// An entry's static bracket page: the frame and its menu, the team, pick and First Four cells with
// their marks, the entry's fields escaped, the markers' first places, the shipped bodies, and a
// page that cannot be made.
#include "model/PoolKeys.h"
#include "WebSiteFixture.h"

#include "app/ShippedResources.h"
#include "model/Globals.h"

namespace {

// A body that names every marker once, each in brackets with a key: "[t6=...]" is team cell 6,
// "[p12=...]" the pick of game 12, "[r1=...]" region 1; line ends and runs of blanks between.
QString cellsTemplate()
{
    // The blanks, "\n" and "\r\n" between the first markers feed the flattening check of the
    // one-line body test. The pick markers start at game 0, which has no game, so its place stays
    // empty.
    QString body = "<div>[r1=#region_1#][r2=#region_2#][r3=#region_3#][r4=#region_4#]\n  [name=#name#]   "
                   "[email=#email#]\r\n";
    for (int n = 1; n <= 64; ++n)
        body += QStringLiteral("[t%1=#team_%1#]").arg(n);
    for (int game = 0; game <= 67; ++game)
        body += QStringLiteral("[p%1=#pk%1#]").arg(game);
    for (int i = 1; i <= 5; ++i)
        body += QStringLiteral("[i%1=#info%1#]").arg(i);
    return body + "[score=#score#][tie=#tiebreaker#]</div>\n";
}

class BracketPageTest : public WebSiteTest
{
protected:
    void SetUp() override
    {
        WebSiteTest::SetUp();
        // The template is stored under the page body's name before the report list is loaded.
        pool.legacyFc()->SetString("BracketTemplate.htm", cellsTemplate());
        rc().LoadReportList();
    }

    // The text of a keyed place of the page; "?" when the page lacks it.
    static QString cell(const QString& page, const QString& key)
    {
        // The lazy match stops at the first "]", so a value holding "]" would come back cut.
        // Returning "?" tells a missing key apart from a place filled with nothing.
        const auto match =
            QRegularExpression("\\[" + QRegularExpression::escape(key) + "=(.*?)\\]").match(page);
        return match.hasMatch() ? match.captured(1) : QStringLiteral("?");
    }

    QString page(const EntryClass& entry) { return site.BuildBracket(entry); }
    // Entry 0 is the results entry; the participants added by addPicker follow it.
    EntryClass& results() { return *pool.poolEntries()[0]; }
};

} // namespace

TEST_F(BracketPageTest, TheResultsPageKeepsTheMenuWhenOtherPagesOpenInAWindowOfTheirOwn)
{
    EntryClass& entry = addPicker("Dad");
    // The menu entry for report 8's page, marked selected, is how the test recognises the report
    // menu.
    const QString menuSelected =
        QStringLiteral("value=\"%1\" selected>").arg(rc().GetReportLinkName(8, 1, -1, QString()));
    // With bracket links opening a window of their own, an entry's page drops the report form and
    // keeps only an empty menus div. The results page keeps its menu either way.
    pool.legacyFc()->SetBoolean("BracketLink Opens in new Window", true);

    const QString resultsPage = page(results());
    EXPECT_TRUE(resultsPage.contains("<div class=\"title\">Bracket: The Results<"))
        << resultsPage.left(800).toStdString();
    EXPECT_TRUE(resultsPage.contains(menuSelected));

    const QString entryPage = page(entry);
    EXPECT_TRUE(entryPage.contains("<div class=\"title\">Bracket: Dad<"));
    EXPECT_FALSE(entryPage.contains("form_report"));
    EXPECT_TRUE(entryPage.contains("<div class=\"menus\">&nbsp; </div>"));

    pool.legacyFc()->SetBoolean("BracketLink Opens in new Window", false);
    EXPECT_TRUE(page(entry).contains(menuSelected));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(BracketPageTest, TeamCellsShowTheAbbreviationWithTheRecordWhenThePoolShowsRecords)
{
    // Clearing the First Four key makes every team cell show its own team rather than a First Four
    // pick.
    pool.legacyFc()->SetString(PoolKeys::FirstFourIndexes.name, ",,,");
    pool.poolTeams()[1]->abbr = "ABC";
    pool.poolTeams()[1]->record = "20-5";
    pool.poolTeams()[2]->record = "";
    EntryClass& entry = addPicker("Dad");
    QString shown = page(entry);
    EXPECT_EQ(cell(shown, "t1"), "ABC (20-5)");
    // A team with an empty record still gets the "()" after its name, while records are shown.
    EXPECT_EQ(cell(shown, "t2"), "T2 ()");
    pool.legacyFc()->SetBoolean("Web Display Team Records", false);
    shown = page(entry);
    EXPECT_EQ(cell(shown, "t1"), "ABC");
    // With records off a cell shows the abbreviation when there is one, else the team's name, as
    // "T64" shows.
    EXPECT_EQ(cell(shown, "t64"), "T64");
}

TEST_F(BracketPageTest, PicksAreMarkedByTheResultsAndTheEliminatedTeams)
{
    EntryClass& entry = addPicker("Dad", 42);
    entry.picksArray[1] = 1;
    entry.picksArray[3] = -5; // "don't count"
    entry.picksArray[4] = 8;
    entry.picksArray[5] = 9;
    entry.picksArray[65] = 66;
    entry.picksArray[66] = 67;
    entry.picksArray[67] = -68;
    decide(1, 1);
    decide(2, 3);
    decide(3, 5);
    decide(65, 66);
    decide(67, 68);
    // Team 8 is out although game 4 is undecided, so the pick of team 8 there is marked incorrect
    // before its game is played.
    pool.poolTeams()[8]->eliminated = true;

    const struct
    {
        const char* key;
        const char* marked;   // "Web Bkt Correct & Incorrect" on, the default
        const char* unmarked; // off
    } cells[] = {
        {"p1", R"(<span class="cor">T1</span>)", "T1"},
        {"p2", R"(<span class="inc"></span>)", ""},     // decided, no pick
        {"p3", R"(<span class="inc">T5</span>)", "T5"}, // a "don't count" pick of the winner
        {"p4", R"(<span class="inc">T8</span>)", "T8"}, // undecided, its team out
        {"p5", "T9", "T9"},
        {"p0", "", ""},
        {"p65", R"(<span class="cor">T66</span>)", "T66"},
        {"p67", R"(<span class="inc">T68</span>)", "T68"},
        // The First Four cells keep their marks whatever the key says.
        {"t6", "&nbsp;", "&nbsp;"},
        {"t22", R"(<span class="cor">T66</span>)", R"(<span class="cor">T66</span>)"},
        {"t34", "T67", "T67"},
        {"t50", R"(<span class="inc">T68</span>)", R"(<span class="inc">T68</span>)"},
        {"t7", "T7 (20-7)", "T7 (20-7)"},
        {"score", "42", ""},
    };
    const QString marked = page(entry);
    // Turning the marks off also empties the score place, as the table's last row shows.
    pool.legacyFc()->SetBoolean("Web Bkt Correct & Incorrect", false);
    const QString unmarked = page(entry);
    // Marked case traced: p2 is decided with no pick and shows an empty "inc" span. p3 picked the
    // winner 5 but as "don't count", so it is still "inc". p67 holds -68 against the winner 68 and
    // is "inc" the same way.
    for (const auto& c : cells) {
        EXPECT_EQ(cell(marked, c.key), c.marked) << c.key;
        EXPECT_EQ(cell(unmarked, c.key), c.unmarked) << c.key;
    }
}

TEST_F(BracketPageTest, TheResultsShowTheirDecidedGamesAsCorrect)
{
    // Game 63 is decided although the games before it are not. The results page marks it correct
    // all the same, and leaves the undecided game 62 empty.
    decide(1, 2);
    decide(63, 2);
    const QString shown = page(results());
    EXPECT_EQ(cell(shown, "p1"), R"(<span class="cor">T2</span>)");
    EXPECT_EQ(cell(shown, "p63"), R"(<span class="cor">T2</span>)");
    EXPECT_EQ(cell(shown, "p62"), "");
}

TEST_F(BracketPageTest, TheEntrysFieldsAndTheRegionsShowAsTheyAreWritten)
{
    pool.legacyRegionName()[0] = "East & <South>";
    EntryClass& entry = addPicker("<b>x</b> & y", 42.5);
    entry.email = "dad \"x\"@example.com";
    entry.info[0] = "<i>office</i>";
    entry.info[4] = "5th";
    entry.tie = "145 <";

    QString shown = page(entry);
    // The name is HTML-escaped both in its place and in the page title.
    EXPECT_EQ(cell(shown, "name"), "&lt;b&gt;x&lt;/b&gt; &amp; y");
    EXPECT_TRUE(shown.contains("Bracket: &lt;b&gt;x&lt;/b&gt; &amp; y"));
    // In the mailto target the address is percent-encoded; in the link text it is HTML-escaped.
    EXPECT_EQ(cell(shown, "email"),
              "<a href=\"mailto:dad%20%22x%22@example.com\">dad &quot;x&quot;@example.com</a>");
    EXPECT_EQ(cell(shown, "i1"), "&lt;i&gt;office&lt;/i&gt;");
    EXPECT_EQ(cell(shown, "i5"), "5th");
    EXPECT_EQ(cell(shown, "r1"), "East &amp; &lt;South&gt;");
    // Only region 1 was renamed; region 4 keeps its default name.
    EXPECT_EQ(cell(shown, "r4"), "West");
    EXPECT_EQ(cell(shown, "score"), "42.5");
    // Tie-breaker mode 0 leaves the place empty; any other mode shows the answer.
    EXPECT_EQ(cell(shown, "tie"), "");
    pool.SetSetting(PoolKeys::Tiebreaker, 2);
    // The answer is escaped, and the "Tiebreaker: " prefix stays even when the answer is empty.
    EXPECT_EQ(cell(page(entry), "tie"), "Tiebreaker: 145 &lt;");
    entry.tie.clear();
    EXPECT_EQ(cell(page(entry), "tie"), "Tiebreaker: ");

    EntryClass& noAddress = addPicker("Mom");
    // An entry without an address still gets a mailto link, with an empty target and empty text.
    EXPECT_EQ(cell(page(noAddress), "email"), "<a href=\"mailto:\"></a>");
}

TEST_F(BracketPageTest, TheFirstFourCellsAreTheKeysFieldsAsWritten)
{
    // Games 64 to 67 get the picks 65 to 68, so each First Four cell shows the team one above its
    // game.
    EntryClass& entry = addPicker("Dad");
    for (int game = 64; game <= 67; ++game)
        entry.picksArray[game] = game + 1;

    // The field " 22" with its blank names no cell, so position 22 keeps its team while the other
    // three positions show the First Four picks.
    pool.legacyFc()->SetString(PoolKeys::FirstFourIndexes.name, "6, 22,34,50");
    QString shown = page(entry);
    EXPECT_EQ(cell(shown, "t6"), "T65");
    EXPECT_EQ(cell(shown, "t22"), "T22 (20-2)") << "the field with a blank names no cell";
    EXPECT_EQ(cell(shown, "t34"), "T67");
    EXPECT_EQ(cell(shown, "t50"), "T68");

    // Whether the key is blank or all zeros, no First Four cell is named. The team cells then show
    // their teams, and the First Four picks appear only in p64 to p67.
    for (const QString& none : {QStringLiteral(",,,"), QStringLiteral("0,0,0,0")}) {
        pool.legacyFc()->SetString(PoolKeys::FirstFourIndexes.name, none);
        shown = page(entry);
        EXPECT_EQ(cell(shown, "t6"), "T6 (20-6)");
        EXPECT_EQ(cell(shown, "t50"), "T50 (20-0)");
        EXPECT_EQ(cell(shown, "p64"), "T65");
        EXPECT_EQ(cell(shown, "p67"), "T68");
    }
}

TEST_F(BracketPageTest, TheBodyIsOneLineBetweenBothStyleSheets)
{
    const QString shown = page(addPicker("Dad"));
    const QString master = ShippedResources::MasterStyles1();
    const QString bracket = ShippedResources::BracketStyles1();
    ASSERT_FALSE(master.isEmpty());
    // Both style sheets are written into the page inline, the master sheet first, with no @import
    // left to fetch them.
    EXPECT_TRUE(shown.contains(master + bracket));
    EXPECT_FALSE(shown.contains("@import"));
    const qsizetype begin = shown.indexOf("<div class=\"report\">");
    const qsizetype end = shown.indexOf("</div>\n</body>");
    ASSERT_GT(begin, 0);
    ASSERT_GT(end, begin);
    const QString body = shown.mid(begin, end - begin);
    EXPECT_FALSE(body.contains('\n'));
    EXPECT_FALSE(body.contains('\r'));
    // Runs of blanks become one, and a line end goes with the blank after it.
    EXPECT_TRUE(body.contains("[r4=West][name=Dad] [email=")) << body.left(200).toStdString();
}

TEST_F(BracketPageTest, OnlyAMarkersFirstPlaceIsFilledAndNothingInsertedIsReadAsAMarker)
{
    pool.legacyFc()->SetString("BracketTemplate.htm",
                       "[a=#team_1#][b=#team_1#][c=#name#][d=#name#][e=#pk1#][f=#pk1#]"
                       "[g=#region_1#][h=#REGION_1#][i=#score#][j=#score#][k=#team_2#]");
    // The name itself holds two markers. The table expects them to stay as text, and the later "k"
    // place still gets team 2, because inserted text is not scanned again.
    EntryClass& entry = addPicker("#team_2# #region_1#");
    const QString shown = page(entry);
    const struct
    {
        const char* key;
        QString text;
    } cells[] = {{"a", "T1 (20-1)"}, {"b", "#team_1#"}, {"c", "#team_2# #region_1#"},
                 {"d", "#name#"},    {"e", ""},         {"f", "#pk1#"},
                 {"g", "East"},      {"h", "East"},     {"i", "0"},
                 {"j", "#score#"},   {"k", "T2 (20-2)"}};
    for (const auto& c : cells)
        EXPECT_EQ(cell(shown, c.key), c.text) << c.key;
}

TEST_F(BracketPageTest, APageThatCannotBeMadeIsEmptyAndSaysWhy)
{
    EntryClass& entry = addPicker("Dad");
    // A pick naming team 99, which is not in the pool, makes the whole page fail. The result is an
    // empty string and one message whose explanation names the game.
    entry.picksArray[12] = 99;
    EXPECT_EQ(page(entry), "");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, "Could not create the 'Bracket' file as it appears to be in use.");
    EXPECT_TRUE(messages.shown()[0].explanation.contains("game 12"))
        << messages.shown()[0].explanation.toStdString();

    // A First Four key that names fewer than four cells while the First Four is played.
    messages.clear();
    entry.picksArray[12] = 0;
    // A two-field key while the First Four is played also fails the page, and the stored setting
    // is left as written.
    pool.legacyFc()->SetString(PoolKeys::FirstFourIndexes.name, "6,22");
    EXPECT_EQ(page(entry), "");
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(pool.legacyFc()->GetString(PoolKeys::FirstFourIndexes.name, QString()), "6,22")
        << "the pool is not changed";
}

TEST(ShippedBracketBodies, EachStaticBodyNamesEveryCellOnceAndEachScriptBodyItsElements)
{
    const struct
    {
        const char* name;
        QString text;
        bool markers;
    } bodies[] = {
        {"BracketTemplate_horz", ShippedResources::BracketTemplate_horz(), true},
        {"BracketTemplate_vert", ShippedResources::BracketTemplate_vert(), true},
        {"BracketJavaTemplate_horz", ShippedResources::BracketJavaTemplate_horz(), false},
        {"BracketJavaTemplate_vert", ShippedResources::BracketJavaTemplate_vert(), false},
    };
    // Static bodies must hold each element id and each marker exactly once. Script bodies must
    // hold each id once and none of the cell markers, while all four bodies name every region
    // marker.
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.name);
        ASSERT_FALSE(body.text.isEmpty());
        // The body is flattened to one line: a // comment would swallow the rest of it.
        EXPECT_FALSE(body.text.contains("//"));
        QStringList once;
        for (int n = 1; n <= 64; ++n)
            once << QStringLiteral("id=\"team_%1\"").arg(n) << QStringLiteral("#team_%1#").arg(n);
        for (int game = 1; game <= 67; ++game)
            once << QStringLiteral("id=\"pk_%1\"").arg(game) << QStringLiteral("#pk%1#").arg(game);
        for (const char* field : {"name", "email", "score", "tiebreaker", "info1", "info5"})
            once << QStringLiteral("id=\"%1\"").arg(field) << QStringLiteral("#%1#").arg(field);
        for (const QString& text : once) {
            const bool marker = text.startsWith('#');
            EXPECT_EQ(body.text.count(text), marker && !body.markers ? 0 : 1) << text.toStdString();
        }
        for (int r = 1; r <= 4; ++r)
            EXPECT_TRUE(body.text.contains(QStringLiteral("#region_%1#").arg(r)));
    }
}
