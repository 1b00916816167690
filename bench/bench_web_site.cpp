// The whole web site of a pool (CreateAllWebReports) written into an empty folder: every checked
// report's pages, the results bracket and one static bracket page per entry, on generated pools
// of 1,000 and 10,000 entries with 17 teams left and with 4 (sixteen what-if pages of a row per
// entry), the report tables current. Each case first writes the site once and checks every
// entry's page, byte for byte, against the page made in memory, and the whole site against the
// digest of the site as it was written before; then it is timed. Prints the files and bytes of one
// site; the site at 4 teams left is held to its floor: the site at 17 plus its what-if pages made
// at the rate of the participants' bracket pages (timed alone too). Then the bracket pages alone,
// made beforehand: each page synced to disk, the pages put on disk together at the end (as the
// site writes them), and the whole file system synced at the end (as the site did before), also
// while another program writes to the same disk. The ratios between them are printed at the end.
#include "BenchReportPool.h"

#include "model/Globals.h"
#include "reports/web/BracketPage.h"
#include "reports/web/ReportData.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// The digest of the whole site (DigestOfFolder) as the site was written before its pages were
// made in one buffer, by entries and teams left; at 4 teams left, with each what-if row's best
// score that of its own outcome.
const std::map<std::pair<int, int>, QByteArray> kExpectedSites = {
    {{1000, 17}, "b7bc20a74f42a43bc7e190b4b609c93c1d13bca2"},
    {{10000, 17}, "7c5b6379a6ba91049498115c050370c2d1fa4e14"},
    {{1000, 4}, "3e03a1962dbf455af95f699f6e2c51d9b75065e4"},
    {{10000, 4}, "af4e15dde1822f627df7df5ed372ee5c943cc269"},
};

// The bytes of the what-if pages among the site's files.
qint64 WhatIfBytes(OpenedPool& opened, const QString& folder)
{
    qint64 bytes = 0;
    for (const int report : {ReportData::kWhatIfReport, ReportData::kViriRivWhatIfReport}) {
        for (int r = 0; r < opened.rc().Reports.size(); ++r) {
            const auto& definition = opened.rc().Reports[r];
            if (!definition || definition->index != report)
                continue;
            for (int k = 0; k <= definition->subreportCount; ++k)
                bytes += QFileInfo(QDir(folder).filePath(opened.rc().GetReportLinkName(r, 1, k, QString())))
                             .size();
        }
    }
    return bytes;
}

// Arguments: the entries and the teams left (17: no what-if pages; 4: sixteen of them, one row per
// entry each).
void CreateAllWebReports(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const int teamsLeft = int(state.range(1));
    OpenedPool opened(entries, teamsLeft);
    opened.pool.SetSetting(PoolKeys::ScriptBrackets, false);
    opened.data().CreateDataSources();

    FolderDigest written;
    qint64 whatIfBytes = 0;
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
        whatIfBytes = WhatIfBytes(opened, site.path());
    }
    const auto expected = kExpectedSites.find({entries, teamsLeft});
    if (expected == kExpectedSites.end()) {
        std::fprintf(stderr, "site of %d entries, %d teams left: %s\n", entries, teamsLeft,
                     written.digest.constData());
    } else if (expected->second != written.digest) {
        std::fprintf(stderr, "site of %d entries, %d teams left: %s\n", entries, teamsLeft,
                     written.digest.constData());
        state.SkipWithError("the site differs from the one written before");
        return;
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
    state.counters["whatIfMB"] = double(whatIfBytes) / 1e6;
}

// The participants' static bracket pages alone, made and written as the site writes them: the
// rate of the site's cheapest pages, in bytes a second, which the what-if pages are held to.
void BracketPages(benchmark::State& state)
{
    const int entries = int(state.range(0));
    OpenedPool opened(entries, 17);
    opened.pool.SetSetting(PoolKeys::ScriptBrackets, false);
    opened.data().CreateDataSources();
    qint64 bytes = 0;
    for (auto _ : state) {
        QTemporaryDir site;
        if (!opened.site().BuildBrackets(FolderItem(site.path()))) {
            state.SkipWithError("the bracket pages were not written");
            return;
        }
        state.PauseTiming();
        const FolderDigest pages = DigestOfFolder(site.path());
        if (pages.files != entries) {
            state.SkipWithError("not every page was written");
            return;
        }
        bytes = pages.bytes;
        site.remove();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

// Writes on the same disk as the pages, as another program would, until told to stop: a file of
// 2 GB written again and again, never synced: about as much as the system lets wait in memory
// before it writes on its own, so the disk always has much data of others to flush.
class OtherWriter
{
public:
    explicit OtherWriter(const QString& folder)
        : m_path(QFile::encodeName(QDir(folder).filePath(QStringLiteral("other.bin")))),
          m_thread([this] { run(); })
    {}
    ~OtherWriter()
    {
        m_stop = true;
        m_thread.join();
        ::unlink(m_path.constData());
    }

private:
    void run()
    {
        const std::vector<char> block(size_t(1) << 20, 'x');
        while (!m_stop) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0)
                return;
            for (int mb = 0; mb < 2048 && !m_stop; ++mb) {
                if (::write(fd, block.data(), block.size()) < 0)
                    break;
            }
            ::close(fd);
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The pages of every entry written into an empty folder, each whole beside its target and renamed
// over it. sync 0 waits for the disk after every page; 1 puts the pages written on disk together
// at the end, as the site does; 2 syncs the whole file system once at the end, as the site did
// before, waiting for every program's data on that disk. otherWriter 1: another program writes
// to the same disk meanwhile.
void WriteBracketPages(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const int sync = int(state.range(1));
    OpenedPool opened(entries, 17);
    const BracketPage pages(opened.pool, opened.rc());
    QList<std::pair<QString, QByteArray>> files;
    for (int j = 1; j <= entries; ++j) {
        const EntryClass& entry = *opened.pool.poolEntries().at(j);
        files.append({QStringLiteral("bracket%1.htm").arg(entry.ID), pages.EntryPage(entry).toUtf8()});
    }
    QTemporaryDir otherFolder;
    std::optional<OtherWriter> other;
    if (state.range(2) != 0)
        other.emplace(otherFolder.path());
    for (auto _ : state) {
        QTemporaryDir site;
        const QDir folder(site.path());
        Globals::PendingSync pending;
        for (const auto& [name, bytes] : files) {
            if (!Globals::WriteFileAtomically(folder.filePath(name), bytes, nullptr,
                                              sync == 0 ? nullptr : &pending)) {
                state.SkipWithError("a page was not written");
                return;
            }
        }
        bool synced = true;
        if (sync == 1) {
            synced = pending.Sync();
        } else if (sync == 2) {
            const int fd =
                ::open(QFile::encodeName(site.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            synced = fd >= 0 && ::syncfs(fd) == 0 && ::fsync(fd) == 0;
            if (fd >= 0)
                ::close(fd);
        }
        if (!synced) {
            state.SkipWithError("the pages were not put on disk");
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
    ->ArgNames({"entries", "sync", "otherWriter"})
    ->ArgsProduct({{1000, 10000}, {0, 1, 2}, {0}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// With another program writing to the disk: the site's own sync against the file system's.
BENCHMARK(WriteBracketPages)
    ->ArgNames({"entries", "sync", "otherWriter"})
    ->ArgsProduct({{10000}, {1, 2}, {1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BracketPages)
    ->ArgNames({"entries"})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(CreateAllWebReports)
    ->ArgNames({"entries", "teamsLeft"})
    ->ArgsProduct({{1000, 10000}, {17, 4}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunReportBenchmarks(argc, argv, [](BenchFigures& figures) {
        // The site with what-ifs against the site without them plus its what-if pages made at the
        // rate of the bracket pages.
        for (const char* entries : {"1000", "10000"}) {
            const std::string site = std::string("CreateAllWebReports/entries:") + entries;
            const std::string brackets = std::string("BracketPages/entries:") + entries;
            const double rate = figures.Seconds(brackets) > 0
                                    ? figures.Counter(brackets, "MB") / figures.Seconds(brackets)
                                    : 0.0;
            const double floor = rate > 0 ? figures.Seconds(site + "/teamsLeft:17") +
                                                figures.Counter(site + "/teamsLeft:4", "whatIfMB") / rate
                                          : 0.0;
            figures.AgainstFloor(std::string("the site at 4 teams left, ") + entries + " entries",
                                 figures.Seconds(site + "/teamsLeft:4"), floor);
        }
        for (const char* entries : {"1000", "10000"}) {
            const std::string pages = std::string("WriteBracketPages/entries:") + entries;
            figures.Ratio(std::string("the pages of ") + entries +
                              " entries put on disk together, against the file system synced",
                          pages + "/sync:1/otherWriter:0", pages + "/sync:2/otherWriter:0");
            figures.Ratio(std::string("the pages of ") + entries +
                              " entries each synced, against put on disk together",
                          pages + "/sync:0/otherWriter:0", pages + "/sync:1/otherWriter:0");
        }
        figures.Ratio("with another program writing to the disk: the file system synced, against the pages "
                      "put on disk together",
                      "WriteBracketPages/entries:10000/sync:2/otherWriter:1",
                      "WriteBracketPages/entries:10000/sync:1/otherWriter:1");
    });
}
