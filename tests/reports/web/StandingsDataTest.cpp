// The standings tables: ranked copies in score order with the key row among them, the finish
// columns by teams left, and the pool's settings for markers, final-four cells, number format,
// movement pictures and information cells reaching every row.
#include "MemoryTableView.h"
#include "ReportDataFixture.h"

#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "scoring/MovementSettings.h"

namespace {

class StandingsDataTest : public ReportDataTest
{
protected:
    // The rows of the table the builder appended last.
    QList<QStringList> build(bool viriRiv = false, bool showPossibilities = true)
    {
        data().CreateDSstandings(rc().GetNextDataSourceIndex(), viriRiv, showPossibilities);
        return cellsOf(*rc().DataSource.last());
    }

    static QStringList column(const QList<QStringList>& rows, int cell)
    {
        QStringList cells;
        for (const QStringList& row : rows)
            cells.append(row.value(cell));
        return cells;
    }
};

} // namespace

TEST_F(StandingsDataTest, CopiesAreRankedInScoreOrderWithTheKeyRowAmongThem)
{
    // Every team still in the tournament.
    pool.SetEliminatedForTeams();
    pool.poolEntries()[0]->score = 35;
    const std::pair<const char*, int> scores[] = {{"D", 30}, {"B", 40}, {"A", 50}, {"C", 40}, {"E", 45}};
    for (const auto& [name, score] : scores)
        addEntry(QString::fromLatin1(name), score);
    pool.poolEntries().last()->bogus = true;
    const QStringList poolOrder = {"The Results", "D", "B", "A", "C", "E"};

    const QList<QStringList> rows = build();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(column(rows, 9), QStringList({"50", "45", "40", "40", "35", "30"}));
    EXPECT_EQ(column(rows, 0), QStringList({"1", "--", "2", "2", "--", "4"}));
    // The bogus entry and the key row are italic; the key row links to the results' bracket.
    QStringList warnings;
    const QString resultsLink = data().GetBracketWebLink(*pool.poolEntries()[0], warnings, true);
    EXPECT_EQ(rows[4][2], "The Results#cellitalic##lnk#" + resultsLink);
    EXPECT_TRUE(rows[1][2].startsWith("E#cellitalic##lnk#Bracket.htm?picks="));
    EXPECT_EQ(rows[0][2], "A#lnk#" + data().GetBracketWebLink(*pool.poolEntries()[3], warnings));
    // 17 teams or more: the five finish cells are empty and the pick percentage follows.
    for (const QStringList& row : rows) {
        ASSERT_EQ(row.size(), 34);
        EXPECT_EQ(row.mid(28, 5), QStringList(5));
    }

    // The pool's own entries keep their order and know nothing of the ranks.
    QStringList names;
    for (const auto& entry : pool.poolEntries()) {
        names.append(entry->name);
        EXPECT_TRUE(entry->rank.isEmpty());
    }
    EXPECT_EQ(names, poolOrder);

    // No key row without the setting; no quick picks: an empty table all the same.
    pool.SetSetting(PoolKeys::IncludeKeyOnReports, false);
    EXPECT_EQ(build().size(), 5);
    const int tables = int(rc().DataSource.size());
    EXPECT_TRUE(build(true).isEmpty());
    EXPECT_EQ(rc().DataSource.size(), tables + 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(StandingsDataTest, FinishCellsCountOutTheOutcomesOfTheTeamsLeft)
{
    leaveTeams(4); // 8 outcomes
    pool.SetSetting(PoolKeys::IncludeKeyOnReports, false);
    EntryClass& leader = addEntry("Leader", 80);
    leader.finish = {0, 1, 3, 0, 0, 0};
    leader.correctPicksPct = QStringLiteral("61.2%");
    leader.paid = true;
    addEntry("Trailer", 20).finish = {0, 0, 0, 0, 0, 0};
    // The counts above are those of a count of the pool as it stands.
    pool.possibilities().OutcomesCounted();

    const QList<QStringList> rows = build();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(27), QStringList({"Paid", "1", "1", "12.5%", "4", "50.0%", "61.2%"}));
    EXPECT_EQ(rows[1].mid(27, 6), QStringList({"Not Paid", "--", "0", "0.0%", "0", "0.0%"}));

    // Counts not made for the pool as it stands are none of its own: the five cells stay empty,
    // never "0" or "--". With one team left there is nothing to count.
    const struct
    {
        const char* what;
        std::function<void()> make;
    } uncounted[] = {
        {"an entry added since the count", [&] { addEntry("Late", 10); }},
        {"one team left",
         [&] {
             leaveTeams(1);
             pool.possibilities().OutcomesCounted();
         }},
    };
    for (const auto& c : uncounted) {
        SCOPED_TRACE(c.what);
        c.make();
        const QList<QStringList> stale = build();
        ASSERT_FALSE(stale.isEmpty());
        for (const QStringList& row : stale) {
            ASSERT_EQ(row.size(), 34);
            EXPECT_EQ(row.mid(28, 5), QStringList(5));
        }
    }

    // Rows reach the report table without a line end.
    for (const QString& row : rc().DataSource.last()->DataRecordLines())
        EXPECT_FALSE(row.contains(QLatin1Char('\r')) || row.contains(QLatin1Char('\n')));

    // Without the finish cells (the what-ifs) a row ends with a TAB after the paid cell.
    data().CreateDSstandings(rc().GetNextDataSourceIndex(), false, false);
    for (const QString& row : rc().DataSource.last()->DataRecordLines()) {
        EXPECT_EQ(row.count(QLatin1Char('\t')), 28);
        EXPECT_TRUE(row.endsWith("Paid\t")) << row.toStdString();
    }
}

TEST_F(StandingsDataTest, ThePoolsSettingsShapeEveryRow)
{
    pool.SetEliminatedForTeams();
    pool.SetSetting(PoolKeys::IncludeKeyOnReports, false);
    EntryClass& entry = addEntry("Picker", 50);
    // Champion 1 (correct), runner-up 17 (out), the other final four 33 and 49; First Four 65 to 67.
    const std::pair<int, int> picks[] = {{57, 1},  {58, 17}, {59, 33}, {60, 49}, {61, 1},
                                         {62, 33}, {63, 1},  {65, 66}, {66, 67}, {67, 68}};
    for (const auto& [game, team] : picks)
        entry.setPicks(game, team);
    entry.correctPicks[63] = true;
    pool.poolTeams()[17]->eliminated = true;
    entry.info[0] = QStringLiteral("first\nsecond\r\nthird");
    entry.base = {QString(), "5", "3"};

    const QStringList compact = build().first();
    EXPECT_EQ(compact.mid(19, 7),
              QStringList({"T68", "T67", "T66", "T1#correct#", "T33", "T17#strikethru#", "T49"}));
    EXPECT_EQ(compact[9], "50");
    EXPECT_EQ(compact[4], QStringLiteral("first\x1Fsecond\x1Fthird"));
    EXPECT_EQ(compact[1], "[+2] #image#" + PoolKeys::UpImage.fallback.toString());

    pool.SetSetting(PoolKeys::CompactFinalFour, false);
    pool.SetSetting(PoolKeys::ShowEliminated, false);
    pool.SetSetting(PoolKeys::ScoreFormat, "0.0");
    pool.SetSetting(PoolKeys::DownImage, "<img src=\"down.png\">");
    entry.base = {QString(), "3", "5"};
    const QStringList plain = build().first();
    // The picks of games 63 down to 57, without markers.
    EXPECT_EQ(plain.mid(19, 7), QStringList({"T1", "T33", "T1", "T49", "T33", "T17", "T1"}));
    EXPECT_EQ(plain[9], "50.0");
    EXPECT_EQ(plain[1], "[-2] #image#<img src=\"down.png\">");
}

TEST_F(StandingsDataTest, FinalFourHeadingsNameWhatTheirCellsHoldInEitherLayout)
{
    pool.SetEliminatedForTeams();
    pool.SetSetting(PoolKeys::IncludeKeyOnReports, false);
    pool.SetSetting(PoolKeys::ShowEliminated, false);
    EntryClass& entry = addEntry("Picker", 50);
    // Regional winners T1, T17, T33 and T49; finalists T17 (game 61) and T49 (game 62), who wins.
    const std::pair<int, int> picks[] = {{57, 1},  {58, 17}, {59, 33}, {60, 49}, {61, 17},
                                         {62, 49}, {63, 49}, {65, 66}, {66, 67}, {67, 68}};
    for (const auto& [game, team] : picks)
        entry.setPicks(game, team);
    // What each heading says its cells hold, for this entry.
    const QHash<QString, QStringList> holds = {
        {"FF 67", {"T68"}},
        {"FF 66", {"T67"}},
        {"FF 65", {"T66"}},
        {"Champion", {"T49"}},
        {"Runner-Up", {"T17"}},
        {"Finalist", {"T17", "T49"}},
        {"Final 4", {"T1", "T17", "T33", "T49"}},
    };
    // A copy of the standings shows the same table; a heading the user wrote is kept.
    auto copy = static_cast<ManagerProbe&>(rc()).CopyReport(*rc().Reports[0]);
    copy->index = int(rc().Reports.size());
    copy->copiedSourceIndex = 0;
    rc().Reports.append(copy);
    const auto finalFourFields = [](const ReportClass& report) {
        QList<std::shared_ptr<FieldClass>> fields;
        for (const auto& field : report.fields) {
            if (field->sourceCol >= 19 && field->sourceCol <= 25)
                fields.append(field);
        }
        return fields;
    };
    finalFourFields(*copy).at(3)->webName = "Winner";

    for (const bool compact : {false, true, false}) {
        SCOPED_TRACE(compact ? "compact" : "full");
        pool.SetSetting(PoolKeys::CompactFinalFour, compact);
        rc().RemoveDataSources();
        data().CreateDSstandings(0, false, true);
        MemoryTableView shown;
        rc().DataSource.last()->LoadListbox(shown);
        QStringList headings;
        for (const auto& field : finalFourFields(*rc().Reports[0])) {
            const QString heading = shown.Heading(field->order);
            const QString cell = shown.Cell(0, field->order);
            headings.append(heading);
            ASSERT_TRUE(holds.contains(heading)) << heading.toStdString();
            EXPECT_TRUE(holds[heading].contains(cell))
                << heading.toStdString() << " over " << cell.toStdString();
        }
        EXPECT_EQ(headings.count("Champion"), 1);
        QStringList copyHeadings;
        for (const auto& field : finalFourFields(*copy))
            copyHeadings.append(field->webName);
        EXPECT_EQ(copyHeadings.mid(0, 3), headings.mid(0, 3));
        EXPECT_EQ(copyHeadings.at(3), "Winner");
        EXPECT_EQ(copyHeadings.mid(4), headings.mid(4));
    }
    // The field list names them as the headings do.
    EXPECT_EQ(finalFourFields(*rc().Reports[0]).at(0)->name, "Champion");
    EXPECT_EQ(finalFourFields(*rc().Reports[0]).at(1)->name, "Finalist (Game 62)");
}

TEST_F(StandingsDataTest, StaticBracketPagesLinkEachNameToItsOwnPageAndTheKeyRowToTheResultsReport)
{
    pool.SetEliminatedForTeams();
    pool.SetSetting(PoolKeys::ScriptBrackets, false);
    const std::pair<const char*, int> scores[] = {{"Low", 10}, {"High", 90}, {"Middle", 50}};
    for (const auto& [name, score] : scores)
        addEntry(QString::fromLatin1(name), score).ID = 40 + score;
    pool.poolEntries()[1]->bogus = true;
    pool.poolEntries()[0]->score = 95; // the key row ranks first
    const QString results = "The Results#cellitalic##lnk#TournamentResults.htm";
    const struct
    {
        bool key;
        QStringList names;
    } cases[] = {
        {true,
         {results, "High#lnk#bracket130.htm", "Middle#lnk#bracket90.htm",
          "Low#cellitalic##lnk#bracket50.htm"}},
        {false, {"High#lnk#bracket130.htm", "Middle#lnk#bracket90.htm", "Low#cellitalic##lnk#bracket50.htm"}},
    };
    for (const auto& c : cases) {
        pool.SetSetting(PoolKeys::IncludeKeyOnReports, c.key);
        EXPECT_EQ(column(build(), 2), c.names) << "key row " << c.key;
    }
    // Ranked last, the key row still links to the results.
    pool.poolEntries()[0]->score = 0;
    pool.SetSetting(PoolKeys::IncludeKeyOnReports, true);
    EXPECT_EQ(column(build(), 2).last(), results);
}
