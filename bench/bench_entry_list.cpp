// Refilling the bracket pane's entry list from a pool of 1,000 and 10,000 entries in each of its
// three orders, on a pool window shown offscreen: the rows, the order and the caption.
#include "bracket/ui/ccBracketControl.h"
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

// A pool file of 68 teams and that many participants, every tenth a quick pick and every
// fiftieth bogus, named in no order.
FolderItem poolFile(const QTemporaryDir& folder, int entries)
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
    for (int i = 1; i <= entries; ++i) {
        auto entry = std::make_shared<EntryClass>();
        entry->ID = i - 1;
        entry->name = QStringLiteral("Entry %1").arg((i * 7919) % entries);
        entry->viriRiv = i % 10 == 0;
        entry->bogus = i % 50 == 0;
        pool.append(entry);
    }
    store.Set_HV_Array_Team(QStringLiteral("Pool Teams"), teams);
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), pool);
    const FolderItem file(folder.filePath(QStringLiteral("pool %1.hvl").arg(entries)));
    FileCipher::EncryptFile(store.WriteDataString(nullptr), file);
    return file;
}

// Arguments: the number of entries and the sort order (0 name, 1 type, 2 pool ID).
void Refill(benchmark::State& state)
{
    QTemporaryDir folder;
    wMainWin* window = wMainWin::Constructor(poolFile(folder, int(state.range(0))));
    if (!window) {
        state.SkipWithError("the pool did not open");
        return;
    }
    auto* pane = new ccBracketControl(window->ccBracket());
    pane->Initialize(window);
    window->pool().fc->SetInteger(QStringLiteral("Listbox Sort Index"), int(state.range(1)));
    for (auto _ : state) {
        pane->PopulateListbox();
        benchmark::DoNotOptimize(pane->bbSortBrackets());
    }
    window->pool().SetSaved(true);
    window->close();
}

} // namespace

BENCHMARK(Refill)->ArgsProduct({{1000, 10000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("16.0.0"));
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
