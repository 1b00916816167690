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
        QTemporaryDir certificates;
        ASSERT_TRUE(certificates.isValid());
        const QString chain = LocalDataServer::MakeCertificates(certificates.path(), QLatin1String(signer));
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = before;
        trusting.addCaCertificates(certificates.filePath(QStringLiteral("ca.pem")));
        QSslConfiguration::setDefaultConfiguration(trusting);
        LocalDataServer stand(QStringLiteral("error"), QStringLiteral("no such page"),
                              LocalDataServer::Fixtures{{kPath, {body, 200, false, 700}}}, chain);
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
        QSslConfiguration::setDefaultConfiguration(before);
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
