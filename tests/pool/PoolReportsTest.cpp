// The pool's report definitions and report build: the definitions stored and the tables left
// stale by an edit, the build made once and reached through the pool, what the build asks of the
// pool, the what-if scenarios scored and put back, and the records lent to other windows.
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"
#include "pool/PoolReportBuild.h"
#include "scoring/ScoringSystemClass.h"

#include <stdexcept>

namespace {

// Announcements of the pool, in order.
class Announcements : public QObject
{
public:
    explicit Announcements(PoolDocument& pool)
    {
        connect(&pool, &PoolDocument::settingsChanged, this,
                [this](const QString& key) { heard.append(key); });
        connect(&pool, &PoolDocument::reportsRebuilt, this,
                [this] { heard.append(QStringLiteral("rebuilt")); });
    }
    QStringList heard;
};

// A build that counts its rebuilds and ends each as the report data build does.
class CountingBuild : public PoolReportBuild
{
public:
    explicit CountingBuild(PoolDocument& pool) : m_pool(pool) {}
    void CreateDataSources() override
    {
        ++rebuilds;
        m_pool.ReportsUpdated();
    }
    bool CreateAllWebReports(bool, const FolderItem& folder) override
    {
        sites.append(folder);
        return true;
    }
    QString TemplateContents(const QString&) const override { return {}; }
    std::optional<ReportPage> ListedReportPage(int, int) override { return std::nullopt; }
    QString EntryBracketPage(const EntryClass&) override { return {}; }
    ReportBuild* Engine() override { return nullptr; }
    int rebuilds = 0;
    QList<FolderItem> sites;

private:
    PoolDocument& m_pool;
};

class PoolReportsTest : public OpenedPoolTest
{
protected:
    // A pool with one entry, Ann, who picked team 3 through game 33; no result entered.
    PoolDocument& openWithAnn()
    {
        PoolFileBuilder pool;
        pool.win(3, 33, &pool.addEntry(QStringLiteral("Ann")));
        return open(pool);
    }
};

} // namespace

TEST_F(PoolReportsTest, EditedDefinitionsAreStoredAndLeaveTheTablesStale)
{
    PoolDocument& pool = openWithAnn();
    auto report = std::make_shared<ReportClass>();
    report->name = QStringLiteral("Notes");
    report->index = 0;
    pool.rc().Reports = {report};
    ASSERT_TRUE(pool.Saved());
    ASSERT_FALSE(pool.reportsNeedUpdating());
    Announcements announced(pool);

    pool.ReportDefinitionsEdited();
    EXPECT_FALSE(pool.Saved());
    EXPECT_TRUE(pool.reportsNeedUpdating());
    EXPECT_FALSE(pool.scoresNeedUpdating());
    EXPECT_EQ(announced.heard, QStringList({PoolKeys::ReportList.name}));
    QList<std::shared_ptr<ReportClass>> stored;
    pool.fc().Get_Report_Array(PoolKeys::ReportList.name, stored);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]->name, QStringLiteral("Notes"));

    // In a batch with a setting: one announcement of each key when the batch ends.
    announced.heard.clear();
    {
        const PoolDocument::EditBatch batch(pool);
        report->name = QStringLiteral("Notes 2");
        pool.ReportDefinitionsEdited();
        pool.SetSetting(PoolKeys::ReportExtension, QStringLiteral(".html"));
        pool.ReportDefinitionsEdited();
        EXPECT_TRUE(announced.heard.isEmpty());
    }
    EXPECT_EQ(announced.heard, QStringList({PoolKeys::ReportList.name, PoolKeys::ReportExtension.name}));
}

TEST_F(PoolReportsTest, TheBuildIsThePoolsAndEndsWithTheTablesCurrent)
{
    PoolDocument& pool = openWithAnn();
    EXPECT_EQ(pool.reportBuild(), nullptr);
    // Without a build the tables stay stale.
    pool.SetSetting(PoolKeys::IncludeKeyOnReports, false);
    pool.CheckReportStatus();
    EXPECT_TRUE(pool.reportsNeedUpdating());

    PoolDocument* madeFor = nullptr;
    CountingBuild* made = nullptr;
    pool.SetReportBuild([&](PoolDocument& document) -> std::unique_ptr<PoolReportBuild> {
        madeFor = &document;
        auto counting = std::make_unique<CountingBuild>(document);
        made = counting.get();
        return counting;
    });
    EXPECT_EQ(madeFor, &pool);
    ASSERT_TRUE(made);
    EXPECT_EQ(pool.reportBuild(), made);
    CountingBuild& build = *made;
    Announcements announced(pool);

    pool.CheckReportStatus();
    EXPECT_EQ(build.rebuilds, 1);
    EXPECT_FALSE(pool.reportsNeedUpdating());
    EXPECT_EQ(announced.heard, QStringList({QStringLiteral("rebuilt")}));
    // Current tables are not built again.
    pool.CheckReportStatus();
    EXPECT_EQ(build.rebuilds, 1);

    // A pool without a factory has no build.
    pool.SetReportBuild({});
    EXPECT_EQ(pool.reportBuild(), nullptr);
}

TEST_F(PoolReportsTest, TheBuildAsksOverTheWindowAndOnlyWhileTheReportsPageShows)
{
    PoolDocument& pool = openWithAnn();
    EXPECT_EQ(pool.dialogParent(), view.windowObject());
    const struct
    {
        int page;
        bool shown;
    } pages[] = {{0, false}, {1, true}, {2, false}, {5, false}};
    for (const auto& p : pages) {
        view.page = p.page;
        EXPECT_EQ(pool.ReportsPageShown(), p.shown) << p.page;
    }
}

TEST_F(PoolReportsTest, ScenariosAreScoredOneAfterTheOtherAndEverythingIsPutBack)
{
    PoolDocument& pool = openWithAnn();
    EntryClass& ann = entry(1);
    ASSERT_EQ(ann.score, 0);
    const QList<int> results = pool.poolEntries()[0]->picksArray;
    const bool saved = pool.Saved();
    Announcements announced(pool);

    // Team 3 wins game 2, as Ann picked; then team 4 does.
    QList<double> scores;
    QList<int> winners;
    pool.ScoreScenarios({{{2, 3}}, {{2, 4}}}, [&](int scenario) {
        scores.append(ann.score);
        winners.append(pool.poolEntries()[0]->picks(2));
        EXPECT_EQ(scenario, scores.size() - 1);
    });
    EXPECT_EQ(scores, QList<double>({1, 0}));
    EXPECT_EQ(winners, QList<int>({3, 4}));
    EXPECT_EQ(pool.poolEntries()[0]->picksArray, results);
    EXPECT_EQ(ann.score, 0);
    EXPECT_EQ(pool.Saved(), saved);
    EXPECT_TRUE(announced.heard.isEmpty());

    // A step that fails ends the scenarios; the results and scores are put back all the same.
    EXPECT_THROW(
        pool.ScoreScenarios({{{2, 3}}, {{2, 4}}},
                            [](int) -> void { throw std::runtime_error("a failure made by the test"); }),
        std::runtime_error);
    EXPECT_EQ(pool.poolEntries()[0]->picksArray, results);
    EXPECT_EQ(ann.score, 0);
}


// The scenarios change later games only, so what the earlier games give is kept between them:
// each step, and the pool after them, still has the scores of scoring every game.
TEST_F(PoolReportsTest, EveryScenarioHasTheScoresOfScoringEveryGame)
{
    PoolFileBuilder file;
    file.store.SetBoolean(QStringLiteral("Using Upset Seeds"), true);
    file.store.SetArrayDouble(QStringLiteral("Scoring: Upset Seed Differential"), {0, -1, 0.5, 1, 1, 1, 1});
    file.win(4, 33); // the 9 seed over the 8 seed, then over the 1 seed
    file.win(4, 49, &file.addEntry(QStringLiteral("Ann")));
    file.win(3, 33, &file.addEntry(QStringLiteral("Bob")));
    file.win(1, 57, &file.addEntry(QStringLiteral("Cy")));
    PoolDocument& pool = open(file);
    pool.CalculateAllScores();
    QList<double> before;
    for (const auto& entry : pool.poolEntries())
        before.append(entry->score);

    int steps = 0;
    const auto expectEveryGameScored = [&](const QString& when) {
        SCOPED_TRACE(when.toStdString());
        for (const auto& entry : pool.poolEntries()) {
            EntryClass alone;
            HarborvaleGlobals::CopyEntry(*entry, alone);
            alone.UpdateScores(*pool.ScoringSystem());
            EXPECT_EQ(entry->score, alone.score) << entry->name.toStdString();
            EXPECT_EQ(entry->upsetsScore, alone.upsetsScore) << entry->name.toStdString();
            EXPECT_EQ(entry->bestScore, alone.bestScore) << entry->name.toStdString();
            EXPECT_EQ(entry->scores, alone.scores) << entry->name.toStdString();
            EXPECT_EQ(entry->correctPicksPct, alone.correctPicksPct) << entry->name.toStdString();
        }
    };
    pool.ScoreScenarios({{{49, 4}}, {{49, 1}, {57, 1}}, {{57, 4}, {49, 4}}}, [&](int scenario) {
        ++steps;
        expectEveryGameScored(QStringLiteral("scenario %1").arg(scenario));
    });
    EXPECT_EQ(steps, 3);
    expectEveryGameScored(QStringLiteral("put back"));
    QList<double> after;
    for (const auto& entry : pool.poolEntries())
        after.append(entry->score);
    EXPECT_EQ(after, before);
    EXPECT_GT(entry(1).score, 0);
}

// A what-if table made after the build scores its outcome as the build does, but the reports
// stay as current, or as stale, as they were: nothing stays changed, so nothing is to rebuild.
TEST_F(PoolReportsTest, ATableMadeAfterTheBuildLeavesTheReportsAsTheyWere)
{
    PoolDocument& pool = openWithAnn();
    EntryClass& ann = entry(1);
    pool.SetReportBuild([](PoolDocument& document) { return std::make_unique<CountingBuild>(document); });
    pool.CheckReportStatus();
    ASSERT_FALSE(pool.reportsNeedUpdating());
    Announcements announced(pool);

    QList<double> scores;
    pool.ScoreScenariosForShownTable({{{2, 3}}}, [&](int) { scores.append(ann.score); });
    EXPECT_EQ(scores, QList<double>({1}));
    EXPECT_EQ(ann.score, 0);
    EXPECT_FALSE(pool.reportsNeedUpdating());
    EXPECT_TRUE(announced.heard.isEmpty());

    pool.SetSetting(PoolKeys::IncludeKeyOnReports, !pool.Setting(PoolKeys::IncludeKeyOnReports).toBool());
    ASSERT_TRUE(pool.reportsNeedUpdating());
    EXPECT_THROW(pool.ScoreScenariosForShownTable(
                     {{{2, 3}}}, [](int) -> void { throw std::runtime_error("a failure made by the test"); }),
                 std::runtime_error);
    EXPECT_TRUE(pool.reportsNeedUpdating());
    EXPECT_EQ(ann.score, 0);
}
