// An entry's standings row: its cells, markers, movement and final-four forms.
#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/TeamClass.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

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

    // What-if tables: cells 0 to 27 each ended by a TAB, so an empty last cell. Every game of
    // an outcome is decided: the best score is the best reachable, not the counted outcomes' best.
    const QStringList whatIf = row(entry, 20, false);
    ASSERT_EQ(whatIf.size(), 29);
    EXPECT_EQ(whatIf[27], "Paid");
    EXPECT_EQ(whatIf[28], "");
    EXPECT_EQ(whatIf.mid(0, 4), QStringList({"3", "--", "Ann#lnk#b1.html", "ann@example.com"}));
    EXPECT_EQ(whatIf.mid(9, 10), QStringList({"41", "2", "90", "1", "10", "20", "0", "0", "0", "0"}));
    EXPECT_EQ(whatIf[26], "141");

    // More than 16 teams left: the possibility cells are empty, and no count is for these
    // results: the best score is the best reachable.
    const QStringList many = row(entry, 20);
    ASSERT_EQ(many.size(), 34);
    EXPECT_EQ(many[11], "90");
    EXPECT_EQ(many.mid(28, 5), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(many[33], "66.7%");

    // Four teams left: eight outcomes. The best score is the larger of the best reachable and the
    // counted outcomes' best.
    entry.finish = {0, 3, 2, 0, 0, 0};
    const QStringList four = row(entry, 4);
    ASSERT_EQ(four.size(), 34);
    EXPECT_EQ(four[11], "121");
    EXPECT_EQ(four.mid(28, 6), QStringList({"1", "3", "37.5%", "5", "62.5%", "66.7%"}));
    entry.finish = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(row(entry, 4)[28], "--");
    entry.bestPossScore = 60;
    EXPECT_EQ(row(entry, 4)[11], "90") << "the best reachable is above the counted best";
    entry.bestPossScore = 120.5;

    // No team left, or outcomes counted for other results (0): the cells stay empty and the best
    // score is the best reachable.
    const QStringList uncounted = row(entry, 0);
    EXPECT_EQ(uncounted[11], "90");
    EXPECT_EQ(uncounted.mid(28, 6), QStringList({"", "", "", "", "", "66.7%"}));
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
    // The rows of one table share their movement texts: each row still shows its own move.
    const auto pool = teams();
    StandingsTexts texts(pool, true, "0.00", pictures);
    for (const Case& c : cases) {
        EntryClass entry;
        entry.base = c.base;
        EXPECT_EQ(entry.GetMovement(pictures), c.expected) << c.base.join(",").toStdString();
        EXPECT_EQ(entry.GetDataSourceStandings(texts, 20, false, "", true).value(1), c.expected)
            << c.base.join(",").toStdString();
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

// A what-if row kept from one outcome and rewritten for the next reads as a row made afresh for
// that outcome, whichever cells changed between them.
TEST(StandingsRow, AnUpdatedRowEqualsOneMadeAfresh)
{
    struct Outcome
    {
        const char* rank;
        double score;
        double bestPossScore;
        std::array<double, 7> scores;
        QList<int> correctGames;
        QList<int> eliminated;
    };
    const Outcome outcomes[] = {
        {"1", 41, 120.5, {1, 10, 20, 0, 0, 0, 0}, {63, 59}, {17}},
        {"T2", 41, 120.5, {1, 10, 20, 0, 0, 0, 0}, {63, 59}, {17}}, // only the rank moves
        {"5", 1023, 1024, {1, 10, 20, 992, 0, 0, 0}, {}, {1, 33}},
        {"--", 12.5, 3, {-3, 10, 0.5, 2, 0, 0, 0}, {66, 61, 57}, {}},
        {"1", 41, 120.5, {1, 10, 20, 0, 0, 0, 0}, {63, 59}, {17}}, // back to the first
    };
    auto pool = teams();
    EntryClass first;
    first.name = "Ann";
    for (const auto& [game, pick] : {std::pair{67, 68}, {66, 66}, {65, 11}, {57, 1}, {58, 17}, {59, 33},
                                     {60, 49}, {61, 17}, {62, 1}, {63, 1}})
        first.setPicks(game, pick);
    EntryClass second = first;
    second.name = "Bo";
    second.setPicks(63, 33);

    const auto apply = [&](EntryClass& entry, const Outcome& outcome, double shift) {
        entry.rank = outcome.rank;
        entry.score = outcome.score + shift;
        entry.bestPossScore = outcome.bestPossScore;
        entry.scores = QList<double>(outcome.scores.begin(), outcome.scores.end());
        entry.correctPicks = QList<bool>(68, false);
        for (int game : outcome.correctGames)
            entry.correctPicks[game] = true;
        for (const auto& team : pool)
            team->eliminated = outcome.eliminated.contains(team->ID);
    };
    for (bool compact : {true, false}) {
        QList<QStringList> kept;
        // Held across the tables, as a build holds them.
        QHash<double, QString> numbers;
        for (size_t at = 0; at < std::size(outcomes); ++at) {
            // One set of texts per table, as a build makes them, shared by both rows.
            StandingsTexts texts(pool, true, "0.0", {}, &numbers);
            QList<EntryClass*> entries{&first, &second};
            for (qsizetype e = 0; e < entries.size(); ++e) {
                EntryClass& entry = *entries[e];
                apply(entry, outcomes[at], double(e));
                StandingsTexts fresh(pool, true, "0.0", {});
                const QStringList afresh = entry.GetDataSourceStandings(fresh, 4, false, "#lnk#", compact);
                if (at == 0) {
                    kept.append(entry.GetDataSourceStandings(texts, 4, false, "#lnk#", compact));
                } else {
                    entry.UpdateStandingsCells(kept[e], texts, compact);
                }
                EXPECT_EQ(kept[e], afresh) << "outcome " << at << ", entry " << e << ", compact " << compact;
            }
        }
    }
}
