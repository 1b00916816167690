// The action queue: its items run in order on one connection, failures are recorded once and do
// not stop it, its own events come for its direct items, and items appended from an event run next.
#include "ftp/FTPQueue.h"
#include "FtpTestSupport.h"
#include "ftp/DeleteDirectory.h"
#include "ftp/FTPResponse.h"

#include <QTest>

#include <stdexcept>

namespace {
// A queue that writes its own events into a log, and may append a command when a listing arrives.
class RecordingQueue : public FTPQueue
{
public:
    // Holds only the events that reach the queue's own overrides; the fixture's log holds what the
    // connection reports, and the tests compare the two.
    EventLog log;
    // When not empty, this command line is appended from ListReceived; when empty, a listing leads
    // to nothing more.
    QString afterListing;

protected:
    void ProtocolError(const std::shared_ptr<FTPResponse>& reply) override { log.ProtocolError(reply); }
    void OperationCompleted(const std::shared_ptr<FTPObject>& operation) override
    {
        log.OperationCompleted(operation);
    }
    void FileComplete(const QString& path, const FolderItem& file, const QByteArray& data, bool customMode,
                      bool isText, bool upload, bool resumed) override
    {
        log.FileComplete(path, file, data, customMode, isText, upload, resumed);
    }
    void CustomSuccess(const std::shared_ptr<FTPCommand>& command,
                       const std::shared_ptr<FTPResponse>& reply) override
    {
        log.CustomSuccess(command, reply);
    }
    void QueueCompleted(const std::shared_ptr<FTPQueue>& queue) override { log.QueueCompleted(queue); }
    void ListReceived(const std::shared_ptr<FTPListing>& listing, bool allFiles) override
    {
        log.ListReceived(listing, allFiles);
        // The append happens while the listing item is still finishing, which is how
        // ItemsAppendedByTheLastItemsEventRunNext gets a NOOP to run after LIST in a queue that
        // held nothing else.
        if (!afterListing.isEmpty())
            SendCommand(afterListing, QString(), QString());
    }
};

// Notes how many items the queue still holds each time the connection sends an item's command.
class CountingLog : public EventLog
{
public:
    // Left null until the test sets it; while null, ProgressChange records no counts but still
    // forwards the event.
    std::shared_ptr<FTPQueue> queue;
    QList<int> counts;

    void ProgressChange(const QString& task, const QString& step) override
    {
        if (queue)
            counts << queue->Count();
        // Forwarded so the base log still sees every progress change, as it would without the
        // counting.
        EventLog::ProgressChange(task, step);
    }
};

} // namespace

TEST(FTPQueue, HoldsItsItemsUntilTheyRun)
{
    FTPQueue queue;
    EXPECT_EQ(queue.Name(), QStringLiteral("QUEUE"));
    FTPStatus status;
    // An empty queue hands out no action.
    EXPECT_EQ(queue.GetAction(status), nullptr);

    // A directory is one nested queue, not a delete action.
    queue.Delete(QStringLiteral("/old"), true);
    // A null action given to Perform adds nothing, so the count stays at the single nested queue.
    queue.Perform(std::shared_ptr<FTPAction>());
    ASSERT_EQ(queue.Count(), 1);
    const auto nested = std::dynamic_pointer_cast<DeleteDirectory>(queue.Item(0));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->RemotePath(), QStringLiteral("/old"));
    // Item checks the index on both sides: 1 is past the only item and -1 is before it, and both
    // throw rather than return null.
    EXPECT_THROW(queue.Item(1), std::out_of_range);
    EXPECT_THROW(queue.Item(-1), std::out_of_range);

    // A blank command line appends nothing.
    queue.SendCommand(QStringLiteral("  "), QString(), QString());
    EXPECT_EQ(queue.Count(), 1);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
}

TEST_F(FtpWire, AFailedItemIsRecordedOnceAndTheQueueGoesOn)
{
    // Only the second upload gets 553; a.txt and c.txt succeed, as their FileComplete events show.
    server.AnswerLine(QStringLiteral("STOR b.txt"), QStringLiteral("553 Not allowed"));
    LogIn();
    const auto queue = std::make_shared<RecordingQueue>();
    for (const QString& path : {QStringLiteral("/a.txt"), QStringLiteral("/b.txt"), QStringLiteral("/c.txt")})
        queue->UploadFile(QByteArray("text"), path, false, false);
    ASSERT_TRUE(Do([&] { socket.Perform(queue); }));

    // Filtering to STOR lines ignores the login commands. All three uploads went out, so the 553
    // did not stop the queue, and each path went out as a bare name.
    EXPECT_EQ(server.Commands().filter(QStringLiteral("STOR")),
              (QStringList{"STOR a.txt", "STOR b.txt", "STOR c.txt"}));
    // The failed upload gets only a ProtocolError, with no FileComplete or OperationCompleted of
    // its own, while each successful upload reports both.
    EXPECT_EQ(queue->log.events, (QStringList{"FileComplete up /a.txt", "OperationCompleted UPLOAD",
                                              "ProtocolError 553 Not allowed", "FileComplete up /c.txt",
                                              "OperationCompleted UPLOAD"}));
    // The connection reports the queue, not its items.
    EXPECT_EQ(log.events, (QStringList{"QueueCompleted", "OperationCompleted sequence QUEUE"}));
    // The 553 is kept once in Errors, even though it was also reported through ProtocolError.
    ASSERT_TRUE(queue->HasErrors());
    ASSERT_EQ(queue->Errors().size(), 1);
    EXPECT_EQ(queue->Errors()[0]->Text(), QStringLiteral("553 Not allowed"));
    EXPECT_TRUE(socket.IsIdle());
}

TEST_F(FtpWire, EachItemLeavesTheQueueWhenItIsHandedOut)
{
    LogIn();
    CountingLog counting;
    // Makes the counting log the connection's listener so that its ProgressChange receives the
    // calls.
    socket.SetListener(&counting);
    counting.queue = std::make_shared<FTPQueue>();
    for (const char* verb : {"NOOP", "STAT", "SYST"})
        counting.queue->SendCommand(QString::fromLatin1(verb), QString(), QString());
    socket.Perform(counting.queue);
    ASSERT_TRUE(counting.WaitFor(QStringLiteral("OperationCompleted")));
    // With three items the counts are 2, 1 and 0, so each item has already left the queue when its
    // progress is reported, not after it finishes.
    EXPECT_EQ(counting.counts, (QList<int>{2, 1, 0}));
    EXPECT_EQ(server.Commands(), (QStringList{"NOOP", "STAT", "SYST"}));
}

TEST_F(FtpWire, ItemsAppendedByTheLastItemsEventRunNext)
{
    server.SetData("-rw-r--r-- 1 bob staff 4 Jan 10 2023 a.txt\r\n");
    LogIn();
    const auto queue = std::make_shared<RecordingQueue>();
    queue->afterListing = QStringLiteral("NOOP");
    queue->ListFiles(false);
    ASSERT_TRUE(Do([&] { socket.Perform(queue); }));
    // LIST is followed by the NOOP that ListReceived appended, although the queue was empty by the
    // time LIST ran.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), (QStringList{"LIST", "NOOP"}));
    // The test server has no answer set for NOOP and replies 502 Not scripted, which the queue
    // still reports as CustomSuccess for the raw command.
    EXPECT_EQ(queue->log.events, (QStringList{"ListReceived /", "OperationCompleted LIST",
                                              "CustomSuccess 502 Not scripted", "OperationCompleted RAW"}));
}

TEST_F(FtpWire, ANestedQueueWithNothingToRunIsFinishedAndTheQueueGoesOn)
{
    LogIn();
    const auto queue = std::make_shared<RecordingQueue>();
    queue->Perform(std::make_shared<FTPQueue>());
    queue->SendCommand(QStringLiteral("NOOP"), QString(), QString());
    ASSERT_TRUE(Do([&] { socket.Perform(queue); }));
    // Only NOOP reached the server, so the empty nested queue sent nothing.
    EXPECT_EQ(server.Commands(), QStringList{"NOOP"});
    // The empty nested queue still completes, with QueueCompleted and OperationCompleted, before
    // the NOOP after it runs.
    EXPECT_EQ(queue->log.events, (QStringList{"QueueCompleted", "OperationCompleted sequence QUEUE",
                                              "CustomSuccess 502 Not scripted", "OperationCompleted RAW"}));
}

TEST_F(FtpWire, AFailureInsideANestedQueueIsRecordedOnce)
{
    server.SetDirectory(QStringLiteral("/home"));
    // The listing of /t holds one file, so deleting the directory sends a DELE, which the next
    // line answers with 550.
    server.SetContent(QStringLiteral("/t"), "-rw-r--r-- 1 bob staff 4 Jan 10 2023 a\r\n");
    server.Answer(QStringLiteral("DELE"), {QStringLiteral("550 Busy")});
    LogIn();
    const auto queue = std::make_shared<RecordingQueue>();
    queue->Delete(QStringLiteral("/t"), true);
    ASSERT_TRUE(Do([&] { socket.Perform(queue); }));
    // The failure inside the nested delete reaches the outer queue as one ProtocolError, followed
    // by the nested sequence's own completion.
    EXPECT_EQ(queue->log.events,
              (QStringList{"ProtocolError 550 Busy", "OperationCompleted sequence DELETE"}));
    // The error is stored once, not once by the nested queue and again by the outer one.
    ASSERT_EQ(queue->Errors().size(), 1);
    EXPECT_EQ(queue->Errors()[0]->Text(), QStringLiteral("550 Busy"));
}

TEST_F(FtpWire, AnAbortedItemCountsAsFailedAndTheQueueGoesOn)
{
    // An empty answer list means STAT gets no reply, so it stays pending until the abort.
    server.Answer(QStringLiteral("STAT"), {});
    // The aborted command's reply comes late, just before the next command's.
    server.Answer(QStringLiteral("NOOP"), {QStringLiteral("211 Status at last"), QStringLiteral("200 OK")});
    LogIn();
    const auto queue = std::make_shared<RecordingQueue>();
    queue->SendCommand(QStringLiteral("STAT"), QString(), QString());
    queue->SendCommand(QStringLiteral("NOOP"), QString(), QString());
    socket.Perform(queue);
    // The abort waits until STAT has reached the server, so the item being aborted is the one
    // already sent.
    ASSERT_TRUE(server.WaitForCommands(1));
    socket.Abort(false);
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
    // The late 211 is not taken as NOOP's reply, so NOOP gets its 200. The aborted STAT shows only
    // as a ProtocolError, with no OperationCompleted.
    EXPECT_EQ(queue->log.events, (QStringList{"ProtocolError The operation was aborted.",
                                              "CustomSuccess 200 OK", "OperationCompleted RAW"}));
    // The connection reports the abort and then the queue as a whole, since it sees the queue and
    // not its items.
    EXPECT_EQ(log.events,
              (QStringList{"AbortSuccess", "QueueCompleted", "OperationCompleted sequence QUEUE"}));
}
