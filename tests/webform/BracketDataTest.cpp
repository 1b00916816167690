// The form's bracket data statements: teams, regions, the starting picks and the game limit.
#include "WebFormFixture.h"

namespace {

// Splits a block into lines. The last element after the final '\n' must be empty, which proves the
// block ends with a line end. It is then dropped, so index i is line i.
QStringList lines(const QString& block)
{
    QStringList all = block.split('\n');
    EXPECT_EQ(all.takeLast(), QString()) << "the last line ends with a line end";
    return all;
}

} // namespace

TEST_F(WebFormTest, TheBlockHasALineForEveryTeamRegionGameAndTheLimit)
{
    // Team 7 gets a name, a record and seed 11; team 66 gets seed 16 and no name.
    pool.teams[7]->name = QStringLiteral("Lakeview");
    pool.teams[7]->record = QStringLiteral("24-9");
    pool.teams[7]->seed = 11;
    pool.teams[66]->name.clear();
    pool.teams[66]->seed = 16;
    choices.limitGames = QStringLiteral("48 (first and second round)");

    const QStringList block = lines(builder().Get_Teams_Records_Arrays());
    // 68 team lines (indexes 0–67), 4 region lines (68–71), 67 pick lines (72–138) and the limit
    // line (139): 68 + 4 + 67 + 1 = 140.
    ASSERT_EQ(block.size(), 140);
    // The record and seed are shown in parentheses.
    EXPECT_EQ(block[6], QStringLiteral(R"~(team[7]="Lakeview"; rec[7]="(24-9)"; seed[7]="(11)";)~"));
    // An empty name is written as "&nbsp;", and an empty record as "" rather than "()".
    EXPECT_EQ(block[65], QStringLiteral(R"~(team[66]="&nbsp;"; rec[66]=""; seed[66]="(16)";)~"));
    EXPECT_EQ(block.mid(68, 4), QStringList({R"(regions[0]="EAST";)", R"(regions[1]="WEST";)",
                                              R"(regions[2]="SOUTH";)", R"(regions[3]="MIDWEST";)"}));
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(block[71 + game], QStringLiteral("userpick[%1]=0;").arg(game));
    // The limit is the leading number of the choice's text, 48. An empty choice gives 0 and "63
    // (…)" gives 63.
    EXPECT_EQ(block[139], QStringLiteral("var limitGamesToIndex = 48;"));

    choices.limitGames.clear();
    EXPECT_EQ(lines(builder().Get_Teams_Records_Arrays()).last(), QStringLiteral("var limitGamesToIndex = 0;"));
    choices.limitGames = QStringLiteral("63 (All games. No limitation)");
    EXPECT_EQ(lines(builder().Get_Teams_Records_Arrays()).last(), QStringLiteral("var limitGamesToIndex = 63;"));
}

TEST_F(WebFormTest, FilledToTheResultsTheFirstRoundAndFirstFourComeFirst)
{
    choices.fillForm = true;
    pool.results->setPicks(5, 12);
    pool.results->setPicks(1, 2);
    pool.results->setPicks(2, 3);
    pool.results->setPicks(33, -3); // won by game 2's winner; a don't-count mark counts as the team
    pool.results->setPicks(34, 7);  // matches neither feeding game's result
    pool.results->setPicks(64, 65);

    const QStringList block = lines(builder().Get_Teams_Records_Arrays());
    ASSERT_EQ(block.size(), 140);
    // The 67 pick lines, which in this block run games 1–32, then 64–67, then 33–63.
    QStringList picks = block.mid(72, 67);
    QStringList expected;
    for (int g = 1; g <= 32; ++g)
        expected.append(QStringLiteral("userpick[%1]=%2;").arg(g).arg(g == 5 ? 12 : g == 1 ? 2 : g == 2 ? 3 : 0));
    for (int g = 64; g <= 67; ++g)
        expected.append(QStringLiteral("userpick[%1]=%2;").arg(g).arg(g == 64 ? 65 : 0));
    for (int g = 33; g <= 63; ++g)
        expected.append(QStringLiteral("userpick[%1]=%2;").arg(g).arg(g == 33 ? 2 : g == 34 ? 4 : 0));
    EXPECT_EQ(picks, expected);
}

TEST_F(WebFormTest, TextsFromTheTeamListAreHtmlInsideScriptStrings)
{
    // Team 1's name holds double and single quotes, a backslash, a line feed and a closing script
    // tag. Its record holds "&" and U+2028.
    pool.teams[1]->name = QStringLiteral("A \"B\" \\ C's\nD</script>");
    pool.teams[1]->record = QStringLiteral("1-0 & \u2028");
    pool.regions[0] = QStringLiteral("North & <East>");
    const QStringList block = lines(builder().Get_Teams_Records_Arrays());
    EXPECT_EQ(block[0],
              QStringLiteral(R"~(team[1]="A &quot;B&quot; \\ C&#39;s\nD&lt;/script&gt;"; rec[1]="(1-0 &amp; \u2028)"; seed[1]="(1)";)~"));
    // The region is upper-cased as well as escaped.
    EXPECT_EQ(block[68], QStringLiteral(R"(regions[0]="NORTH &amp; &lt;EAST&gt;";)"));
}
