// The task calls of the control connection: a change to the current directory, remote paths given
// as a directory and a name, and a call refused while the connection is busy.
#include "FtpTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

TEST_F(FtpWire, AChangeToTheCurrentDirectorySendsNothing)
{
    server.SetDirectory(QStringLiteral("/pub"));
    LogIn();
    // The comparison ignores case and a trailing slash, so /PUB/ matches /pub. Both paths report
    // ChangedDirectory at once, with the path as given, and the connection stays idle.
    for (const QString& path : {QStringLiteral("/PUB/"), QStringLiteral("/pub")}) {
        log.Clear();
        socket.ChangeDirectory(path);
        EXPECT_EQ(log.events, QStringList{"ChangedDirectory " + path});
        EXPECT_TRUE(socket.IsIdle());
    }
    // The wait gives any command sent late the time to reach the server before the check.
    QTest::qWait(50);
    EXPECT_TRUE(server.Commands().isEmpty());
}

TEST_F(FtpWire, ADirectoryAndANameMakeTheRemotePath)
{
    struct Case
    {
        QString directory;
        QString name;
        QStringList commands;
        QString path;
    };
    // A relative name needs a CWD into the directory and a CWD back to / afterwards. A name that
    // starts with / is used as it is, so the directory is ignored and no CWD is sent.
    const Case cases[] = {
        {"/www", "index.htm", {"CWD /www", "STOR index.htm", "CWD /"}, "/www/index.htm"},
        {"/www/", "a.htm", {"CWD /www", "STOR a.htm", "CWD /"}, "/www/a.htm"},
        {"/www", "/b.htm", {"STOR b.htm"}, "/b.htm"},
    };
    LogIn();
    for (const Case& c : cases) {
        ASSERT_TRUE(Do([&] { socket.UploadFile(QByteArray("page"), c.directory, c.name, false, false); }));
        EXPECT_EQ(WithoutBookkeeping(server.Commands()), c.commands) << c.path.toStdString();
        EXPECT_EQ(log.events, (QStringList{"FileComplete up " + c.path, "OperationCompleted UPLOAD"}));
        EXPECT_EQ(server.Received(), QByteArray("page"));
        // Cleared so that the next case compares only its own commands.
        server.ClearCommands();
    }
}

TEST_F(FtpWire, ADownloadRefusedWhileBusyLeavesTheLocalFile)
{
    QTemporaryDir folder;
    const QString local = folder.filePath(QStringLiteral("index.html"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    // NOOP is left unanswered so that the connection is still busy when the download is asked for.
    server.Answer(QStringLiteral("NOOP"), {});
    LogIn();
    socket.SendCommand(QStringLiteral("NOOP"), QString(), QString());
    ASSERT_TRUE(socket.IsBusy());
    // Refused while busy: no RETR goes out, the file keeps its contents, and no other file, hidden
    // ones included, appears beside it.
    socket.DownloadFile(QStringLiteral("index.html"), FolderItem(local), false, false);
    QTest::qWait(100);
    EXPECT_EQ(server.Commands(), QStringList{"NOOP"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"index.html"});
}
