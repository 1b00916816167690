// The brackets' interchange on generated pools of 10,000 entries: the tab-delimited export, its
// import (Append and Overwrite) and update, and one mailbox of 10,000 returned web entries read
// into a pool. Each is a read of the text and one change of the pool.
#include "BenchPoolWindow.h"

#include "interchange/BracketText.h"
#include "interchange/WebEntries.h"
#include "model/Globals.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    const QString text = bench.exported();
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
    const QString text = bench.exported();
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

} // namespace

BENCHMARK(Export)->Unit(benchmark::kMillisecond);
BENCHMARK(Import)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Update)->Unit(benchmark::kMillisecond);
BENCHMARK(Mailbox)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
