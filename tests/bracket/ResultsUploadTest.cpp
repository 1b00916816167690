// The results upload: the form checked by a local stand-in for the data server (through a proxy
// too), a time-out, an HTTP error and a server that cannot be reached; the data server's address
// and proxy settings.
#include "ChildGuard.h"
#include "../pool/PoolDocumentFixture.h"
#include "LocalDataServer.h"

#include "bracket/ResultsUpload.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/FileCipher.h"
#include "model/PoolKeys.h"
#include "model/ServerText.h"

#include <QJsonArray>
#include <QTcpServer>

namespace {

const QString kUploadPath = QStringLiteral("/php/database/updateResultsInDB.php");

class ResultsUploadTest : public OpenedPoolTest
{
protected:
    void useServer(const QString& address)
    {
        HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, address);
    }

    static QString field(const QJsonObject& post, const char* name)
    {
        const QJsonArray values =
            post.value(QStringLiteral("form")).toObject().value(QLatin1String(name)).toArray();
        return values.size() == 1 ? values.first().toString()
                                  : QStringLiteral("<%1 values>").arg(values.size());
    }
};

QString zeros(int count)
{
    return QStringList(count, QStringLiteral("0")).join(QLatin1Char(','));
}

} // namespace

// The server in "answer" mode replies with the given text, which becomes the outcome's message as
// it stands. The name sent is the pool's "Results DB Name" followed by "_FirstFour", which the
// default pool file adds.
TEST_F(ResultsUploadTest, TheServerReceivesTheResultsNameAndSixtySevenWinners)
{
    LocalDataServer server(QStringLiteral("answer"), QStringLiteral("Results for Men2016_FirstFour saved"));
    ASSERT_NE(server.port(), 0);
    PoolFileBuilder pool;
    pool.store.SetString(QStringLiteral("Results DB Name"), QStringLiteral("Men2016"));
    pool.win(1, 33);
    // Game 64 is a First Four game: the results give it to team 65, so position 64 of the uploaded
    // list carries a team number above 64.
    pool.results().setPicks(64, 65);
    open(pool);
    useServer(server.address());

    const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*doc);
    EXPECT_EQ(outcome.message, QStringLiteral("Results for Men2016_FirstFour saved"));
    EXPECT_TRUE(outcome.explanation.isEmpty());

    const QList<QJsonObject> posts = server.posts();
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].value(QStringLiteral("path")).toString(), kUploadPath);
    EXPECT_EQ(posts[0].value(QStringLiteral("contentType")).toString(),
              QStringLiteral("application/x-www-form-urlencoded"));
    // Checking the whole key list also proves that no field beyond these two is posted.
    EXPECT_EQ(posts[0].value(QStringLiteral("form")).toObject().keys(),
              QStringList({"resultsName", "resultsValue"}));
    EXPECT_EQ(field(posts[0], "resultsName"), QStringLiteral("Men2016_FirstFour"));
    // Games 1 and 33 to team 1, First Four game 64 to team 65, nothing else decided.
    QStringList winners(67, QStringLiteral("0"));
    // Game g sits at index g - 1 of the list: game 1 at index 0, game 33 at index 32, game 64 at
    // index 63. The list holds 67 values, one per game.
    winners[0] = winners[32] = QStringLiteral("1");
    winners[63] = QStringLiteral("65");
    EXPECT_EQ(field(posts[0], "resultsValue"), winners.join(QLatin1Char(',')));
}

TEST_F(ResultsUploadTest, TheFormWithoutResultsOrNameAndWithoutTheFirstFour)
{
    PoolFileBuilder pool;
    // Game 2's pick is stored as -3, and the form sends it as 3. So the value starts "0,3," and 65
    // zeros follow, making 67 values in all.
    pool.results().setPicks(2, -3); // the winner's ID, never a "don't count" sign
    open(pool);
    DataServer::FormFields fields = ResultsUpload::FormFields(*doc);
    ASSERT_EQ(fields.size(), 2);
    // With no "Results DB Name" set, the name is only the First Four suffix.
    EXPECT_EQ(fields[0], qMakePair(QStringLiteral("resultsName"), QStringLiteral("_FirstFour")));
    EXPECT_EQ(fields[1].second, QStringLiteral("0,3,") + zeros(65));

    EntryClass none;
    EXPECT_EQ(ResultsUpload::ResultsValue(none, 67), zeros(67));
    // There is no trailing comma: 67 values are joined by 66 commas.
    EXPECT_EQ(ResultsUpload::ResultsValue(none, 67).count(QLatin1Char(',')), 66);

    // A bare FileClass is enough here: ResultsName reads only the pool file's settings. The ",,,"
    // First Four indexes drop the suffix from the name.
    FileClass withoutFirstFour;
    withoutFirstFour.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral(",,,"));
    withoutFirstFour.SetString(QStringLiteral("Results DB Name"), QStringLiteral("Women"));
    EXPECT_EQ(ResultsUpload::ResultsName(withoutFirstFour), QStringLiteral("Women"));
}

// Each case sits in its own block, so each local server is destroyed before the next address is
// set.
TEST_F(ResultsUploadTest, FailuresSayWhatFailedAndNeverLeaveTheMessageEmpty)
{
    PoolFileBuilder pool;
    open(pool);

    {
        // The "error" mode answers with HTTP 500. The server's body text is not shown: the message
        // is the fixed failure text, and the explanation names the address and the status.
        LocalDataServer server(QStringLiteral("error"), QStringLiteral("database down"));
        ASSERT_NE(server.port(), 0);
        useServer(server.address());
        const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*doc);
        EXPECT_EQ(outcome.message, QStringLiteral("The results could not be uploaded."));
        EXPECT_EQ(outcome.explanation,
                  QStringLiteral("The data server (") + server.address() +
                      QStringLiteral(") answered with HTTP error 500 (Internal Server Error)."));
    }
    {
        LocalDataServer server(QStringLiteral("silent"));
        ASSERT_NE(server.port(), 0);
        useServer(server.address());
        // The "silent" server takes the post but never answers. The 300 ms limit appears in the
        // explanation as "0.3 seconds", and the single recorded post shows the request went out
        // before the time-out.
        const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*doc, 300);
        EXPECT_EQ(outcome.message, QStringLiteral("The results could not be uploaded."));
        EXPECT_EQ(outcome.explanation, QStringLiteral("The data server (") + server.address() +
                                           QStringLiteral(") did not answer within 0.3 seconds."));
        EXPECT_EQ(server.posts().size(), 1);
    }
    {
        // A port nobody listens on.
        QTcpServer probe;
        // Port 0 lets the system choose a free port. Closing the listener right after leaves a
        // port with nothing on it, so the connection is refused within the 5000 ms limit.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        useServer(QStringLiteral("http://127.0.0.1:%1").arg(port));
        const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*doc, 5000);
        EXPECT_EQ(outcome.message, QStringLiteral("The results could not be uploaded."));
        EXPECT_TRUE(outcome.explanation.contains(QStringLiteral("could not be reached")))
            << outcome.explanation.toStdString();
    }
    {
        // An answer of only a space still yields a message that is not blank.
        LocalDataServer server(QStringLiteral("answer"), QStringLiteral(" "));
        ASSERT_NE(server.port(), 0);
        useServer(server.address());
        EXPECT_FALSE(ResultsUpload::Upload_Results(*doc).message.trimmed().isEmpty());
    }
}

TEST_F(ResultsUploadTest, ALongAnswerIsShownAsFarAsAMessageHoldsIt)
{
    PoolFileBuilder pool;
    open(pool);
    // About a megabyte of text: 15 characters plus 5 × 204,800 characters is 1,024,015. This is
    // far longer than ServerText::kMostShown, so only the head is shown.
    const QString words = QStringLiteral("Results saved. ") + QStringLiteral("word ").repeated(200 * 1024);
    // An answer of exactly kMostAnswerBytes is still read and shown cut short. It is not refused
    // as too large, unlike the "huge" case below.
    const QString largest(int(DataServer::kMostAnswerBytes), QLatin1Char('x'));
    for (const QString& answer : {words, largest}) {
        SCOPED_TRACE(answer.size());
        // The fixtures map the upload path to the answers it gives.
        LocalDataServer server(LocalDataServer::Fixtures{{kUploadPath, {answer}}});
        ASSERT_NE(server.port(), 0);
        useServer(server.address());
        const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*doc, ChildGuard::kMilliseconds);
        EXPECT_EQ(outcome.message, answer.left(ServerText::kMostShown) + QStringLiteral("..."));
        EXPECT_TRUE(outcome.explanation.isEmpty());
    }
}

// A redirect elsewhere is not followed and never told as a success; an answer too large to be a
// reply is not read.
TEST_F(ResultsUploadTest, RedirectsElsewhereAndHugeAnswersAreFailures)
{
    PoolFileBuilder pool;
    open(pool);
    // Each case pairs a server mode with the ending its explanation must have.
    const struct
    {
        const char* mode;
        const char* told;
    } cases[] = {
        {"redirect307", "sent the request on to another address (HTTP 307), which was not followed."},
        {"redirect302", "sent the request on to another address (HTTP 302), which was not followed."},
        {"huge", "sent an answer of more than 4 MB, which was not read."},
    };
    for (const auto& c : cases) {
        // Another host that nothing ever connects to.
        LocalDataServer server(QLatin1String(c.mode), QStringLiteral("http://elsewhere.invalid/php/x.php"));
        ASSERT_NE(server.port(), 0) << c.mode;
        useServer(server.address());
        // Six megabytes from a starved server: the request's time-out is the child guard.
        const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*doc, ChildGuard::kMilliseconds);
        EXPECT_EQ(outcome.message, QStringLiteral("The results could not be uploaded.")) << c.mode;
        EXPECT_TRUE(outcome.explanation.endsWith(QLatin1String(c.told))) << outcome.explanation.toStdString();
        // One post means the request reached this server once, and no redirected request came back
        // to it.
        EXPECT_EQ(server.posts().size(), 1) << c.mode;
    }
}

TEST_F(ResultsUploadTest, AProxyPortOutsideTheRangeSendsNothingAndSaysWhy)
{
    LocalDataServer server(QStringLiteral("answer"), QStringLiteral("should not be reached"));
    ASSERT_NE(server.port(), 0);
    // Each port as a pool file holds it.
    const auto withPort = [this](const QString& port) {
        PoolFileBuilder pool;
        pool.store.SetInteger(PoolKeys::ProxyType.name, 1);
        pool.store.SetString(PoolKeys::ProxyAddress.name, QStringLiteral("127.0.0.1"));
        pool.store.SetString(PoolKeys::ProxyPort.name, port);
        open(pool);
    };
    useServer(server.address());
    // The ports tried are one above 65535, zero, a negative number and text that is not a number.
    for (const char* port : {"83623", "0", "-1", "eighty"}) {
        withPort(QLatin1String(port));
        const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*doc, 5000);
        EXPECT_EQ(outcome.message, QStringLiteral("The results could not be uploaded.")) << port;
        EXPECT_TRUE(outcome.explanation.contains(QStringLiteral("HTTP Proxy Port"))) << port;
        EXPECT_TRUE(outcome.explanation.contains(QStringLiteral("from 1 to 65535"))) << port;
    }
    // None of the four requests reached the data server.
    EXPECT_TRUE(server.posts().isEmpty());
    // 65535, the top of the range, is accepted.
    withPort(QStringLiteral("65535"));
    EXPECT_TRUE(DataServer::ProxyProblem(doc->fc()).isEmpty());
}

TEST_F(ResultsUploadTest, WithTheProxyConnectionTheRequestGoesToTheProxy)
{
    LocalDataServer proxy(QStringLiteral("answer"), QStringLiteral("via proxy"));
    ASSERT_NE(proxy.port(), 0);
    PoolFileBuilder pool;
    pool.store.SetInteger(PoolKeys::ProxyType.name, 1);
    // The address has spaces around it. The request still reaches the proxy, so they are trimmed
    // off.
    pool.store.SetString(PoolKeys::ProxyAddress.name, QStringLiteral(" 127.0.0.1 "));
    pool.store.SetInteger(PoolKeys::ProxyPort.name, proxy.port());
    open(pool);
    // A plain HTTP address: the proxy is asked for the whole address and nothing else is contacted.
    useServer(QStringLiteral("http://data.harborvale.example/"));

    EXPECT_EQ(ResultsUpload::Upload_Results(*doc).message, QStringLiteral("via proxy"));
    const QList<QJsonObject> posts = proxy.posts();
    ASSERT_EQ(posts.size(), 1);
    // A request through an HTTP proxy names the whole address in its request line, so the proxy
    // records the host joined to the upload path. The address's trailing slash is not doubled.
    EXPECT_EQ(posts[0].value(QStringLiteral("path")).toString(),
              QStringLiteral("http://data.harborvale.example") + kUploadPath);
}

TEST(DataServer, OneAddressSettingHttpsByDefaultAndTheProxyPortDefaultsTo8080)
{
    // Fresh preferences ensure that no address set by an earlier test is left in place.
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    EXPECT_EQ(DataServer::Address(), HarborvaleGlobals::kDataServer);
    EXPECT_TRUE(DataServer::Address().startsWith(QLatin1String("https://")));
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress,
                                         QStringLiteral("https://results.example.net//"));
    EXPECT_EQ(DataServer::Url(QStringLiteral("/TournamentResults/x")).toString(),
              QStringLiteral("https://results.example.net/TournamentResults/x"));
    // An address of only spaces counts as unset and falls back to the default.
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, QStringLiteral("  "));
    EXPECT_EQ(DataServer::Address(), HarborvaleGlobals::kDataServer);

    FileClass pool;
    // A pool with no proxy settings uses no proxy.
    EXPECT_EQ(DataServer::Proxy(pool).type(), QNetworkProxy::NoProxy);
    pool.SetInteger(PoolKeys::ProxyType.name, 1);
    pool.SetString(PoolKeys::ProxyAddress.name, QStringLiteral("proxy.example.org"));
    EXPECT_EQ(DataServer::Proxy(pool).type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(DataServer::Proxy(pool).hostName(), QStringLiteral("proxy.example.org"));
    // With no port stored, the proxy port is 8080.
    EXPECT_EQ(DataServer::Proxy(pool).port(), 8080);
    pool.SetInteger(PoolKeys::ProxyType.name, 2);
    // Proxy type 2 gives no proxy, just as no type does.
    EXPECT_EQ(DataServer::Proxy(pool).type(), QNetworkProxy::NoProxy);

    // Key and value are both percent-encoded, with a space as %20 and comma, &, = and + escaped.
    // So a value cannot break into a second field or change its own text.
    EXPECT_EQ(DataServer::FormData({{QStringLiteral("a b"), QStringLiteral("1,2&x=+")}}),
              QByteArray("a%20b=1%2C2%26x%3D%2B"));
}
