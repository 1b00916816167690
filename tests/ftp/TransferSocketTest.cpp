// Data connections: passive and active set-up, the representation type, uploads and downloads in
// pieces with text-mode line ends, the two orders of the end of a transfer, and local failures.
#include "ftp/TransferSocket.h"
#include "FtpTestSupport.h"
#include "ftp/FTPResponse.h"
#include "ftp/ListAction.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

TEST(TransferSocket, FormatsAndReadsDataPorts)
{
    // 50000 = 195 * 256 + 80, so the last two numbers are 195 and 80.
    EXPECT_EQ(FTPSocket::PortParameter(QHostAddress(QStringLiteral("192.168.1.20")), 50000),
              QStringLiteral("192,168,1,20,195,80"));
    // 1024 = 4 * 256 + 0.
    EXPECT_TRUE(FTPSocket::PortParameter(QHostAddress::LocalHost, 1024).endsWith(QStringLiteral(",4,0")));
    // The last two numbers 4 and 1 give 4 * 256 + 1 = 1025.
    EXPECT_EQ(FTPSocket::PassivePort(QStringLiteral("Entering Passive Mode (10,0,0,5,4,1).")), 1025);
    // Without the parentheses, no port is read and the result is 0.
    EXPECT_EQ(FTPSocket::PassivePort(QStringLiteral("Entering Passive Mode 10,0,0,5,4,1")), 0);
    // Five numbers are one too few, which also gives 0.
    EXPECT_EQ(FTPSocket::PassivePort(QStringLiteral("(10,0,0,5,4)")), 0);
    // 256 does not fit in one byte, so the reply is refused with 0.
    EXPECT_EQ(FTPSocket::PassivePort(QStringLiteral("(10,0,0,5,256,1)")), 0);
}

TEST(TransferSocket, AnActiveConnectionIsTakenOnlyFromTheControlPeer)
{
    FTPSocket owner;
    const auto transfer = std::make_shared<FTPTransfer>(QStringLiteral("RETR"), QStringLiteral("x"));
    struct Case
    {
        QHostAddress controlPeer;
        bool taken;
    };
    // 192.0.2.1 is only compared with, never reached.
    for (const Case& c :
         {Case{QHostAddress(QStringLiteral("192.0.2.1")), false}, Case{QHostAddress::LocalHost, true}}) {
        TransferSocket data(transfer, &owner, 1024);
        ASSERT_TRUE(data.Listen(QHostAddress::LocalHost, c.controlPeer));
        QTcpSocket caller;
        caller.connectToHost(QHostAddress::LocalHost, data.ListeningPort());
        ASSERT_TRUE(caller.waitForConnected(kServerWait));
        // Until the data socket has decided: it drops the caller, or takes it and stops listening.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return caller.state() == QAbstractSocket::UnconnectedState || data.ListeningPort() == 0; },
            kServerWait));
        // After the wait, either the caller is dropped or the listening port reads 0 because the
        // connection was taken.
        const bool dropped = caller.state() == QAbstractSocket::UnconnectedState;
        EXPECT_EQ(dropped, !c.taken) << c.controlPeer.toString().toStdString();
    }
}

TEST_F(FtpWire, APassiveReplyNamingAnotherHostConnectsToTheControlPeer)
{
    server.SetPassiveAddress(QStringLiteral("10,0,0,5"));
    server.SetData("-rw-r--r-- 1 bob staff 5 Jan 10 2023 a.txt\r\n");
    LogIn();
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QString(), false)));
    EXPECT_EQ(log.events, (QStringList{"ListReceived /", "OperationCompleted LIST"}));
    ASSERT_TRUE(log.listing);
    EXPECT_EQ(log.listing->Count(), 1);
}

TEST_F(FtpWire, ActiveModeListsAndUploadsOverTheServersConnection)
{
    server.SetData("-rw-r--r-- 1 bob staff 5 Jan 10 2023 a.txt\r\n");
    socket.SetUsePassive(false);
    LogIn();
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QString(), false)));
    EXPECT_EQ(log.events, (QStringList{"ListReceived /", "OperationCompleted LIST"}));
    ASSERT_EQ(server.Commands().size(), 3);
    // The commands run TYPE, then PORT, then LIST; the server accepts PORT only for 127.0.0.1.
    EXPECT_TRUE(server.Commands()[1].startsWith(QStringLiteral("PORT 127,0,0,1,")));

    // The length is given explicitly because of the NUL byte; the binary upload must keep the NUL
    // and the CR LF unchanged.
    ASSERT_TRUE(Run(ProbeAction::Upload(QStringLiteral("b.bin"), QByteArray("\x00\x01\r\n", 4), false)));
    EXPECT_EQ(log.events, QStringList{"OperationCompleted SEND"});
    EXPECT_EQ(server.Received(), QByteArray("\x00\x01\r\n", 4));
}

TEST_F(FtpWire, TheTypeIsSentOnlyWhenTheModeChanges)
{
    LogIn();
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QString(), false)));
    ASSERT_TRUE(Run(ProbeAction::Download(QStringLiteral("notes.txt"), true)));
    ASSERT_TRUE(Run(ProbeAction::Download(QStringLiteral("photo.gif"), false)));
    // TYPE A goes with the first text transfer, the text download reuses it, and the binary
    // download switches to TYPE I; each download sends SIZE before its PASV.
    EXPECT_EQ(server.Commands(),
              (QStringList{"TYPE A", "PASV", "LIST", "SIZE notes.txt", "PASV", "RETR notes.txt", "TYPE I",
                           "SIZE photo.gif", "PASV", "RETR photo.gif"}));
}

TEST_F(FtpWire, TheEndOfTheStreamAndThe226MatchInEitherOrder)
{
    const QByteArray data = "first line\r\nsecond line\r\n";
    server.SetData(data);
    LogIn();
    // Covers both orders of the data close and the 226 reply, each with a binary and a text
    // download.
    for (const bool replyFirst : {true, false}) {
        server.SetReplyBeforeClose(replyFirst);
        for (const bool text : {false, true}) {
            const auto download = ProbeAction::Download(QStringLiteral("a.txt"), text);
            ASSERT_TRUE(Run(download)) << replyFirst;
            EXPECT_EQ(log.events, QStringList{"OperationCompleted FETCH"}) << replyFirst;
            ASSERT_EQ(download->replies.size(), 1);
            EXPECT_EQ(download->replies[0]->Code(), 226);
            // The text download turns each CR LF into LF; the binary one keeps the bytes as sent.
            EXPECT_EQ(download->replies[0]->Data(), text ? QByteArray("first line\nsecond line\n") : data);
            EXPECT_EQ(download->replies[0]->DataEncoding().has_value(), text);
        }
    }
}

TEST_F(FtpWire, TextUploadsSendCRLFLineEndsAcrossPieces)
{
    struct Case
    {
        QByteArray source;
        QByteArray sent;
    };
    const Case cases[] = {
        {"a\r\nb\n", "a\r\nb\r\n"}, // pieces "a\r" and "\nb": one line end
        {"x\ry\nz", "x\r\ny\r\nz"},
        {"\n\n", "\r\n\r\n"},
        {"", ""},
    };
    // Two-byte pieces split the source between a CR and its LF, as the first case shows.
    socket.SetBufferSize(2);
    LogIn();
    for (const Case& c : cases) {
        ASSERT_TRUE(Run(ProbeAction::Upload(QStringLiteral("t.txt"), c.source, true)));
        EXPECT_EQ(log.events, QStringList{"OperationCompleted SEND"}) << c.source.toStdString();
        EXPECT_EQ(server.Received(), c.sent) << c.source.toStdString();
    }
}

TEST_F(FtpWire, BinaryUploadsAndDownloadsGoInPiecesByteForByte)
{
    QByteArray data;
    // 1000 bytes run through every byte value; with 64-byte pieces they go in 16 pieces, the last
    // one 40 bytes.
    for (int i = 0; i < 1000; ++i)
        data += char(i % 256);
    socket.SetBufferSize(64);
    server.SetData(data);
    LogIn();
    ASSERT_TRUE(Run(ProbeAction::Upload(QStringLiteral("b.bin"), data, false)));
    EXPECT_EQ(server.Received(), data);
    // value() gives 0 when no progress was logged, so the check fails instead of reading out of
    // range.
    EXPECT_EQ(log.progress.value(log.progress.size() - 1), data.size());

    QTemporaryDir folder;
    const QString local = folder.filePath(QStringLiteral("b.bin"));
    ASSERT_TRUE(Run(ProbeAction::Download(QStringLiteral("b.bin"), false, local)));
    EXPECT_EQ(FileContents(local), data);
}

TEST_F(FtpWire, TextDownloadsJoinACRLFPairSplitBetweenReads)
{
    QTemporaryDir folder;
    socket.SetBufferSize(2); // a commit right after the CR
    server.SetManualData(true);
    LogIn();
    struct Case
    {
        QList<QByteArray> reads;
        QByteArray local;
    };
    const Case cases[] = {
        {{"a\r", "\nb"}, "a\nb"},
        {{"a\r", "b\n"}, "a\rb\n"},
        {{"x\r"}, "x\r"},
    };
    for (const Case& c : cases) {
        for (const bool toFile : {false, true}) {
            // The file name includes the current command count, so each run writes a new file.
            const QString local =
                toFile ? folder.filePath(QStringLiteral("t%1.txt").arg(server.Commands().size())) : QString();
            const auto download = ProbeAction::Download(QStringLiteral("t.txt"), true, local);
            socket.Perform(download);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return server.Commands().endsWith(QStringLiteral("RETR t.txt")); }, kServerWait));
            qint64 sent = 0;
            ASSERT_TRUE(server.WaitForDataConnection());
            for (const QByteArray& read : c.reads) {
                server.SendData(read);
                sent += read.size();
                // Waiting for progress to reach the running total makes each read arrive as its
                // own piece.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return !log.progress.isEmpty() && log.progress.last() == sent; }, kServerWait));
            }
            // By default the data connection closes first and the 226 follows after the server's
            // gap.
            server.EndData();
            ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
            EXPECT_EQ(log.events, QStringList{"OperationCompleted FETCH"});
            EXPECT_EQ(toFile ? FileContents(local) : download->replies.value(0)->Data(), c.local)
                << c.reads.join('|').toStdString() << (toFile ? " to a file" : " in memory");
            log.Clear();
        }
    }
}

TEST_F(FtpWire, ALocalFileThatCannotBeWrittenOrReadFailsTheTransfer)
{
    QTemporaryDir folder;
    // The intermediate folders do not exist, so the local file cannot be created.
    const QString nowhere = folder.filePath(QStringLiteral("missing/folder/file.bin"));
    server.SetData("some bytes");
    LogIn();

    ASSERT_TRUE(Run(ProbeAction::Download(QStringLiteral("file.bin"), false, nowhere)));
    ASSERT_EQ(log.events.size(), 2);
    EXPECT_TRUE(log.events[0].startsWith(QStringLiteral("ProtocolError The local file")));
    EXPECT_TRUE(log.events[0].contains(nowhere));
    EXPECT_EQ(log.events[1], QStringLiteral("OperationCompleted FETCH"));

    // The reply the server still owed for it does not answer the next command.
    server.ClearCommands();
    auto upload = std::make_shared<FTPTransfer>(QStringLiteral("STOR"), QStringLiteral("file.bin"));
    upload->SetUpload(true);
    upload->SetFile(FolderItem(nowhere));
    ASSERT_TRUE(Run(std::make_shared<ProbeAction>(QStringLiteral("SEND"), upload)));
    ASSERT_EQ(log.events.size(), 2);
    EXPECT_TRUE(log.events[0].startsWith(QStringLiteral("ProtocolError The local file")));
    // The local read fails before STOR would be sent.
    EXPECT_FALSE(server.Commands().contains(QStringLiteral("STOR file.bin")));

    const auto after = std::make_shared<ProbeAction>(
        QStringLiteral("PROBE"), std::make_shared<FTPCommand>(QStringLiteral("NOOP"), false),
        QList<int>{502});
    ASSERT_TRUE(Run(after));
    // The default 502 reply shows that the 226 still owed from the failed download was not taken
    // as NOOP's answer.
    EXPECT_EQ(after->replies.value(0)->Text(), QStringLiteral("502 Not scripted"));
}
