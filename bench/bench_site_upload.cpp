// The web site's upload queue: built for sites of growing size against a listing of as many
// remote names (one pass, the names in a hash: the time per file stays flat), and a whole site of
// small pages uploaded through that queue to a local pyftpdlib server the program starts (each
// page stored under its temporary name, then renamed over the old one), where the time per file
// should stay flat too.
#include "LocalFtpServer.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPQueue.h"
#include "ftp/FTPSocket.h"
#include "ftp/FTPSocketListener.h"
#include "ftpmanager/SiteUpload.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A built site of that many bracket pages ("Entry_n.htm"), made once per size.
QString siteOf(int pages)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> sites;
    auto& site = sites[pages];
    if (!site) {
        site = std::make_unique<QTemporaryDir>();
        for (int page = 0; page < pages; ++page) {
            QFile out(QDir(site->path()).filePath(QStringLiteral("Entry_%1.htm").arg(page)));
            if (out.open(QIODevice::WriteOnly))
                out.write("<html><body>bracket</body></html>\n");
        }
    }
    return site->path();
}

// A listing of the directory holding every page's name, and as many other names.
FTPListing listingOf(int pages)
{
    QString text;
    for (int page = 0; page < pages; ++page) {
        text += QStringLiteral("-rw-r--r-- 1 bob staff 34 Jan 9 2019 Entry_%1.htm\r\n").arg(page);
        text += QStringLiteral("-rw-r--r-- 1 bob staff 34 Jan 9 2019 Other_%1.htm\r\n").arg(page);
    }
    return FTPListing(QStringLiteral("/site"), text);
}

void BM_QueueSite(benchmark::State& state)
{
    const int pages = int(state.range(0));
    const QList<FolderItem> files = SiteUpload::BuiltFiles(siteOf(pages));
    const FTPListing listing = listingOf(pages);
    for (auto _ : state) {
        SiteUpload queue(files, listing, QStringLiteral("/site"));
        if (queue.FileCount() != pages)
            state.SkipWithError("every page is uploaded");
    }
    state.SetItemsProcessed(state.iterations() * pages);
}
BENCHMARK(BM_QueueSite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Waits for the end of one operation.
class Outcome : public FTPSocketListener
{
public:
    bool done = false;
    int failures = 0;
    void OperationCompleted(const std::shared_ptr<FTPObject>&) override { done = true; }
    void QueueCompleted(const std::shared_ptr<FTPQueue>& queue) override
    {
        if (const auto site = std::dynamic_pointer_cast<SiteUpload>(queue); !site || !site->Succeeded())
            ++failures;
    }
    void LoginFailed(const std::shared_ptr<FTPResponse>&) override { done = true, ++failures; }
    void TCPError(int) override { done = true, ++failures; }
};

bool run(Outcome& outcome, const std::function<void()>& start)
{
    outcome.done = false;
    start();
    QDeadlineTimer deadline(600000);
    while (!outcome.done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return outcome.done;
}

void BM_UploadSite(benchmark::State& state)
{
    const int pages = int(state.range(0));
    const QList<FolderItem> files = SiteUpload::BuiltFiles(siteOf(pages));
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("site"));
    LocalFtpServer server(root.path());
    FTPSocket socket;
    Outcome outcome;
    socket.SetListener(&outcome);
    if (server.port() == 0 ||
        !run(outcome,
             [&] {
                 socket.Login(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("bob"),
                              QStringLiteral("secret"));
             }) ||
        !socket.LoggedIn()) {
        state.SkipWithError("no local FTP server");
        return;
    }
    // The site is there once; each round then replaces every page.
    auto first =
        std::make_shared<SiteUpload>(files, FTPListing(QStringLiteral("/site")), QStringLiteral("/site"));
    if (!run(outcome, [&] { socket.Perform(first); }) || outcome.failures > 0) {
        state.SkipWithError("the first upload failed");
        return;
    }
    for (auto _ : state) {
        auto queue = std::make_shared<SiteUpload>(files, listingOf(pages), QStringLiteral("/site"));
        if (!run(outcome, [&] { socket.Perform(queue); }) || outcome.failures > 0) {
            state.SkipWithError("the upload failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * pages);
    socket.Disconnect();
}
BENCHMARK(BM_UploadSite)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
