// The data server's commands against a local stand-in on 127.0.0.1: the results download in both
// modes (what it posts, what it stores, what it says), the connection check, the proxy, the
// results file, the team-file import and the Import Pool Teams window.
#include "ChildGuard.h"
#include "InterchangeCommandsFixture.h"
#include "LocalDataServer.h"
#include "LocalProxy.h"
#include "ScriptedModals.h"
#include "TeamFiles.h"

#include "controls/ui/Listbox.h"
#include "interchange/ui/wImportTeams.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"

#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <limits>

namespace {

// The form path the results download posts to; each results fixture serves it.
const QString kResultsPath = QStringLiteral("/php/database/getResultsInDBforForm.php");
// Where the Import Pool Teams window fetches the list of team files.
const QString kListPath = QStringLiteral("/TournamentTeams/Pool_Team_Files.txt");
// The message text shown whenever a results reply is refused.
const QString kInvalid = QStringLiteral("Invalid File Format.");

// Records what the commands ask of the window instead of showing it, so the tests can read the
// status, the progress and how often the results and the connection dialog were shown.
class DataServerServices : public InterchangeServices
{
public:
    using InterchangeServices::InterchangeServices;
    // Counts each request for the connection dialog; when connectionSaved is set it stores a
    // direct connection, type 0, so the next download no longer asks.
    bool ShowConnectionSettings() override
    {
        ++connectionDialogs;
        if (connectionSaved)
            pool().SetSetting(PoolKeys::ProxyType, 0);
        return connectionSaved;
    }
    void SetDownloadStatus(const QString& text) override { status = text; }
    void ShowDownloadProgress(bool shown) override { progress = shown; }
    void ShowResultsEntry() override { ++resultsShown; }

    int connectionDialogs = 0;
    bool connectionSaved = false;
    // Starts non-empty so a test can tell the synchronous download cleared it.
    QString status = QStringLiteral("Status");
    bool progress = false;
    int resultsShown = 0;
};

// Joins count copies of id with commas: winnerList(3) is "9,9,9".
QString winnerList(int count, const QString& id = QStringLiteral("9"))
{
    return QStringList(count, id).join(QLatin1Char(','));
}

class DataServerCommandsTest : public InterchangeCommandsTest
{
protected:
    void SetUp() override
    {
        InterchangeCommandsTest::SetUp();
        // The DataServer asks this function whether a network is up; a test sets online to false
        // to take it away.
        DataServer::SetNetworkTest([this] { return online; });
    }
    void TearDown() override
    {
        // Cleared so no later test calls back into this fixture's online flag.
        DataServer::SetNetworkTest({});
        InterchangeCommandsTest::TearDown();
    }

    // A saved pool of Ann and Bob on "Men16" with the First Four, its connection chosen (direct)
    // unless told.
    PoolDocument& openServerPool(bool connectionChosen = true)
    {
        PoolFileBuilder file;
        file.store.SetString(QStringLiteral("Results DB Name"), QStringLiteral("Men16"));
        // With these First Four indexes the posted file name becomes Men16_FirstFour.
        file.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral("6,22,34,50"));
        if (connectionChosen)
            file.store.SetInteger(QStringLiteral("Proxy Connection Type"), 0);
        file.win(1, 1);
        // Game 65 holds 66, a value a 64-ID reply leaves in place.
        file.results().setPicks(65, 66);
        PoolDocument& pool = openPool(file);
        auto services = std::make_unique<DataServerServices>(pool);
        // A page other than 0, so the turn to page 0 after a download can be seen.
        services->page = 3;
        // A raw pointer for reading the recorded calls; this->services owns the object.
        server = services.get();
        this->services = std::move(services);
        return pool;
    }

    void useServer(const QString& address) { HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, address); }

    // Bounded: a reply from 127.0.0.1, or the request's own time-out, comes well within it.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, ChildGuard::kMilliseconds); }

    // Starts the asynchronous download and waits until the progress is hidden, which marks its end
    // whatever the outcome; returns whether it started.
    bool downloadAsync()
    {
        const bool started = commands.Download_Results_Action(*services, true);
        EXPECT_TRUE(waitFor([this] { return !server->progress; }));
        return started;
    }

    // The picks of the pool's first entry, which these tests read as the stored results.
    QList<int> results() const { return doc->poolEntries()[0]->picksArray; }

    // Gives a form field's single value, or "<n values>" when it is missing or sent more than
    // once, so such a request fails the comparison.
    static QString field(const QJsonObject& request, const char* name)
    {
        const QJsonArray values = request.value(QStringLiteral("form")).toObject().value(QLatin1String(name)).toArray();
        return values.size() == 1 ? values.first().toString() : QStringLiteral("<%1 values>").arg(values.size());
    }

    DataServerServices* server = nullptr;
    bool online = true;
};

} // namespace

TEST_F(DataServerCommandsTest, TheResultsDownloadPostsTheResultsNameAndStoresTheWinners)
{
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {winnerList(67)}}});
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());
    PoolDocument& pool = openServerPool();

    ASSERT_TRUE(downloadAsync());
    const QList<QJsonObject> requests = stand.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].value("path").toString(), kResultsPath);
    // The First Four indexes add _FirstFour to the results name in the posted form.
    EXPECT_EQ(field(requests[0], "filename"), QStringLiteral("Men16_FirstFour"));
    EXPECT_EQ(requests[0].value("contentType").toString(), QStringLiteral("application/x-www-form-urlencoded"));
    // Index 0 holds no game; games 1 to 67 all get team 9.
    EXPECT_EQ(results().mid(1), QList<int>(67, 9));
    EXPECT_EQ(server->status, QStringLiteral("Results are up-to-date"));
    EXPECT_GE(server->resultsShown, 1);
    // The download turns the window to page 0, from the 3 set when the pool opened.
    EXPECT_EQ(server->page, 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    // New results leave the pool unsaved and its scores to be worked out again.
    EXPECT_FALSE(pool.Saved());
    EXPECT_TRUE(pool.scoresNeedUpdating());
    // Team 9 won everything; team 1, which won game 1 before, is out.
    EXPECT_TRUE(pool.poolTeams()[1]->eliminated);
    EXPECT_FALSE(pool.poolTeams()[9]->eliminated);
}

TEST_F(DataServerCommandsTest, RejectedRepliesChangeNothingAndSaySo)
{
    QStringList withNinetyNine = winnerList(67).split(',');
    withNinetyNine[20] = QStringLiteral("99");
    const struct
    {
        const char* name;
        QString body;
        int status;
    } cases[] = {
        {"63 IDs", winnerList(63), 200},
        {"64 IDs and a trailing comma", winnerList(64) + ",", 200},
        {"66 IDs", winnerList(66), 200},
        {"68 IDs", winnerList(68), 200},
        {"an HTML page of 63 commas", "<html>" + QString(63, ',') + "</html>", 200},
        {"an ID of 99", withNinetyNine.join(','), 200},
        {"HTTP 500 holding 67 IDs", winnerList(67), 500},
    };
    // Each case opens a fresh server and pool, so before holds the opened pool's results.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {c.body, c.status}}});
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        openServerPool();
        const QList<int> before = results();
        messages.clear();

        ASSERT_TRUE(downloadAsync());
        EXPECT_EQ(results(), before);
        // One message, the same for every way a reply is refused.
        EXPECT_EQ(messages.messages(), QStringList{kInvalid});
        // An error page says which error it was.
        const QString because = c.status == 500 ? QStringLiteral(" answered with HTTP error 500 (Internal Server Error).")
                                                : QString();
        EXPECT_TRUE(messages.shown().value(0).explanation.startsWith(
            QStringLiteral("Either this file is temporarily unavailable or does not exist. Try again in a few "
                           "minutes. If this error persists, please send in a bug report.")));
        // Only the HTTP 500 case adds its reason, to both the explanation and the status.
        EXPECT_TRUE(messages.shown().value(0).explanation.endsWith(because));
        EXPECT_TRUE(server->status.startsWith(QStringLiteral("Could not download results file"))) << server->status.toStdString();
        EXPECT_TRUE(server->status.endsWith(because)) << server->status.toStdString();
        // A synchronous try on the same reply returns false and again changes nothing.
        EXPECT_FALSE(commands.Download_Results_Action(*services, false));
        EXPECT_EQ(results(), before);
    }
}

TEST_F(DataServerCommandsTest, FailedConnectionsAreNamedInTheStatus)
{
    // A port nothing listens on: the connection is refused.
    QTcpServer probe;
    // Port 0 lets the system pick a free port; closing it at once leaves a port nothing listens
    // on.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    useServer(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    openServerPool();
    ASSERT_TRUE(downloadAsync());
    EXPECT_EQ(server->status, QStringLiteral("File was not found. The data server (http://127.0.0.1:%1) could not be "
                                             "reached: Connection refused.")
                                  .arg(closedPort));

    // A server that hangs up without answering.
    QTcpServer rude;
    ASSERT_TRUE(rude.listen(QHostAddress::LocalHost, 0));
    // It hangs up once the request has come, from the event loop: the client runs on this
    // thread too, so a blocking wait here would hold back the very request it waits for.
    QObject::connect(&rude, &QTcpServer::newConnection, [&rude] {
        QTcpSocket* socket = rude.nextPendingConnection();
        // abort drops the connection at once, without sending an answer.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->abort(); });
    });
    useServer(QStringLiteral("http://127.0.0.1:%1").arg(rude.serverPort()));
    ASSERT_TRUE(downloadAsync());
    EXPECT_EQ(server->status, QStringLiteral("Error code 2 has occurred. The data server (http://127.0.0.1:%1) "
                                             "closed the connection without answering.")
                                  .arg(rude.serverPort()));
    // Failed connections are told in the status only, never in a message box.
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DataServerCommandsTest, AServerThatTookTheRequestAndFellSilentIsNamedAsSuch)
{
    // This fixture takes the request and never answers.
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {QString(), 200, true}}});
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());
    PoolDocument& pool = openServerPool();
    LocalProxy proxy;
    // Done first directly, then through the proxy; the skip below comes only after the direct case
    // has run.
    for (const bool throughProxy : {false, true}) {
        SCOPED_TRACE(throughProxy);
        if (throughProxy) {
            if (proxy.port() == 0)
                GTEST_SKIP() << "tinyproxy is not installed";
            pool.SetSetting(PoolKeys::ProxyType, 1);
            pool.SetSetting(PoolKeys::ProxyAddress, QStringLiteral("127.0.0.1"));
            pool.SetSetting(PoolKeys::ProxyPort, proxy.port());
        }
        // The requests already received, so the wait can see this one arrive.
        const qsizetype asked = stand.requests().size();
        ASSERT_TRUE(commands.Download_Results_Action(*services, true));
        // Once the stand-in holds the request, the request's clock is moved past its time-out.
        ASSERT_TRUE(waitFor([&] { return stand.requests().size() > asked; }));
        // The request is found among the dialog parent's children by its object name HTTPsock.
        auto* request = services->dialogParent()->findChild<DataServer::Request*>(QStringLiteral("HTTPsock"));
        ASSERT_NE(request, nullptr);
        request->setClock([] { return std::numeric_limits<qint64>::max() / 2; });
        EXPECT_TRUE(waitFor([this] { return !server->progress; }));
        // The real clock is restored for the requests that follow.
        request->setClock({});
        // A time-out through a proxy has a code of its own; the words are the same.
        EXPECT_EQ(server->status, QStringLiteral("Error code %1 has occurred. The data server (%2) did not answer "
                                                 "within 15 seconds.")
                                      .arg(throughProxy ? 104 : 4)
                                      .arg(stand.address()));
    }
}

TEST_F(DataServerCommandsTest, TheSynchronousDownloadStoresOrAnswersFalseQuietly)
{
    // The default time-out is 15000 ms, the 15 seconds named in the time-out status.
    EXPECT_EQ(InterchangeCommands().resultsTimeoutMs, 15000);
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {winnerList(64)}}});
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());
    openServerPool();
    // A synchronous call returns true on success and shows no progress.
    EXPECT_TRUE(commands.Download_Results_Action(*services, false));
    EXPECT_EQ(results().mid(1, 64), QList<int>(64, 9));
    EXPECT_EQ(results().at(65), 66); // 64 IDs leave games 65 to 67
    EXPECT_FALSE(server->progress);

    LocalDataServer stalled(LocalDataServer::Fixtures{{kResultsPath, {QString(), 200, true}}});
    useServer(stalled.address());
    openServerPool();
    const QList<int> before = results();
    // A 300 ms time-out keeps the stalled request short.
    commands.resultsTimeoutMs = 300;
    // A synchronous failure only returns false: no message, no progress and an empty status.
    EXPECT_FALSE(commands.Download_Results_Action(*services, false));
    EXPECT_EQ(results(), before);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(server->progress);
    EXPECT_TRUE(server->status.isEmpty());
}

TEST_F(DataServerCommandsTest, AConnectionNeverChosenIsAskedForAndItsCancelSendsNothing)
{
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {winnerList(67)}}});
    useServer(stand.address());
    // No connection type is stored, so the first call shows the connection dialog.
    PoolDocument& pool = openServerPool(false);
    // Cancel returns false before any request is sent.
    EXPECT_FALSE(commands.Download_Results_Action(*services, false));
    EXPECT_EQ(server->connectionDialogs, 1);
    EXPECT_FALSE(pool.Saved());
    EXPECT_TRUE(pool.scoresNeedUpdating());
    EXPECT_TRUE(stand.requests().isEmpty());

    server->connectionSaved = true;
    // Once saved, the dialog stores type 0 and the download goes ahead.
    EXPECT_TRUE(commands.Download_Results_Action(*services, false));
    EXPECT_EQ(server->connectionDialogs, 2);
    // With a type now stored the dialog is not shown again, so the count stays 2.
    EXPECT_TRUE(commands.Download_Results_Action(*services, false));
    EXPECT_EQ(server->connectionDialogs, 2);
}

TEST_F(DataServerCommandsTest, WithoutANetworkNothingIsSent)
{
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {winnerList(67)}}});
    useServer(stand.address());
    openServerPool();
    online = false;
    // Without a network even the asynchronous call returns false at once, before any progress is
    // shown.
    EXPECT_FALSE(commands.Download_Results_Action(*services, true));
    EXPECT_EQ(server->status, QStringLiteral("Could not download. No Internet Connection"));
    EXPECT_FALSE(server->progress);
    EXPECT_TRUE(stand.requests().isEmpty());
}

TEST_F(DataServerCommandsTest, TheDownloadGoesThroughTheProxyOnlyWhenTheTypeSaysSo)
{
    LocalProxy proxy;
    if (proxy.port() == 0)
        GTEST_SKIP() << "tinyproxy is not installed";
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {winnerList(67)}}});
    useServer(stand.address());
    PoolDocument& pool = openServerPool();
    // Address and port alone do not route through the proxy; type 0 still connects directly.
    pool.SetSetting(PoolKeys::ProxyAddress, QStringLiteral("127.0.0.1"));
    pool.SetSetting(PoolKeys::ProxyPort, proxy.port());
    EXPECT_TRUE(commands.Download_Results_Action(*services, false));
    EXPECT_FALSE(proxy.log().contains(kResultsPath));

    // Type 1 sends the request through the proxy, whose log then names the path.
    pool.SetSetting(PoolKeys::ProxyType, 1);
    ASSERT_TRUE(downloadAsync());
    EXPECT_EQ(server->status, QStringLiteral("Results are up-to-date"));
    EXPECT_TRUE(proxy.log().contains(kResultsPath));
    // Both downloads reached the server, one directly and one through the proxy.
    EXPECT_EQ(stand.requests().size(), 2);
}

TEST_F(DataServerCommandsTest, TheResultsFileOfANewPoolHoldsSixtySevenZeros)
{
    PoolFileBuilder file;
    openPool(file);
    // The save chooser answers with this path.
    choosers.saveAnswers = {path("results.txt")};
    InterchangeCommands::Save_Results_For_Upload(*services);
    // A new pool has no results, so each of the 67 games writes 0.
    EXPECT_EQ(bytesOf(path("results.txt")), winnerList(67, "0").toUtf8());
}

// ---- Team files -----------------------------------------------------------------------------

TEST_F(DataServerCommandsTest, ALocalTeamFileReplacesTheTeamsAndClearsTheResults)
{
    PoolDocument& pool = openServerPool();
    // A team file with CR LF line ends, picked from disk through the open chooser.
    writeFile("Men16.tms", TeamFile().text("\r\n").toUtf8());
    choosers.openAnswers = {path("Men16.tms")};
    InterchangeCommands::File_Import_Teams(*services);
    EXPECT_EQ(pool.poolTeams()[68]->name, QStringLiteral("Name 68"));
    // Every pick of the results, index 0 to 67, is cleared to 0.
    EXPECT_EQ(results(), QList<int>(68, 0));
    EXPECT_EQ(server->resultsShown, 1);
    EXPECT_FALSE(pool.Saved());

    // 65 teams and an extra line: the file is refused with a message, and the teams and the
    // results count stay as they were.
    writeFile("bad.tms", TeamFile{65}.text().toUtf8() + "\nextra");
    choosers.openAnswers = {path("bad.tms")};
    InterchangeCommands::File_Import_Teams(*services);
    EXPECT_EQ(messages.messages(), QStringList{"Sorry, This is not a valid pool teams file"});
    EXPECT_EQ(pool.poolTeams()[68]->name, QStringLiteral("Name 68"));
    EXPECT_EQ(server->resultsShown, 1);
}

TEST_F(DataServerCommandsTest, GetTournamentTeamsAsksFirstOnlyWhenThePoolHasEntries)
{
    ScriptedModals modals;
    openServerPool();
    // The pool holds Ann and Bob, so the command asks first; Cancel opens no window.
    messages.answer(MessageDialog::Button::Cancel);
    commands.GetTournamentTeams(*services);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(modals.runs(), 0);

    messages.clear();
    messages.answer(MessageDialog::Button::Action);
    // Clicking bClose ends the window's modal run.
    modals.then<wImportTeams>([](wImportTeams& window) { window.bClose()->click(); });
    commands.GetTournamentTeams(*services);
    EXPECT_EQ(modals.shown, QStringList{"wImportTeams"});
    EXPECT_FALSE(doc->Saved());

    // A pool without entries opens the window straight away, so runs reaches 2 with no message.
    PoolFileBuilder alone;
    auto lone = std::make_unique<DataServerServices>(open(alone));
    messages.clear();
    modals.then<wImportTeams>([](wImportTeams& window) { window.close(); });
    commands.GetTournamentTeams(*lone);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(modals.runs(), 2);
}

TEST_F(DataServerCommandsTest, TheTeamFilesListGivesOneRowPerNameAndAddress)
{
    openServerPool();
    // Line breaks anywhere in the list are removed, an odd count leaves the last address empty,
    // and a list of one name and address is refused.
    const struct
    {
        const char* name;
        QString list;
        QList<QStringList> rows; // none: refused
    } cases[] = {
        {"two files", "2016 Men's Bracket,http://a/men.tms,2016 Women's Bracket,http://a/women.tms",
         {{"2016 Men's Bracket", "http://a/men.tms"}, {"2016 Women's Bracket", "http://a/women.tms"}}},
        {"line breaks", "2016 Men's Bracket,http://a/\r\nmen.tms,\n2016 Women's Bracket,http://a/wo\nmen.tms\r\n",
         {{"2016 Men's Bracket", "http://a/men.tms"}, {"2016 Women's Bracket", "http://a/women.tms"}}},
        {"an odd count", "2016 Men's Bracket,http://a/men.tms,2016 Women's Bracket",
         {{"2016 Men's Bracket", "http://a/men.tms"}, {"2016 Women's Bracket", ""}}},
        {"no women's", "2016 Men's Bracket,http://a/men.tms", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wImportTeams window(*services);
        // Returns true, and fills rows, only when the list is taken.
        EXPECT_EQ(window.DownloadTeamsList(c.list), !c.rows.isEmpty());
        QList<QStringList> rows;
        for (int row = 0; row < window.lbFilesAvailable()->ListCount(); ++row)
            rows.append({window.lbFilesAvailable()->Cell(row, 0), window.lbFilesAvailable()->Cell(row, 1)});
        EXPECT_EQ(rows, c.rows);
    }
}

namespace {

// A stand-in serving the list of two files and the files themselves.
LocalDataServer::Fixtures teamServer(const QString& menFile)
{
    // The list's addresses MEN and WOMEN are not fetched; tests that download set the first row's
    // address to /files/men.tms on this server.
    return {{kListPath, {"2016 Men's Bracket,MEN,2016 Women's Bracket,WOMEN"}}, {"/files/men.tms", {menFile}}};
}

} // namespace

TEST_F(DataServerCommandsTest, TheImportTeamsWindowDownloadsTheListAndTheChosenFile)
{
    // A team file must have exactly 75 lines; one fewer or one more and nothing is imported.
    const struct
    {
        const char* name;
        QString file;
        bool imported;
    } cases[] = {
        {"75 lines, LF", TeamFile{65, {}, "Men16.txt", "Down"}.text(), true},
        {"74 lines", TeamFile{65, {}, "Men16.txt", "Down"}.lines().mid(1).join('\n'), false},
        {"76 lines", TeamFile{65, {}, "Men16.txt", "Down"}.text() + "\nmore", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDataServer stand(teamServer(c.file));
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        PoolDocument& pool = openServerPool();
        wImportTeams window(*services);
        window.show();
        window.bCheckForFiles()->click();
        // The list arrives asynchronously; on failure the status text and the request count are
        // printed.
        ASSERT_TRUE(waitFor([&] { return window.lbFilesAvailable()->ListCount() == 2; }))
            << window.stStatus()->text().toStdString() << stand.requests().size();
        // Download stays disabled until a row is chosen.
        EXPECT_FALSE(window.bDownload()->isEnabled());
        EXPECT_EQ(window.stStatus()->text(),
                  QStringLiteral("Successful Download of List. Select an item and choose the 'Download & Import' button "));
        // The stand-in's own address for the file.
        window.lbFilesAvailable()->setCell(0, 1, stand.address() + "/files/men.tms");
        window.lbFilesAvailable()->setListIndex(0);
        ASSERT_TRUE(window.bDownload()->isEnabled());
        window.bDownload()->click();
        // The progress bar hides when the download ends, either way.
        ASSERT_TRUE(waitFor([&] { return window.ProgressBar1()->isHidden(); }));
        if (c.imported) {
            // A good import closes the window; team 65 gets the new name, team 66 none, and the
            // results are cleared.
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(pool.poolTeams()[65]->name, QStringLiteral("Down 65"));
            EXPECT_TRUE(pool.poolTeams()[66]->name.isEmpty());
            EXPECT_EQ(results(), QList<int>(68, 0));
        } else {
            // A refused file keeps the window open, says so in the status and leaves the teams.
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.stStatus()->text(), QStringLiteral("File is not available at this time."));
            EXPECT_EQ(pool.poolTeams()[1]->name, QStringLiteral("Team 1"));
        }
    }
}

TEST_F(DataServerCommandsTest, TheImportTeamsWindowSaysWhatWentWrong)
{
    openServerPool();
    // A single name and address is refused as a list.
    LocalDataServer stand(LocalDataServer::Fixtures{{kListPath, {"2016 Men's Bracket,x"}}});
    useServer(stand.address());
    wImportTeams window(*services);
    window.bCheckForFiles()->click();
    ASSERT_TRUE(waitFor([&] { return window.ProgressBar1()->isHidden(); }));
    EXPECT_EQ(window.stStatus()->text(), QStringLiteral("List is not available at this time. Contact Harborvale via email."));

    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    useServer(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    // The same window is reused; each click sends a new request.
    window.bCheckForFiles()->click();
    ASSERT_TRUE(waitFor([&] { return window.ProgressBar1()->isHidden(); }));
    EXPECT_EQ(window.stStatus()->text(),
              QStringLiteral("Could not connect. Be sure you have a working connection to the interent. The data "
                             "server (http://127.0.0.1:%1) could not be reached: Connection refused.")
                  .arg(closedPort));

    // Connected, and then nothing: no failure to connect.
    LocalDataServer silent(LocalDataServer::Fixtures{{kListPath, {QString(), 200, true}}});
    ASSERT_NE(silent.port(), 0);
    useServer(silent.address());
    window.bCheckForFiles()->click();
    ASSERT_TRUE(waitFor([&] { return !silent.requests().isEmpty(); }));
    // Once the request is held, a far-off clock sends the list request into its time-out, code 4.
    window.HTTPsock()->setClock([] { return std::numeric_limits<qint64>::max() / 2; });
    ASSERT_TRUE(waitFor([&] { return window.ProgressBar1()->isHidden(); }));
    window.HTTPsock()->setClock({});
    EXPECT_EQ(window.stStatus()->text(),
              QStringLiteral("Error code 4 has occurred. The data server (%1) did not answer within 15 seconds.")
                  .arg(silent.address()));

    // A file sent on to another server, or one far too large, is no team file, and the window
    // says why.
    const struct
    {
        const char* mode;
        const char* because;
    } pages[] = {
        {"redirect302", "sent the request on to another address (HTTP 302), which was not followed."},
        {"huge", "sent an answer of more than 4 MB, which was not read."},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.mode);
        // The 302 answer points elsewhere and must not be followed; the huge answer must not be
        // read past 4 MB.
        LocalDataServer stand(QLatin1String(page.mode), QStringLiteral("http://elsewhere.invalid/men.tms"));
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        // Rows from the earlier iteration are cleared before the list is set again.
        window.lbFilesAvailable()->DeleteAllRows();
        ASSERT_TRUE(window.DownloadTeamsList("2016 Men's Bracket," + stand.address() + "/men.tms,2016 Women's Bracket,x"));
        window.lbFilesAvailable()->setListIndex(0);
        window.bDownload()->click();
        ASSERT_TRUE(waitFor([&] { return window.ProgressBar1()->isHidden(); }));
        EXPECT_EQ(window.stStatus()->text(), QStringLiteral("File is not available at this time. The data server (") +
                                                 stand.address() + QStringLiteral(") ") + QLatin1String(page.because));
    }
}

TEST_F(DataServerCommandsTest, TheImportTeamsWindowFetchesOnlyFilesOnTheDataServer)
{
    PoolDocument& pool = openServerPool();
    LocalDataServer stand(teamServer(TeamFile().text()));
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());
    writeFile("local.tms", TeamFile{68, "6,22,34,50", "Men16.txt", "Local"}.text().toUtf8());
    // Each address leaves the data server: a local file, the same port under the name localhost,
    // ftp, and a path with no host.
    const QStringList refused{
        QUrl::fromLocalFile(path("local.tms")).toString(),
        QStringLiteral("http://localhost:%1/files/men.tms").arg(stand.port()),
        QStringLiteral("ftp://127.0.0.1:%1/files/men.tms").arg(stand.port()),
        QStringLiteral("/files/men.tms"),
    };
    wImportTeams window(*services);
    window.show();
    // Joining with the women's name gives four rows, one per address.
    ASSERT_TRUE(window.DownloadTeamsList("2016 Men's Bracket," + refused.join(",2016 Women's Bracket,")));
    for (int row = 0; row < refused.size(); ++row) {
        SCOPED_TRACE(refused[row].toStdString());
        window.lbFilesAvailable()->setListIndex(row);
        window.bDownload()->click();
        // Each is refused before any request, so the status is set at once without waiting.
        EXPECT_EQ(window.stStatus()->text(), QStringLiteral("Not downloaded: the address of this file (") +
                                                 refused[row] + QStringLiteral(") is not on the data server."));
        EXPECT_TRUE(window.ProgressBar1()->isHidden());
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_EQ(pool.poolTeams()[1]->name, QStringLiteral("Team 1"));
    EXPECT_TRUE(stand.requests().isEmpty());
    // The status shows the address as plain text, so it cannot be read as markup.
    EXPECT_EQ(window.stStatus()->textFormat(), Qt::PlainText);
}

TEST_F(DataServerCommandsTest, ATeamFileCutShortByTheConnectionIsNeverImported)
{
    const QString file = TeamFile{68, "6,22,34,50", "Men16_FirstFour_Results.txt", "Down"}.text();
    // Cut inside its last line, what came still has the shape of a team file.
    const qint64 cut = file.size() - 12;
    // Formatted and checked, the first cut characters still pass the content check, so only the
    // connection can show that the file is incomplete.
    ASSERT_TRUE(HarborvaleGlobals::Check_Pool_Teams_Content(HarborvaleGlobals::FormatPoolTeams(file.left(cut))));
    // Four ways an answer ends early: a body shorter than its stated length, chunked without its
    // last chunk, a chunk cut short, and an HTTP/1.0 body ended by a reset.
    const struct
    {
        const char* name;
        LocalDataServer::Fixture fixture;
    } cases[] = {
        {"shorter than its length", {file, 200, false, 0, 1, cut}},
        {"chunked, without its last chunk", {file, 200, false, 1000, 1, file.size()}},
        {"chunked, cut inside a chunk", {file, 200, false, 1000, 1, cut}},
        {"until the connection ends, in a reset",
         {file.left(cut), 200, false, LocalDataServer::kUnframed, 1, -1, -1, 0, true, QStringLiteral("HTTP/1.0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDataServer stand(LocalDataServer::Fixtures{{"/files/men.tms", c.fixture}});
        ASSERT_NE(stand.port(), 0);
        useServer(stand.address());
        PoolDocument& pool = openServerPool();
        wImportTeams window(*services);
        window.show();
        ASSERT_TRUE(window.DownloadTeamsList("2016 Men's Bracket," + stand.address() + "/files/men.tms,2016 Women's Bracket,x"));
        window.lbFilesAvailable()->setListIndex(0);
        window.bDownload()->click();
        ASSERT_TRUE(waitFor([&] { return window.ProgressBar1()->isHidden(); }));
        // Exactly one request: the cut file is not fetched again.
        EXPECT_EQ(stand.requests().size(), 1);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.stStatus()->text().endsWith(
            QLatin1String(" the connection before the whole answer had come; what came was not used.")))
            << window.stStatus()->text().toStdString();
        // The teams and the results name stay as they were.
        EXPECT_EQ(pool.poolTeams()[1]->name, QStringLiteral("Team 1"));
        EXPECT_EQ(pool.fc().GetString(PoolKeys::ResultsDBName), QStringLiteral("Men16"));
    }
}

TEST_F(DataServerCommandsTest, TheImportTeamsWindowUsesTheProxyAndKeepsItsPlace)
{
    LocalProxy proxy;
    if (proxy.port() == 0)
        GTEST_SKIP() << "tinyproxy is not installed";
    PoolDocument& pool = openServerPool();
    LocalDataServer stand(teamServer(TeamFile().text()));
    useServer(stand.address());
    // Type 1 sends both the list and the file through the proxy.
    pool.SetSetting(PoolKeys::ProxyType, 1);
    pool.SetSetting(PoolKeys::ProxyAddress, QStringLiteral("127.0.0.1"));
    pool.SetSetting(PoolKeys::ProxyPort, proxy.port());
    QRect closedAt;
    {
        wImportTeams window(*services);
        window.show();
        window.bCheckForFiles()->click();
        ASSERT_TRUE(waitFor([&] { return window.lbFilesAvailable()->ListCount() == 2; }));
        window.lbFilesAvailable()->setCell(0, 1, stand.address() + "/files/men.tms");
        window.lbFilesAvailable()->setListIndex(0);
        // A known position and size, taken as the window closes after the import.
        window.setGeometry(QRect(120, 140, 500, 400));
        closedAt = window.geometry();
        window.bDownload()->click();
        ASSERT_TRUE(waitFor([&] { return window.ProgressBar1()->isHidden(); }));
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(proxy.log().contains(kListPath));
    EXPECT_TRUE(proxy.log().contains(QStringLiteral("/files/men.tms")));
    EXPECT_EQ(pool.poolTeams()[68]->name, QStringLiteral("Name 68"));
    wImportTeams again(*services);
    // A new window opens at the size the last one closed with.
    EXPECT_EQ(again.geometry().size(), closedAt.size());
}
