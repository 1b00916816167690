// The what-if standings: a table per outcome of the games left with four or two teams left, named
// after it and scored as if it had happened, one empty table otherwise, and the true results and
// scores back in place afterwards, also when a scenario fails.
#include "ReportDataFixture.h"

#include "model/Globals.h"

#include <algorithm>

namespace {

// Every score of every entry, the results included.
QList<QList<double>> scoresOf(const PoolDocument& pool)
{
    QList<QList<double>> all;
    for (const auto& entry : pool.poolEntries())
        all.append(QList<double>{entry->score, entry->upsetsScore, entry->bestScore} + entry->scores);
    return all;
}

class WhatIfDataTest : public OpenedReportPoolTest
{
protected:
    // Opens a pool with that many teams left whose first participant picked the winner of game 57
    // to win games 61 and 63 and made no pick in game 62.
    void openWithTeamsLeft(int teamsLeft)
    {
        PoolShape shape;
        shape.seed = 29;
        shape.teamsLeft = teamsLeft;
        shape.entries = 12;
        shape.viriRivShare = 0.3;
        open(shape, [](OutcomePool& generated) {
            EntryClass& first = *generated.entries[1];
            first.viriRiv = false;
            first.setPicks(61, generated.results().picks(57));
            first.setPicks(62, 0);
            first.setPicks(63, generated.results().picks(57));
        });
        picksBefore = {results().picks(61), results().picks(62), results().picks(63)};
        scoresBefore = scoresOf(pool());
        rc().RemoveDataSources();
    }

    QString abbr(int game) { return pool().poolTeams()[results().picks(game)]->abbr; }
    int rescores() const
    {
        int count = 0;
        for (const auto& window : progress.windows())
            count += window->label == QStringLiteral("Calculating Scores...") ? 1 : 0;
        return count;
    }
    void expectResultsAsBefore()
    {
        EXPECT_EQ(QList<int>({results().picks(61), results().picks(62), results().picks(63)}), picksBefore);
        EXPECT_EQ(scoresOf(pool()), scoresBefore);
    }

    QList<int> picksBefore;
    QList<QList<double>> scoresBefore;
};

} // namespace

TEST_F(WhatIfDataTest, FourTeamsLeftGiveEightOutcomesScoredAsIfPlayed)
{
    openWithTeamsLeft(4);
    ASSERT_EQ(pool().Teams_Left(), 4);
    rc().Reports[5]->subreport = -1;
    rc().Reports[6]->subreport = 3;
    const int before = rescores();

    data().CreateDSwhatIfs(false);
    data().CreateDSwhatIfs(true);
    // The first outcome of each kind is made with the build, the others when first read.
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(rc().TablePending(t), t % 8 != 0) << t;
    EXPECT_EQ(rescores() - before, 4);

    const ReportClass& regular = *rc().Reports[5];
    const ReportClass& quick = *rc().Reports[6];
    EXPECT_EQ(QList<int>({regular.sourceIndex, regular.subreportCount, regular.subreport}),
              QList<int>({0, 7, 0}));
    EXPECT_EQ(QList<int>({quick.sourceIndex, quick.subreportCount, quick.subreport}), QList<int>({8, 7, 3}));
    ASSERT_EQ(rc().DataSource.size(), 16);

    const QString a = abbr(57), b = abbr(58), c = abbr(59), d = abbr(60);
    const QStringList titles = {a + " over " + c, c + " over " + a, a + " over " + d, d + " over " + a,
                                b + " over " + c, c + " over " + b, b + " over " + d, d + " over " + b};
    for (int sub = 0; sub < 8; ++sub) {
        EXPECT_EQ(rc().GetSubreportName(5, sub), titles[sub]);
        EXPECT_EQ(rc().GetSubreportName(6, sub), titles[sub]);
    }
    rc().BuildPendingTables();

    // The first participant's semi-final (round 5) and final (round 6) points, outcome by outcome.
    const QString name = pool().poolEntries()[1]->name;
    const QList<std::pair<bool, bool>> scored = {{true, true},   {true, false},  {true, true},
                                                 {true, false},  {false, false}, {false, false},
                                                 {false, false}, {false, false}};
    for (int sub = 0; sub < 8; ++sub) {
        for (const QStringList& row : cellsOf(*rc().DataSource[sub])) {
            ASSERT_EQ(row.size(), 29);
            if (!row[2].startsWith(name + "#lnk#"))
                continue;
            EXPECT_EQ(Globals::Val(row[17]) > 0, scored[sub].first) << sub;
            EXPECT_EQ(Globals::Val(row[18]) > 0, scored[sub].second) << sub;
        }
    }

    // For each kind of entry: the first outcome and the true results again with the build, then
    // the other seven and the true results when they were made.
    EXPECT_EQ(rescores() - before, 20);
    expectResultsAsBefore();
}

TEST_F(WhatIfDataTest, TwoTeamsLeftGiveBothWaysTheFinalCanEnd)
{
    openWithTeamsLeft(2);
    ASSERT_EQ(pool().Teams_Left(), 2);
    data().CreateDSwhatIfs(false);
    EXPECT_EQ(rc().Reports[5]->subreportCount, 1);
    ASSERT_EQ(rc().DataSource.size(), 2);
    const QString e = abbr(61), f = abbr(62);
    EXPECT_EQ(rc().GetSubreportName(5, 0), e + " over " + f);
    EXPECT_EQ(rc().GetSubreportName(5, 1), f + " over " + e);
    expectResultsAsBefore();
}

TEST_F(WhatIfDataTest, AnyOtherNumberOfTeamsLeftGivesOneEmptyTableAndTouchesNothing)
{
    openWithTeamsLeft(3);
    ASSERT_EQ(pool().Teams_Left(), 3);
    rc().Reports[5]->subreportCount = 7;
    const int before = rescores();
    data().CreateDSwhatIfs(false);
    EXPECT_EQ(rc().Reports[5]->subreportCount, 0);
    ASSERT_EQ(rc().DataSource.size(), 1);
    EXPECT_EQ(rc().DataSource[0]->ListCount(), 0);
    EXPECT_EQ(rescores(), before);
    expectResultsAsBefore();
}

TEST_F(WhatIfDataTest, AFailingScenarioStillLeavesTheTrueResults)
{
    // The first outcome fails within the build, which the failure ends.
    openWithTeamsLeft(4);
    data().failIn = QStringLiteral("CreateDSstandings");
    data().failAtCall = 1;
    EXPECT_THROW(data().CreateDSwhatIfs(false), std::runtime_error);
    EXPECT_EQ(rc().DataSource.size(), 0);
    expectResultsAsBefore();

    // The fourth outcome fails when the later ones are made: said once, those tables stay empty
    // (not made again at every read) until the next build.
    openWithTeamsLeft(4);
    data().failIn = QStringLiteral("CreateDSstandings");
    data().failAtCall = 5;
    data().CreateDSwhatIfs(false);
    ASSERT_EQ(rc().DataSource.size(), 8);
    const QStringList before = messages.messages();
    rc().BuildPendingTables();
    const QString failure = QStringLiteral(
        "ERROR: Problem occured in CreateDSwhatIfs while building the reports. Please report this error.");
    EXPECT_EQ(messages.messages(), before + QStringList({failure}));
    for (int t = 1; t < 8; ++t) {
        EXPECT_FALSE(rc().TablePending(t)) << t;
        EXPECT_EQ(rc().DataSource[t]->ListCount(), 0) << t;
    }
    rc().BuildPendingTables();
    EXPECT_EQ(messages.messages(), before + QStringList({failure}));
    expectResultsAsBefore();
}

TEST_F(WhatIfDataTest, TheBuildsWhatIfRowsEqualThoseOfTablesMadeOnTheirOwn)
{
    // The build keeps each entry's row from one outcome to the next and writes only the cells
    // the outcome changes: the rank, the scores, the final-four marks and the score in the link.
    for (const bool newWindow : {false, true}) {
        SCOPED_TRACE(newWindow);
        openWithTeamsLeft(4);
        pool().SetSetting(PoolKeys::BracketLinkNewWindow, newWindow);
        data().CreateDataSources();
        // As the web site has them: every outcome's table made.
        rc().BuildPendingTables();
        ASSERT_EQ(rc().DataSource.size(), 21);
        QList<QStringList> built;
        for (int t = 5; t <= 20; ++t)
            built.append(rc().DataSource[t]->DataRecordLines());

        // Each outcome's table made on its own, the later ones one at a time as they are read.
        rc().RemoveDataSources();
        data().CreateDSwhatIfs(false);
        data().CreateDSwhatIfs(true);
        ASSERT_EQ(rc().DataSource.size(), 16);
        for (int t = 0; t < 16; ++t) {
            if (!rc().TablePending(t))
                continue;
            const int report = t < 8 ? ReportData::kWhatIfReport : ReportData::kViriRivWhatIfReport;
            EXPECT_FALSE(rc().CreateWebReportOnePage(report, 0, 0, t % 8).isEmpty());
            EXPECT_FALSE(rc().TablePending(t));
        }
        for (int t = 0; t < 16; ++t)
            EXPECT_EQ(built[t], rc().DataSource[t]->DataRecordLines()) << t;

        // The links carry the score, which differs from one outcome to another.
        const QStringList first = cellsOf(*rc().DataSource[0]).value(0);
        ASSERT_GT(first.size(), 2);
        EXPECT_TRUE(first[2].contains("&score=")) << first[2].toStdString();
        EXPECT_NE(built[0], built[4]);
    }
}

// Every game of an outcome is decided: the best an entry reaches there is the score it has there,
// not the best over the outcomes counted from the true results, which the standings still show.
TEST_F(WhatIfDataTest, InEachOutcomeTheBestPossibleIsTheOutcomesOwnScore)
{
    openWithTeamsLeft(4);
    for (const bool siteBuild : {false, true}) {
        SCOPED_TRACE(siteBuild);
        rc().BuildEveryTable = siteBuild;
        data().CreateDataSources();
        rc().BuildEveryTable = false;
        ASSERT_TRUE(pool().poss_calculated());
        rc().BuildPendingTables();
        ASSERT_EQ(rc().DataSource.size(), 21);

        // Some entry's best over the outcomes passes what it scores in one of them.
        int above = 0;
        for (int t = 5; t <= 20; ++t) {
            for (const QStringList& row : cellsOf(*rc().DataSource[t])) {
                ASSERT_EQ(row.size(), 29);
                const auto entry =
                    std::find_if(pool().poolEntries().cbegin(), pool().poolEntries().cend(),
                                 [&](const auto& e) { return row[2].startsWith(e->name + "#"); });
                ASSERT_NE(entry, pool().poolEntries().cend()) << row[2].toStdString();
                above += (*entry)->bestPossScore > Globals::Val(row[9]) ? 1 : 0;
                EXPECT_EQ(row[11], row[9]) << t << " " << row[2].toStdString();
            }
        }
        EXPECT_GT(above, 0);

        const auto& standings = cellsOf(*rc().DataSource[0]);
        for (const QStringList& row : standings)
            EXPECT_GE(Globals::Val(row[11]), Globals::Val(row[9]));
        const auto first = std::find_if(pool().poolEntries().cbegin() + 1, pool().poolEntries().cend(),
                                        [](const auto& e) { return !e->viriRiv && !e->bogus; });
        ASSERT_NE(first, pool().poolEntries().cend());
        const auto row = std::find_if(standings.cbegin(), standings.cend(), [&](const QStringList& r) {
            return r[2].startsWith((*first)->name + "#");
        });
        ASSERT_NE(row, standings.cend());
        EXPECT_EQ(Globals::Val((*row)[11]), std::max((*first)->bestScore, (*first)->bestPossScore));
    }
    expectResultsAsBefore();
}

namespace {

// A table as its pages and list box read it: every row in the table's order, each cell with its
// tag and italic mark.
QList<QStringList> tableCells(const DataSourceClass& table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table.ListCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table.ColumnCount(); ++c)
            row.append(table.Cell(r, c) + '|' + table.CellTag(r, c) + (table.CellItalic(r, c) ? "|i" : "|"));
        rows.append(row);
    }
    return rows;
}

} // namespace

// The build makes the first outcome's table of each kind; another is made when it is first read
// (the Reports page shows it), and the web site makes the rest at once. Read one at a time, in
// any order, each is the table made with all the others: the same rows, cells, marks, name and
// order; and the pool's scores and report status are as the build left them.
TEST_F(WhatIfDataTest, AnOutcomeShownLaterEqualsTheOneMadeWithTheOthers)
{
    openWithTeamsLeft(4);
    data().CreateDataSources();
    ASSERT_EQ(rc().DataSource.size(), 21);
    for (int t = 0; t <= 20; ++t)
        EXPECT_EQ(rc().TablePending(t), t > 5 && t != 13) << t;
    rc().BuildPendingTables();
    QList<QList<QStringList>> together;
    QStringList names;
    for (int t = 0; t <= 20; ++t) {
        EXPECT_FALSE(rc().TablePending(t));
        together.append(tableCells(*rc().DataSource[t]));
        names.append(rc().DataSource[t]->SubreportName);
    }
    EXPECT_EQ(together[6].size(), together[5].size());
    EXPECT_NE(together[6], together[5]);
    const QList<QList<double>> scores = scoresOf(pool());

    data().CreateDataSources();
    ASSERT_TRUE(rc().TablePending(12));
    // Naming every outcome (the sub-report pop-up) makes no table.
    QStringList named;
    for (int k = 0; k <= rc().Reports[ReportData::kWhatIfReport]->subreportCount; ++k)
        named.append(rc().GetSubreportName(ReportData::kWhatIfReport, k));
    EXPECT_EQ(named, names.mid(5, 8));
    EXPECT_TRUE(rc().TablePending(12));
    for (int k = 7; k >= 1; --k) {
        SCOPED_TRACE(k);
        const HTMLDataSource& shown = rc().table(5 + k);
        EXPECT_FALSE(rc().TablePending(5 + k));
        EXPECT_TRUE(rc().TablePending(5 + k - 1) || k == 1);
        EXPECT_EQ(tableCells(shown), together[5 + k]);
        EXPECT_EQ(shown.SubreportName, names[5 + k]);
    }
    EXPECT_TRUE(rc().TablePending(14));
    rc().BuildPendingTables();
    for (int t = 0; t <= 20; ++t)
        EXPECT_EQ(tableCells(*rc().DataSource[t]), together[t]) << t;
    EXPECT_EQ(scoresOf(pool()), scores);
    EXPECT_FALSE(pool().reportsNeedUpdating());
    expectResultsAsBefore();
}

// Once the results move on from the outcomes the build planned for, a table not yet made stays
// empty rather than show an outcome that can no longer happen; the next build makes it again.
TEST_F(WhatIfDataTest, AnOutcomeIsNotMadeOnceTheResultsMovedOn)
{
    openWithTeamsLeft(4);
    data().CreateDataSources();
    ASSERT_TRUE(rc().TablePending(6));
    pool().SetPick(0, 61, results().picks(57));

    rc().BuildPendingTables();
    EXPECT_TRUE(rc().TablePending(6));
    EXPECT_EQ(rc().DataSource[6]->ListCount(), 0);

    data().CreateDataSources();
    rc().BuildPendingTables();
    for (int t = 0; t < rc().DataSource.size(); ++t)
        EXPECT_FALSE(rc().TablePending(t)) << t;
}

// The web site reads every outcome: a build it asks for makes them all in its own pass, one
// rescoring per outcome and the true results once for each kind of entry, and leaves none to be
// made later. The tables are those the pane makes one at a time.
TEST_F(WhatIfDataTest, ABuildForTheSiteMakesEveryOutcomeInItsOwnPass)
{
    openWithTeamsLeft(4);
    int before = rescores();
    data().CreateDataSources();
    const int paneBuild = rescores() - before;
    rc().BuildPendingTables();
    QList<QList<QStringList>> shownLater;
    QStringList names;
    for (int t = 0; t < rc().DataSource.size(); ++t) {
        shownLater.append(tableCells(*rc().DataSource[t]));
        names.append(rc().DataSource[t]->SubreportName);
    }
    const QList<QList<double>> scores = scoresOf(pool());

    rc().BuildEveryTable = true;
    before = rescores();
    data().CreateDataSources();
    rc().BuildEveryTable = false;
    // Seven more outcomes of each kind than the pane's build, and no second putting back.
    EXPECT_EQ(rescores() - before, paneBuild + 14);
    ASSERT_EQ(rc().DataSource.size(), shownLater.size());
    for (int t = 0; t < rc().DataSource.size(); ++t) {
        EXPECT_FALSE(rc().TablePending(t)) << t;
        EXPECT_EQ(tableCells(*rc().DataSource[t]), shownLater[t]) << t;
        EXPECT_EQ(rc().DataSource[t]->SubreportName, names[t]) << t;
    }
    EXPECT_EQ(scoresOf(pool()), scores);
    EXPECT_FALSE(pool().reportsNeedUpdating());
    expectResultsAsBefore();
}

// The site's build loads each outcome's table aside while the next outcome's rows are made from
// the rows it kept; a kept row the load may still read must not change under it. With thousands
// of entries the load is still running while the next rows are written, in every pool below; each
// outcome's table must equal the one made when nothing loads aside.
TEST_F(WhatIfDataTest, TablesLoadedAsideWhileTheirRowsAreReusedHoldTheirOwnOutcome)
{
    for (const int seed : {3, 41}) {
        SCOPED_TRACE(seed);
        PoolShape shape;
        shape.seed = seed;
        shape.teamsLeft = 4;
        shape.entries = 3000;
        shape.viriRivShare = 0.3;
        open(shape);
        rc().RemoveDataSources();

        rc().BuildEveryTable = true;
        data().CreateDataSources();
        rc().BuildEveryTable = false;
        QList<QList<QStringList>> asideLoaded;
        for (int t = 0; t < rc().DataSource.size(); ++t)
            asideLoaded.append(tableCells(*rc().DataSource[t]));

        // Made one at a time as the Reports page reads them: nothing loads aside.
        data().CreateDataSources();
        rc().BuildPendingTables();
        ASSERT_EQ(rc().DataSource.size(), asideLoaded.size());
        for (int t = 0; t < rc().DataSource.size(); ++t)
            EXPECT_EQ(tableCells(*rc().DataSource[t]), asideLoaded[t]) << t;
        // The outcomes do differ, so a row of one outcome in another's table shows.
        EXPECT_NE(asideLoaded[5], asideLoaded[9]);
    }
}
