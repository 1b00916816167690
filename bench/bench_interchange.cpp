// The brackets' interchange on generated pools of 10,000 entries: the tab-delimited export, its
// import (Append and Overwrite) and update, and one mailbox of 10,000 returned web entries read
// into a pool. Each is a read of the text and one change of the pool. Then the memory a large
// text file's import takes beside the file.
#include "BenchMemory.h"
#include "BenchPoolWindow.h"

#include "interchange/BracketText.h"
#include "interchange/WebEntries.h"
#include "model/Globals.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

constexpr int kEntries = 10000;

// A pool of that many participants, every game picked.
struct BenchPool
{
    explicit BenchPool(int entries)
    {
        const FolderItem file = WriteBenchPool(folder.filePath(QStringLiteral("pool.hvl")), entries,
                                               [](EntryClass& entry, int i) {
                                                   entry.email = QStringLiteral("e%1@example.com").arg(i);
                                                   for (int game = 1; game <= entry.UBoundPicks(); ++game)
                                                       entry.setPicks(game, (game + i) % 68 + 1);
                                               });
        pool.OpenFileData(file);
    }
    QString exported() const
    {
        return BracketText::ExportFileText(pool.fc(), pool.poolEntries(), pool.poolTeams());
    }

    QTemporaryDir folder;
    HiddenPoolWindow window;
    PoolDocument pool{window};
};

void Export(benchmark::State& state)
{
    BenchPool bench(kEntries);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.exported());
}

// Argument: 1 Append (the file's IDs taken, so every entry gets a new one), 0 Overwrite.
void Import(benchmark::State& state)
{
    BenchPool bench(kEntries);
    const QByteArray text = bench.exported().toUtf8();
    const QString header =
        BracketText::CreateImportExportHeader(bench.pool.fc(), *bench.pool.poolEntries().first());
    const bool append = state.range(0) == 1;
    for (auto _ : state) {
        const BracketText::Import import =
            BracketText::ImportBracketsFromText(text, BracketText::kTab, header);
        bench.pool.ImportEntries(import.entries, !append,
                                 append ? PoolDocument::ImportIDs::KeepFree : PoolDocument::ImportIDs::New);
        state.PauseTiming();
        if (append) {
            QList<int> added;
            for (int index = kEntries + 1; index < bench.pool.poolEntries().size(); ++index)
                added.append(index);
            bench.pool.DeleteEntries(added);
        }
        state.ResumeTiming();
    }
}

void Update(benchmark::State& state)
{
    BenchPool bench(kEntries);
    const QByteArray text = bench.exported().toUtf8();
    for (auto _ : state) {
        const BracketText::Update update = BracketText::UpdateBracketInfoFromText(
            text, BracketText::kTab, bench.pool.fc(), bench.pool.poolEntries(), bench.pool.poolTeams());
        bench.pool.UpdateEntries(update.changed);
    }
}

void Mailbox(benchmark::State& state)
{
    BenchPool bench(0);
    QString mailbox;
    QStringList ids;
    for (int game = 1; game <= 67; ++game)
        ids.append(QString::number(game % 68 + 1));
    for (int i = 0; i < kEntries; ++i)
        mailbox += QStringLiteral("From form@example.com\nSubject: entry\n\nJavaName:Entry %1:END\n"
                                  "JavaEmail:e%1@example.com:END\nJavaTiebreaker:%1:END\nJavaData:%2:END\n\n")
                       .arg(i)
                       .arg(ids.join(QLatin1Char(',')));
    for (auto _ : state) {
        const QString text = Globals::StripEmailEncodings(mailbox);
        bench.pool.ImportEntries(WebEntries::ReadBlocks(text), false, PoolDocument::ImportIDs::New);
        state.PauseTiming();
        QList<int> added;
        for (int index = 1; index < bench.pool.poolEntries().size(); ++index)
            added.append(index);
        bench.pool.DeleteEntries(added);
        state.ResumeTiming();
    }
}

// Argument: the file's size in MB. Import from Text File (Append) of a file of exported lines into
// a pool of no participants, as the command does it: the file read whole, its lines taken one by
// one, the entries added and scored. Prints the memory the import added at its peak against the
// file's size (the file, the entries and the pool's copies of them together).
void ImportLargeFile(benchmark::State& state)
{
    const qint64 wanted = state.range(0) * 1024 * 1024;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("brackets.txt"));
    {
        BenchPool source(1000);
        const QString text = source.exported();
        const qsizetype firstLine = text.indexOf(QLatin1Char('\n')) + 1;
        const QByteArray header = text.left(firstLine).toUtf8();
        const QByteArray lines = text.mid(firstLine).toUtf8();
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(header);
        while (out.size() < wanted)
            out.write(lines);
    }
    const double fileMB = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    double addedMB = 0;
    qsizetype imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchPool>(0);
        const QString header =
            BracketText::CreateImportExportHeader(bench->pool.fc(), *bench->pool.poolEntries().first());
        malloc_trim(0);
        const double before = ResidentMegabytes();
        ResetPeakMemory();
        state.ResumeTiming();
        {
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            const QByteArray bytes = in.readAll();
            const BracketText::Import import = BracketText::ImportBracketsFromText(bytes, BracketText::kTab, header);
            bench->pool.ImportEntries(import.entries, false, PoolDocument::ImportIDs::KeepFree);
            bench->pool.CalculateAllScores();
            imported = bench->pool.poolEntries().size() - 1;
        }
        state.PauseTiming();
        addedMB = PeakMegabytes() - before;
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["fileMB"] = fileMB;
    state.counters["entries"] = double(imported);
    state.counters["peakAddedMB"] = addedMB;
    state.counters["xFile"] = addedMB / fileMB;
}

} // namespace

BENCHMARK(Export)->Unit(benchmark::kMillisecond);
BENCHMARK(Import)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Update)->Unit(benchmark::kMillisecond);
BENCHMARK(Mailbox)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportLargeFile)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
