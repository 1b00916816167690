// The reply time-out, abort, disconnect, and the settings and state a connection starts with.
#include "FtpTestSupport.h"
#include "ftp/FTPLimits.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPSequence.h"
#include "ftp/FTPTimer.h"
#include "ftp/ListAction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Builds a ProbeAction that sends the bare verb with no argument and reports itself under the
// given name, "PROBE" by default. It accepts only 200, 226 and 250, so any other first reply marks
// it failed.
std::shared_ptr<ProbeAction> probe(const char* verb, const QString& name = QStringLiteral("PROBE"))
{
    return std::make_shared<ProbeAction>(name,
                                         std::make_shared<FTPCommand>(QString::fromLatin1(verb), false));
}

// Runs its actions one after another and notes how each one ended.
class ProbeSequence : public FTPSequence
{
public:
    // The queue the sequence consumes from the front. StartSequence takes the first entry and each
    // ActionCompleted takes the next, so the list is empty once the sequence has run through.
    QList<std::shared_ptr<FTPAction>> actions;
    // One entry per finished action, such as "FIRST failed" or "SECOND done", in the order the
    // socket reported them.
    QStringList ended;

protected:
    // Returning nullptr when nothing was queued is the case the empty-sequence test exercises.
    // There the socket is expected to stay idle, not be using a sequence, and report no event.
    std::shared_ptr<FTPAction> StartSequence(FTPStatus&) override
    {
        return actions.isEmpty() ? nullptr : actions.takeFirst();
    }
    bool ActionCompleted(FTPStatus&, const std::shared_ptr<FTPAction>& action,
                         std::shared_ptr<FTPAction>& next) override
    {
        // The outcome is recorded before the next action is chosen, so the last action is noted as
        // well.
        ended << action->Name() + (action->Failed() ? QStringLiteral(" failed") : QStringLiteral(" done"));
        // Returning false ends the sequence. Returning true with next set hands the socket its
        // following action.
        if (actions.isEmpty())
            return false;
        next = actions.takeFirst();
        return true;
    }
};
} // namespace

// With a 1-second time-out and LIST answered by nothing, the test expects exactly one event. That
// event is TimedOut, naming the LIST command and the last reply the socket held, PASV's 227. The
// socket then disconnects, and QUIT is still sent as the fourth command after TYPE A, PASV and
// LIST.
TEST_F(FtpWire, SilenceWhileAnOperationWaitsClosesTheConnection)
{
    socket.SetTimeout(1);
    LogIn();
    server.Answer(QStringLiteral("LIST"), {});
    socket.Perform(std::make_shared<ListAction>(QString(), false));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("TimedOut")));
    ASSERT_EQ(log.events.size(), 1);
    EXPECT_TRUE(log.events[0].startsWith(QStringLiteral("TimedOut LIST / 227 Entering Passive Mode")));
    EXPECT_FALSE(socket.IsConnected());
    // The timed-out operation is expected to be dropped along with the connection, leaving the
    // socket idle rather than busy.
    EXPECT_TRUE(socket.IsIdle());
    ASSERT_TRUE(server.WaitForCommands(4));
    EXPECT_EQ(server.Commands().last(), QStringLiteral("QUIT"));
}

// Nothing is waiting on a reply, so the 1.5-second pause outlasts the 1-second time-out without
// any effect. No event is expected, and the socket should stay connected and logged in.
TEST_F(FtpWire, TheTimeOutRunningOutWhileIdleDoesNothing)
{
    socket.SetTimeout(1);
    LogIn();
    QTest::qWait(1500);
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_TRUE(socket.LoggedIn());
}

// With nothing in flight, AbortSuccess is expected inside Abort itself, before any event loop
// runs.
TEST_F(FtpWire, AnAbortWhileIdleSucceedsAtOnce)
{
    LogIn();
    socket.Abort(true);
    EXPECT_EQ(log.events, QStringList{"AbortSuccess"});
}

// STAT gets no reply before the abort, which is expected to succeed at once. The scripted answer
// to CWD then sends two lines: the late 200 meant for STAT, followed by the 550. The socket must
// drop the 200, so the CWD probe gets only the 550 and fails because 550 is not among its accepted
// codes.
TEST_F(FtpWire, TheLateReplyOfAnAbortedCommandDoesNotAnswerTheNextOne)
{
    LogIn();
    server.Answer(QStringLiteral("STAT"), {});
    socket.Perform(probe("STAT"));
    ASSERT_TRUE(server.WaitForCommands(1));
    socket.Abort(true);
    EXPECT_EQ(log.events, QStringList{"AbortSuccess"});
    EXPECT_TRUE(socket.IsIdle());

    // The server answers the aborted command only now, just before the next command's reply.
    server.Answer(QStringLiteral("CWD"),
                  {QStringLiteral("200 Status at last"), QStringLiteral("550 No such directory")});
    const auto change = probe("CWD", QStringLiteral("DIRECTORY"));
    ASSERT_TRUE(Run(change));
    ASSERT_EQ(change->replies.size(), 1);
    EXPECT_EQ(change->replies[0]->Code(), 550);
    EXPECT_EQ(log.events,
              (QStringList{"ProtocolError 550 No such directory", "OperationCompleted DIRECTORY"}));
}

// Aborting during a RETR that is writing to a file keeps the seven bytes that already arrived.
// Unlike an idle abort, no event follows at once and the socket stays busy. AbortSuccess comes
// only after the server ends the data.
TEST_F(FtpWire, AnAbortedDownloadKeepsWhatArrivedAndEndsWithTheServersReply)
{
    QTemporaryDir folder;
    const QString local = folder.filePath(QStringLiteral("part.bin"));
    server.SetManualData(true);
    LogIn();
    socket.Perform(ProbeAction::Download(QStringLiteral("part.bin"), false, local));
    ASSERT_TRUE(server.WaitForDataConnection());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.Commands().contains(QStringLiteral("RETR part.bin")); }, kServerWait));
    server.SendData("partial");
    // Waiting for a progress report makes sure the bytes were written before the abort.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.progress.isEmpty(); }, kServerWait));

    socket.Abort(true);
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("partial"));
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_TRUE(socket.IsBusy());

    server.EndData();
    ASSERT_TRUE(log.WaitFor(QStringLiteral("AbortSuccess")));
    EXPECT_EQ(log.events, QStringList{"AbortSuccess"});
    EXPECT_TRUE(socket.IsIdle());
}

// Abort(false) during a sequence marks only the running action as failed; the sequence then
// continues. The late 211 is dropped, so NOOP gets its 200 and succeeds. The sequence has no name,
// so the trimmed completion line reads just "sequence".
TEST_F(FtpWire, AnAbortThatKeepsTheSequenceGoesOnWithItsNextAction)
{
    LogIn();
    server.Answer(QStringLiteral("STAT"), {});
    // The aborted command's reply comes late, just before the next command's.
    server.Answer(QStringLiteral("NOOP"), {QStringLiteral("211 Status at last"), QStringLiteral("200 OK")});
    const auto sequence = std::make_shared<ProbeSequence>();
    sequence->actions = {probe("STAT", QStringLiteral("FIRST")), probe("NOOP", QStringLiteral("SECOND"))};
    socket.Perform(sequence);
    ASSERT_TRUE(server.WaitForCommands(1));
    socket.Abort(false);
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
    EXPECT_EQ(log.events, (QStringList{"AbortSuccess", "OperationCompleted sequence"}));
    EXPECT_EQ(sequence->ended, (QStringList{"FIRST failed", "SECOND done"}));
    // Only the two probes reach the server; the test expects the abort to add no command of its
    // own.
    EXPECT_EQ(server.Commands(), (QStringList{"STAT", "NOOP"}));
    EXPECT_TRUE(socket.IsIdle());
}

TEST_F(FtpWire, ASequenceWithoutAFirstActionLeavesTheSocketIdle)
{
    LogIn();
    socket.Perform(std::make_shared<ProbeSequence>());
    EXPECT_TRUE(socket.IsIdle());
    EXPECT_FALSE(socket.UsingSequence());
    EXPECT_TRUE(log.events.isEmpty());
}

// Before any login the getters are expected to return a 30-second time-out, 102400 bytes, Latin1
// and passive mode. Utf16 leaves Latin1 in place, Utf8 is taken, and nullopt goes back to Latin1.
// Zero for the time-out and the buffer size is expected to become the defaults again at the next
// login.
TEST_F(FtpWire, SettingsFallBackToTheirDefaultsAtLogin)
{
    EXPECT_EQ(socket.Timeout(), 30);
    EXPECT_EQ(socket.BufferSize(), 102400);
    EXPECT_EQ(socket.Encoding(), QStringConverter::Latin1);
    EXPECT_TRUE(socket.UsePassive());

    socket.SetEncoding(QStringConverter::Utf16);
    EXPECT_EQ(socket.Encoding(), QStringConverter::Latin1);
    socket.SetEncoding(QStringConverter::Utf8);
    EXPECT_EQ(socket.Encoding(), QStringConverter::Utf8);
    socket.SetEncoding(std::nullopt);
    EXPECT_EQ(socket.Encoding(), QStringConverter::Latin1);

    socket.SetTimeout(0);
    socket.SetBufferSize(0);
    LogIn();
    EXPECT_EQ(socket.Timeout(), 30);
    EXPECT_EQ(socket.BufferSize(), 102400);
}

// Disconnect is expected to clear the login, the current directory and the current action, and to
// send QUIT as the fourth command. After logging in again, the listing sends TYPE A once more,
// which shows the type set on the first connection was not carried over.
TEST_F(FtpWire, ALoginAfterADisconnectStartsFromAFreshState)
{
    server.SetDirectory(QStringLiteral("/pub"));
    LogIn();
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QString(), false)));
    socket.Disconnect();
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_FALSE(socket.LoggedIn());
    EXPECT_EQ(socket.CurrentDirectory(), QString());
    EXPECT_EQ(socket.CurrentAction(), nullptr);
    ASSERT_TRUE(server.WaitForCommands(4));
    EXPECT_EQ(server.Commands().last(), QStringLiteral("QUIT"));

    LogIn();
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QString(), false)));
    EXPECT_EQ(server.Commands(), (QStringList{"TYPE A", "PASV", "LIST"}));
}

// The 150 reply repeats every 300 ms, more than three times per second against a 1-second
// time-out. The socket is still expected to time out, naming the 150 as the last reply.
TEST_F(FtpWire, RepeatedPreliminaryRepliesDoNotHoldOffTheTimeOut)
{
    socket.SetTimeout(1);
    LogIn();
    server.Answer(QStringLiteral("RETR"), {QStringLiteral("150 still working")});
    // Far more often than the time-out: each one would have started it again.
    QTimer still;
    // The timer is its own context object, so the connection goes away when still is destroyed at
    // the end of the test.
    QObject::connect(&still, &QTimer::timeout, &still, [&] { server.Raw("150 still working\r\n"); });
    still.start(300);
    socket.Perform(ProbeAction::Download(QStringLiteral("slow.bin"), false));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("TimedOut")));
    EXPECT_EQ(log.events, QStringList{"TimedOut RETR slow.bin / 150 still working"});
    EXPECT_FALSE(socket.IsConnected());
}

// The test stops the socket's timer by hand, then sends kLeastProgressBytes - 1 bytes; the timer
// must stay stopped. One more byte brings the running total to kLeastProgressBytes and must start
// it again. Three further full pieces, each after a manual stop, must restart it each time.
TEST_F(FtpWire, OnlyDataThatMakesProgressStartsTheTimeOutAgain)
{
    server.SetManualData(true);
    LogIn();
    // The socket's FTPTimer is found as a QObject child, so the test can stop it and watch
    // isActive directly.
    auto* timer = socket.findChild<FTPTimer*>();
    ASSERT_TRUE(timer);
    socket.Perform(ProbeAction::Download(QStringLiteral("slow.bin"), false));
    ASSERT_TRUE(server.WaitForDataConnection());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.Commands().endsWith(QStringLiteral("RETR slow.bin")); }, kServerWait));
    // Stopped as if it were about to run out each time: only the data can start it again.
    // Short of the least progress by one byte, it does not; the byte that reaches it does.
    timer->stop();
    server.SendData(QByteArray(FTPLimits::kLeastProgressBytes - 1, 'x'));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !log.progress.isEmpty() && log.progress.last() == FTPLimits::kLeastProgressBytes - 1; },
        kServerWait));
    EXPECT_FALSE(timer->isActive());
    server.SendData("x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return timer->isActive(); }, kServerWait)) << "the least progress starts it";
    const QByteArray piece(FTPLimits::kLeastProgressBytes, 'x');
    for (int count = 0; count < 3; ++count) {
        timer->stop();
        server.SendData(piece);
        EXPECT_TRUE(QTest::qWaitFor([&] { return timer->isActive(); }, kServerWait)) << count;
    }
    server.EndData();
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
    EXPECT_EQ(log.events, QStringList{"OperationCompleted FETCH"});
}

// One byte arrives every 100 ms, ten per second against a 1-second time-out. The socket is still
// expected to time out, even though progress reports show the bytes did arrive.
TEST_F(FtpWire, ATrickleOfOneByteAtATimeTimesOutLikeSilence)
{
    socket.SetTimeout(1);
    server.SetManualData(true);
    LogIn();
    socket.Perform(ProbeAction::Download(QStringLiteral("slow.bin"), false));
    ASSERT_TRUE(server.WaitForDataConnection());
    // A byte far more often than the time-out: each would have started it again.
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, &trickle, [&] { server.SendData("x"); });
    trickle.start(100);
    ASSERT_TRUE(log.WaitFor(QStringLiteral("TimedOut"), kServerWait));
    EXPECT_TRUE(log.events.first().startsWith(QStringLiteral("TimedOut RETR slow.bin")))
        << log.events.first().toStdString();
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_FALSE(log.progress.isEmpty()) << "bytes did arrive";
}

TEST_F(FtpWire, ATrickleAfterAFastStartTimesOutAndLeavesTheLocalFileAsItWas)
{
    QTemporaryDir folder;
    const QString local = folder.filePath(QStringLiteral("slow.bin"));
    WriteFile(local, "old contents");
    // Long until the fast start has arrived, however slow the machine.
    socket.SetTimeout(ChildGuard::kSeconds);
    server.SetManualData(true);
    LogIn();
    auto* timer = socket.findChild<FTPTimer*>();
    ASSERT_TRUE(timer);
    socket.DownloadFile(QStringLiteral("slow.bin"), FolderItem(local), true, false);
    ASSERT_TRUE(server.WaitForDataConnection());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.Commands().endsWith(QStringLiteral("RETR slow.bin")); }, kServerWait));
    // The fast start is twice the least progress, so it restarts the timer before the trickle
    // begins.
    const qint64 fastStart = 2 * FTPLimits::kLeastProgressBytes;
    server.SendData(QByteArray(fastStart, 'x'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.progress.isEmpty() && log.progress.last() == fastStart; },
                                kServerWait));

    // A second from the fast start on, then a byte every 100 ms without end: each far sooner than
    // the time-out, all of them far short of the least progress.
    socket.SetTimeout(1);
    // The test restarts the timer itself with 1, so the new one-second countdown begins at this
    // point.
    timer->Start(1);
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, &trickle, [&] { server.SendData("x"); });
    trickle.start(100);
    ASSERT_TRUE(log.WaitFor(QStringLiteral("TimedOut"), kServerWait)) << "the trickle held the time-out off";
    trickle.stop();
    EXPECT_TRUE(log.events.first().startsWith(QStringLiteral("TimedOut RETR slow.bin")))
        << log.events.first().toStdString();
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(FileContents(local), QByteArray("old contents"));
    // This lists every entry, hidden ones included, so a partial or temporary file left beside
    // slow.bin would show up. The timed-out download must leave only the original file, with its
    // old contents.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"slow.bin"});
}
