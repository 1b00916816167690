// The client against a real FTP server (pyftpdlib on 127.0.0.1): a plain login and listing, and
// explicit TLS with the server verified against a test CA.
#include "LocalFtpServer.h"
#include "FtpTestSupport.h"
#include "ftp/FTPListItem.h"
#include "ftp/FTPResponse.h"
#include "ftp/ListAction.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each test gets a fresh served folder with two files and one empty folder. Members are destroyed
// in reverse order, so socket goes before the log it reports to.
class LocalServer : public ::testing::Test
{
protected:
    LocalServer()
    {
        socket.SetListener(&log);
        // "<html></html>\n" is 6 + 7 + 1 = 14 bytes and "deny\n" is 5, the sizes the listing check
        // below expects.
        WriteFile(root.filePath(QStringLiteral("index.html")), "<html></html>\n");
        WriteFile(root.filePath(QStringLiteral(".htaccess")), "deny\n");
        QDir(root.path()).mkdir(QStringLiteral("images"));
    }

    // Logs in, lists the root with hidden files and checks the listing against the folder.
    void LogInAndList(LocalFtpServer& server, const QString& host)
    {
        // The host string is also what a TLS login checks the server certificate's name against,
        // as the "host name" case further down shows.
        socket.Login(host, server.port(), QStringLiteral("bob"), QStringLiteral("secret"));
        ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted"), kServerWait))
            << server.errors().toStdString();
        // An exact comparison, so any extra event such as a failure report fails the test.
        ASSERT_EQ(log.events, (QStringList{"LoggedIn", "OperationCompleted LOGIN"}))
            << log.events.join('\n').toStdString();
        // The second argument asks for hidden entries; the plain test sees it on the wire as "LIST
        // -a".
        socket.Perform(std::make_shared<ListAction>(QString(), true));
        ASSERT_TRUE(log.WaitFor(QStringLiteral("ListReceived"), kServerWait))
            << log.events.join('\n').toStdString();
        ASSERT_TRUE(log.listing);
        QStringList items;
        for (int i = 0; i < log.listing->Count(); ++i) {
            const auto item = log.listing->Item(i);
            items << QStringLiteral("%1 %2 %3").arg(item->Path(), item->Type()).arg(item->Size());
        }
        // Sorting removes the server's order: "/.htaccess" comes first because '.' sorts before
        // 'i', and "/images" precedes "/index.html" because 'm' sorts before 'n'.
        items.sort();
        ASSERT_EQ(items.size(), 3) << items.join('\n').toStdString();
        EXPECT_EQ(items[0], QStringLiteral("/.htaccess File 5"));
        // A folder's size is not set by this test, so only its path and type are compared.
        EXPECT_TRUE(items[1].startsWith(QStringLiteral("/images Directory")));
        EXPECT_EQ(items[2], QStringLiteral("/index.html File 14"));
    }

    QTemporaryDir root;
    QTemporaryDir certificates;
    EventLog log;
    FTPSocket socket;
};
} // namespace

TEST_F(LocalServer, APlainLoginListsTheFolderWithHiddenFilesAndSizes)
{
    LocalFtpServer server(root.path());
    // Port 0 means the server did not start; its error output explains why.
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();
    LogInAndList(server, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(server.commands().contains(QStringLiteral("LIST -a")));
}

// Each pass starts its own server and clears the log, so events from the passive pass cannot
// satisfy the waits of the active one.
TEST_F(LocalServer, ATlsLoginVerifiesTheServerAndListsOverProtectedDataConnections)
{
    socket.SetExplicitTLS(true);
    for (const bool passive : {true, false}) {
        // The server refuses any data connection that is not protected.
        LocalFtpServer server(root.path(), {QStringLiteral("--tls"), certificates.path()});
        ASSERT_NE(server.port(), 0) << server.errors().toStdString();
        socket.AddCaCertificates(LocalFtpServer::authority(certificates.path()));
        socket.SetUsePassive(passive);
        log.Clear();
        LogInAndList(server, QStringLiteral("localhost"));
        const QStringList commands = server.commands();
        // The protection commands must be the first three, before USER, so the credentials only
        // travel over the secured control connection.
        EXPECT_EQ(commands.mid(0, 3), (QStringList{"AUTH TLS", "PBSZ 0", "PROT P"})) << passive;
        EXPECT_FALSE(commands.filter(QLatin1String(passive ? "PASV" : "PORT")).isEmpty()) << passive;
        // Servers may insist that the data connection resumes the control connection's session.
        EXPECT_EQ(server.dataSessions(), QStringList{"resumed"}) << passive;
    }
}

TEST_F(LocalServer, AServerCertificateThatFailsVerificationEndsTheLoginBeforeTheUserName)
{
    struct Case
    {
        QStringList options;
        QString problem;
    };
    // Each case pairs extra server options with a word that the failure message must contain.
    const Case cases[] = {
        {{"--signer", "other"}, "certificate"},
        {{"--cert-host", "elsewhere.invalid"}, "host name"},
    };
    socket.SetExplicitTLS(true);
    for (const Case& c : cases) {
        LocalFtpServer server(root.path(), QStringList{"--tls", certificates.path()} + c.options);
        ASSERT_NE(server.port(), 0) << server.errors().toStdString();
        socket.AddCaCertificates(LocalFtpServer::authority(certificates.path()));
        log.Clear();
        socket.Login(QStringLiteral("localhost"), server.port(), QStringLiteral("bob"),
                     QStringLiteral("secret"));
        ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted"), kServerWait))
            << c.problem.toStdString();
        ASSERT_EQ(log.events.size(), 2);
        EXPECT_TRUE(
            log.events[0].startsWith(QStringLiteral("LoginFailed The server's certificate was refused")))
            << log.events[0].toStdString();
        EXPECT_TRUE(log.failure && log.failure->Message().contains(c.problem, Qt::CaseInsensitive))
            << log.events[0].toStdString();
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_TRUE(socket.IsIdle());
        // Only AUTH TLS reached the server: the handshake failed, so neither PBSZ nor the user
        // name was sent, and unlike a refused PBSZ no QUIT follows.
        EXPECT_EQ(server.commands(), QStringList{"AUTH TLS"});
    }
}

TEST_F(LocalServer, ARefusedPBSZEndsTheSecureLoginAfterTheHandshake)
{
    LocalFtpServer server(root.path(), {QStringLiteral("--tls"), certificates.path(),
                                        QStringLiteral("--refuse"), QStringLiteral("PBSZ")});
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();
    socket.SetExplicitTLS(true);
    socket.AddCaCertificates(LocalFtpServer::authority(certificates.path()));
    socket.Login(QStringLiteral("localhost"), server.port(), QStringLiteral("bob"), QStringLiteral("secret"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted"), kServerWait));
    EXPECT_EQ(log.events,
              (QStringList{"LoginFailed 501 Refused by the test server.", "OperationCompleted LOGIN"}));
    EXPECT_TRUE(socket.IsIdle());
    // QUIT can arrive after OperationCompleted is logged, so the test polls the server's record
    // instead of checking at once.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return server.commands().contains(QStringLiteral("QUIT")); }, kServerWait));
    EXPECT_EQ(server.commands(), (QStringList{"AUTH TLS", "PBSZ 0", "QUIT"}));
}
