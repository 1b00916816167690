// Reading and writing the pool text of a large pool.
#include "model/FileClass.h"

#include <benchmark/benchmark.h>

namespace {
QString poolText(int records)
{
    FileClass store;
    // Each value holds a tab and a line break, so reading and writing meet them in every record.
    for (int i = 0; i < records; ++i)
        store.SetString(QStringLiteral("Pool Entries(%1)").arg(i),
                        QStringLiteral("Entry %1\twith\r\nbreaks").arg(i));
    return store.WriteDataString(nullptr);
}
} // namespace

static void ReadPoolText(benchmark::State& state)
{
    const QString text = poolText(int(state.range(0)));
    for (auto _ : state) {
        // Parsed afresh each round; Count keeps the result in use.
        FileClass store(text, nullptr, false);
        benchmark::DoNotOptimize(store.Count());
    }
}
BENCHMARK(ReadPoolText)->Arg(1000)->Arg(10000)->Arg(100000);

static void WritePoolText(benchmark::State& state)
{
    // Read once before the loop, so only WriteDataString is timed.
    const FileClass store(poolText(int(state.range(0))), nullptr, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.WriteDataString(nullptr));
}
BENCHMARK(WritePoolText)->Arg(1000)->Arg(10000)->Arg(100000);

BENCHMARK_MAIN();
