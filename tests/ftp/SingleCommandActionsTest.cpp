// The one-command actions (and the two-step rename) on the wire: the command each sends, its task
// and step texts, and the event its reply leads to.
#include "FtpTestSupport.h"
#include "ftp/DeleteAction.h"
#include "ftp/DirectoryAction.h"
#include "ftp/FTPResponse.h"

#include <QPair>

namespace {
using Answers = QList<QPair<QString, QStringList>>;

// One row of the table: the setup, the client call, and everything the wire and the log must show
// for it.
struct Case
{
    const char* name;
    QString directory; // the server's directory at login
    Answers answers;
    // Starts the action on the logged-in client socket.
    std::function<void(FTPSocket&)> call;
    // The command lines the server sees for the action alone, in order.
    QStringList commands;
    QString task;
    QStringList steps;
    QStringList events;
};
} // namespace

TEST_F(FtpWire, EachSingleCommandActionSendsItsCommandAndReportsItsReply)
{
    // Scripted answers replace the server defaults only for the verb and the occurrence they name;
    // every other command gets the default answer.
    const Case cases[] = {
        {"delete a file",
         "/",
         {},
         [](FTPSocket& s) { s.Delete("/a/b.txt", false); },
         {"DELE /a/b.txt"},
         "Deleting File...",
         {"Deleting \"b.txt\""},
         {"DeleteSuccess /a/b.txt", "OperationCompleted DELETE"}},
        {"remove a directory",
         "/",
         {},
         [](FTPSocket& s) { s.Perform(std::make_shared<DeleteAction>("/a/", true)); },
         {"RMD /a/"},
         "Deleting Directory...",
         {"Deleting \"\""},
         {"DeleteSuccess /a/ directory", "OperationCompleted DELETE"}},
        {"delete refused",
         "/",
         {{"DELE", {"550 Permission denied"}}},
         [](FTPSocket& s) { s.Delete("f", false); },
         {"DELE f"},
         "Deleting File...",
         {"Deleting \"f\""},
         {"ProtocolError 550 Permission denied", "OperationCompleted DELETE"}},
        {"change to the root",
         "/pub",
         {},
         [](FTPSocket& s) { s.Perform(std::make_shared<DirectoryAction>("")); },
         {"CWD /", "PWD"},
         "Changing Directories",
         {"Switching"},
         {"ChangedDirectory /", "OperationCompleted DIRECTORY"}},
        {"change directory",
         "/pub",
         {},
         [](FTPSocket& s) { s.ChangeDirectory("/a/b/"); },
         {"CWD /a/b/", "PWD"},
         "Changing Directories",
         {"Switching to \"b\""},
         {"ChangedDirectory /a/b/", "OperationCompleted DIRECTORY"}},
        {"quoted new directory",
         "/site",
         {{"MKD", {"257 \"/site/New\" created"}}},
         [](FTPSocket& s) { s.CreateDirectory("New"); },
         {"MKD New"},
         "Creating New Directory...",
         {"Creating \"New\""},
         {"DirectoryCreated /site/New", "OperationCompleted MAKE"}},
        {"bare new directory",
         "/site",
         {{"MKD", {"257 New created"}}},
         [](FTPSocket& s) { s.CreateDirectory("New"); },
         {"MKD New"},
         "Creating New Directory...",
         {"Creating \"New\""},
         {"DirectoryCreated /site/New", "OperationCompleted MAKE"}},
        {"doubled quote",
         "/",
         {{"MKD", {"257 \"/a\"\"b\" created"}}},
         [](FTPSocket& s) { s.CreateDirectory("/a\"b"); },
         {"MKD /a\"b"},
         "Creating New Directory...",
         {"Creating \"/a\"b\""},
         {"DirectoryCreated /a\"b", "OperationCompleted MAKE"}},
        {"no directory named",
         "/site",
         {{"MKD", {"257 \""}}},
         [](FTPSocket& s) { s.CreateDirectory("New"); },
         {"MKD New"},
         "Creating New Directory...",
         {"Creating \"New\""},
         {"DirectoryCreated /site/New", "OperationCompleted MAKE"}},
        {"directory exists",
         "/",
         {{"MKD", {"550 Exists"}}},
         [](FTPSocket& s) { s.CreateDirectory("New"); },
         {"MKD New"},
         "Creating New Directory...",
         {"Creating \"New\""},
         {"ProtocolError 550 Exists", "OperationCompleted MAKE"}},
        {"permissions",
         "/",
         {},
         [](FTPSocket& s) { s.ChangePermissions("/site/cgi-bin/run.pl", "755"); },
         {"SITE CHMOD 755 /site/cgi-bin/run.pl"},
         "Changing Permissions...",
         {"Sending Command"},
         {"PermissionsChanged /site/cgi-bin/run.pl 755", "OperationCompleted CHMOD"}},
        {"permissions need 200",
         "/",
         {{"SITE", {"250 Odd"}}},
         [](FTPSocket& s) { s.ChangePermissions("a", "644"); },
         {"SITE CHMOD 644 a"},
         "Changing Permissions...",
         {"Sending Command"},
         {"ProtocolError 250 Odd", "OperationCompleted CHMOD"}},
        {"raw command refused",
         "/",
         {{"NOOP", {"500 Unknown"}}},
         [](FTPSocket& s) { s.SendCommand("NOOP now", "", ""); },
         {"NOOP now"},
         "Sending Raw Command",
         {"NOOP now"},
         {"CustomSuccess 500 Unknown", "OperationCompleted RAW"}},
        {"raw command texts",
         "/",
         {{"STAT", {"211 Fine"}}},
         [](FTPSocket& s) { s.SendCommand("STAT", "Asking", "Status"); },
         {"STAT"},
         "Asking",
         {"Status"},
         {"CustomSuccess 211 Fine", "OperationCompleted RAW"}},
        {"rename",
         "/",
         {},
         [](FTPSocket& s) { s.Rename("/a.txt", "/b.txt"); },
         {"RNFR /a.txt", "RNTO /b.txt"},
         "Renaming Item...",
         {"Renaming From \"/a.txt\"", "Renaming To \"/b.txt\""},
         {"RenameSuccess /a.txt /b.txt", "OperationCompleted RENAME"}},
        {"rename refused",
         "/",
         {{"RNFR", {"550 No such file"}}},
         [](FTPSocket& s) { s.Rename("/a.txt", "/b.txt"); },
         {"RNFR /a.txt"},
         "Renaming Item...",
         {"Renaming From \"/a.txt\""},
         {"ProtocolError 550 No such file", "OperationCompleted RENAME"}},
        {"rename target refused",
         "/",
         {{"RNTO", {"553 Not allowed"}}},
         [](FTPSocket& s) { s.Rename("a", "b"); },
         {"RNFR a", "RNTO b"},
         "Renaming Item...",
         {"Renaming From \"a\"", "Renaming To \"b\""},
         {"ProtocolError 553 Not allowed", "OperationCompleted RENAME"}},
        {"parent by 250",
         "/a/b",
         {},
         [](FTPSocket& s) { s.ChangeToParent(); },
         {"CDUP", "PWD"},
         "Changing Directories",
         {"Switching to Parent Directory"},
         {"ChangedDirectory /a parent", "OperationCompleted PARENT"}},
        {"parent by 200",
         "/a/b",
         {{"CDUP", {"200 OK"}}},
         [](FTPSocket& s) { s.ChangeToParent(); },
         {"CDUP", "PWD"},
         "Changing Directories",
         {"Switching to Parent Directory"},
         {"ChangedDirectory /a/b parent", "OperationCompleted PARENT"}},
        {"relative directory",
         "/www",
         {{"PWD", {"257 \"/www\" is current"}}, {"PWD", {"257 \"sub\""}}},
         [](FTPSocket& s) { s.GetDirectory(); },
         {"PWD"},
         "Getting Directory",
         {"Requesting"},
         {"GotDirectory /www/sub", "OperationCompleted PATH"}},
    };
    for (const Case& c : cases) {
        // Set before LogIn, so the directory reported during login is this case's.
        server.SetDirectory(c.directory);
        // Each case queues only as many answers as its own commands consume.
        for (const auto& [verb, lines] : c.answers)
            server.Answer(verb, lines);
        LogIn();
        ASSERT_TRUE(Do([&] { c.call(socket); })) << c.name;
        EXPECT_EQ(server.Commands(), c.commands) << c.name;
        EXPECT_EQ(log.tasks, QStringList(c.steps.size(), c.task)) << c.name;
        EXPECT_EQ(log.steps, c.steps) << c.name;
        EXPECT_EQ(log.events, c.events) << c.name;
        // Checked before the next case logs in again.
        EXPECT_TRUE(socket.IsIdle()) << c.name;
    }
}

TEST_F(FtpWire, ABlankOrMissingRawCommandSendsNothing)
{
    LogIn();
    // Whitespace only, an empty string, and a null command pointer are all expected to send
    // nothing.
    socket.SendCommand(QStringLiteral("   "), QString(), QString());
    socket.SendCommand(QString(), QString(), QString());
    socket.SendCommand(std::shared_ptr<FTPCommand>(), QString(), QString());
    EXPECT_TRUE(socket.IsIdle());
    // Anything sent would arrive before this.
    ASSERT_TRUE(Do([&] { socket.SendCommand(QStringLiteral("NOOP"), QString(), QString()); }));
    // NOOP gets the server's default 502 reply; no other line reached the server.
    EXPECT_EQ(server.Commands(), QStringList{"NOOP"});
}
