// Listing a remote directory: the commands sent, the step texts, and the listing or failure that
// comes back.
#include "ftp/ListAction.h"
#include "FtpTestSupport.h"
#include "ftp/FTPLimits.h"
#include "ftp/FTPListItem.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPResponse.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {
// Two listing lines: a 1234-byte file and a directory, which the tests expect back as two items.
const QByteArray kListing = "-rw-r--r--   1 bob  staff      1234 Jan 10  2023 index.html\r\n"
                            "drwxr-xr-x   2 bob  staff       512 Jan 10  2023 images\r\n";
}

TEST_F(FtpWire, ListsTheCurrentDirectoryWithoutChangingIt)
{
    struct Case
    {
        const char* name;
        QString path;
        bool all;
        QStringList commands;
        QString step;
    };
    // The cases share one connection and run in order, so only the first sends TYPE A. "/PUB/Docs"
    // differs from the server's directory only in letter case, is expected to send no CWD, and
    // shows its last part "Docs" in the step.
    const Case cases[] = {
        {"empty path", "", false, {"TYPE A", "PASV", "LIST"}, "Transferring List"},
        {"all files", "", true, {"PASV", "LIST -a"}, "Transferring List"},
        {"other letter case", "/PUB/Docs", false, {"PASV", "LIST"}, "Transferring \"Docs\""},
    };
    server.SetDirectory(QStringLiteral("/pub/docs"));
    server.SetData(kListing);
    LogIn();
    for (const Case& c : cases) {
        ASSERT_TRUE(Run(std::make_shared<ListAction>(c.path, c.all))) << c.name;
        EXPECT_EQ(server.Commands(), c.commands) << c.name;
        EXPECT_EQ(log.steps, QStringList{c.step}) << c.name;
        // The listing always takes the server's directory, /pub/docs, and the all-files case adds
        // " all".
        EXPECT_EQ(log.events, (QStringList{QStringLiteral("ListReceived /pub/docs") + (c.all ? " all" : ""),
                                           "OperationCompleted LIST"}))
            << c.name;
        ASSERT_TRUE(log.listing);
        ASSERT_EQ(log.listing->Count(), 2) << c.name;
        EXPECT_EQ(log.listing->Item(0)->Path(), QStringLiteral("/pub/docs/index.html"));
        EXPECT_EQ(log.listing->Item(0)->Size(), 1234);
        EXPECT_TRUE(log.listing->Item(1)->IsDirectory());
        server.ClearCommands();
    }
}

TEST_F(FtpWire, ATrailingSlashChangesDirectoryAndTheListingTakesTheServersPath)
{
    server.SetDirectory(QStringLiteral("/pub/docs"));
    LogIn();
    server.SetData(kListing);
    // The listing's path is expected to come from this PWD reply, so it shows no trailing slash.
    server.Answer(QStringLiteral("PWD"), {QStringLiteral("257 \"/pub/docs\" is current")});
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QStringLiteral("/pub/docs/"), false)));
    // A trailing slash sends CWD and then PWD before the usual transfer commands.
    EXPECT_EQ(server.Commands(), (QStringList{"CWD /pub/docs/", "PWD", "TYPE A", "PASV", "LIST"}));
    EXPECT_EQ(log.steps, (QStringList{"Changing Directories", "Transferring \"docs\""}));
    ASSERT_TRUE(log.listing);
    EXPECT_EQ(log.listing->Path(), QStringLiteral("/pub/docs"));
    EXPECT_EQ(log.listing->Item(0)->Path(), QStringLiteral("/pub/docs/index.html"));
}

TEST_F(FtpWire, A226WithoutDataIsAnEmptyListing)
{
    LogIn();
    server.SetData(QByteArray());
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QString(), false)));
    // Empty data is expected to give an empty listing of the server's directory, here "/", rather
    // than a failure.
    EXPECT_EQ(log.events, (QStringList{"ListReceived /", "OperationCompleted LIST"}));
    ASSERT_TRUE(log.listing);
    EXPECT_EQ(log.listing->Count(), 0);
}

TEST_F(FtpWire, ARefusalFailsTheListingWithThatReply)
{
    struct Case
    {
        const char* verb;
        QString refusal;
    };
    // Each refusal is expected to fail the listing with exactly that reply's text, leave no
    // listing, and leave the socket idle.
    const Case cases[] = {
        {"TYPE", "504 Type not implemented"},
        {"LIST", "550 No files found"},
        {"PASV", "500 PASV not understood"},
        {"CWD", "550 No such directory"},
    };
    LogIn();
    for (const Case& c : cases) {
        server.Answer(QString::fromLatin1(c.verb), {c.refusal});
        // Another directory each time, so that each listing sends its "CWD".
        const QString path = QStringLiteral("/") + QString::fromLatin1(c.verb).toLower();
        ASSERT_TRUE(Run(std::make_shared<ListAction>(path, false))) << c.verb;
        EXPECT_EQ(log.events, (QStringList{"ProtocolError " + c.refusal, "OperationCompleted LIST"}))
            << c.verb;
        EXPECT_FALSE(log.listing);
        EXPECT_TRUE(socket.IsIdle());
        // A refused "TYPE" is not sent again and again.
        EXPECT_LE(server.Commands().count(QStringLiteral("TYPE A")), 1) << c.verb;
        server.ClearCommands();
    }
}

TEST_F(FtpWire, APathWithALineBreakSendsNothing)
{
    LogIn();
    // The path carries a line break. The test expects nothing to reach the server and a
    // ProtocolError saying the CWD was not sent.
    ASSERT_TRUE(Run(std::make_shared<ListAction>(QStringLiteral("/pub\nDELE index.html"), false)));
    ASSERT_EQ(log.events.size(), 2);
    EXPECT_TRUE(log.events[0].startsWith(QStringLiteral("ProtocolError \"CWD\" was not sent")));
    EXPECT_TRUE(server.Commands().isEmpty());
}

TEST_F(FtpWire, AListingOfMoreItemsThanTheLimitFails)
{
    QByteArray text;
    // Because of the <=, the loop writes kListingItems + 1 lines, one more than the limit.
    for (int i = 0; i <= FTPLimits::kListingItems; ++i)
        text += "-rw-r--r-- 1 u g 1 Jan 1 2020 f" + QByteArray::number(i) + "\r\n";
    server.SetData(text);
    LogIn();
    // Seven megabytes of listing: the usual wait's pauses between reads make it slow on a busy
    // machine, so this wait is long and its loop has none.
    socket.Perform(std::make_shared<ListAction>(QString(), false));
    const QDeadlineTimer deadline(kServerWait);
    while (!log.Has(QStringLiteral("OperationCompleted")) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    ASSERT_TRUE(log.Has(QStringLiteral("OperationCompleted")));
    EXPECT_EQ(log.events, (QStringList{"ProtocolError The listing of \"/\" holds more than 200000 items.",
                                       "OperationCompleted LIST"}));
    EXPECT_FALSE(log.listing);
}

TEST_F(FtpWire, AListingPastTheLimitDropsTheConnection)
{
    // The data is one byte past kListingBytes. The socket is expected to close the connection, not
    // merely fail the listing.
    server.SetData(QByteArray(FTPLimits::kListingBytes + 1, 'x'));
    LogIn();
    socket.Perform(std::make_shared<ListAction>(QString(), false));
    // An event loop without the pauses of the usual wait, each of which would let one read through.
    const QDeadlineTimer deadline(kServerWait);
    while (!log.Has(QStringLiteral("OperationCompleted")) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    ASSERT_TRUE(log.Has(QStringLiteral("OperationCompleted")));
    // The expected text is built with FormatBytes, so it follows whatever the byte limit is.
    EXPECT_EQ(log.events,
              (QStringList{QStringLiteral("ProtocolError The listing ran past %1: the connection was closed.")
                               .arg(FTPModule::FormatBytes(FTPLimits::kListingBytes)),
                           "OperationCompleted LIST"}));
    EXPECT_FALSE(socket.IsConnected());
}
