// Reading a Unix directory listing of 100,000 lines, as a large folder on a web host sends it, and
// what the read listing holds on the heap for each byte of its text.
#include "ftp/FTPListing.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {
QString unixListing(int lines)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QString text = QStringLiteral("total %1\r\n").arg(lines);
    for (int i = 0; i < lines; ++i) {
        const bool folder = i % 10 == 0;
        text += QStringLiteral("%1   1 webuser  www-data %2 %3 %4 %5 %6 file %7.html\r\n")
                    .arg(folder ? QStringLiteral("drwxr-xr-x") : QStringLiteral("-rw-r--r--"))
                    .arg(qint64(i) * 7919, 10)
                    .arg(QLatin1String(months[i % 12]))
                    .arg(i % 28 + 1, 2)
                    .arg(i % 2 ? QStringLiteral(" 2019")
                               : QStringLiteral("10:%1").arg(i % 60, 2, 10, QLatin1Char('0')))
                    .arg(i % 3 ? QString() : QStringLiteral("old"))
                    .arg(i);
    }
    return text;
}
} // namespace

static void ParseUnixListing(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const QString text = unixListing(lines);
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        FTPListing listing(QStringLiteral("/public_html"), text, now);
        benchmark::DoNotOptimize(listing.Count());
    }
    state.SetItemsProcessed(state.iterations() * lines);

    // The text as it came, one byte a character; the listing keeps it and its items.
    const size_t before = mallinfo2().uordblks;
    {
        const FTPListing listing(QStringLiteral("/public_html"), QString::fromLatin1(text.toLatin1()), now);
        state.counters["heap_per_text_byte"] = double(mallinfo2().uordblks - before) / double(text.size());
    }
}
BENCHMARK(ParseUnixListing)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
