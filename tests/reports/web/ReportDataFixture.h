#pragma once
// The report data tests: a reports pane in memory bound to the pool as the real one binds, report
// data whose builders can be made to fail at a chosen call, a pool built by hand with the
// catalogue's reports and 68 teams, and pools generated down to a number of teams left, written
// to a pool file and opened as the application opens them.

#include "../engine/ReportManagerFixture.h"
#include "OutcomePool.h"

#include "pool/ReportsPaneLink.h"
#include "reports/web/ReportData.h"
#include "reports/web/ReportDataPane.h"

#include <map>
#include <stdexcept>

// Report data that throws at the n-th call of a chosen builder, and notes whether the pool
// counted a job while its builders ran.
class ReportDataProbe : public ReportData
{
public:
    using ReportData::ReportData;

    QString failIn; // "CreateDSstandings", "CreateDSsummary", "CreateDScompare" or "CreateDSwhatIfs"
    int failAtCall = 1;
    std::map<QString, int> calls;
    bool jobCounted = true;

    void CreateDSstandings(int reportIndex, bool viriRivEntries, bool showPossibilities,
                           ProgressWindow* progress = nullptr) override
    {
        enter("CreateDSstandings");
        ReportData::CreateDSstandings(reportIndex, viriRivEntries, showPossibilities, progress);
    }
    void CreateDSsummary(bool viriRiv, ProgressWindow* progress = nullptr) override
    {
        enter("CreateDSsummary");
        ReportData::CreateDSsummary(viriRiv, progress);
    }
    QString CreateDScompare() override
    {
        enter("CreateDScompare");
        return ReportData::CreateDScompare();
    }
    void CreateDSwhatIfs(bool viriRiv, ProgressWindow* progress = nullptr) override
    {
        enter("CreateDSwhatIfs");
        ReportData::CreateDSwhatIfs(viriRiv, progress);
    }

private:
    void enter(const QString& builder)
    {
        jobCounted = jobCounted && w.JobRunning();
        if (++calls[builder] == failAtCall && builder == failIn)
            throw std::runtime_error("a failure made by the test");
    }
};

// The reports pane in memory: its lists (FakeReportsPane), what the build asks of it, and the
// link through which the pool document asks for a build. It binds to the pool for its lifetime.
class FakeDataPane : public FakeReportsPane, public ReportDataPane, public ReportsPaneLink
{
public:
    FakeDataPane(PoolDocument& pool, ReportManager& manager, QObject* window)
        : FakeReportsPane(manager), data(pool, manager, *this), m_pool(pool), m_window(window)
    {
        m_pool.cclReports = this;
    }
    ~FakeDataPane() override { m_pool.cclReports = nullptr; }

    ReportDataProbe data;
    bool visible = false;
    int inactivations = 0;

    QObject* window() override { return m_window; }
    bool IsVisible() const override { return visible; }
    void Inactivate() override
    {
        ++inactivations;
        reportList.listIndex = -1;
    }
    void SaveReportPrefs() override {}
    void CreateDataSources() override { data.CreateDataSources(); }

private:
    PoolDocument& m_pool;
    QObject* m_window;
};

// The raw rows of a table, each cut into its cells.
inline QList<QStringList> cellsOf(const HTMLDataSource& table)
{
    QList<QStringList> rows;
    for (const QString& row : *table.DataRecord)
        rows.append(row.split(QLatin1Char('\t')));
    return rows;
}

// A pool built by hand: the catalogue's reports, 68 teams named "Team n" with abbreviations
// "Tn", four regions, The Results, and a reports pane; nothing is scored unless a test scores it.
class ReportDataTest : public ReportManagerTest
{
protected:
    void SetUp() override
    {
        ReportManagerTest::SetUp();
        rc().Reports = catalogue();
        pool.legacyTeams().clear();
        for (int id = 0; id <= 68; ++id) {
            auto team = std::make_shared<TeamClass>();
            team->ID = id;
            if (id > 0) {
                team->name = QStringLiteral("Team %1").arg(id);
                team->abbr = QStringLiteral("T%1").arg(id);
                team->record = QStringLiteral("20-%1").arg(id % 10);
                team->seed = (id - 1) % 16 + 1;
            }
            pool.legacyTeams().append(team);
        }
        pool.legacyRegionName() = {"East", "Midwest", "South", "West", "FINAL FOUR"};
        pool.legacyEntries() = {std::make_shared<EntryClass>()};
        pool.poolEntries()[0]->name = QStringLiteral("The Results");
    }

    EntryClass& addEntry(const QString& name, double score = 0)
    {
        auto entry = std::make_shared<EntryClass>();
        entry->name = name;
        entry->ID = int(pool.poolEntries().size()) - 1;
        entry->score = score;
        pool.legacyEntries().append(entry);
        return *entry;
    }

    ReportData& data() { return pane.data; }

    FakeDataPane pane{pool, rc(), view.windowObject()};
};

// A generated pool opened from its pool file as the application opens it, with a reports pane
// bound to it: teams with abbreviations "Tn", entries picking whole brackets, the results down
// to the teams left, scored on opening. Each open() starts a new pool.
class OpenedReportPoolTest : public PoolDocumentTest
{
protected:
    // Generates the pool (prepare() may change it first), writes it to a file and opens it.
    void open(PoolShape shape, const std::function<void(OutcomePool&)>& prepare = {})
    {
        m_pane.reset();
        m_pool.reset();
        shape.places = 5;
        const auto generated = GeneratePool(shape);
        for (const auto& team : generated->teams)
            team->abbr = team->ID == 0 ? QString() : QStringLiteral("T%1").arg(team->ID);
        if (prepare)
            prepare(*generated);
        const FolderItem file(folder.filePath(QStringLiteral("pool %1.hvl").arg(++m_pools)));
        ASSERT_TRUE(WritePoolFile(*generated, file));

        m_pool = std::make_unique<PoolDocument>(
            view, [](PoolDocument& document) { return std::make_unique<ReportManager>(document); });
        // "Don't count" picks that differ from the results stay as generated.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        ASSERT_TRUE(m_pool->OpenPoolFile(file));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        messages.clear();
        ASSERT_FALSE(m_pool->scoresNeedUpdating());
        m_pane = std::make_unique<FakeDataPane>(*m_pool, rc(), view.windowObject());
    }

    PoolDocument& pool() { return *m_pool; }
    ReportManager& rc() { return static_cast<ReportManager&>(m_pool->rc()); }
    FakeDataPane& pane() { return *m_pane; }
    ReportDataProbe& data() { return m_pane->data; }
    EntryClass& results() { return *m_pool->poolEntries()[0]; }
    // The outcome prompts shown.
    int prompts() const
    {
        int shown = 0;
        for (const MessageDialog& dialog : messages.shown())
            shown += dialog.kind == MessageDialog::Kind::PromptSheet ? 1 : 0;
        return shown;
    }

private:
    std::unique_ptr<PoolDocument> m_pool;
    std::unique_ptr<FakeDataPane> m_pane;
    int m_pools = 0;
};
