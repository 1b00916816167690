// The control connection's reading of replies, its own handling of 421 and of directory
// changes, and the refusal of commands that would break the line.
#include "FtpTestSupport.h"
#include "ftp/DeleteAction.h"
#include "ftp/FTPLimits.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPResponse.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Parses the line into a command for a ProbeAction. accepted lists the reply codes the action
// takes as success, which are 200, 211 and 250 unless given.
std::shared_ptr<ProbeAction> probe(const QString& line, const QString& name = QStringLiteral("PROBE"),
                                   QList<int> accepted = {200, 211, 250})
{
    auto command = std::make_shared<FTPCommand>();
    command->Parse(line);
    return std::make_shared<ProbeAction>(name, command, accepted);
}
} // namespace

TEST_F(FtpWire, MultiLineRepliesAreJoinedAndPreliminaryRepliesNeverReachTheAction)
{
    LogIn();
    struct Case
    {
        QStringList lines;
        int code;
        QString message;
    };
    const Case cases[] = {
        {{"230-A", "230-B", "230 C"}, 230, "A\rB\rC"},
        {{"211-Features", "   MDTM", "211 End"}, 211, "Features\r   MDTM\rEnd"},
        {{"150 Opening", "125 Already open", "200 Done"}, 200, "Done"},
    };
    for (const Case& c : cases) {
        server.Answer(QStringLiteral("NOOP"), c.lines);
        // The only accepted code is the expected one, so a passing Failed check shows that the
        // joined reply carried it.
        const auto action = probe(QStringLiteral("NOOP"), QStringLiteral("PROBE"), {c.code});
        ASSERT_TRUE(Run(action));
        ASSERT_EQ(action->replies.size(), 1) << c.lines.join('|').toStdString();
        EXPECT_EQ(action->replies[0]->Code(), c.code);
        EXPECT_EQ(action->replies[0]->Message(), c.message);
        EXPECT_FALSE(action->Failed());
    }
}

TEST_F(FtpWire, AReplySplitInsideItsLineEndIsHandledOnceWhenComplete)
{
    LogIn();
    // No scripted answer: the test writes the reply itself in pieces.
    server.Answer(QStringLiteral("NOOP"), {});
    const auto action = probe(QStringLiteral("NOOP"));
    socket.Perform(action);
    ASSERT_TRUE(server.WaitForCommands(1));
    // Neither "200 O" nor a CR without its LF ends a line, so after each wait the action still has
    // no reply.
    for (const char* piece : {"200 O", "K\r"}) {
        server.Raw(piece);
        QTest::qWait(50);
        EXPECT_TRUE(action->replies.isEmpty());
    }
    // The LF completes the line, and exactly one reply is then handled.
    server.Raw("\n");
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
    ASSERT_EQ(action->replies.size(), 1);
    EXPECT_EQ(action->replies[0]->Text(), QStringLiteral("200 OK"));
}

TEST_F(FtpWire, ADirectoryChangeReachesTheActionWithTheNewDirectoryKnown)
{
    LogIn();
    // Both replies in one read: the 257 answers the "PWD" the 250 makes the connection send.
    server.Answer(QStringLiteral("CWD"),
                  {QStringLiteral("250 OK"), QStringLiteral("257 \"/pub\" is current")});
    // PWD needs no answer of its own, because the 257 already arrived in the same read as the 250.
    server.Answer(QStringLiteral("PWD"), {});
    const auto action = probe(QStringLiteral("CWD pub"), QStringLiteral("DIRECTORY"));
    ASSERT_TRUE(Run(action));
    // The connection sent the PWD by itself after the 250; the action did not.
    EXPECT_TRUE(server.WaitForCommands(2));
    EXPECT_EQ(server.Commands(), (QStringList{"CWD pub", "PWD"}));
    ASSERT_EQ(action->replies.size(), 1);
    // The action gets the 250, while the 257 is used by the connection to learn the directory.
    EXPECT_EQ(action->replies[0]->Code(), 250);
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/pub"));
    // ChangedDirectory comes before OperationCompleted, so the new directory is known when the
    // action ends.
    EXPECT_EQ(log.events, (QStringList{"ChangedDirectory /pub", "OperationCompleted DIRECTORY"}));
}

TEST_F(FtpWire, ARefusedDirectoryChangeGoesToTheActionWithoutAQuery)
{
    server.SetDirectory(QStringLiteral("/home"));
    LogIn();
    server.Answer(QStringLiteral("CWD"), {QStringLiteral("550 No such directory")});
    const auto action = probe(QStringLiteral("CWD /nowhere"), QStringLiteral("DIRECTORY"));
    ASSERT_TRUE(Run(action));
    // After a 550 no PWD is sent, and the directory stays at /home.
    EXPECT_EQ(server.Commands(), QStringList{"CWD /nowhere"});
    EXPECT_EQ(action->replies.at(0)->Code(), 550);
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/home"));
    EXPECT_EQ(log.events,
              (QStringList{"ProtocolError 550 No such directory", "OperationCompleted DIRECTORY"}));
}

TEST_F(FtpWire, A421ClosesTheConnectionWithoutEndingTheOperation)
{
    // Runs twice: once with the 421 answering a command in progress, once with the 421 arriving
    // unasked while idle.
    for (const bool busy : {true, false}) {
        LogIn();
        if (busy) {
            server.Answer(QStringLiteral("NOOP"), {QStringLiteral("421 Service closing")});
            socket.Perform(probe(QStringLiteral("NOOP")));
        } else {
            server.Raw("421 Idle too long\r\n");
        }
        ASSERT_TRUE(log.WaitFor(QStringLiteral("TCPError"))) << busy;
        // The connection sends QUIT on its own, so two commands are expected when busy (NOOP,
        // QUIT) and one when idle.
        EXPECT_TRUE(server.WaitForCommands(busy ? 2 : 1));
        EXPECT_EQ(server.Commands().last(), QStringLiteral("QUIT"));
        // Only TCPError 102 is logged in both runs; the probe never gets an OperationCompleted.
        EXPECT_EQ(log.events, QStringList{"TCPError 102"});
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_TRUE(socket.IsIdle());
        EXPECT_FALSE(socket.LoggedIn());
    }
}

TEST_F(FtpWire, ACommandWithALineBreakIsRefusedAndNothingIsWritten)
{
    LogIn();
    // A line feed, a carriage return and a NUL in the name are each refused before anything is
    // written.
    for (const QString& name :
         {QStringLiteral("a\nDELE b"), QStringLiteral("a\rb"), QStringLiteral("a") + QChar(0)}) {
        ASSERT_TRUE(Run(std::make_shared<ProbeAction>(
            QStringLiteral("PROBE"), std::make_shared<FTPCommand>(QStringLiteral("MKD"), name))));
        EXPECT_EQ(log.events.size(), 2);
        EXPECT_TRUE(log.events.value(0).startsWith(QStringLiteral("ProtocolError \"MKD\" was not sent")));
        EXPECT_TRUE(socket.IsIdle());
    }
    // Another command still goes through, so nothing was left half-written on the line.
    ASSERT_TRUE(Run(probe(QStringLiteral("NOOP"), QStringLiteral("PROBE"), {502})));
    // The server saw only the NOOP, so none of the MKD lines reached it.
    EXPECT_EQ(server.Commands(), QStringList{"NOOP"});
}

TEST_F(FtpWire, PerformIsIgnoredWhileBusyOrNotConnected)
{
    // Before login, Perform does nothing and leaves no current action.
    socket.Perform(probe(QStringLiteral("NOOP")));
    EXPECT_TRUE(socket.IsIdle());
    EXPECT_EQ(socket.CurrentAction(), nullptr);

    LogIn();
    server.Answer(QStringLiteral("NOOP"), {});
    const auto first = probe(QStringLiteral("NOOP"));
    socket.Perform(first);
    // SYST comes while the unanswered NOOP is still running, so it is dropped: it is not sent, it
    // does not replace the current action, and it logs nothing.
    socket.Perform(probe(QStringLiteral("SYST")));
    ASSERT_TRUE(server.WaitForCommands(1));
    QTest::qWait(100);
    EXPECT_EQ(server.Commands(), QStringList{"NOOP"});
    EXPECT_EQ(socket.CurrentAction(), first);
    EXPECT_TRUE(log.events.isEmpty());
}

TEST_F(FtpWire, CommandsAndRepliesTravelInTheChosenEncoding)
{
    struct Case
    {
        // nullopt keeps the connection's default encoding, which the later test reports as
        // Latin-1.
        std::optional<QStringConverter::Encoding> encoding;
        QString received; // as the server reads UTF-8
        QString directory;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("MKD M\uFFFDll"), QStringLiteral("/M\u00C3\u00BCll")},
        {QStringConverter::Utf8, QStringLiteral("MKD M\u00FCll"), QStringLiteral("/M\u00FCll")},
    };
    for (const Case& c : cases) {
        // Set before LogIn so that the whole session uses it.
        socket.SetEncoding(c.encoding);
        LogIn();
        server.Answer(QStringLiteral("MKD"), {QStringLiteral("257 \"/M\u00FCll\" created")});
        const auto make = std::make_shared<ProbeAction>(
            QStringLiteral("PROBE"),
            std::make_shared<FTPCommand>(QStringLiteral("MKD"), QStringLiteral("M\u00FCll")),
            QList<int>{257});
        ASSERT_TRUE(Run(make));
        EXPECT_EQ(server.Commands(), QStringList{c.received});
        EXPECT_EQ(make->replies.value(0)->Message(), QStringLiteral("\"%1\" created").arg(c.directory));
    }
}

TEST_F(FtpWire, ANameTheEncodingCannotHoldIsNeverSent)
{
    const QString name = QStringLiteral("\u65E5\u672C.txt");
    QTemporaryDir folder;
    struct Case
    {
        const char* verb;
        std::function<void()> start;
        QStringList sent; // before the refused command
    };
    // Every task refuses its command and sends nothing, except a rename to the wide name, whose
    // RNFR has already gone out.
    const Case cases[] = {
        {"STOR", [&] { socket.UploadFile(QByteArray("one"), name, true, false); }, {}},
        {"APPE", [&] { socket.ResumeUpload(QByteArray("two"), name, true, false); }, {}},
        {"RETR", [&] { socket.DownloadFile(name, FolderItem(folder.filePath("x.txt")), true, false); }, {}},
        {"DELE", [&] { socket.Delete(name, false); }, {}},
        {"RMD", [&] { socket.Perform(std::make_shared<DeleteAction>(name, true)); }, {}},
        {"MKD", [&] { socket.CreateDirectory(name); }, {}},
        {"RNFR", [&] { socket.Rename(name, QStringLiteral("b.txt")); }, {}},
        {"RNTO", [&] { socket.Rename(QStringLiteral("a.txt"), name); }, {"RNFR a.txt"}},
        {"CWD", [&] { socket.ChangeDirectory(name); }, {}},
        {"SITE CHMOD", [&] { socket.ChangePermissions(name, QStringLiteral("644")); }, {}},
    };
    LogIn();
    for (const Case& c : cases) {
        server.ClearCommands();
        ASSERT_TRUE(Do(c.start)) << c.verb;
        // The parameter shown for SITE CHMOD includes the mode before the name.
        const QString parameter =
            c.verb == QLatin1String("SITE CHMOD") ? QStringLiteral("644 ") + name : name;
        EXPECT_EQ(log.events.value(0),
                  QStringLiteral("ProtocolError \"%1\" was not sent: \"%2\" cannot be written in Latin-1, "
                                 "the connection's encoding.")
                      .arg(QString::fromLatin1(c.verb), parameter))
            << c.verb;
        EXPECT_EQ(server.Commands(), c.sent) << c.verb;
        EXPECT_TRUE(socket.IsIdle()) << c.verb;
    }
    // The refused RETR left no local file behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // A password is refused without being shown.
    socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bob"), QStringLiteral("\u5BC6"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("LoginFailed")));
    // The message names the command but leaves out the password itself.
    EXPECT_EQ(
        log.failure->Message(),
        QStringLiteral("\"PASS\" was not sent: the password cannot be written in Latin-1, the connection's "
                       "encoding."));

    // The same name goes out in UTF-8.
    socket.SetEncoding(QStringConverter::Utf8);
    log.Clear();
    LogIn();
    // In UTF-8 the same name can be written, so the upload goes through.
    ASSERT_TRUE(Do([&] { socket.UploadFile(QByteArray("one"), name, true, false); }));
    EXPECT_EQ(log.events.value(0), QStringLiteral("FileComplete up ") + name);
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("STOR ") + name));
}

TEST_F(FtpWire, AReplyPastTheLimitDropsTheConnection)
{
    const qsizetype limit = FTPLimits::kReplyBytes;
    QByteArray endless;
    // Continuation lines are added until they pass the limit, and no closing line ever comes.
    while (endless.size() <= limit)
        endless += "211-still going\r\n";
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a multi-line reply that never ends", endless},
        {"a line that never ends", QByteArray(limit + 1, 'x')},
        {"one line too long", "200 " + QByteArray(limit, 'x') + "\r\n"},
    };
    const QString failure =
        QStringLiteral("ProtocolError The server's reply ran past %1: the connection was closed.")
            .arg(FTPModule::FormatBytes(limit));
    for (const Case& c : cases) {
        LogIn();
        server.Answer(QStringLiteral("NOOP"), {});
        socket.Perform(probe(QStringLiteral("NOOP")));
        ASSERT_TRUE(server.WaitForCommands(1)) << c.name;
        server.Raw(c.bytes);
        ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted"))) << c.name;
        // Past the limit, the action ends with this ProtocolError and the connection is closed.
        EXPECT_EQ(log.events, (QStringList{failure, "OperationCompleted PROBE"})) << c.name;
        EXPECT_FALSE(socket.IsConnected()) << c.name;
        EXPECT_TRUE(socket.IsIdle()) << c.name;
    }

    // While idle the connection is lost all the same.
    LogIn();
    // While idle, the same overflow is reported as TCPError 102, as an unasked 421 is.
    server.Raw(endless);
    ASSERT_TRUE(log.WaitFor(QStringLiteral("TCPError")));
    EXPECT_EQ(log.events, QStringList{"TCPError 102"});
    EXPECT_FALSE(socket.IsConnected());
}
