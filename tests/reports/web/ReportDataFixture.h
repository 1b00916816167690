#pragma once
// The report data tests: the pool's report build with report data whose builders can be made to
// fail at a chosen call, a pool built by hand with the catalogue's reports and 68 teams, and pools
// generated down to a number of teams left, written to a pool file and opened as the application
// opens them. No Reports page is ever made: the build works without one.

#include "../engine/ReportManagerFixture.h"
#include "OutcomePool.h"

#include "model/FileCipher.h"
#include "pool/PoolReportBuild.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"

#include <QTemporaryDir>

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

// The pool's report build as the tests make it: the probing report data and the site builder.
class ProbeBuild : public PoolReportBuild
{
public:
    ProbeBuild(PoolDocument& pool, ReportManager& manager)
        : data(pool, manager), site(pool, manager), m_manager(manager)
    {}

    void CreateDataSources() override { data.CreateDataSources(); }
    bool CreateAllWebReports(bool reveal, const FolderItem& folder) override
    {
        return site.CreateAllWebReports(reveal, folder);
    }
    QString TemplateContents(const QString& name) const override { return m_manager.GetTemplateContents(name); }
    std::optional<ReportPage> ListedReportPage(int, int) override { return std::nullopt; }
    QString EntryBracketPage(const EntryClass& entry) override { return site.BuildBracket(entry); }
    ReportBuild* Engine() override { return nullptr; }

    ReportDataProbe data;
    WebSiteBuilder site;

private:
    ReportManager& m_manager;
};

// Gives the pool a ProbeBuild over its report manager and answers it.
inline ProbeBuild& UseProbeBuild(PoolDocument& pool, ReportManager& manager)
{
    ProbeBuild* made = nullptr;
    pool.SetReportBuild([&](PoolDocument& document) -> std::unique_ptr<PoolReportBuild> {
        auto build = std::make_unique<ProbeBuild>(document, manager);
        made = build.get();
        return build;
    });
    return *made;
}

// A pool as its file holds it, built by hand: 68 teams named "Team n" with abbreviations "Tn",
// four regions and The Results.
struct HandBuiltPool
{
    HandBuiltPool()
    {
        store.SetString(PoolKeys::ApplicationName.name, QStringLiteral("Harborvale 2016"));
        store.SetString(PoolKeys::Version.name, QStringLiteral("16.0.0"));
        for (int id = 0; id <= 68; ++id) {
            auto team = std::make_shared<TeamClass>();
            team->ID = id;
            if (id > 0) {
                team->name = QStringLiteral("Team %1").arg(id);
                team->abbr = QStringLiteral("T%1").arg(id);
                team->record = QStringLiteral("20-%1").arg(id % 10);
                team->seed = (id - 1) % 16 + 1;
            }
            teams.append(team);
        }
        auto results = std::make_shared<EntryClass>();
        results->name = QStringLiteral("The Results");
        entries.append(results);
    }

    // The pool file of the store, the teams, the regions and the entries.
    bool write(const FolderItem& file)
    {
        store.Set_HV_Array_Team(PoolKeys::PoolTeams.name, teams);
        store.SetArrayString(PoolKeys::RegionNames.name, regions);
        store.Set_HV_Array_Entry(PoolKeys::PoolEntries.name, entries);
        return FileCipher::EncryptFile(store.WriteDataString(nullptr), file);
    }

    FileClass store;
    QList<std::shared_ptr<TeamClass>> teams;
    QList<QString> regions = {"East", "Midwest", "South", "West", "FINAL FOUR"};
    QList<std::shared_ptr<EntryClass>> entries;
};

// The raw rows of a table, each cut into its cells.
inline QList<QStringList> cellsOf(const HTMLDataSource& table)
{
    QList<QStringList> rows;
    for (const QString& row : table.DataRecordLines())
        rows.append(row.split(QLatin1Char('\t')));
    return rows;
}

// A pool built by hand and read from its pool file, not scored (HandBuiltPool), with the
// catalogue's reports; nothing is scored unless a test scores it.
class ReportDataTest : public ReportManagerTest
{
protected:
    void SetUp() override
    {
        ReportManagerTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        load();
    }

    // Reads the hand-built pool (as shape leaves it) into the document as a pool file holds it.
    void load(const std::function<void(HandBuiltPool&)>& shape = {})
    {
        HandBuiltPool built;
        if (shape)
            shape(built);
        const FolderItem file(m_files.filePath(QStringLiteral("pool %1.hvl").arg(++m_loaded)));
        ASSERT_TRUE(built.write(file));
        ASSERT_EQ(pool.OpenFileData(file), PoolDocument::OpenResult::Opened);
        rc().Reports = catalogue();
    }

    // Results that leave that many teams in the tournament (a generated pool's), counted by the pool.
    void leaveTeams(int teamsLeft)
    {
        PoolShape shape;
        shape.teamsLeft = teamsLeft;
        shape.entries = 0;
        const auto generated = GeneratePool(shape);
        pool.poolEntries()[0]->picksArray = generated->results().picksArray;
        pool.SetEliminatedForTeams();
        ASSERT_EQ(pool.Teams_Left(), teamsLeft);
    }

    EntryClass& addEntry(const QString& name, double score = 0)
    {
        const int index = pool.AddEntry(false);
        pool.SetEntryName(index, name);
        EntryClass& entry = *pool.poolEntries()[index];
        entry.ID = index - 1;
        entry.score = score;
        return entry;
    }

    ReportData& data() { return build.data; }

    ProbeBuild& build = UseProbeBuild(pool, rc());

private:
    QTemporaryDir m_files;
    int m_loaded = 0;
};

// A generated pool opened from its pool file as the application opens it, with the probing report
// build: teams with abbreviations "Tn", entries picking whole brackets, the results down
// to the teams left, scored on opening. Each open() starts a new pool.
class OpenedReportPoolTest : public PoolDocumentTest
{
protected:
    // Generates the pool (prepare() may change it first), writes it to a file and opens it.
    void open(PoolShape shape, const std::function<void(OutcomePool&)>& prepare = {})
    {
        m_build = nullptr;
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
        m_build = &UseProbeBuild(*m_pool, rc());
    }

    PoolDocument& pool() { return *m_pool; }
    ReportManager& rc() { return *m_pool->rc().Engine(); }
    ProbeBuild& build() { return *m_build; }
    ReportDataProbe& data() { return m_build->data; }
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
    ProbeBuild* m_build = nullptr;
    int m_pools = 0;
};
