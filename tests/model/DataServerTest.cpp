// The HTTP client of the data server against local stand-ins on 127.0.0.1: answers too large for
// any framing, answers cut short by the connection, redirects to another server, and addresses
// that are no web addresses.
#include "ChildGuard.h"
#include "LocalDataServer.h"
#include "LocalProxy.h"

#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

const QString kPath = QStringLiteral("/php/database/getResultsInDBforForm.php");

class DataServerTest : public ::testing::Test
{
protected:
    void TearDown() override { HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, QString()); }

    static void useServer(const QString& address)
    {
        HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, address);
    }

    // A form posted as the database and the results download post theirs. The time-out only
    // ends a stand-in that hangs; every answer here comes well before it.
    DataServer::Reply post(const QString& path = kPath)
    {
        return DataServer::PostForm(store, path, {{QStringLiteral("filename"), QStringLiteral("Men16")}}, kGuardMs);
    }

    // A page fetched as the team files are, answered as events.
    DataServer::Reply get(const QUrl& url)
    {
        DataServer::Request request;
        request.setTimeout(kGuardMs);
        DataServer::Reply answer;
        bool pageReceived = false;
        QEventLoop loop;
        QObject::connect(&request, &DataServer::Request::PageReceived, &loop, [&](const DataServer::Reply& reply) {
            answer = reply;
            pageReceived = true;
            loop.quit();
        });
        QObject::connect(&request, &DataServer::Request::Error, &loop, [&](int, const DataServer::Reply& reply) {
            answer = reply;
            loop.quit();
        });
        request.Get(store, url);
        loop.exec();
        EXPECT_EQ(pageReceived, answer.page());
        return answer;
    }

    static constexpr int kGuardMs = ChildGuard::kMilliseconds;
    FileClass store;
};

// 64 KB of one letter: repeated, it makes answers of any size.
const QString kBlock(64 * 1024, QLatin1Char('x'));

// An answer framed by the connection's end: taken whole, or refused as cut short by a reset.
void expectWholeOrReset(const DataServer::Reply& reply, bool whole, const QString& body)
{
    if (whole) {
        EXPECT_TRUE(reply.ok()) << reply.failure.toStdString();
        EXPECT_EQ(reply.text, body);
        return;
    }
    EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::NoAnswer);
    EXPECT_TRUE(reply.text.isEmpty());
    EXPECT_TRUE(reply.failure.endsWith(
        QLatin1String("reset the connection before the whole answer had come; what came was not used.")))
        << reply.failure.toStdString();
}

// The test CA (made in a folder of its own) trusted beside the system's while this lives.
class TrustedTestCa
{
public:
    explicit TrustedTestCa(const QString& signer = QStringLiteral("own"))
        : m_chain(LocalDataServer::MakeCertificates(m_folder.path(), signer)),
          m_before(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_before;
        trusting.addCaCertificates(m_folder.filePath(QStringLiteral("ca.pem")));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedTestCa() { QSslConfiguration::setDefaultConfiguration(m_before); }
    TrustedTestCa(const TrustedTestCa&) = delete;
    TrustedTestCa& operator=(const TrustedTestCa&) = delete;

    bool valid() const { return m_folder.isValid(); }
    // The server's certificate chain, signed by the test CA or, with signer "other", by one unrelated to it.
    const QString& chain() const { return m_chain; }

private:
    QTemporaryDir m_folder;
    QString m_chain;
    QSslConfiguration m_before;
};

} // namespace

TEST_F(DataServerTest, AnAnswerPastTheLimitIsStoppedAsItArrivesWhateverItsFraming)
{
    using Framing = LocalDataServer::Fixture;
    const struct
    {
        const char* name;
        Framing fixture;
    } cases[] = {
        {"chunked, without end", {kBlock, 200, false, 16 * 1024, 0}},
        {"chunked, 200 MB", {kBlock, 200, false, 16 * 1024, 3200}},
        {"a Content-Length of 200 MB", {kBlock, 200, false, 0, 3200}},
        {"until the connection ends, without end", {kBlock, 200, false, LocalDataServer::kUnframed, 0}},
        {"an error page without end", {kBlock, 500, false, 16 * 1024, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDataServer stand(LocalDataServer::Fixtures{{kPath, c.fixture}});
        ASSERT_NE(stand.port(), 0) << stand.requests().size();
        useServer(stand.address());
        const DataServer::Reply reply = post();
        EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::TooLarge) << reply.failure.toStdString();
        EXPECT_TRUE(reply.text.isEmpty());
        EXPECT_TRUE(reply.failure.endsWith(QLatin1String("sent an answer of more than 4 MB, which was not read.")))
            << reply.failure.toStdString();
        // The connection was dropped once the limit was passed: the stand-in could send only what
        // the buffers on the way hold, never the rest of the answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !stand.streamed().isEmpty(); }, kGuardMs));
        const qint64 sent = stand.streamed().first().value(QStringLiteral("sent")).toInteger();
        EXPECT_LT(sent, 64LL * 1024 * 1024);
    }
}

TEST_F(DataServerTest, AnAnswerAnnouncingMoreThanTheLimitIsRefusedBeforeItsBody)
{
    // The body never comes: only the announced length can tell.
    LocalDataServer::Fixture announced{QStringLiteral("x"), 200, false};
    announced.announce = DataServer::kMostAnswerBytes + 1;
    LocalDataServer stand(LocalDataServer::Fixtures{{kPath, announced}});
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());
    const DataServer::Reply reply = post();
    EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::TooLarge) << reply.failure.toStdString();
    EXPECT_TRUE(reply.text.isEmpty());
    // Refused while the stand-in still held the connection: it was the client that hung up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stand.streamed().isEmpty(); }, kGuardMs));
}

TEST_F(DataServerTest, AnAnswerCutShortIsAFailedRequestNeverAPage)
{
    const QString teams = QStringLiteral("SOUTH\nWEST\n") + QString(3000, QLatin1Char('t'));
    const struct
    {
        const char* name;
        LocalDataServer::Fixture fixture;
        bool whole;
    } cases[] = {
        {"whole, with its length", {teams, 200, false}, true},
        {"whole, chunked", {teams, 200, false, 500}, true},
        {"whole, until the connection ends", {teams, 200, false, LocalDataServer::kUnframed}, true},
        {"shorter than its length", {teams, 200, false, 0, 1, 1200}, false},
        {"chunked, without its last chunk", {teams, 200, false, 500, 1, teams.size()}, false},
        {"chunked, cut inside a chunk", {teams, 200, false, 1000, 1, 1200}, false},
        {"an error page shorter than its length", {teams, 500, false, 0, 1, 1200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDataServer stand(LocalDataServer::Fixtures{{kPath, c.fixture}});
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        for (const DataServer::Reply& reply : {post(), get(DataServer::Url(kPath))}) {
            if (c.whole) {
                EXPECT_TRUE(reply.ok()) << reply.failure.toStdString();
                EXPECT_EQ(reply.text, teams);
                continue;
            }
            EXPECT_FALSE(reply.page());
            EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::NoAnswer);
            EXPECT_EQ(reply.code, int(QNetworkReply::RemoteHostClosedError));
            EXPECT_TRUE(reply.text.isEmpty());
            EXPECT_TRUE(reply.failure.contains(QLatin1String("closed the connection before the whole answer had come")))
                << reply.failure.toStdString();
        }
    }
}

TEST_F(DataServerTest, AFormIsFollowedToAnotherAddressOnTheSameServerOnly)
{
    LocalDataServer elsewhere(QStringLiteral("answer"), QStringLiteral("Results updated"));
    ASSERT_NE(elsewhere.port(), 0);
    for (const char* mode : {"redirect307", "redirect308", "redirect302", "redirect301"}) {
        SCOPED_TRACE(mode);
        LocalDataServer stand(QLatin1String(mode), elsewhere.address() + QStringLiteral("/php/database/x.php"));
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        const DataServer::Reply reply = post();
        EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::HttpError);
        EXPECT_FALSE(reply.ok());
        EXPECT_EQ(stand.requests().size(), 1);
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());

    // On the same server it is followed: the form again after 307, its answer page after 302.
    const QString target = QStringLiteral("/php/database/moved.php");
    for (const char* mode : {"redirect307", "redirect302"}) {
        SCOPED_TRACE(mode);
        LocalDataServer stand(QLatin1String(mode), target, LocalDataServer::Fixtures{{target, {"Results updated"}}});
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        const DataServer::Reply reply = post();
        EXPECT_TRUE(reply.ok()) << reply.failure.toStdString();
        EXPECT_EQ(reply.text, QStringLiteral("Results updated"));
        const QList<QJsonObject> requests = stand.requests();
        ASSERT_EQ(requests.size(), 2);
        EXPECT_EQ(requests[1].value(QStringLiteral("path")).toString(), target);
        EXPECT_EQ(requests[1].value(QStringLiteral("method")).toString(),
                  QLatin1String(mode) == QLatin1String("redirect307") ? QStringLiteral("POST") : QStringLiteral("GET"));
    }
}

TEST_F(DataServerTest, ASecureAddressIsAskedOverTlsOfAServerItCanTrustOnly)
{
    const QString body = QStringLiteral("Results updated, ") + QString(3000, QLatin1Char('r'));
    for (const char* signer : {"own", "other"}) {
        SCOPED_TRACE(signer);
        const TrustedTestCa certificates{QLatin1String(signer)};
        ASSERT_TRUE(certificates.valid());
        LocalDataServer stand(QStringLiteral("error"), QStringLiteral("no such page"),
                              LocalDataServer::Fixtures{{kPath, {body, 200, false, 700}}}, certificates.chain());
        ASSERT_NE(stand.port(), 0) << stand.requests().size();
        useServer(QStringLiteral("https://localhost:%1").arg(stand.port()));
        const DataServer::Reply reply = post();
        if (QLatin1String(signer) == QLatin1String("own")) {
            EXPECT_TRUE(reply.ok()) << reply.failure.toStdString();
            EXPECT_EQ(reply.text, body);
            ASSERT_EQ(stand.requests().size(), 1);
            EXPECT_EQ(stand.requests()[0].value(QStringLiteral("form")).toObject().value(QStringLiteral("filename")),
                      QJsonArray{QStringLiteral("Men16")});
            // Through the pool's proxy, in a tunnel it opens to the server.
            LocalProxy proxy;
            if (proxy.port() != 0) {
                store.SetInteger(PoolKeys::ProxyType.name, 1);
                store.SetString(PoolKeys::ProxyAddress.name, QStringLiteral("127.0.0.1"));
                store.SetInteger(PoolKeys::ProxyPort.name, proxy.port());
                const DataServer::Reply tunnelled = post();
                store = FileClass();
                EXPECT_TRUE(tunnelled.ok()) << tunnelled.failure.toStdString();
                EXPECT_EQ(tunnelled.text, body);
                EXPECT_TRUE(proxy.log().contains(QStringLiteral("CONNECT localhost:%1").arg(stand.port())))
                    << proxy.log().toStdString();
                EXPECT_EQ(stand.requests().size(), 2);
            }
        } else {
            EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::NoAnswer);
            EXPECT_EQ(reply.code, int(QNetworkReply::SslHandshakeFailedError));
            EXPECT_TRUE(stand.requests().isEmpty());
        }
    }
}

TEST_F(DataServerTest, OnlyWebAddressesAreAskedFor)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("teams.tms"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a team file on this machine");
    file.close();
    for (const QUrl& url : {QUrl::fromLocalFile(path), QUrl(QStringLiteral("data:text/plain,hello")),
                            QUrl(QStringLiteral("qrc:/teams.tms")), QUrl(QStringLiteral("ftp://127.0.0.1/x.tms")),
                            QUrl(QStringLiteral("http:///no-host"))}) {
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_FALSE(DataServer::IsWebAddress(url));
        const DataServer::Reply reply = get(url);
        EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::Refused);
        EXPECT_TRUE(reply.text.isEmpty());
        EXPECT_TRUE(reply.failure.contains(QLatin1String("is not a web address"))) << reply.failure.toStdString();
    }
    EXPECT_TRUE(DataServer::IsWebAddress(QUrl(QStringLiteral("HTTPS://data.example/x"))));
}

TEST_F(DataServerTest, AnAnswerEndedByAResetIsCutShortEvenWithoutALength)
{
    // An HTTP/1.0 answer without a length is framed by the connection's end: only the server's
    // own close says it is whole, never a reset.
    const QString results = QStringList(67, QStringLiteral("9")).join(QLatin1Char(','));
    LocalDataServer::Fixture closed{results, 200, false, LocalDataServer::kUnframed};
    closed.version = QStringLiteral("HTTP/1.0");
    LocalDataServer::Fixture reset = closed;
    reset.reset = true;
    for (const bool isReset : {false, true}) {
        SCOPED_TRACE(isReset);
        LocalDataServer stand(LocalDataServer::Fixtures{{kPath, isReset ? reset : closed}});
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        for (const DataServer::Reply& reply : {post(), get(DataServer::Url(kPath))})
            expectWholeOrReset(reply, !isReset, results);
    }
}

// Over TLS an answer framed by the connection's end is whole once the server's close_notify has
// come, even when its close comes only after this side has hung up; a reset before the
// close_notify still cuts it short.
TEST_F(DataServerTest, OverTlsTheCloseNotifyEndsAnAnswerFramedByTheConnectionsEnd)
{
    const TrustedTestCa certificates;
    ASSERT_TRUE(certificates.valid());

    // Larger than a TLS record, so the answer comes in several.
    const QString results = QStringList(67, QStringLiteral("9")).join(QLatin1Char(',')) + QString(40000, QLatin1Char('r'));
    LocalDataServer::Fixture notified{results, 200, false, LocalDataServer::kUnframed};
    notified.version = QStringLiteral("HTTP/1.0");
    notified.closeNotify = true;
    LocalDataServer::Fixture reset = notified;
    reset.closeNotify = false;
    reset.reset = true;
    LocalDataServer::Fixture closed = reset;
    closed.reset = false;
    const struct
    {
        const char* what;
        LocalDataServer::Fixture fixture;
        bool whole;
    } cases[] = {{"close_notify, the close only after the client's", notified, true},
                 {"a reset with no close_notify", reset, false},
                 {"a close with no close_notify", closed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalDataServer stand(QStringLiteral("error"), QStringLiteral("no such page"),
                              LocalDataServer::Fixtures{{kPath, c.fixture}}, certificates.chain());
        ASSERT_NE(stand.port(), 0);
        useServer(QStringLiteral("https://localhost:%1").arg(stand.port()));
        for (int round = 0; round < 5; ++round) {
            for (const DataServer::Reply& reply : {post(), get(DataServer::Url(kPath))})
                expectWholeOrReset(reply, c.whole, results);
        }
    }
}

TEST_F(DataServerTest, CodingsTheClientDoesNotUndoAreFailuresNeverAPage)
{
    const QString body = QStringLiteral("\x1f\x8b raw bytes of a coding");
    const struct
    {
        const char* name;
        LocalDataServer::Fixture fixture;
        const char* coding;
    } cases[] = {
        {"Content-Encoding: gzip", {body, 200, false, 0, 1, -1, -1, 0, false, {}, {{"Content-Encoding", "gzip"}}},
         "gzip"},
        {"a content coding in a second field",
         {body, 200, false, 0, 1, -1, -1, 0, false, {}, {{"Content-Encoding", "identity"}, {"content-encoding", "br"}}},
         "identity, br"},
        {"Transfer-Encoding: chunked, gzip",
         {body, 200, false, 8, 1, -1, -1, 0, false, {}, {{"Transfer-Encoding", "chunked, gzip"}}}, "chunked, gzip"},
        {"Transfer-Encoding: gzip, chunked",
         {body, 200, false, 8, 1, -1, -1, 0, false, {}, {{"Transfer-Encoding", "gzip, chunked"}}}, "gzip, chunked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDataServer stand(LocalDataServer::Fixtures{{kPath, c.fixture}});
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        for (const DataServer::Reply& reply : {post(), get(DataServer::Url(kPath))}) {
            EXPECT_FALSE(reply.page());
            EXPECT_EQ(reply.outcome, DataServer::Reply::Outcome::NoAnswer);
            EXPECT_TRUE(reply.text.isEmpty());
            EXPECT_TRUE(reply.failure.contains(QStringLiteral("sent its answer encoded (") + QLatin1String(c.coding)))
                << reply.failure.toStdString();
        }
    }
}

TEST_F(DataServerTest, AnAnswerOfExactlyTheLimitIsTaken)
{
    const QString kilobyte(1024, QLatin1Char('k'));
    const qint64 exactly = DataServer::kMostAnswerBytes / 1024;
    using Fixture = LocalDataServer::Fixture;
    for (const Fixture& fixture : {Fixture{kilobyte, 200, false, 0, int(exactly)},
                                   Fixture{kilobyte, 200, false, 4096, int(exactly)},
                                   Fixture{kilobyte, 200, false, LocalDataServer::kUnframed, int(exactly)}}) {
        SCOPED_TRACE(fixture.chunk);
        LocalDataServer stand(LocalDataServer::Fixtures{{kPath, fixture}});
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        const DataServer::Reply reply = post();
        EXPECT_TRUE(reply.ok()) << reply.failure.toStdString();
        EXPECT_EQ(reply.text.size(), DataServer::kMostAnswerBytes);
    }
}

TEST_F(DataServerTest, ATrickleOfBytesDoesNotHoldOffTheTimeOut)
{
    // 8 KB at once, then a byte at a time without end. The request's clock is the test's: it
    // moves a second with each byte, so the time-out is a count of bytes, whatever the machine.
    LocalDataServer::Fixture trickle{QString(8 * 1024, QLatin1Char('t')), 200, false, 0, 1, -1, 1024 * 1024};
    trickle.trickle = 0.02;
    LocalDataServer stand(LocalDataServer::Fixtures{{kPath, trickle}});
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());

    qint64 now = 0;
    constexpr int kTimeoutSeconds = 5;
    DataServer::Request request;
    request.setClock([&now] { return now; });
    request.setTimeout(kTimeoutSeconds * 1000);
    std::optional<DataServer::Reply> answer;
    qint64 received = 0;
    QEventLoop loop;
    QObject::connect(&request, &DataServer::Request::ReceiveProgress, &loop, [&](qint64 bytes, qint64) {
        if (bytes > 8 * 1024)
            now += 1000;
        received = bytes;
        // Far past the time-out: a request that waits on does not end by itself.
        if (received > 8 * 1024 + 10 * kTimeoutSeconds)
            loop.quit();
    });
    QObject::connect(&request, &DataServer::Request::Error, &loop, [&](int, const DataServer::Reply& reply) {
        answer = reply;
        loop.quit();
    });
    QObject::connect(&request, &DataServer::Request::PageReceived, &loop, [&](const DataServer::Reply& reply) {
        answer = reply;
        loop.quit();
    });
    request.Post(store, DataServer::Url(kPath), {});
    loop.exec();
    ASSERT_TRUE(answer.has_value()) << received << " bytes came and the request still waited";
    EXPECT_EQ(answer->outcome, DataServer::Reply::Outcome::TimedOut);
    EXPECT_EQ(answer->code, int(QNetworkReply::TimeoutError));
    EXPECT_TRUE(answer->failure.endsWith(QLatin1String("did not answer within 5 seconds."))) << answer->failure.toStdString();
    EXPECT_LE(received, 8 * 1024 + kTimeoutSeconds + 1);
}

TEST_F(DataServerTest, FailuresAreNamedInTheirOwnWords)
{
    LocalDataServer::Fixture endless{QStringLiteral("x"), 200, false, 0};
    endless.endlessHead = true;
    const QString silentPath = QStringLiteral("/silent");
    LocalDataServer stand(LocalDataServer::Fixtures{{kPath, {QString(), 304}},
                                                    {QStringLiteral("/endless"), endless},
                                                    {silentPath, {QString(), 200, true}}});
    ASSERT_NE(stand.port(), 0);
    // A name and password written into the server's address are never shown.
    useServer(QStringLiteral("http://hv-user:hv-secret@127.0.0.1:%1").arg(stand.port()));
    const DataServer::Reply notModified = post();
    EXPECT_EQ(notModified.outcome, DataServer::Reply::Outcome::HttpError);
    EXPECT_EQ(notModified.status, 304);
    EXPECT_TRUE(notModified.failure.contains(QLatin1String("HTTP 304 (Not Modified)"))) << notModified.failure.toStdString();
    EXPECT_FALSE(notModified.failure.contains(QLatin1String("another address"))) << notModified.failure.toStdString();
    EXPECT_TRUE(notModified.failure.startsWith(QStringLiteral("The data server (http://127.0.0.1:%1)").arg(stand.port())))
        << notModified.failure.toStdString();

    const DataServer::Reply endlessHead = post(QStringLiteral("/endless"));
    EXPECT_EQ(endlessHead.outcome, DataServer::Reply::Outcome::NoAnswer);
    EXPECT_TRUE(endlessHead.failure.endsWith(QLatin1String("sent header fields of more than 64 KB, which were not read.")))
        << endlessHead.failure.toStdString();

    // A server that took the connection and said nothing did answer the connection: no failure
    // to connect. The wait is short; the stand-in never answers however long it is.
    DataServer::Reply silent = DataServer::PostForm(store, silentPath, {}, 300);
    EXPECT_EQ(silent.outcome, DataServer::Reply::Outcome::TimedOut);
    EXPECT_EQ(silent.code, int(QNetworkReply::TimeoutError));
    EXPECT_TRUE(silent.failure.endsWith(QLatin1String("did not answer within 0.3 seconds."))) << silent.failure.toStdString();
    LocalProxy proxy;
    if (proxy.port() != 0) {
        store.SetInteger(PoolKeys::ProxyType.name, 1);
        store.SetString(PoolKeys::ProxyAddress.name, QStringLiteral("127.0.0.1"));
        store.SetInteger(PoolKeys::ProxyPort.name, proxy.port());
        silent = DataServer::PostForm(store, silentPath, {}, 300);
        store = FileClass();
        EXPECT_EQ(silent.outcome, DataServer::Reply::Outcome::TimedOut);
        EXPECT_EQ(silent.code, int(QNetworkReply::ProxyTimeoutError));
    }

    for (const DataServer::Reply& reply : {notModified, endlessHead, silent}) {
        EXPECT_FALSE(reply.failure.contains(QLatin1String("hv-secret"))) << reply.failure.toStdString();
        EXPECT_FALSE(reply.failure.contains(QLatin1String("hv-user"))) << reply.failure.toStdString();
    }
    const DataServer::Reply notWeb = get(QUrl(QStringLiteral("ftp://hv-user:hv-secret@127.0.0.1/x")));
    EXPECT_EQ(notWeb.outcome, DataServer::Reply::Outcome::Refused);
    EXPECT_FALSE(notWeb.failure.contains(QLatin1String("hv-secret"))) << notWeb.failure.toStdString();
}
