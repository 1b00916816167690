// The Reports page follows the pool: a change of the entries, the results or a setting the reports
// depend on, made by any caller, leaves the pool's tables to rebuild, which they do once the page
// shows; the page keeps its splitters with the pool when it is saved.
#include "ReportsPaneFixture.h"

#include "controls/ui/SmartSplitter.h"

#include <QMap>

namespace {

// Adds readers of the first data source's record lines, whose tab-separated cells hold the entry's
// name in cell 2 before any '#' and the score in cell 9.
class ReportsListeningTest : public ReportsPaneTest
{
protected:
    // The names of the regular standings' rows, as the table holds them.
    QStringList standingsNames()
    {
        QStringList names;
        for (const QString& row : rc().DataSource.at(0)->DataRecordLines())
            names.append(row.section(QLatin1Char('\t'), 2, 2).section(QLatin1Char('#'), 0, 0));
        return names;
    }
    // The score cell of each regular standings row, by the entry's name.
    QMap<QString, QString> standingsScores()
    {
        // Keyed by name, so two rows with one name keep only the later score.
        QMap<QString, QString> scores;
        for (const QString& row : rc().DataSource.at(0)->DataRecordLines()) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            scores.insert(cells.value(2).section(QLatin1Char('#'), 0, 0), cells.value(9));
        }
        return scores;
    }
};

} // namespace

TEST_F(ReportsListeningTest, AnEntryAddedThroughThePoolShowsOnceThePageShows)
{
    ASSERT_TRUE(openSmall());
    ASSERT_FALSE(pool().reportsNeedUpdating());
    const QStringList before = standingsNames();
    ASSERT_FALSE(before.contains(QStringLiteral("New Entry")));

    // Moving to the bracket page first hides the Reports page, so the entry is added while nothing
    // there may rebuild.
    window->GoToPanel(wMainWin::kBracketPage);
    pool().AddEntry(false);
    EXPECT_TRUE(pool().reportsNeedUpdating());
    EXPECT_EQ(standingsNames(), before) << "nothing is rebuilt while the page is hidden";

    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_EQ(standingsNames().size(), before.size() + 1);
    EXPECT_TRUE(standingsNames().contains(QStringLiteral("New Entry")));
    // Showing the page rebuilds the tables and clears the flag.
    EXPECT_FALSE(pool().reportsNeedUpdating());
}

// For each kind of pool change, checks whether it marks the reports or the scores as needing an
// update; only the bracket's colours and the page title are expected to leave both clear.
TEST_F(ReportsListeningTest, ResultsEntriesAndReportSettingsLeaveTheTablesStaleAndOthersDoNot)
{
    ASSERT_TRUE(openSmall());
    window->GoToPanel(wMainWin::kBracketPage);
    const struct
    {
        const char* what;
        std::function<void(PoolDocument&)> change;
        bool stale;
    } cases[] = {
        {"a result", [](PoolDocument& pool) { pool.SetPick(0, 1, pool.poolEntries().at(0)->picks(1)); },
         true},
        {"an entry's name", [](PoolDocument& pool) { pool.SetEntryName(1, QStringLiteral("Renamed")); },
         true},
        {"entries removed", [](PoolDocument& pool) { pool.DeleteEntries({2}); }, true},
        {"a scoring rule",
         [](PoolDocument& pool) {
             // Seven basic scoring values of 9 each.
             pool.SetSetting(PoolKeys::ScoringBasic, QVariant::fromValue(QList<double>(7, 9.0)));
         },
         true},
        {"a report setting", [](PoolDocument& pool) { pool.SetSetting(PoolKeys::ShowEliminated, false); },
         true},
        {"the payouts", [](PoolDocument& pool) { pool.SetSetting(PoolKeys::PayoutPlaces, 3); }, true},
        {"the bracket's look",
         [](PoolDocument& pool) { pool.SetSetting(PoolKeys::CorrectPickColor, QColor(Qt::red)); }, false},
        {"a page title",
         [](PoolDocument& pool) { pool.SetSetting(PoolKeys::PoolTitle, QStringLiteral("x")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // CheckReportStatus followed by a visit to the Reports page brings both flags back to
        // clear, so each case starts clean and sees only its own change.
        pool().CheckReportStatus();
        window->GoToPanel(wMainWin::kReportsPage);
        window->GoToPanel(wMainWin::kBracketPage);
        ASSERT_FALSE(pool().reportsNeedUpdating() || pool().scoresNeedUpdating());
        c.change(pool());
        EXPECT_EQ(pool().reportsNeedUpdating() || pool().scoresNeedUpdating(), c.stale);
    }
}

TEST_F(ReportsListeningTest, NewScoringRulesShowInTheStandingsOnceThePageShows)
{
    ASSERT_TRUE(openSmall());
    const QMap<QString, QString> before = standingsScores();
    ASSERT_GT(before.size(), 1);
    // Some score must be nonzero before the change, or an all-zero result afterwards would prove
    // nothing.
    ASSERT_NE(before.values(), QStringList(before.size(), QStringLiteral("0")));

    window->GoToPanel(wMainWin::kBracketPage);
    // No points for anything: every entry scores nothing.
    {
        // The batch lives only for this block, grouping the four setting changes, and is over
        // before the flags are read below.
        const PoolDocument::EditBatch rules(pool());
        pool().SetSetting(PoolKeys::ScoringBasic, QVariant::fromValue(QList<double>(7, 0.0)));
        for (const PoolKey* on :
             {&PoolKeys::UsingSeedXRound, &PoolKeys::UsingUpsetPoints, &PoolKeys::UsingUpsetSeeds})
            pool().SetSetting(*on, false);
    }
    EXPECT_TRUE(pool().scoresNeedUpdating());
    // The page is hidden, so the table still holds the old scores.
    EXPECT_EQ(standingsScores(), before);

    window->GoToPanel(wMainWin::kReportsPage);
    const QMap<QString, QString> after = standingsScores();
    EXPECT_EQ(after.keys(), before.keys());
    // The same entries remain, and every score is now 0.
    EXPECT_EQ(after.values(), QStringList(after.size(), QStringLiteral("0")));
    EXPECT_FALSE(pool().scoresNeedUpdating());
}

TEST_F(ReportsListeningTest, TheSplittersAreKeptWithThePoolWhenItIsSaved)
{
    ASSERT_TRUE(openSmall());
    pane->ssReportsHorz()->setPosition(300);
    // The key is absent before saving, so the 300 read afterwards can only have been written by
    // the save.
    ASSERT_FALSE(fc().HasKey(PoolKeys::ReportsSplitterHorizontal));
    save();
    EXPECT_EQ(fc().GetInteger(PoolKeys::ReportsSplitterHorizontal), 300);
    // The vertical splitter, never moved here, is stored at its current position too.
    EXPECT_EQ(fc().GetInteger(PoolKeys::ReportsSplitterVertical), pane->ssReportsVert()->position());
    // Keeping them is no edit of the pool.
    EXPECT_TRUE(pool().Saved());
}
