// The client against vsftpd, a server of another make: a new login on a logged-in connection whose
// "REIN" is refused, "SITE CHMOD", and a file through protected data connections under TLS.
#include "FtpTestSupport.h"
#include "LocalVsftpd.h"
#include "ftp/LoginAction.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

class Vsftpd : public ::testing::Test
{
protected:
    // The log is attached before any call, so it sees every event from the login onward.
    Vsftpd() { socket.SetListener(&log); }

    // Logs in and waits for the operation to finish. It then checks the connection is logged in,
    // printing the client's events and the server's log if either step fails.
    void LogIn(LocalVsftpd& server, const QString& host)
    {
        socket.Login(host, server.Port(), QStringLiteral("bob"), QStringLiteral("secret"));
        ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted"), kServerWait))
            << server.Log().toStdString();
        ASSERT_TRUE(socket.LoggedIn()) << log.events.join('\n').toStdString() << server.Log().toStdString();
    }

    // Clears the log first, so the events checked afterwards come only from this operation.
    // Returns false if no completion arrives within kServerWait.
    bool Do(const std::function<void()>& start)
    {
        log.Clear();
        start();
        return log.WaitFor(QStringLiteral("OperationCompleted"), kServerWait);
    }

    EventLog log;
    FTPSocket socket;
};
} // namespace

TEST_F(Vsftpd, ALoginOnALoggedInConnectionGoesOnAfterARefusedReinitialize)
{
    LocalVsftpd server(false);
    // A non-empty Problem means the local server could not be set up, so the test is skipped
    // rather than failed.
    if (!server.Problem().isEmpty())
        GTEST_SKIP() << server.Problem().toStdString();
    LogIn(server, QStringLiteral("127.0.0.1"));
    // A second login on a connection that is already logged in. The server's log shows it refused
    // REIN with 502, and the events show the login still completed.
    ASSERT_TRUE(Do([&] {
        socket.Perform(std::make_shared<LoginAction>(QStringLiteral("bob"), QStringLiteral("secret"), false));
    }));
    EXPECT_EQ(log.events, (QStringList{"LoggedIn", "OperationCompleted LOGIN"}));
    EXPECT_TRUE(server.Log().contains(QStringLiteral("\"502 REIN not implemented.\"")))
        << server.Log().toStdString();
}

TEST_F(Vsftpd, SiteChmodChangesTheMode)
{
    LocalVsftpd server(false);
    if (!server.Problem().isEmpty())
        GTEST_SKIP() << server.Problem().toStdString();
    LogIn(server, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(
        Do([&] { socket.UploadFile(QByteArray("#!/bin/sh\n"), QStringLiteral("/run.sh"), false, false); }));
    // Root is the server's directory on disk, so the uploaded file can be read there directly.
    const QString local = server.Root() + QStringLiteral("/run.sh");
    ASSERT_TRUE(QFileInfo::exists(local)) << log.events.join('\n').toStdString();
    ASSERT_TRUE(Do([&] { socket.ChangePermissions(QStringLiteral("/run.sh"), QStringLiteral("750")); }));
    EXPECT_EQ(log.events, (QStringList{"PermissionsChanged /run.sh 750", "OperationCompleted CHMOD"}));
    // Keeps the user, group and other bits. Mode 750 is user rwx and group r-x, that is
    // 0x0400|0x0200|0x0100 plus 0x0040|0x0010, with nothing for others.
    EXPECT_EQ(QFile::permissions(local) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                      QFileDevice::ExeUser | QFileDevice::ReadGroup |
                                                      QFileDevice::ExeGroup);
}

TEST_F(Vsftpd, ATlsSessionMovesAFileOverProtectedDataConnections)
{
    LocalVsftpd server(true);
    if (!server.Problem().isEmpty())
        GTEST_SKIP() << server.Problem().toStdString();
    socket.SetExplicitTLS(true);
    // Trusts the server's own authority, so the TLS handshake can check the server's certificate.
    socket.AddCaCertificates(server.Authority());
    LogIn(server, QStringLiteral("localhost"));

    // 12289 bytes, three 4096-byte blocks plus one, so the data does not end on a block boundary.
    QByteArray bytes(3 * 4096 + 1, 0);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 % 256);
    ASSERT_TRUE(Do([&] { socket.UploadFile(bytes, QStringLiteral("/secret.bin"), true, false); }));
    EXPECT_EQ(log.events.value(0), QStringLiteral("FileComplete up /secret.bin"))
        << server.Log().toStdString();
    QFile stored(server.Root() + QStringLiteral("/secret.bin"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), bytes);

    // Resuming from offset 0 fetches the whole file. The hashes compare it with what was sent.
    ASSERT_TRUE(Do([&] { socket.ResumeDownload(QStringLiteral("/secret.bin"), 0, true, false); }))
        << server.Log().toStdString();
    EXPECT_EQ(log.events.value(0), QStringLiteral("FileComplete down /secret.bin resumed"));
    EXPECT_EQ(QCryptographicHash::hash(log.data, QCryptographicHash::Sha256),
              QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    // The server's log shows the client asked for protected data connections.
    EXPECT_TRUE(server.Log().contains(QStringLiteral("\"PROT P\""))) << server.Log().toStdString();
}
