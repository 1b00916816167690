// A 200 MB plain download and upload against a local pyftpdlib server the program starts, each
// row followed by curl moving the same file to or from the same server. Time is wall time per
// transfer; cpu_ms is the client's processor time (this process, or curl).
#include "LocalFtpServer.h"
#include "ftp/FTPSocket.h"
#include "ftp/FTPSocketListener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {
constexpr qint64 kFileBytes = 200LL * 1024 * 1024;
constexpr int kWaitMilliseconds = 120000;

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Ends the wait at the operation's end and notes whether it failed.
class Outcome : public FTPSocketListener
{
public:
    bool done = false;
    QString failure;

    void OperationCompleted(const std::shared_ptr<FTPObject>&) override { done = true; }
    void ProtocolError(const std::shared_ptr<FTPResponse>& reply) override { failure = reply->Text(); }
    void LoginFailed(const std::shared_ptr<FTPResponse>& reply) override { failure = reply->Text(); }
    void TCPError(int code) override
    {
        failure = QStringLiteral("connection error %1").arg(code);
        done = true;
    }
    void TimedOut(const std::shared_ptr<FTPCommand>&, const std::shared_ptr<FTPResponse>&) override
    {
        failure = QStringLiteral("timed out");
        done = true;
    }
};

// The served folder holding the 200 MB file, the server and a logged-in connection, made once.
class Session
{
public:
    Session() : myServer(myRoot.path())
    {
        QFile file(myRoot.filePath(QStringLiteral("big.bin")));
        if (!file.open(QIODevice::WriteOnly))
            return;
        QByteArray piece(1024 * 1024, 0);
        for (qsizetype i = 0; i < piece.size(); ++i)
            piece[i] = char(i * 7 % 251);
        for (qint64 written = 0; written < kFileBytes; written += piece.size())
            file.write(piece);
        file.close();
        QFile::copy(file.fileName(), Local(QStringLiteral("big.bin")));
        mySocket.SetListener(&myOutcome);
        Run([&] {
            mySocket.Login(QStringLiteral("127.0.0.1"), myServer.port(), QStringLiteral("bob"),
                           QStringLiteral("secret"));
        });
    }

    bool Ready() { return myServer.port() != 0 && mySocket.LoggedIn(); }
    QString Local(const QString& name) const { return myLocal.filePath(name); }
    QString Url(const QString& name) const
    {
        return QStringLiteral("ftp://bob:secret@127.0.0.1:%1/%2").arg(myServer.port()).arg(name);
    }

    // Starts an operation and handles events until it ends; the failure, if any.
    QString Run(const std::function<void()>& start)
    {
        myOutcome = Outcome();
        start();
        QElapsedTimer waited;
        waited.start();
        while (!myOutcome.done && waited.elapsed() < kWaitMilliseconds)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return myOutcome.done ? myOutcome.failure : QStringLiteral("no end in time");
    }

    FTPSocket& Socket() { return mySocket; }

private:
    QTemporaryDir myRoot;
    QTemporaryDir myLocal;
    LocalFtpServer myServer;
    Outcome myOutcome;
    FTPSocket mySocket;
};

// Made in main, and gone before the application.
Session* theSession = nullptr;

Session& session()
{
    return *theSession;
}

// Times one transfer per iteration with the client's processor time beside it.
void timeTransfers(benchmark::State& state, const std::function<QString()>& transfer, int cpuOf)
{
    Session& s = session();
    if (!s.Ready()) {
        state.SkipWithError("the local FTP server did not start or the login failed");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        QFile::remove(s.Local(QStringLiteral("down.bin")));
        const double cpuBefore = cpuSeconds(cpuOf);
        QElapsedTimer wall;
        wall.start();
        const QString failure = transfer();
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        cpu += cpuSeconds(cpuOf) - cpuBefore;
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            return;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

// curl's failure, if any; the process waited for counts in the children's processor time.
QString curl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("curl"), QStringList{QStringLiteral("-sS")} + arguments);
    if (!process.waitForFinished(kWaitMilliseconds))
        return QStringLiteral("curl did not run or end: ") + process.errorString();
    return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAllStandardError());
}
} // namespace

static void FTPDownload(benchmark::State& state)
{
    timeTransfers(
        state,
        [] {
            Session& s = session();
            return s.Run([&] {
                s.Socket().DownloadFile(QStringLiteral("/big.bin"),
                                        FolderItem(s.Local(QStringLiteral("down.bin"))), true, false);
            });
        },
        RUSAGE_SELF);
}

static void CurlDownload(benchmark::State& state)
{
    timeTransfers(
        state,
        [] {
            Session& s = session();
            return curl({QStringLiteral("-o"), s.Local(QStringLiteral("down.bin")),
                         s.Url(QStringLiteral("big.bin"))});
        },
        RUSAGE_CHILDREN);
}

static void FTPUpload(benchmark::State& state)
{
    timeTransfers(
        state,
        [] {
            Session& s = session();
            return s.Run([&] {
                s.Socket().UploadFile(FolderItem(s.Local(QStringLiteral("big.bin"))),
                                      QStringLiteral("/up.bin"), true, false);
            });
        },
        RUSAGE_SELF);
}

static void CurlUpload(benchmark::State& state)
{
    timeTransfers(
        state,
        [] {
            Session& s = session();
            return curl(
                {QStringLiteral("-T"), s.Local(QStringLiteral("big.bin")), s.Url(QStringLiteral("up.bin"))});
        },
        RUSAGE_CHILDREN);
}

BENCHMARK(FTPDownload)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CurlDownload)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(FTPUpload)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CurlUpload)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto shared = std::make_unique<Session>();
    theSession = shared.get();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
