// The pick summaries: a row per team with its picks per round out of the counted entries of one
// kind, the First Four teams in use only, and a failure that still leaves one table.
#include "ReportDataFixture.h"

#include "model/ProgressSeam.h"

#include <stdexcept>

namespace {

// A progress window that fails as soon as it is redrawn.
class FailingProgress : public ProgressWindow
{
public:
    void setLabel(const QString&) override {}
    QString label() const override { return {}; }
    void setMaximum(int) override {}
    int maximum() const override { return 0; }
    void setValue(int) override {}
    int value() const override { return 0; }
    void setCancellable(bool) override {}
    bool wasCancelled() const override { return false; }
    void show() override {}
    void updateNow() override { throw std::runtime_error("the progress window went away"); }
    void close() override {}
};

class SummaryDataTest : public ReportDataTest
{
protected:
    QList<QStringList> build(bool viriRiv = false)
    {
        data().CreateDSsummary(viriRiv);
        return cellsOf(*rc().DataSource.last());
    }

    // The row of the team, found by its name.
    static QStringList rowOf(const QList<QStringList>& rows, int team)
    {
        for (const QStringList& row : rows) {
            if (row.first() == QStringLiteral("Team %1").arg(team))
                return row;
        }
        return {};
    }
};

} // namespace

TEST_F(SummaryDataTest, SharesAreOutOfTheCountedEntriesOfOneKind)
{
    // Team 1 wins game 1 in every bracket, the results included, and is champion in A, B and D.
    for (const QString name : {"A", "B", "C", "D"}) {
        EntryClass& entry = addEntry(name);
        entry.setPicks(1, 1);
        if (name != "C")
            entry.setPicks(63, 1);
    }
    pool.poolEntries()[3]->setPicks(64, -65); // a "don't count" pick counts as any other
    pool.poolEntries()[4]->bogus = true;
    addEntry("Quick").viriRiv = true;
    pool.poolEntries().last()->setPicks(2, 3);
    for (int game = 1; game <= 67; ++game)
        pool.poolEntries()[0]->setPicks(game, 1);
    pool.poolTeams()[2]->eliminated = true;

    QList<QStringList> rows = build();
    ASSERT_EQ(rows.size(), 68);
    for (const QStringList& row : rows)
        ASSERT_EQ(row.size(), 12);
    EXPECT_EQ(rowOf(rows, 1), QStringList({"Team 1", "T1", "20-1", "1", "Still In", "0 (%)", "3 (100%)",
                                           "0 (%)", "0 (%)", "0 (%)", "0 (%)", "2 (67%)"}));
    EXPECT_EQ(rowOf(rows, 2)[4], "Eliminated");
    EXPECT_EQ(rowOf(rows, 65)[5], "1 (33%)");

    pool.SetSetting(PoolKeys::IncludeBogusEntries, true);
    rows = build();
    EXPECT_EQ(rowOf(rows, 1).mid(5),
              QStringList({"0 (%)", "4 (100%)", "0 (%)", "0 (%)", "0 (%)", "0 (%)", "3 (75%)"}));

    // The quick picks have a table of their own.
    rows = build(true);
    EXPECT_EQ(rowOf(rows, 3)[6], "1 (100%)");
    EXPECT_EQ(rowOf(rows, 1)[6], "0 (%)");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SummaryDataTest, FirstFourTeamsHaveRowsOnlyWhereTheirGameIsInUse)
{
    addEntry("A");
    const struct
    {
        const char* indexes;
        QList<int> firstFourRows;
    } cases[] = {
        {"6,22,34,50", {65, 66, 67, 68}},
        {",,,", {}},
        {"6,0,34,50", {65, 67, 68}},
        {"6,22", {65, 66}}, // the missing positions read as 0
    };
    for (const auto& c : cases) {
        pool.SetSetting(PoolKeys::FirstFourIndexes, c.indexes);
        const QList<QStringList> rows = build();
        ASSERT_EQ(rows.size(), 64 + c.firstFourRows.size()) << c.indexes;
        for (int team = 65; team <= 68; ++team)
            EXPECT_EQ(!rowOf(rows, team).isEmpty(), c.firstFourRows.contains(team))
                << c.indexes << " " << team;
        // Teams in ascending order, no empty row after the last.
        EXPECT_EQ(rows.first().first(), "Team 1");
        EXPECT_FALSE(rc().DataSource.last()->DataRecordLines().last().isEmpty());
    }
}

TEST_F(SummaryDataTest, NoEntryOfTheKindAndAFailureEachLeaveOneEmptyTable)
{
    addEntry("A");
    EXPECT_TRUE(build(true).isEmpty());

    // A failure while the entries are counted (here the progress window's) leaves the summary
    // empty. After the two standings tables the failed summary still takes position 2, so the
    // next one takes 3.
    FailingProgress failing;
    rc().RemoveDataSources();
    rc().AddDataSource({}, 0);
    rc().AddDataSource({}, 1);
    data().CreateDSsummary(false, &failing);
    data().CreateDSsummary(true, &failing);
    EXPECT_EQ(messages.messages(),
              QStringList({"Problem in CreateDSsummary procedure. Please report this error message"}));
    ASSERT_EQ(rc().DataSource.size(), 4);
    EXPECT_EQ(rc().DataSource[2]->DSReportIndex, 2);
    EXPECT_EQ(rc().DataSource[2]->ListCount(), 0);
    EXPECT_EQ(rc().DataSource[3]->DSReportIndex, 3);
}
