// The SMTP client against a local aiosmtpd server: plain, STARTTLS with authentication and
// implicit TLS; refused recipients, a server that closes mid-send, failed connections, credentials
// kept off unencrypted connections, and a send ended with Close.
#include "ChildGuard.h"
#include "SmtpTestServer.h"

#include "mail/SmtpTransport.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Fixture for the SMTP tests: each test starts its own server. The spies are recorded from
// construction, so their counts cover every send in a test.
class SmtpTransportTest : public ::testing::Test
{
protected:
    // Builds an HTML message from a fixed sender; the To and Bcc lists are joined with commas and
    // parsed as a To text, so an empty list gives no recipients.
    static MailMessage message(const QStringList& to, const QStringList& bcc = {})
    {
        MailMessage m;
        m.fromName = QStringLiteral("Pool Manager");
        m.fromAddress = QStringLiteral("pool@example.com");
        // The subject carries a non-ASCII dash, so the header must survive encoding and come back
        // from the server as the same text.
        m.subject = QStringLiteral("Standings — week 2");
        // The body's CRLF must arrive unchanged, as the first test checks.
        m.body = QStringLiteral("<p>Ann leads</p>\r\nline two");
        m.html = true;
        m.to = MailAddresses::ParseTo(to.join(','));
        m.bcc = MailAddresses::ParseTo(bcc.join(','));
        m.headers.append({QStringLiteral("X-Mailer"), QStringLiteral("Harborvale Application")});
        return m;
    }

    // Sends the messages in order and waits (bounded) for the send to end.
    void send(const SmtpConnection& connection, QList<MailMessage> messages)
    {
        // The mutable lambda owns its copy of the list and hands out one message per call; nullopt
        // once the list is empty ends the send.
        ASSERT_TRUE(transport.Send(connection, [messages]() mutable -> std::optional<MailMessage> {
            if (messages.isEmpty())
                return std::nullopt;
            return messages.takeFirst();
        }));
        // Waits for Finished up to the guard's limit; on a timeout, the server's error output
        // explains what went wrong.
        ASSERT_TRUE(finished.wait(ChildGuard::kMilliseconds)) << server->errors().toStdString();
    }

    SmtpConnection local(const QString& host = QStringLiteral("127.0.0.1")) const
    {
        SmtpConnection connection;
        connection.server = host;
        connection.port = server->port();
        return connection;
    }

    std::unique_ptr<SmtpTestServer> server;
    SmtpTransport transport;
    // The spies are declared after transport, so it exists when they connect, and they are in
    // place before any Send.
    QSignalSpy greeted{&transport, &SmtpTransport::ConnectionEstablished};
    QSignalSpy sent{&transport, &SmtpTransport::MailSent};
    QSignalSpy refused{&transport, &SmtpTransport::ServerError};
    QSignalSpy failed{&transport, &SmtpTransport::Error};
    QSignalSpy finished{&transport, &SmtpTransport::Finished};
};

TEST_F(SmtpTransportTest, APlainSendDeliversTheMessageAsComposed)
{
    server = std::make_unique<SmtpTestServer>();
    ASSERT_GT(server->port(), 0) << server->errors().toStdString();
    // Both To recipients must appear in the envelope and in the To header, in the same order.
    send(local(), {message({QStringLiteral("ann@x.com"), QStringLiteral("bob@y.org")})});
    EXPECT_EQ(greeted.count(), 1);
    EXPECT_EQ(sent.count(), 1);
    EXPECT_EQ(refused.count() + failed.count(), 0);

    const QList<QJsonObject> received = server->messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject& mail = received.first();
    EXPECT_EQ(mail["mail_from"].toString(), "pool@example.com");
    EXPECT_EQ(SmtpTestServer::strings(mail["rcpt_tos"]), QStringList({"ann@x.com", "bob@y.org"}));
    const QJsonObject headers = mail["headers"].toObject();
    EXPECT_EQ(headers["from"].toString(), "Pool Manager <pool@example.com>");
    EXPECT_EQ(headers["to"].toString(), "ann@x.com, bob@y.org");
    EXPECT_EQ(headers["subject"].toString(), QStringLiteral("Standings — week 2"));
    EXPECT_EQ(headers["x-mailer"].toString(), "Harborvale Application");
    const QJsonArray bodies = mail["bodies"].toArray();
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies[0].toObject()["type"].toString(), "text/html");
    EXPECT_EQ(bodies[0].toObject()["text"].toString(), "<p>Ann leads</p>\r\nline two");
}

TEST_F(SmtpTransportTest, BlindCopiesAreInTheEnvelopeAndInNoHeader)
{
    server = std::make_unique<SmtpTestServer>();
    // All recipients are blind copies: they must reach the envelope yet appear in no header, not
    // even an empty Bcc.
    send(local(), {message({}, {QStringLiteral("ann@x.com"), QStringLiteral("bob@y.org")})});
    const QList<QJsonObject> received = server->messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(SmtpTestServer::strings(received[0]["rcpt_tos"]), QStringList({"ann@x.com", "bob@y.org"}));
    const QJsonObject headers = received[0]["headers"].toObject();
    for (const QString& name : headers.keys())
        EXPECT_FALSE(headers[name].toString().contains("ann@x.com")) << name.toStdString();
    EXPECT_FALSE(headers.contains("bcc"));
}

TEST_F(SmtpTransportTest, StartTlsCarriesTheLoginAndTheMessage)
{
    // The server requires STARTTLS and accepts the login manager:s3cret; the server's constructor
    // has already told the transport to trust the test CA.
    server = std::make_unique<SmtpTestServer>(SmtpTestServer::Tls::StartTls,
                                              QStringList{"--auth", "manager:s3cret"});
    ASSERT_GT(server->port(), 0) << server->errors().toStdString();
    SmtpConnection connection = local(QStringLiteral("localhost"));
    connection.username = QStringLiteral("manager");
    connection.password = QStringLiteral("s3cret");
    send(connection, {message({QStringLiteral("ann@x.com")})});
    // On failure, the first Error's code is printed to show why.
    EXPECT_EQ(sent.count(), 1) << (failed.isEmpty() ? 0 : failed.first().first().toInt());
    const QList<QJsonObject> logins = server->logins();
    ASSERT_EQ(logins.size(), 1);
    EXPECT_TRUE(logins[0]["accepted"].toBool());
    // The login record must show it arrived over TLS, after the switch.
    EXPECT_TRUE(logins[0]["tls"].toBool());
    ASSERT_EQ(server->messages().size(), 1);
    EXPECT_TRUE(server->messages()[0]["tls"].toBool());
}

TEST_F(SmtpTransportTest, ImplicitTlsIsTlsFromTheStart)
{
    server = std::make_unique<SmtpTestServer>(SmtpTestServer::Tls::Implicit);
    ASSERT_GT(server->port(), 0) << server->errors().toStdString();
    SmtpConnection connection = local(QStringLiteral("localhost"));
    connection.implicitTls = true;
    send(connection, {message({QStringLiteral("ann@x.com")})});
    EXPECT_EQ(sent.count(), 1) << (failed.isEmpty() ? 0 : failed.first().first().toInt());
    ASSERT_EQ(server->messages().size(), 1);
    EXPECT_TRUE(server->messages()[0]["tls"].toBool());
}

TEST_F(SmtpTransportTest, CredentialsAreNeverSentWithoutStartTls)
{
    // The server has no TLS; with a username and password set, the transport must stop, so neither
    // a login nor a message reaches the server.
    server = std::make_unique<SmtpTestServer>(SmtpTestServer::Tls::None, QStringList{"--auth", "manager:s3cret"});
    SmtpConnection connection = local();
    connection.username = QStringLiteral("manager");
    connection.password = QStringLiteral("s3cret");
    send(connection, {message({QStringLiteral("ann@x.com")})});
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toInt(), 64); // CURLE_USE_SSL_FAILED
    EXPECT_TRUE(failed.first().at(1).toString().contains("STARTTLS"));
    EXPECT_EQ(sent.count(), 0);
    EXPECT_TRUE(server->logins().isEmpty());
    EXPECT_TRUE(server->messages().isEmpty());
}

TEST_F(SmtpTransportTest, ARefusedRecipientIsNamedAndTheMessageStillGoesToTheOthers)
{
    server = std::make_unique<SmtpTestServer>(SmtpTestServer::Tls::None, QStringList{"--refuse", "bad@x.com"});
    QSignalSpy delivered(&transport, &SmtpTransport::Delivered);
    send(local(), {message({QStringLiteral("bad@x.com")}),
                   message({QStringLiteral("ann@x.com"), QStringLiteral("bad@x.com"), QStringLiteral("bob@y.org")})});
    ASSERT_EQ(refused.count(), 2) << "once for each message that named it";
    for (const QList<QVariant>& refusal : std::as_const(refused)) {
        EXPECT_EQ(refusal.at(0).toString(), "bad@x.com");
        EXPECT_TRUE(refusal.at(1).toString().startsWith("550")) << refusal.at(1).toString().toStdString();
    }
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(sent.count(), 0) << "a send with a refusal is not reported as sent";
    // Delivered fires once, for the second message, with only the accepted recipients; the first
    // message has none accepted and delivers nothing.
    ASSERT_EQ(delivered.count(), 1);
    EXPECT_EQ(delivered.first().first().toStringList(), QStringList({"ann@x.com", "bob@y.org"}));
    ASSERT_EQ(server->messages().size(), 1);
    EXPECT_EQ(SmtpTestServer::strings(server->messages()[0]["rcpt_tos"]), QStringList({"ann@x.com", "bob@y.org"}));
}

TEST_F(SmtpTransportTest, EveryMessageCarriesAMessageIdOfItsOwn)
{
    server = std::make_unique<SmtpTestServer>();
    send(local(), {message({QStringLiteral("ann@x.com")}), message({QStringLiteral("bob@y.org")})});
    const QList<QJsonObject> received = server->messages();
    ASSERT_EQ(received.size(), 2);
    QStringList ids;
    for (const QJsonObject& mail : received)
        ids.append(mail["headers"].toObject()["message-id"].toString());
    // An ID is a local part without @, angle brackets or spaces, then the sender's domain, all
    // inside angle brackets.
    static const QRegularExpression form(QStringLiteral("^<[^<>@\\s]+@example\\.com>$"));
    for (const QString& id : ids)
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(SmtpTransportTest, AServerThatClosesMidSendEndsItAfterTheMessagesItTook)
{
    // The server closes the connection after two messages, while the generator would offer five.
    server = std::make_unique<SmtpTestServer>(SmtpTestServer::Tls::None, QStringList{"--close-after", "2"});
    QSignalSpy delivered(&transport, &SmtpTransport::Delivered);
    int asked = 0;
    ASSERT_TRUE(transport.Send(local(), [&asked]() -> std::optional<MailMessage> {
        if (asked == 5)
            return std::nullopt;
        // ++asked counts each message built and numbers its recipient p1, p2 and so on.
        return message({QStringLiteral("p%1@x.com").arg(++asked)});
    }));
    ASSERT_TRUE(finished.wait(ChildGuard::kMilliseconds));
    EXPECT_EQ(delivered.count(), 2);
    ASSERT_EQ(failed.count(), 1);
    const QString explanation = failed.first().at(1).toString();
    // The explanation names the host, the port and the server's 421 closing reply.
    EXPECT_TRUE(explanation.contains(QStringLiteral("127.0.0.1:%1 closed the connection: 421").arg(server->port())))
        << explanation.toStdString();
    EXPECT_EQ(asked, 3) << "no message is made after the one the server would not take";
    EXPECT_EQ(server->messages().size(), 2);
}

TEST_F(SmtpTransportTest, AClosedPortIsAFailedConnectionSaidInWords)
{
    server = std::make_unique<SmtpTestServer>();
    SmtpConnection connection = local();
    // The connection keeps the old port after the server stops.
    server.reset(); // the port is free again, and nothing listens on it
    // A separate transport with its own spies keeps this failure apart from the fixture's counts.
    SmtpTransport other;
    QSignalSpy otherFailed(&other, &SmtpTransport::Error);
    QSignalSpy otherFinished(&other, &SmtpTransport::Finished);
    bool asked = false;
    ASSERT_TRUE(other.Send(connection, [&asked]() -> std::optional<MailMessage> {
        if (asked)
            return std::nullopt;
        asked = true;
        return message({QStringLiteral("ann@x.com")});
    }));
    ASSERT_TRUE(otherFinished.wait(ChildGuard::kMilliseconds));
    ASSERT_EQ(otherFailed.count(), 1);
    EXPECT_EQ(otherFailed.first().first().toInt(), 7); // CURLE_COULDNT_CONNECT
    EXPECT_EQ(otherFailed.first().at(1).toString(),
              QStringLiteral("could not connect to 127.0.0.1:%1: Connection refused").arg(connection.port));
}

TEST_F(SmtpTransportTest, CloseEndsASendAndTheNextSendSendsOnlyItsOwnMessages)
{
    server = std::make_unique<SmtpTestServer>();
    int asked = 0;
    // This generator never returns nullopt, so only Close can end this send.
    ASSERT_TRUE(transport.Send(local(), [&asked]() -> std::optional<MailMessage> {
        ++asked;
        return message({QStringLiteral("first%1@x.com").arg(asked)});
    }));
    // A second Send while one is running returns false.
    EXPECT_FALSE(transport.Send(local(), [] { return std::optional<MailMessage>(); })) << "one send at a time";
    transport.Close();
    // Close ends the send at once: Sending is already false before any further event is processed.
    EXPECT_FALSE(transport.Sending());
    const int askedBeforeClose = asked;

    // The next send uses the fixture's helper and must report exactly its one message as sent.
    send(local(), {message({QStringLiteral("second@x.com")})});
    EXPECT_EQ(asked, askedBeforeClose) << "the closed send asks for nothing more";
    EXPECT_EQ(sent.count(), 1);
    const QList<QJsonObject> received = server->messages();
    ASSERT_FALSE(received.isEmpty());
    EXPECT_EQ(SmtpTestServer::strings(received.last()["rcpt_tos"]), QStringList({"second@x.com"}));
    // Every message the server received, from either send, has at most one recipient, so no
    // recipient of the closed send was merged into the second.
    for (const QJsonObject& mail : received)
        EXPECT_LE(SmtpTestServer::strings(mail["rcpt_tos"]).size(), 1);
}

} // namespace
