// The rebuild of a pool's report tables (CreateDataSources), from the scored pool to every table
// loaded into its list, on generated pools of 1,000 and 10,000 entries opened from their pool
// file: with 17 teams left (no outcome count, one empty what-if table each) and with 4 (the
// outcomes counted, and eight what-if tables for each kind of entry: 18 rescorings of the pool).
// Then the static bracket pages of every entry written into a folder (BuildBrackets), one file
// per entry. The cost of both should grow with the entries, no faster.
#include "MemoryTableView.h"
#include "OutcomePool.h"

#include "app/FileTypes.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"
#include "reports/engine/ReportManager.h"
#include "reports/engine/ReportsPaneControls.h"
#include "reports/web/ReportData.h"
#include "reports/web/ReportDataPane.h"
#include "reports/web/WebSiteBuilder.h"
#include "reports/web/WebSitePane.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The pool window, headless.
class BenchView : public PoolWindowView
{
public:
    QObject* windowObject() override { return &m_window; }
    void SetTitle(const QString&) override {}
    int CurrentPage() const override { return 1; }
    void ShowPage(int) override {}
    int DatabaseSplitterPosition() const override { return 0; }
    void SetDatabaseSplitterPosition(int) override {}
    QRect Bounds() const override { return {0, 0, 976, 725}; }
    void SetBounds(const QRect&) override {}
    ScreenGeometry Screens() const override { return {{QRect(0, 0, 1920, 1080)}, true}; }
    void OpenWindow() override {}
    void ShowWindow() override {}
    void ToggleHelpTags(bool) override {}
    void DrawBracketBackdrop() override {}
    FolderItem AskSaveFileAs(const FolderItem&, const QString&) override { return {}; }

private:
    QObject m_window;
};

// The reports pane, hidden, with its lists in memory: one table list per report.
class BenchPane : public ReportsPaneControls, public ReportDataPane, public WebSitePane
{
public:
    explicit BenchPane(ReportManager& manager) : m_manager(manager)
    {
        m_reportList.setColumnCount(4);
        m_fields.setColumnCount(6);
        m_manager.ccl = this;
    }
    ~BenchPane() override
    {
        m_manager.ccl = nullptr;
        m_manager.lbReports.clear();
    }

    ReportTableView& lbReportList() override { return m_reportList; }
    ReportTableView& lbFields() override { return m_fields; }
    void DeleteAllSubReports() override {}
    void AddSubReport(const QString&) override {}
    int SubReportListIndex() const override { return -1; }
    void setSubReportListIndex(int) override {}
    void setSubReportVisible(bool) override {}
    void setEditorVisible(bool) override {}
    void setEditorEnabled(bool) override {}
    QString EditorText() const override { return {}; }
    void setEditorText(const QString&) override {}
    void setEditorStyledText(const QString&) override {}
    ReportTextPrinter* EditorPrinter() override { return nullptr; }
    void CreateListboxes() override
    {
        while (m_manager.lbReports.size() < m_manager.Reports.size()) {
            m_boxes.push_back(std::make_unique<MemoryTableView>());
            m_manager.lbReports.append(m_boxes.back().get());
        }
    }

    QObject* window() override { return nullptr; }
    bool IsVisible() const override { return false; }
    void setVisible(bool) override {}
    void Inactivate() override { m_reportList.listIndex = -1; }

private:
    ReportManager& m_manager;
    MemoryTableView m_reportList;
    MemoryTableView m_fields;
    std::vector<std::unique_ptr<MemoryTableView>> m_boxes;
};

// A generated pool written to a pool file and opened; 17 teams left is 16 with one second-round
// game undecided again.
struct OpenedPool
{
    OpenedPool(int entries, int teamsLeft)
    {
        PoolShape shape;
        shape.seed = 2016;
        shape.entries = entries;
        shape.teamsLeft = teamsLeft == 17 ? 16 : teamsLeft;
        shape.places = 5;
        shape.viriRivShare = 0.2;
        const auto generated = GeneratePool(shape);
        if (teamsLeft == 17)
            generated->results().setPicks(48, 0);
        for (const auto& team : generated->teams)
            team->abbr = QStringLiteral("T%1").arg(team->ID);
        const FolderItem file(folder.filePath(QStringLiteral("bench.hvl")));
        WritePoolFile(*generated, file);
        pool.OpenPoolFile(file);
    }

    ReportManager& rc() { return static_cast<ReportManager&>(pool.rc()); }

    QTemporaryDir folder;
    BenchView view;
    PoolDocument pool{view, [](PoolDocument& document) { return std::make_unique<ReportManager>(document); }};
    BenchPane pane{rc()};
    ReportData data{pool, rc(), pane};
    WebSiteBuilder site{pool, rc(), pane};
};

void CreateDataSources(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const int teamsLeft = int(state.range(1));
    OpenedPool opened(entries, teamsLeft);
    if (opened.pool.Teams_Left() != teamsLeft) {
        state.SkipWithError("the generated pool has another number of teams left");
        return;
    }
    for (auto _ : state) {
        opened.data.CreateDataSources();
        if (opened.pool.reportsNeedUpdating()) {
            state.SkipWithError("the build did not finish");
            return;
        }
        benchmark::DoNotOptimize(opened.rc().DataSource.size());
    }
    state.counters["tables"] = double(opened.rc().DataSource.size());
}

void BuildBrackets(benchmark::State& state)
{
    const int entries = int(state.range(0));
    OpenedPool opened(entries, 17);
    opened.data.CreateDataSources();
    opened.pool.SetSetting(PoolKeys::ScriptBrackets, false);
    for (auto _ : state) {
        QTemporaryDir site;
        opened.site.BuildBrackets(FolderItem(site.path()));
        if (QDir(site.path()).entryList(QDir::Files).size() != entries) {
            state.SkipWithError("not every page was written");
            return;
        }
    }
    state.counters["pages"] = entries;
}

} // namespace

BENCHMARK(BuildBrackets)
    ->ArgNames({"entries"})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(CreateDataSources)
    ->ArgNames({"entries", "teamsLeft"})
    ->ArgsProduct({{1000, 10000}, {17, 4}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    // Opening a pool adds it to the Open Recent menu, whose items need the GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("16.0.0"));
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    FileTypes::Initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
