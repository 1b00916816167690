// An entry's standings row: its cells, markers, movement and final-four forms.
#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/TeamClass.h"

#include <gtest/gtest.h>

namespace {

QList<std::shared_ptr<TeamClass>> teams()
{
    QList<std::shared_ptr<TeamClass>> list;
    for (int id = 0; id <= 68; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        if (id > 0)
            team->abbr = QStringLiteral("T%1").arg(id);
        list.append(team);
    }
    return list;
}

QStringList row(const EntryClass& entry, int teamsLeft = 20, bool possibilities = true, bool compact = true,
                bool markPicks = true, const QList<std::shared_ptr<TeamClass>>& pool = teams())
{
    return entry.GetDataSourceStandings(pool, teamsLeft, possibilities, markPicks, "#lnk#b1.html", compact,
                                        "0", {});
}

} // namespace

TEST(StandingsRow, CellsWithAndWithoutPossibilities)
{
    EntryClass entry;
    entry.rank = "3";
    entry.name = "Ann";
    entry.email = "ann@example.com";
    entry.score = 41;
    entry.upsetsScore = 2;
    entry.bestScore = 90;
    entry.bestPossScore = 120.5;
    entry.scores = {1, 10, 20, 0, 0, 0, 0};
    entry.tie = "141";
    entry.paid = true;
    entry.correctPicksPct = "66.7%";

    // What-if tables: cells 0 to 27 each ended by a TAB, so an empty last cell.
    const QStringList whatIf = row(entry, 20, false);
    ASSERT_EQ(whatIf.size(), 29);
    EXPECT_EQ(whatIf[27], "Paid");
    EXPECT_EQ(whatIf[28], "");
    EXPECT_EQ(whatIf.mid(0, 4), QStringList({"3", "--", "Ann#lnk#b1.html", "ann@example.com"}));
    EXPECT_EQ(whatIf.mid(9, 10), QStringList({"41", "2", "121", "1", "10", "20", "0", "0", "0", "0"}));
    EXPECT_EQ(whatIf[26], "141");

    // More than 16 teams left: the possibility cells are empty.
    const QStringList many = row(entry, 20);
    ASSERT_EQ(many.size(), 34);
    EXPECT_EQ(many.mid(28, 5), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(many[33], "66.7%");

    // Four teams left: eight outcomes.
    entry.finish = {0, 3, 2, 0, 0, 0};
    const QStringList four = row(entry, 4);
    ASSERT_EQ(four.size(), 34);
    EXPECT_EQ(four.mid(28, 6), QStringList({"1", "3", "37.5%", "5", "62.5%", "66.7%"}));
    entry.finish = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(row(entry, 4)[28], "--");

    // No team left: no outcome to count, the cells stay empty.
    EXPECT_EQ(row(entry, 0).mid(28, 6), QStringList({"", "", "", "", "", "66.7%"}));
}

TEST(StandingsRow, ScoresInTheNumberFormat)
{
    EntryClass entry;
    entry.score = 12.5;
    entry.bestScore = 20;
    entry.bestPossScore = 0;
    const QStringList row = entry.GetDataSourceStandings(teams(), 20, false, true, "", true, "0.00", {});
    EXPECT_EQ(row.mid(9, 4), QStringList({"12.50", "0.00", "20.00", "0.00"}));
}

TEST(StandingsRow, Movement)
{
    const MovementImages pictures{"<img up>", "<img down>"};
    struct Case
    {
        QList<QString> base;
        const char* expected;
    };
    const Case cases[] = {
        {{""}, "--"},
        {{"", "5"}, "--"},
        {{"", "5", "5"}, "n/c"},
        {{"", "3", "6"}, "[-3] #image#<img down>"},
        {{"", "7", "3"}, "[+4] #image#<img up>"},
        {{"", "9", "--", "4"}, "--"},
        {{"", "4", "--"}, "--"},
        {{"", "1", "2", "2"}, "n/c"}, // only the last two count
    };
    for (const Case& c : cases) {
        EntryClass entry;
        entry.base = c.base;
        EXPECT_EQ(entry.GetMovement(pictures), c.expected) << c.base.join(",").toStdString();
    }
}

TEST(StandingsRow, CompactFinalFour)
{
    auto pool = teams();
    EntryClass entry;
    entry.setPicks(67, 68);
    entry.setPicks(66, 66);
    entry.setPicks(65, 11);
    entry.setPicks(57, 1);
    entry.setPicks(58, 17);
    entry.setPicks(59, 33);
    entry.setPicks(60, 49);
    entry.setPicks(61, 17);
    entry.setPicks(62, 1);
    entry.setPicks(63, 1);
    entry.correctPicks[63] = true;
    entry.correctPicks[59] = true;
    entry.correctPicks[66] = true;
    pool[17]->eliminated = true;
    pool[68]->eliminated = true;
    pool[33]->eliminated = true; // correct wins over struck through

    // The champion is marked by the final; the runner-up, who did not play game 62 in this
    // entry, by game 61; the other two by the regional finals they were picked to win.
    EXPECT_EQ(entry.GetNewFinalFourFormat(pool, true),
              "T68#strikethru#\tT66#correct#\tT11\tT1#correct#\tT17#strikethru#\tT33#correct#\tT49\t");
    EXPECT_EQ(entry.GetNewFinalFourFormat(pool, false), "T68\tT66\tT11\tT1\tT17\tT33\tT49\t");
    EXPECT_EQ(row(entry, 20, true, true, true, pool).mid(19, 7),
              QStringList({"T68#strikethru#", "T66#correct#", "T11", "T1#correct#", "T17#strikethru#",
                           "T33#correct#", "T49"}));

    // The full form: games 63 down to 57.
    EXPECT_EQ(row(entry, 20, true, false, true, pool).mid(19, 7),
              QStringList(
                  {"T1#correct#", "T1", "T17#strikethru#", "T49", "T33#correct#", "T17#strikethru#", "T1"}));
}

TEST(StandingsRow, NoPicksGiveTheEmptyTeamInEveryFinalFourCell)
{
    EntryClass entry;
    const QStringList compact = row(entry);
    const QStringList full = row(entry, 20, true, false);
    ASSERT_EQ(compact.size(), 34);
    ASSERT_EQ(full.size(), 34);
    EXPECT_EQ(compact.mid(19, 7), QStringList(7, ""));
    EXPECT_EQ(full.mid(19, 7), QStringList(7, ""));
}

TEST(StandingsRow, BogusNameIsItalicAndLinked)
{
    EntryClass entry;
    entry.name = "Ann";
    entry.bogus = true;
    EXPECT_EQ(row(entry)[2], "Ann#cellitalic##lnk#b1.html");
}

TEST(StandingsRow, ParticipantTextCannotChangeTheRow)
{
    EntryClass entry;
    entry.name = "An\tn #IMAGE# x";
    entry.email = "a@b\r\nc";
    entry.tie = "1\n2";
    entry.info[0] = "line one\nline two";
    entry.info[1] = "one\r\ntwo\rthree";
    entry.info[2] = "tab\there #corr#correct#ect#";
    const QStringList rowCells = row(entry);
    ASSERT_EQ(rowCells.size(), 34);
    EXPECT_EQ(rowCells[2], "An n  x#lnk#b1.html");
    EXPECT_EQ(rowCells[3], "a@b c");
    EXPECT_EQ(rowCells[26], "1 2");
    const QString sep(Globals::kUnitSeparator);
    EXPECT_EQ(rowCells[4], "line one" + sep + "line two");
    EXPECT_EQ(rowCells[5], "one" + sep + "two" + sep + "three");
    EXPECT_EQ(rowCells[6], "tab here ");
}

TEST(StandingsRow, APickBeyondTheTeamsIsRaised)
{
    EntryClass entry;
    entry.setPicks(63, 200);
    EXPECT_THROW(row(entry), std::out_of_range);
}
