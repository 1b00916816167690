// Making 1,000 and 10,000 quick picks in one batch on a pool of 100 entries, as "Generate
// ViriRivs..." makes them: every bracket drawn, named and appended, then the whole pool rescored.
#include "bracket/QuickPicks.h"
#include "mainwindow/PoolDocument.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/EntryClass.h"
#include "model/FileCipher.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/TeamClass.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 100;

FolderItem poolFile(const QTemporaryDir& folder)
{
    FileClass store;
    store.SetString(QStringLiteral("Application Name"), QStringLiteral("Harborvale 2016"));
    store.SetString(QStringLiteral("Harborvale 2016 Version"), QStringLiteral("16.0.0"));
    QList<std::shared_ptr<TeamClass>> teams;
    for (int id = 0; id <= 68; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        team->seed = id == 0 ? 0 : (id - 1) % 16 + 1;
        team->name = QStringLiteral("Team %1").arg(id);
        teams.append(team);
    }
    QList<std::shared_ptr<EntryClass>> pool{std::make_shared<EntryClass>()};
    pool[0]->name = QStringLiteral("The Results");
    for (int i = 1; i <= kEntries; ++i) {
        auto entry = std::make_shared<EntryClass>();
        entry->ID = i - 1;
        entry->name = QStringLiteral("Entry %1").arg(i);
        pool.append(entry);
    }
    store.Set_HV_Array_Team(QStringLiteral("Pool Teams"), teams);
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), pool);
    const FolderItem file(folder.filePath(QStringLiteral("pool.hvl")));
    FileCipher::EncryptFile(store.WriteDataString(nullptr), file);
    return file;
}

// Argument: the number of quick picks made from The Results.
void Generate(benchmark::State& state)
{
    QTemporaryDir folder;
    wMainWin* window = wMainWin::Constructor(poolFile(folder));
    if (!window) {
        state.SkipWithError("the pool did not open");
        return;
    }
    PoolDocument& pool = window->pool();
    QuickPicks::Request request;
    request.bases = {0};
    request.name = QStringLiteral("QP");
    request.number = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuickPicks::Generate(pool, request, window));
        state.PauseTiming();
        pool.poolEntries.resize(kEntries + 1);
        state.ResumeTiming();
    }
    pool.SetSaved(true);
    window->close();
}

} // namespace

BENCHMARK(Generate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("16.0.0"));
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
