// The e-mail page: filling its entry list from pools of 1,000 and 10,000 entries, and the bracket
// road (one message per participant with their own bracket page) to 250 and 1,000 participants
// through the tests' aiosmtpd server on 127.0.0.1. The road makes one message at a time: the
// resident memory it adds ("rss_growth_MB") stays flat as the count grows. Measured here: about
// 50 messages a second (wall time), 2 to 6 MB added for 250 and for 1,000 participants.
#include "BenchPoolWindow.h"
#include "LocalScriptServer.h"
#include "mail/SmtpTransport.h"
#include "composition/ui/PoolWindowComposition.h"
#include "mail/ui/ccEmailManager.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/PoolKeys.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// The application's parts, the windows that would stop a run left out.
PoolWindowParts mailParts()
{
    PoolWindowParts parts = ApplicationPoolWindowParts();
    parts.ShowTips = nullptr;
    parts.RunNewPoolWizard = nullptr;
    return parts;
}

FolderItem poolFile(const QTemporaryDir& folder, int entries)
{
    return WriteBenchPool(folder.filePath(QStringLiteral("mail %1.hvl").arg(entries)), entries,
                          [](EntryClass& entry, int i) {
                              entry.email = QStringLiteral("player%1@example.com").arg(i);
                              entry.paid = i % 3 == 0;
                              entry.bogus = i % 50 == 0;
                          });
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}

void FillEntryList(benchmark::State& state)
{
    QTemporaryDir folder;
    wMainWin* window = wMainWin::Constructor(mailParts(), poolFile(folder, int(state.range(0))));
    auto* page = window ? window->findChild<ccEmailManager*>() : nullptr;
    if (!page) {
        state.SkipWithError("the pool did not open");
        return;
    }
    for (auto _ : state)
        page->DisplayChanged();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    DeleteBenchWindow(window);
}

void BracketRoad(benchmark::State& state)
{
    const int participants = int(state.range(0));
    LocalScriptServer server(QStringLiteral(HV_SOURCE_DIR "/tests/mail/smtp_server.py"), {QStringLiteral("--quiet")});
    if (server.port() == 0) {
        state.SkipWithError("the SMTP server did not start");
        return;
    }
    QTemporaryDir folder;
    wMainWin* window = wMainWin::Constructor(mailParts(), poolFile(folder, participants));
    auto* page = window ? window->findChild<ccEmailManager*>() : nullptr;
    if (!page) {
        state.SkipWithError("the pool did not open");
        return;
    }
    PoolDocument& pool = window->pool();
    pool.SetSetting(PoolKeys::SmtpServer, QStringLiteral("127.0.0.1"));
    pool.SetSetting(PoolKeys::SmtpPort, server.port());
    pool.SetSetting(PoolKeys::SmtpEmailAddress, QStringLiteral("pool@example.com"));
    QStringList to;
    for (int i = 1; i <= participants; ++i)
        to.append(QStringLiteral("player%1@example.com").arg(i));
    page->mailToFld()->setPlainText(to.join(QLatin1Char(',')));
    page->pmAttach()->setCurrentIndex(2);
    pool.CheckReportStatus();

    double growth = 0;
    for (auto _ : state) {
        const double before = residentMegabytes();
        QEventLoop loop;
        QObject::connect(&page->SocketEmailSSL(), &SmtpTransport::Finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(600000, &loop, &QEventLoop::quit); // a bound, not a measure
        page->bSend()->click();
        // A send that ended before it began (no report to mail: the Resources folder missing)
        // says so and leaves nothing to wait for.
        if (page->SocketEmailSSL().Sending())
            loop.exec();
        growth = std::max(growth, residentMegabytes() - before);
        if (page->SocketEmailSSL().Sent() != participants)
            state.SkipWithError("not every message went");
    }
    state.SetItemsProcessed(state.iterations() * participants);
    state.counters["rss_growth_MB"] = growth;
    DeleteBenchWindow(window);
}

} // namespace

BENCHMARK(FillEntryList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BracketRoad)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    // The application's Reports page holds an HTML view, which runs as root only unsandboxed.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return RunBenchmarksWithApplication(argc, argv);
}
