// Downloading one remote file: the change to its directory and back, resuming with "REST", the
// transfer mode, downloads into memory, a local file that is replaced only by a download that
// succeeded, and a binary download held to the size the server announced.
#include "FtpTestSupport.h"
#include "ftp/FTPQueue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every entry, hidden ones too: no unfinished download may stay behind.
QStringList entries(const QTemporaryDir& folder)
{
    // Hidden entries are listed too, so a temporary file left by a download would show up beside
    // the real one.
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class Download : public FtpWire
{
protected:
    QString Local(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};
} // namespace

TEST_F(Download, AFileElsewhereIsFetchedFromItsDirectoryAndTheConnectionChangesBack)
{
    server.SetDirectory(QStringLiteral("/pub"));
    server.SetContent(QStringLiteral("/report.htm"), "<p>report</p>\r\n");
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.DownloadFile("/report.htm", FolderItem(Local("report.htm")), false, false); }));
    // From /pub the client changes to the file's directory /, retrieves by bare name and changes
    // back. WithoutBookkeeping leaves out TYPE, which the unfiltered list in the resume test shows
    // first.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), (QStringList{"CWD /", "RETR report.htm", "CWD /pub"}));
    EXPECT_EQ(log.tasks.value(0), QStringLiteral("Downloading File..."));
    // The last step is an empty string, clearing the step text when the download ends.
    EXPECT_EQ(log.steps, (QStringList{"Changing Directories", "Transferring \"report.htm\"", ""}));
    EXPECT_EQ(log.events, (QStringList{"FileComplete down /report.htm", "OperationCompleted DOWNLOAD"}));
    // The .htm name picks text mode, so the CRLF line end arrives as LF.
    EXPECT_EQ(FileContents(Local("report.htm")), QByteArray("<p>report</p>\n"));
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/pub"));

    // A bare name lies in the current directory.
    server.ClearCommands();
    ASSERT_TRUE(Do([&] { socket.DownloadFile("report.htm", FolderItem(Local("again.htm")), false, false); }));
    // A name without a directory needs no CWD and no change back.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), QStringList{"RETR report.htm"});
}

TEST_F(Download, TheNameOrTheCallerChoosesTheMode)
{
    struct Case
    {
        QString remote;
        bool custom;
        bool text;
        QString type;
    };
    // With custom false the name decides: page.html goes as text and photo.gif as binary. With
    // custom true the text flag decides, as the last two rows show by flipping the result.
    const Case cases[] = {
        {"page.html", false, false, "TYPE A"},
        {"photo.gif", false, true, "TYPE I"},
        {"page.html", true, false, "TYPE I"},
        {"photo.gif", true, true, "TYPE A"},
    };
    for (const Case& c : cases) {
        // A new login each time: the type goes out only when it changes.
        LogIn();
        ASSERT_TRUE(
            Do([&] { socket.DownloadFile(c.remote, FolderItem(Local(c.remote)), c.custom, c.text); }));
        // After a fresh login the type is the first command of the download.
        EXPECT_EQ(server.Commands().value(0), c.type) << c.remote.toStdString();
    }
}

TEST_F(Download, AResumedDownloadRestartsAtTheLocalLengthAndAppends)
{
    // The local file already holds 1000 bytes, and that length becomes the REST offset.
    WriteFile(Local("big.bin"), QByteArray(1000, 'a'));
    // The scripted server sends what follows the restart point.
    server.SetContent(QStringLiteral("/big.bin"), "tail");
    LogIn();
    ASSERT_TRUE(Do([&] { socket.ResumeDownload("big.bin", FolderItem(Local("big.bin")), false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), (QStringList{"REST 1000", "RETR big.bin"}));
    // The type goes first: servers refuse a restart in the wrong one.
    EXPECT_EQ(server.Commands().mid(0, 2), (QStringList{"TYPE I", "REST 1000"}));
    // "Resuming Transfer" is reported twice before the transfer step.
    EXPECT_EQ(log.steps, (QStringList{"Resuming Transfer", "Resuming Transfer", "Transferring \"big.bin\""}));
    EXPECT_EQ(log.events, (QStringList{"FileComplete down big.bin resumed", "OperationCompleted DOWNLOAD"}));
    EXPECT_EQ(FileContents(Local("big.bin")), QByteArray(1000, 'a') + "tail");
    // No second file is left beside big.bin.
    EXPECT_EQ(entries(folder), QStringList{"big.bin"});
}

TEST_F(Download, ARestartBeyondTwoGigabytesKeepsItsOffset)
{
    // 3 GiB plus 5 is 3221225477, above the 2147483647 a signed 32-bit value can hold, so REST
    // must carry the full 64-bit length.
    const qint64 length = 3LL * 1024 * 1024 * 1024 + 5;
    QFile sparse(Local("huge.iso"));
    // resize extends the file to that length without the test writing its bytes.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(length));
    sparse.close();
    server.SetContent(QStringLiteral("/huge.iso"), "tail");
    LogIn();
    ASSERT_TRUE(Do([&] { socket.ResumeDownload("huge.iso", FolderItem(Local("huge.iso")), false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()).value(0), QStringLiteral("REST 3221225477"));
    // The 4 bytes of "tail" land after the 3 GiB offset.
    EXPECT_EQ(QFileInfo(Local("huge.iso")).size(), length + 4);
}

TEST_F(Download, ARefusedRestartFailsWithoutRetrievingAndChangesBack)
{
    WriteFile(Local("big.bin"), QByteArray(1000, 'a'));
    server.SetDirectory(QStringLiteral("/pub"));
    server.Answer(QStringLiteral("REST"), {QStringLiteral("502 REST not implemented")});
    LogIn();
    // The remote path lies in /x, so the client goes there first. The refused REST stops it before
    // any RETR, and it still changes back to /pub.
    ASSERT_TRUE(Do([&] { socket.ResumeDownload("/x/big.bin", FolderItem(Local("big.bin")), false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), (QStringList{"CWD /x", "REST 1000", "CWD /pub"}));
    // The reply that failed it, not the "250" of the way back.
    EXPECT_EQ(log.events,
              (QStringList{"ProtocolError 502 REST not implemented", "OperationCompleted DOWNLOAD"}));
    // The partial local file is left exactly as it was.
    EXPECT_EQ(FileContents(Local("big.bin")), QByteArray(1000, 'a'));
}

TEST_F(Download, ADownloadIntoMemoryHandsOverTheBytes)
{
    const QByteArray bytes("line one\r\nline two\r\n");
    server.SetData(bytes);
    LogIn();
    // With 0 as the target there is no local file. custom true and text false select binary mode,
    // so the bytes come back as sent, CRLF included, and REST 0 starts at the beginning.
    ASSERT_TRUE(Do([&] { socket.ResumeDownload(QStringLiteral("notes.txt"), 0, true, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), (QStringList{"REST 0", "RETR notes.txt"}));
    EXPECT_EQ(log.events,
              (QStringList{"FileComplete down notes.txt resumed", "OperationCompleted DOWNLOAD"}));
    EXPECT_EQ(log.data, bytes);
}

TEST_F(Download, TheLocalFileIsReplacedOnlyByADownloadThatSucceeded)
{
    struct Case
    {
        const char* name;
        QByteArray remote;
        QStringList retrAnswer; // empty: the transfer runs
        QByteArray expected;
        bool updated; // FileUpdated came
    };
    const QByteArray large(10000, 'z');
    // Refused at once, or failed after a 150, the old contents stay. A 10000-byte file replaces
    // them. An empty remote file empties the local one, yet FileUpdated is not sent.
    const Case cases[] = {
        {"refused", "new", {"550 No such file"}, "old contents", false},
        {"failed after starting", "new", {"150 Here it comes", "451 Local error"}, "old contents", false},
        {"in pieces", large, {}, large, true},
        {"empty remote file", "", {}, "", false},
    };
    // With a 1024-byte buffer the 10000-byte case needs ten reads, the last of 784 bytes.
    socket.SetBufferSize(1024);
    for (const Case& c : cases) {
        WriteFile(Local("file.bin"), "old contents");
        server.SetData(c.remote);
        if (!c.retrAnswer.isEmpty())
            server.Answer(QStringLiteral("RETR"), c.retrAnswer);
        LogIn();
        ASSERT_TRUE(Do([&] { socket.DownloadFile("file.bin", FolderItem(Local("file.bin")), false, false); }))
            << c.name;
        // Every case whose RETR runs normally ends with FileComplete, the empty file included.
        EXPECT_EQ(log.events.value(0).startsWith("FileComplete"), c.retrAnswer.isEmpty()) << c.name;
        EXPECT_EQ(FileContents(Local("file.bin")), c.expected) << c.name;
        // No temporary or partial file stays beside file.bin in any case.
        EXPECT_EQ(entries(folder), QStringList{"file.bin"}) << c.name;
        EXPECT_EQ(log.filesUpdated > 0, c.updated) << c.name;
    }
}

TEST_F(Download, OnlyA226OrA250EndsTheTransferWell)
{
    struct Case
    {
        QString reply;
        bool success;
    };
    // Only 226 and 250 count. 200, 225 and 251, though all in the 2xx range, fail the download.
    const Case cases[] = {
        {"226 Transfer complete", true},  {"250 Transfer complete", true},  {"200 Transfer complete", false},
        {"225 Transfer complete", false}, {"251 Transfer complete", false},
    };
    const QByteArray remote(5000, 'n');
    socket.SetBufferSize(1024);
    server.SetData(remote);
    // The transfer reply is tried both after the data connection closes and before it, so neither
    // order may decide success.
    for (const bool replyFirst : {false, true}) {
        server.SetReplyBeforeClose(replyFirst);
        for (const Case& c : cases) {
            WriteFile(Local("file.bin"), "old contents");
            server.SetTransferReply(c.reply);
            LogIn();
            ASSERT_TRUE(Do([&] {
                socket.DownloadFile("file.bin", FolderItem(Local("file.bin")), false, false);
            })) << c.reply.toStdString();
            EXPECT_EQ(log.events.value(0),
                      c.success ? QStringLiteral("FileComplete down file.bin") : "ProtocolError " + c.reply)
                << c.reply.toStdString() << replyFirst;
            EXPECT_EQ(FileContents(Local("file.bin")), c.success ? remote : QByteArray("old contents"))
                << c.reply.toStdString() << replyFirst;
            EXPECT_EQ(entries(folder), QStringList{"file.bin"}) << c.reply.toStdString() << replyFirst;
        }
    }
}

TEST_F(Download, NoNewFileStaysAfterAnAbortAFailureOrALostConnection)
{
    // Each ends the download while the data connection still holds bytes, and the server sends
    // more after that.
    struct Case
    {
        const char* name;
        std::function<void()> end;
        QString event;
    };
    const Case cases[] = {
        {"abort",
         [&] {
             socket.Abort(true);
             server.SendData("more");
             server.EndData();
         },
         "AbortSuccess"},
        {"failure",
         [&] {
             server.SetTransferReply(QStringLiteral("451 Transfer aborted"));
             server.SetReplyBeforeClose(true);
             server.SendData("more");
             server.EndData();
         },
         "QueueCompleted"},
        {"lost connection",
         [&] {
             server.Raw("421 Service closing\r\n");
             server.SendData("more");
             server.EndData();
         },
         "TCPError 102"},
    };
    // With manual data the test, not the server, sends the bytes and closes the data connection,
    // so a case can end the download in the middle of the transfer.
    server.SetManualData(true);
    for (const Case& c : cases) {
        WriteFile(Local("file.bin"), "old contents");
        LogIn();
        // Held by the queue as well as by the connection, as the program's own queues hold theirs.
        const auto queue = std::make_shared<FTPQueue>();
        queue->DownloadFile(QStringLiteral("file.bin"), FolderItem(Local("file.bin")), true, false);
        socket.Perform(queue);
        ASSERT_TRUE(server.WaitForDataConnection()) << c.name;
        // The data connection being open is not enough; the test waits until RETR file.bin has
        // arrived.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.Commands().endsWith(QStringLiteral("RETR file.bin")); }, kServerWait));
        // Less than the buffer: it is still held when the download ends.
        server.SendData("partial");
        // Reported progress shows the partial bytes were read before the end is triggered.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !log.progress.isEmpty(); }, kServerWait)) << c.name;
        c.end();
        // On failure the message shows every event seen so far, joined with '|'.
        ASSERT_TRUE(log.WaitFor(c.event)) << c.name << " " << log.events.join('|').toStdString();
        EXPECT_EQ(entries(folder), QStringList{"file.bin"}) << c.name;
        // Neither the partial bytes nor the "more" sent after the end reach file.bin.
        EXPECT_EQ(FileContents(Local("file.bin")), QByteArray("old contents")) << c.name;
        // Puts back the 226 reply and the reply-after-close order, which the failure case changed,
        // before the next case.
        server.SetTransferReply(QStringLiteral("226 Transfer complete"));
        server.SetReplyBeforeClose(false);
    }
}

TEST_F(Download, ABinaryDownloadPastItsAnnouncedSizeFailsAndLeavesNoFile)
{
    struct Case
    {
        const char* name;
        QString size;    // the answer to "SIZE"
        QString opening; // the reply that opens the transfer
        bool text;
        QByteArray remote;
        QString failure; // empty: it succeeds
    };
    const QByteArray big(300000, 'b');
    const QString plain = QStringLiteral("150 Opening data connection");
    // This opening reply announces 10 bytes in its parentheses, for the cases where SIZE is
    // refused.
    const QString counted =
        QStringLiteral("150 Opening BINARY mode data connection for file.bin (10 bytes).");
    const QString refused = QStringLiteral("550 SIZE not allowed");
    const QString past = QStringLiteral(
        "ProtocolError \"file.bin\" ran past the 10 bytes the server announced: the download was "
        "stopped.");
    // More than 10 bytes fails in binary mode, whether SIZE or the 150 reply announced the size,
    // even when only one byte over (11 bytes). Exactly 10 succeeds. With no announcement nothing
    // limits the 300000 bytes. In text mode 12 bytes still succeed against an announced 10.
    const Case cases[] = {
        {"by SIZE", "213 10", plain, false, big, past},
        {"by the 150 reply", refused, counted, false, big, past},
        {"by one byte", "213 10", plain, false, "0123456789A", past},
        {"as announced", "213 10", counted, false, "0123456789", ""},
        {"unannounced", refused, plain, false, big, ""},
        {"in text mode", "213 10", counted, true, "0\n1\n2\n3\n4\n5\n", ""},
    };
    for (const Case& c : cases) {
        WriteFile(Local("file.bin"), "old contents");
        server.SetData(c.remote);
        server.Answer(QStringLiteral("SIZE"), {c.size});
        server.SetOpeningReply(c.opening);
        LogIn();
        // custom is true here, so c.text alone picks binary or text mode.
        ASSERT_TRUE(Do([&] { socket.DownloadFile("file.bin", FolderItem(Local("file.bin")), true, c.text); }))
            << c.name;
        if (c.failure.isEmpty()) {
            EXPECT_EQ(log.events.value(0), QStringLiteral("FileComplete down file.bin")) << c.name;
            EXPECT_EQ(FileContents(Local("file.bin")), c.remote) << c.name;
        } else {
            EXPECT_EQ(log.events.value(0), c.failure) << c.name;
            // A stopped download leaves the old contents in place.
            EXPECT_EQ(FileContents(Local("file.bin")), QByteArray("old contents")) << c.name;
        }
        EXPECT_EQ(entries(folder), QStringList{"file.bin"}) << c.name;
    }
}
