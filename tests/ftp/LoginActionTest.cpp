// The login dialogue: the action's own table, then the login on the wire against the scripted
// server.
#include "ftp/LoginAction.h"
#include "FtpTestSupport.h"
#include "ftp/FTPResponse.h"

#include <QTcpServer>
#include <QTest>

namespace {
// Feeds the action replies until it ends; returns the commands it sent, then "end" or "failed".
QStringList converse(LoginAction& action, FTPStatus& status, const QList<int>& codes,
                     QStringList* steps = nullptr)
{
    // When not logged in, the first GetCommand gives nothing and the first code plays the
    // greeting; for "plain", 220 gives USER bob, 331 gives PASS secret, 230 gives PWD, and 257
    // ends the action.
    QStringList sent;
    QString step;
    if (const auto first = action.GetCommand(status, step))
        sent << first->Text();
    for (const int code : codes) {
        std::shared_ptr<FTPCommand> next;
        // Cleared each round so steps holds only the step named by that reply.
        step.clear();
        const auto reply = std::make_shared<FTPResponse>(code, QStringLiteral("reply"), false);
        // A false return or no next command ends the dialogue; Failed() then tells a refusal from
        // a normal end.
        if (!action.ProcessResponse(status, reply, next, step) || !next) {
            sent << (action.Failed() ? QStringLiteral("failed") : QStringLiteral("end"));
            break;
        }
        sent << next->Text();
        if (steps)
            *steps << step;
    }
    return sent;
}
} // namespace

TEST(LoginAction, FollowsTheLoginTable)
{
    struct Case
    {
        const char* name;
        bool secure;
        QList<int> codes;
        QStringList sent;
        // The status flag expected afterwards; it stays false when 230 answers USER.
        bool loggedInKey;
    };
    // "directory refused" still ends logged in, "greeting not judged" shows a 530 greeting is
    // passed over, and 332 after USER, 502 on AUTH, 501 on PBSZ and 534 on PROT fail.
    const Case cases[] = {
        {"plain", false, {220, 331, 230, 257}, {"USER bob", "PASS secret", "PWD", "end"}, true},
        {"no password", false, {220, 230}, {"USER bob", "end"}, false},
        {"directory refused", false, {220, 331, 230, 550}, {"USER bob", "PASS secret", "PWD", "end"}, true},
        {"greeting not judged", false, {530, 331, 230, 257}, {"USER bob", "PASS secret", "PWD", "end"}, true},
        {"user refused", false, {220, 530}, {"USER bob", "failed"}, false},
        {"account asked", false, {220, 332}, {"USER bob", "failed"}, false},
        {"password refused", false, {220, 331, 530}, {"USER bob", "PASS secret", "failed"}, false},
        {"secure",
         true,
         {220, 234, 200, 200, 331, 230, 257},
         {"AUTH TLS", "PBSZ 0", "PROT P", "USER bob", "PASS secret", "PWD", "end"},
         true},
        {"auth refused", true, {220, 502}, {"AUTH TLS", "failed"}, false},
        {"pbsz refused", true, {220, 234, 501}, {"AUTH TLS", "PBSZ 0", "failed"}, false},
        {"prot refused", true, {220, 234, 200, 534}, {"AUTH TLS", "PBSZ 0", "PROT P", "failed"}, false},
    };
    for (const Case& c : cases) {
        FTPStatus status;
        LoginAction action(QStringLiteral("bob"), QStringLiteral("secret"), c.secure);
        EXPECT_EQ(converse(action, status, c.codes), c.sent) << c.name;
        EXPECT_EQ(status.LoggedIn(), c.loggedInKey) << c.name;
        EXPECT_EQ(action.Name(), QStringLiteral("LOGIN"));
        EXPECT_EQ(action.Task(), QStringLiteral("Logging In..."));
    }
}

TEST(LoginAction, StartsOverWithREINWhenLoggedInAndNamesEachStep)
{
    FTPStatus status;
    // With the flag set the action starts with REIN and clears the flag before any reply.
    status.SetLoggedIn(true);
    LoginAction action(QStringLiteral("bob"), QStringLiteral("secret"), true);
    QString step;
    const auto first = action.GetCommand(status, step);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text(), QStringLiteral("REIN"));
    EXPECT_EQ(step, QStringLiteral("Initializing session"));
    EXPECT_FALSE(status.LoggedIn());

    QStringList steps;
    // REIN answered 502 plays the greeting all the same.
    EXPECT_EQ(converse(action, status, {502, 234, 200, 200, 331, 230}, &steps),
              (QStringList{"AUTH TLS", "PBSZ 0", "PROT P", "USER bob", "PASS secret", "PWD"}));
    // REIN's own step was read from GetCommand above, so this list starts at AUTH TLS.
    EXPECT_EQ(steps, (QStringList{"Securing Connection", "Securing Connection", "Securing Connection",
                                  "Sending Username", "Sending Password", "Getting Directory"}));
}

TEST_F(FtpWire, APlainLoginEndsLoggedInInTheServersDirectory)
{
    server.SetDirectory(QStringLiteral("/home/bob"));
    socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bob"), QStringLiteral("secret"));
    // Login returns before the dialogue ends; the events arrive while the test waits.
    EXPECT_TRUE(socket.IsBusy());
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
    EXPECT_EQ(server.Commands(), (QStringList{"USER bob", "PASS secret", "PWD"}));
    EXPECT_EQ(log.events, (QStringList{"LoggedIn", "OperationCompleted LOGIN"}));
    EXPECT_EQ(log.steps, (QStringList{"Opening Connection", "Sending Username", "Sending Password",
                                      "Getting Directory"}));
    EXPECT_TRUE(socket.LoggedIn());
    EXPECT_TRUE(socket.IsIdle());
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/home/bob"));
}

TEST_F(FtpWire, AUserAcceptedWithoutPasswordEndsAfterTheUserName)
{
    server.Answer(QStringLiteral("USER"), {QStringLiteral("230 Welcome")});
    socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bob"), QStringLiteral("secret"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
    EXPECT_EQ(server.Commands(), QStringList{"USER bob"});
    EXPECT_EQ(log.events, (QStringList{"LoggedIn", "OperationCompleted LOGIN"}));
    // No PWD was sent, so no directory is known.
    EXPECT_EQ(socket.CurrentDirectory(), QString());

    // The status key stayed false: a login performed now waits for a greeting instead of "REIN".
    server.Answer(QStringLiteral("NOOP"), {});
    socket.Perform(std::make_shared<LoginAction>(QStringLiteral("bob"), QStringLiteral("secret"), false));
    QTest::qWait(100);
    // After 100 ms the server has still seen only the first USER: the new login is waiting for a
    // greeting and sends nothing.
    EXPECT_EQ(server.Commands(), QStringList{"USER bob"});
}

TEST_F(FtpWire, ARefusedLoginSaysQuitAndReportsTheRefusal)
{
    // A refusal after USER and one after PASS must both end the same way.
    for (const char* verb : {"USER", "PASS"}) {
        server.ClearCommands();
        log.Clear();
        server.Answer(QString::fromLatin1(verb), {QStringLiteral("530 Not allowed")});
        socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bob"),
                     QStringLiteral("secret"));
        ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted"))) << verb;
        EXPECT_EQ(log.events, (QStringList{"LoginFailed 530 Not allowed", "OperationCompleted LOGIN"}))
            << verb;
        EXPECT_TRUE(socket.IsIdle());
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_FALSE(socket.LoggedIn());
        // QUIT can follow OperationCompleted, so the test waits for one more command before
        // checking it.
        ASSERT_TRUE(server.WaitForCommands(server.Commands().size() + 1));
        EXPECT_EQ(server.Commands().last(), QStringLiteral("QUIT")) << verb;
    }
}

TEST_F(FtpWire, ARefusedAuthFailsTheSecureLogin)
{
    server.Answer(QStringLiteral("AUTH"), {QStringLiteral("502 No TLS here")});
    socket.SetExplicitTLS(true);
    socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bob"), QStringLiteral("secret"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted")));
    EXPECT_EQ(log.events, (QStringList{"LoginFailed 502 No TLS here", "OperationCompleted LOGIN"}));
    ASSERT_TRUE(server.WaitForCommands(2));
    // After the refusal the client says QUIT, the second command the server sees.
    EXPECT_EQ(server.Commands(), (QStringList{"AUTH TLS", "QUIT"}));
}

TEST_F(FtpWire, AnEmptyUserLogsInAnonymously)
{
    socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QString(), QStringLiteral("ignored"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("LoggedIn")));
    // Only the first two commands are checked, so later steps do not matter.
    ASSERT_GE(server.Commands().size(), 2);
    EXPECT_EQ(server.Commands()[0], QStringLiteral("USER anonymous"));
    EXPECT_TRUE(server.Commands()[1].contains(QLatin1Char('@')));
    // With an empty user, the given password is replaced rather than sent.
    EXPECT_FALSE(server.Commands()[1].contains(QStringLiteral("ignored")));
}

TEST_F(FtpWire, ALoggedInConnectionLogsInAgainWithREIN)
{
    LogIn();
    server.Answer(QStringLiteral("REIN"), {QStringLiteral("502 REIN not implemented")});
    ASSERT_TRUE(Run(std::make_shared<LoginAction>(QStringLiteral("ann"), QStringLiteral("pw"), false)));
    EXPECT_EQ(server.Commands(), (QStringList{"REIN", "USER ann", "PASS pw", "PWD"}));
    // The 502 to REIN does not stop the new login.
    EXPECT_EQ(log.events, (QStringList{"LoggedIn", "OperationCompleted LOGIN"}));
}

TEST_F(FtpWire, ASilentServerEndsTheLoginWithATimeOut)
{
    // A second scripted server that stays silent, so the login's wait runs out.
    ScriptedFtpServer silent(QByteArray{});
    socket.SetTimeout(1);
    socket.Login(QStringLiteral("127.0.0.1"), silent.Port(), QStringLiteral("bob"), QStringLiteral("secret"));
    // Refused while the login runs, so it cannot replace it.
    socket.Perform(std::make_shared<ProbeAction>(
        QStringLiteral("PROBE"), std::make_shared<FTPCommand>(QStringLiteral("NOOP"), false)));
    // The running login is still the current action after the probe was offered.
    EXPECT_TRUE(socket.CurrentAction() && socket.CurrentAction()->Name() == QStringLiteral("LOGIN"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("TimedOut")));
    // Exactly one event: no LoginFailed or OperationCompleted follows the time-out.
    EXPECT_EQ(log.events, QStringList{"TimedOut none / none"});
    EXPECT_TRUE(silent.Commands().isEmpty());
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_TRUE(socket.IsIdle());
}

TEST_F(FtpWire, ARefusedConnectionGivesTheSocketsError)
{
    quint16 closedPort = 0;
    {
        // The port is bound only inside this block, so once probe is destroyed nothing listens on
        // it and the connect is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    socket.Login(QStringLiteral("127.0.0.1"), closedPort, QStringLiteral("bob"), QStringLiteral("secret"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("TCPError")));
    EXPECT_EQ(log.events,
              QStringList{QStringLiteral("TCPError %1").arg(int(QAbstractSocket::ConnectionRefusedError))});
    EXPECT_TRUE(socket.IsIdle());
    // The failed connection leaves no action behind.
    EXPECT_EQ(socket.CurrentAction(), nullptr);
}

TEST_F(FtpWire, ALoginOnAConnectedSocketSaysQuitFirst)
{
    LogIn();
    socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bob"), QStringLiteral("secret"));
    ASSERT_TRUE(log.WaitFor(QStringLiteral("LoggedIn")));
    // The running session is closed with QUIT before the new login's commands.
    EXPECT_EQ(server.Commands().value(0), QStringLiteral("QUIT"));
}
