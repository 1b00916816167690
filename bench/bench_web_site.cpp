// The whole web site of a pool (CreateAllWebReports) written into an empty folder: every checked
// report's pages, the results bracket and one static bracket page per entry, on generated pools
// of 1,000 and 10,000 entries with 17 teams left and the report tables current. Each case first
// writes the site once and checks every entry's page, byte for byte, against the page made in
// memory; then it is timed. Prints the files and bytes of one site. Then the bracket pages alone,
// made beforehand, written as before (each page synced to disk) and as now (the folder synced
// once at the end).
#include "BenchReportPool.h"

#include "model/Globals.h"
#include "reports/web/BracketPage.h"

namespace {

// Whether every entry's page in the folder holds exactly the page made in memory.
bool BracketPagesMatch(OpenedPool& opened, const QString& folder)
{
    const BracketPage pages(opened.pool, opened.rc());
    const QString extension = opened.rc().PageExtension();
    for (int j = 1; j < opened.pool.poolEntries().size(); ++j) {
        const EntryClass& entry = *opened.pool.poolEntries().at(j);
        QFile file(QDir(folder).filePath(QStringLiteral("bracket%1").arg(entry.ID) + extension));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != pages.EntryPage(entry).toUtf8())
            return false;
    }
    return true;
}

void CreateAllWebReports(benchmark::State& state)
{
    const int entries = int(state.range(0));
    OpenedPool opened(entries, 17);
    opened.pool.SetSetting(PoolKeys::ScriptBrackets, false);
    opened.data().CreateDataSources();

    FolderDigest written;
    {
        QTemporaryDir site;
        if (!opened.site().CreateAllWebReports(false, FolderItem(site.path()))) {
            state.SkipWithError("the site was not built");
            return;
        }
        if (!BracketPagesMatch(opened, site.path())) {
            state.SkipWithError("a bracket page differs from the page made in memory");
            return;
        }
        written = DigestOfFolder(site.path());
    }

    for (auto _ : state) {
        QTemporaryDir site;
        if (!opened.site().CreateAllWebReports(false, FolderItem(site.path()))) {
            state.SkipWithError("the site was not built");
            return;
        }
        state.PauseTiming();
        // The folder goes outside the timing.
        site.remove();
        state.ResumeTiming();
    }
    state.counters["files"] = written.files;
    state.counters["MB"] = double(written.bytes) / 1e6;
}

// The pages of every entry written into an empty folder, each whole beside its target and renamed
// over it: syncOnce 0 waits for the disk after every page, 1 syncs the folder once at the end.
void WriteBracketPages(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const bool syncOnce = state.range(1) != 0;
    OpenedPool opened(entries, 17);
    const BracketPage pages(opened.pool, opened.rc());
    QList<std::pair<QString, QByteArray>> files;
    for (int j = 1; j < opened.pool.poolEntries().size(); ++j) {
        const EntryClass& entry = *opened.pool.poolEntries().at(j);
        files.append({QStringLiteral("bracket%1.htm").arg(entry.ID), pages.EntryPage(entry).toUtf8()});
    }
    const Globals::WriteSync sync = syncOnce ? Globals::WriteSync::Later : Globals::WriteSync::Now;
    for (auto _ : state) {
        QTemporaryDir site;
        const QDir folder(site.path());
        for (const auto& [name, bytes] : files) {
            if (!Globals::WriteFileAtomically(folder.filePath(name), bytes, nullptr, sync)) {
                state.SkipWithError("a page was not written");
                return;
            }
        }
        if (syncOnce && !Globals::SyncFolder(site.path())) {
            state.SkipWithError("the folder was not synced");
            return;
        }
        state.PauseTiming();
        const FolderDigest written = DigestOfFolder(site.path());
        if (written.files != entries) {
            state.SkipWithError("not every page was written");
            return;
        }
        site.remove();
        state.ResumeTiming();
    }
    state.counters["files"] = entries;
}

} // namespace

BENCHMARK(WriteBracketPages)
    ->ArgNames({"entries", "syncOnce"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(CreateAllWebReports)
    ->ArgNames({"entries"})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunReportBenchmarks(argc, argv);
}
