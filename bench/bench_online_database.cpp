// The online entry database on replies of 1,000 and 10,000 rows: the panel's list filled from a
// reply (split once), and the rows imported as brackets into a pool (read, then one change of the
// pool). Both grow linearly with the rows.
#include "BenchPoolWindow.h"

#include "controls/ui/Listbox.h"
#include "interchange/OnlineDatabase.h"
#include "interchange/ui/ccDatabase.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds a reply of a header line followed by one row per entry; every row carries the same 67
// picks, game g picking g % 68 + 1 (game 1 picks 2, game 67 picks 68), so the rows differ only in
// their number.
QString reply(int rows)
{
    QStringList picks;
    for (int game = 1; game <= 67; ++game)
        picks.append(QString::number(game % 68 + 1));
    QString text = QStringLiteral("Harborvale Brackets Query\n");
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("<row><rowID>%1</rowID><poolMgrID>77</poolMgrID><poolFileID>4</poolFileID>"
                               "<bracketName>Entry %1</bracketName><bracketEmail>e%1@example.com</bracketEmail>"
                               "<bracketData>JavaName:Entry %1:END JavaEmail:e%1@example.com:END JavaTiebreaker:%1:END "
                               "JavaData:%2:END</bracketData><time>2016-03-14 10:00:00</time></row>\n")
                    .arg(i)
                    .arg(picks.join(QLatin1Char(',')));
    return text;
}

void FillList(benchmark::State& state)
{
    // The reply is built once, before the loop, so only the filling of the list is timed.
    const QString text = reply(int(state.range(0)));
    ccDatabase pane;
    for (auto _ : state) {
        pane.populateListbox(text);
        // Reading the list's count keeps the filled list in use, so the call cannot be dropped.
        benchmark::DoNotOptimize(pane.lbDatabase()->ListCount());
    }
    // Gives the row count to the library, which fits the oN curve over the 1,000 and 10,000 cases.
    state.SetComplexityN(state.range(0));
}

void ImportRows(benchmark::State& state)
{
    // Rows are read and their ID and data columns picked outside the loop, so each round times
    // only reading the import and changing the pool.
    const QList<QStringList> rows = OnlineDatabase::ReadRows(reply(int(state.range(0))));
    QList<OnlineDatabase::ImportRow> chosen;
    for (const QStringList& row : rows)
        chosen.append({row.at(OnlineDatabase::kIdColumn), row.at(OnlineDatabase::kDataColumn)});
    QTemporaryDir folder;
    HiddenPoolWindow window;
    PoolDocument pool(window);
    pool.OpenFileData(WriteBenchPool(folder.filePath(QStringLiteral("pool.hvl")), 0, [](EntryClass&, int) {}));
    for (auto _ : state) {
        const OnlineDatabase::Import import = OnlineDatabase::ReadImport(chosen, true, 0);
        pool.ImportEntries(import.entries, false, PoolDocument::ImportIDs::New);
        // Untimed: deletes every entry from index 1 on, so the rounds do not pile up entries and
        // each import meets the same pool.
        state.PauseTiming();
        QList<int> added;
        for (int index = 1; index < pool.poolEntries().size(); ++index)
            added.append(index);
        pool.DeleteEntries(added);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(FillList)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportRows)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Set before the QApplication is made, since the platform is chosen when it starts; the run
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
