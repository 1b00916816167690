// The standings of a 1,000-entry pool printed into a PDF file at 300 dpi, with every name of a
// usual length, with one participant's name of 1,000, 8,000 and 100,000 characters, and with
// names of zero-width spaces (U+200B), which never reach a column's width: 100 names of 10,000
// and one name of 2,500,000, as the web form and the import let them in. A cell is cut to its
// column in a few measured steps of the column's own length, so a long name of any characters
// costs about what a short one does. "over usual" is the case's time less the usual pool's,
// measured in the same run.
#include "PrintedPdf.h"
#include "ReportFixtures.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kEntries = 1000;

// Rank, name, score and seven round and bonus columns, the name four times as wide.
ReportClass standingsDefinition()
{
    ReportClass report = straightDefinition(10);
    for (const auto& field : report.fields) {
        field->width = field->index == 1 ? QStringLiteral("4*") : QStringLiteral("1*");
        field->align = field->index == 1 ? 1 : 3;
    }
    return report;
}

QStringList standingsLines(int longName)
{
    QStringList lines;
    lines.reserve(kEntries);
    for (int r = 0; r < kEntries; ++r) {
        QStringList cells{QString::number(r + 1), QStringLiteral("Participant Number %1").arg(r + 1)};
        for (int c = 2; c < 10; ++c)
            cells.append(QString::number((r * 7919 + c * 104729) % 150));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    if (longName > 0) {
        QString name = QStringLiteral("Longname ");
        while (name.size() < longName)
            name += QStringLiteral("abcdefghij ");
        name.truncate(longName);
        lines[kEntries / 2] =
            QStringLiteral("%1\t%2\t1\t2\t3\t4\t5\t6\t7\t8").arg(kEntries / 2 + 1).arg(name);
    }
    return lines;
}

// The usual pool with that many names, spread over the table, made of zero-width spaces only.
QStringList zeroWidthLines(int names, int length)
{
    QStringList lines = standingsLines(0);
    const QString name(length, QChar(0x200B));
    for (int n = 0; n < names; ++n) {
        const int r = n * kEntries / names;
        lines[r] = QStringLiteral("%1\t%2\t1\t2\t3\t4\t5\t6\t7\t8").arg(r + 1).arg(name);
    }
    return lines;
}

// The usual pool's time per print, kept for the long names' cases of the same run; 0 before.
double usualSeconds = 0;

void printTable(benchmark::State& state, const QStringList& lines, bool usual)
{
    QTemporaryDir folder;
    const auto table = ::table(standingsDefinition(), lines);
    table->SetHeaderAndFooter(QStringLiteral("Standings"), true, true, nullptr, nullptr);
    table->SetMargins(0.5, 0.5, 0.5, 0.5);
    const QString pdf = folder.filePath(QStringLiteral("standings.pdf"));
    double seconds = 0;
    int prints = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PrintedPdf::print(*table, pdf, QSizeF(792, 612), 300);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++prints;
    }
    const double perPrint = seconds / std::max(prints, 1);
    if (usual)
        usualSeconds = perPrint;
    else if (usualSeconds > 0)
        state.counters["over usual ms"] = (perPrint - usualSeconds) * 1000;
}

void PrintStandings(benchmark::State& state)
{
    const int longName = int(state.range(0));
    printTable(state, standingsLines(longName), longName == 0);
}

void PrintStandingsZeroWidthNames(benchmark::State& state)
{
    printTable(state, zeroWidthLines(int(state.range(0)), int(state.range(1))), false);
}

} // namespace

BENCHMARK(PrintStandings)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(PrintStandingsZeroWidthNames)
    ->ArgNames({"names", "length"})
    ->Args({100, 10000})
    ->Args({1, 2500000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
