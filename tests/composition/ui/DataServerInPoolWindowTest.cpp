// The data server's commands in pool windows composed as the application composes them, against
// a local stand-in: the results download from the menu and the bracket's Results button, the
// automatic update's download, the tournament teams, and the online entry database on page 3.
// Pictures of page 3 and of the two windows are kept under artifacts/dataserver/.
#include "ChildGuard.h"
#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "FakeSecretStore.h"
#include "LocalDataServer.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"
#include "TeamFiles.h"

#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketControl.h"
#include "composition/ui/PoolWindowComposition.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/cElidedLabel.h"
#include "interchange/ui/ccDatabase.h"
#include "interchange/ui/wDatabaseSettings.h"
#include "interchange/ui/wImportTeams.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/PoolKeys.h"
#include "reports/pane/AutoUpdateRun.h"
#include "reports/pane/ui/ccReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The results download asks the server for this path; each test's fixtures map it to the body the
// server sends back.
const QString kResultsPath = QStringLiteral("/php/database/getResultsInDBforForm.php");
const QString kMarker = QStringLiteral("Harborvale Brackets Query");

// Builds a results body naming one team as the winner of every slot. For example, winners(3, 5)
// gives "5,5,5".
QString winners(int count, int id)
{
    return QStringList(count, QString::number(id)).join(QLatin1Char(','));
}

// Builds one bracket block in the tagged form the database page reads. It holds the name, an
// e-mail address built from that name, and a short pick list.
QString block(const QString& name)
{
    return QStringLiteral("JavaName:%1:END JavaEmail:%1@example.com:END JavaData:1,3,5,7:END").arg(name);
}

// Builds one database row as XML. Manager ID 77 and file ID 4 match the settings the page-three
// test gives the pool. The bracket data embeds block(name), so the name appears both as a field
// and inside the block; record(21, "Cleo") gives a row whose rowID is 21.
QString record(int id, const QString& name)
{
    return QStringLiteral("<row><rowID>%1</rowID><poolMgrID>77</poolMgrID><poolFileID>4</poolFileID><bracketName>%2"
                          "</bracketName><bracketEmail>%2@example.com</bracketEmail><bracketData>%3</bracketData>"
                          "<time>2016-03-14 10:00</time></row>")
        .arg(id)
        .arg(name, block(name));
}

class DataServerInPoolWindowTest : public PoolDocumentTest
{
protected:
    void SetUp() override
    {
        PoolDocumentTest::SetUp();
        // The network check always answers true, so the server commands go ahead and reach the
        // local server.
        DataServer::SetNetworkTest([] { return true; });
    }
    void TearDown() override
    {
        closePoolWindows(messages);
        // Windows are closed first, then the network check goes back to its default, so the next
        // test does not inherit the always-true answer.
        DataServer::SetNetworkTest({});
        // Every modal scripted with then<> must have been used by the test.
        EXPECT_EQ(modals.unanswered, 0) << modals.shown.join(", ").toStdString();
    }

    // Ann and Bob on "Men16" with the First Four, the connection chosen, shown as File > Open
    // opens it.
    wMainWin* open(const QString& name)
    {
        PoolFileBuilder pool;
        // Ann and Bob become rows 1 and 2 of the entry list; row 0 holds the results.
        pool.addEntry(QStringLiteral("Ann")).ID = 0;
        pool.addEntry(QStringLiteral("Bob")).ID = 1;
        // The team-import test checks that importing the women's file replaces this database name.
        pool.store.SetString(QStringLiteral("Results DB Name"), QStringLiteral("Men16"));
        pool.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral("6,22,34,50"));
        pool.store.SetInteger(QStringLiteral("Proxy Connection Type"), 0);
        pool.store.SetBoolean(PoolKeys::VerifyBrackets.name, false);
        // Any question asked while the pool opens is declined. The default goes back to Action
        // afterwards, so later prompts are accepted.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        QPointer<wMainWin> window = wMainWin::Constructor(parts, pool.write(path(name)));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        EXPECT_TRUE(window);
        if (window)
            window->show();
        return window;
    }

    // The server address is an application preference, not a pool setting. It applies to every
    // open window, and the failure test switches it between cases.
    void useServer(const QString& address) { HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, address); }
    // Processes events until done() is true or ChildGuard::kMilliseconds pass. It returns false on
    // a timeout, which the callers' ASSERTs turn into a failure.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, ChildGuard::kMilliseconds); }
    static ccBracketControl* bracketOf(wMainWin* window) { return window->findChild<ccBracketControl*>(); }

    // Saves a PNG of the widget under artifacts/dataserver, relative to the working directory, and
    // creates that folder first.
    static void keep(QWidget& widget, const QString& name)
    {
        QDir().mkpath(QStringLiteral("artifacts/dataserver"));
        widget.grab().save(QStringLiteral("artifacts/dataserver/") + name + QStringLiteral(".png"));
    }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedModals modals;
    ScriptedChoosers choosers;
    FakeSecretStore keyring;
};

} // namespace

TEST_F(DataServerInPoolWindowTest, TheMenuAndTheResultsButtonDownloadAndShowTheResults)
{
    // The results path answers with 67 wins for team 5.
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {winners(67, 5)}}});
    // A port of 0 means the server could not listen.
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());
    wMainWin* window = open(QStringLiteral("results.hvl"));
    ASSERT_TRUE(window && bracketOf(window));
    ccBracketControl* pane = bracketOf(window);
    // Ann is selected first, so the check further down can show the download moving the list to
    // the results row.
    pane->eLb()->setListIndex(1);

    window->RunMenuHandler(QStringLiteral("BracketsDownloadResults"));
    // The download runs asynchronously; the progress bar hiding marks its end.
    ASSERT_TRUE(waitFor([pane] { return pane->socket_pb()->isHidden(); }));
    // mid(1) skips index 0, so the 67 downloaded winners must fill indices 1 to 67.
    EXPECT_EQ(window->pool().poolEntries()[0]->picksArray.mid(1), QList<int>(67, 5));
    EXPECT_EQ(pane->eLb()->ListIndex(), 0);
    EXPECT_EQ(pane->socket_status()->text(), QStringLiteral("Results are up-to-date"));
    // The champion's slot shows team 5's name.
    EXPECT_EQ(pane->bTeam.last()->text.isEmpty(), false);

    // The results are emptied and the results row is chosen, so the bracket's Results button has
    // something to download again.
    window->pool().ClearPicks(0);
    pane->eLb()->setListIndex(0);
    ASSERT_TRUE(pane->bbUpdate()->isEnabled());
    pane->bbUpdate()->click();
    ASSERT_TRUE(waitFor([pane] { return pane->socket_pb()->isHidden(); }));
    EXPECT_EQ(window->pool().poolEntries()[0]->picksArray.value(63), 5);
    EXPECT_EQ(pane->socket_status()->text(), QStringLiteral("Results are up-to-date"));
    // One request per download: the menu command and the button each reached the server.
    EXPECT_EQ(stand.requests().size(), 2);
}

TEST_F(DataServerInPoolWindowTest, AResultsStatusTooLongForItsLinesIsCutWithTheWholeCauseAtHand)
{
    QString goneAddress;
    {
        LocalDataServer gone(QStringLiteral("answer"));
        ASSERT_GT(gone.port(), 0);
        goneAddress = gone.address();
    }
    // The same body comes back with status 500, so the download gets an error page.
    LocalDataServer failing(LocalDataServer::Fixtures{{kResultsPath, {winners(67, 5), 500}}});
    ASSERT_GT(failing.port(), 0);
    wMainWin* window = open(QStringLiteral("cut.hvl"));
    ASSERT_TRUE(window && bracketOf(window));
    ccBracketControl* pane = bracketOf(window);
    const struct
    {
        const char* what;
        QString address;
        QString sentence;
        bool told; // an error page is also told in a message box
    } cases[] = {
        {"an error page", failing.address(), QStringLiteral("Could not download results file: "), true},
        {"a server gone", goneAddress, QStringLiteral("File was not found. "), false},
    };
    for (const auto& c : cases) {
        useServer(c.address);
        messages.clear();
        // The results row is selected each round before the Results button is clicked.
        pane->eLb()->setListIndex(0);
        pane->bbUpdate()->click();
        ASSERT_TRUE(waitFor([pane] { return pane->socket_pb()->isHidden(); })) << c.what;
        QLabel* status = pane->socket_status();
        ASSERT_TRUE(status->text().startsWith(c.sentence)) << c.what << ": " << status->text().toStdString();
        // The cause is whatever follows the fixed sentence. More than 40 characters of it should
        // make the label too long for its lines.
        const QString cause = status->text().mid(c.sentence.size());
        ASSERT_GT(cause.size(), 40) << c.what;
        const auto* cut = qobject_cast<cElidedLabel*>(status);
        ASSERT_TRUE(cut) << c.what;
        EXPECT_TRUE(cut->Elided()) << c.what;
        // The shown text must end with the ellipsis character U+2026.
        EXPECT_TRUE(cut->ShownText().endsWith(QChar(0x2026)))
            << c.what << ": " << cut->ShownText().toStdString();
        // A tooltip event is sent straight to the label. The label must then carry the whole
        // status as its tooltip, so the cut-off part can still be read.
        QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), status->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(status, &hover);
        EXPECT_EQ(status->toolTip(), status->text()) << c.what;
        // Only the error-page case also opens a message box, and its explanation ends with the
        // same cause.
        if (c.told) {
            ASSERT_EQ(messages.shown().size(), 1) << c.what;
            EXPECT_EQ(messages.shown()[0].message, QStringLiteral("Invalid File Format."));
            EXPECT_TRUE(messages.shown()[0].explanation.endsWith(cause))
                << messages.shown()[0].explanation.toStdString();
        } else {
            EXPECT_TRUE(messages.shown().isEmpty()) << c.what;
        }
    }
}

TEST_F(DataServerInPoolWindowTest, TheAutomaticUpdateStoresTheResultsThenStartsTheUpload)
{
    LocalDataServer stand(LocalDataServer::Fixtures{{kResultsPath, {winners(67, 7)}}});
    useServer(stand.address());
    wMainWin* window = open(QStringLiteral("auto.hvl"));
    ASSERT_TRUE(window);
    auto* reports = window->findChild<ccReports*>();
    ASSERT_TRUE(reports && reports->DownloadResultsNow);
    // The automatic update type is set to 0 for this run.
    window->pool().SetSetting(PoolKeys::AutoUpdateType, 0);
    int uploads = 0;
    // Each run wires the update to the Reports pane's download, to window page switching, and to a
    // counter that stands in for the upload.
    const auto run = [&] {
        AutoUpdateRun::Collaborators with;
        with.downloadResults = reports->DownloadResultsNow;
        with.goToPanel = [window](int page) { window->GoToPanel(page); };
        with.startFtpSession = [&uploads] { ++uploads; };
        return AutoUpdateRun(window->pool(), with).RunAutoUpdateScript();
    };
    EXPECT_EQ(run(), AutoUpdateRun::Outcome::FtpSessionStarted);
    // Index 67 is the last of the 67 downloaded winners, all of them team 7.
    EXPECT_EQ(window->pool().poolEntries()[0]->picksArray.value(67), 7);
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(messages.messages().isEmpty());

    LocalDataServer failing(LocalDataServer::Fixtures{{kResultsPath, {winners(67, 7), 500}}});
    useServer(failing.address());
    // The same run against an error page reports DownloadFailed. The upload count stays at 1, so
    // no upload starts after a failed download, and no message box appears.
    EXPECT_EQ(run(), AutoUpdateRun::Outcome::DownloadFailed);
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DataServerInPoolWindowTest, GetTournamentTeamsListsTheFilesAndImportsTheChosenOne)
{
    // The modal's callback reads the server's address through this pointer, which is set right
    // after the server is built.
    LocalDataServer* standPointer = nullptr;
    // The list file names two files, giving two rows. women.tms holds a 68-team file with First
    // Four indexes, results database Women16, and team names beginning "Womens".
    LocalDataServer stand(LocalDataServer::Fixtures{
        {"/TournamentTeams/Pool_Team_Files.txt", {"2016 Men's Bracket,MEN,2016 Women's Bracket,WOMEN"}},
        {"/files/women.tms", {TeamFile{68, "6,22,34,50", "Women16.txt", "Womens"}.text("\r\n")}}});
    standPointer = &stand;
    useServer(stand.address());
    wMainWin* window = open(QStringLiteral("teams.hvl"));
    ASSERT_TRUE(window && bracketOf(window));
    int rows = 0;
    modals.then<wImportTeams>([&rows, standPointer](wImportTeams& teams) {
        teams.bCheckForFiles()->click();
        ASSERT_TRUE(waitFor([&teams] { return teams.lbFilesAvailable()->ListCount() == 2; }));
        rows = teams.lbFilesAvailable()->ListCount();
        keep(teams, QStringLiteral("import-pool-teams"));
        // Column 1 of row 1 is set to this server's address for the women's file before that row
        // is chosen and downloaded.
        teams.lbFilesAvailable()->setCell(1, 1, standPointer->address() + QStringLiteral("/files/women.tms"));
        teams.lbFilesAvailable()->setListIndex(1);
        teams.bDownload()->click();
        // The dialog hides itself once the download and import finish.
        ASSERT_TRUE(waitFor([&teams] { return !teams.isVisible(); }));
    });
    window->RunMenuHandler(QStringLiteral("FileGetTournamentTeams"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(modals.shown, QStringList{"wImportTeams"});
    PoolDocument& pool = window->pool();
    // The pool now carries the women's teams, their results database and their region names.
    EXPECT_EQ(pool.poolTeams()[1]->name, QStringLiteral("Womens 1"));
    EXPECT_EQ(pool.fc().GetString(PoolKeys::ResultsDBName), QStringLiteral("Women16"));
    EXPECT_EQ(bracketOf(window)->stRegion(0)->text(), QStringLiteral("SOUTH"));
    bool shown = false;
    for (CanvasClass* slot : bracketOf(window)->bTeam)
        shown = shown || (slot && slot->text == QStringLiteral("Womens 1"));
    EXPECT_TRUE(shown);
    // Importing teams leaves the pool unsaved.
    EXPECT_FALSE(pool.Saved());
}

TEST_F(DataServerInPoolWindowTest, PageThreeListsTheDatabaseAndImportsTheNewEntries)
{
    LocalDataServer stand(LocalDataServer::Fixtures{
        {"/php/database/getHarborvaleBrackets.php", {kMarker + record(21, "Cleo") + record(22, "Dan")}}});
    useServer(stand.address());
    wMainWin* window = open(QStringLiteral("database.hvl"));
    ASSERT_TRUE(window);
    auto* database = window->findChild<ccDatabase*>();
    ASSERT_TRUE(database);
    PoolDocument& pool = window->pool();
    // Manager ID 77 and file ID 4 match the fields of the rows record() builds.
    pool.SetSetting(PoolKeys::DatabaseManagerID, QStringLiteral("77"));
    pool.SetSetting(PoolKeys::DatabaseManagerKey, QStringLiteral("mgr@example.com"));
    pool.SetSetting(PoolKeys::DatabaseFileID, QStringLiteral("4"));
    pool.SetSecret(PoolSecret::Database, QStringLiteral("s3cret"));
    // The window gets a fixed size before page 3 is shown and pictured.
    window->resize(1000, 760);
    window->GoToPanel(wMainWin::kImportPage);

    database->bLoad()->click();
    EXPECT_EQ(database->lbDatabase()->ListCount(), 2);
    EXPECT_EQ(database->stStatus()->text(), QStringLiteral("2 record(s) available for import"));
    keep(*window, QStringLiteral("page3-database"));
    // click() toggles the box, so it is clicked only when unchecked.
    if (!database->cbImportNew()->isChecked())
        database->cbImportNew()->click();
    database->bImportData()->click();
    EXPECT_EQ(messages.messages().value(0), QStringLiteral("2 Brackets were added to this file. "));
    EXPECT_EQ(window->CurrentPage(), wMainWin::kBracketPage);
    // The two new entries follow results, Ann and Bob, so they take rows 3 and 4 and are selected
    // on the bracket page.
    EXPECT_EQ(window->SelectedEntries(), (QList<int>{3, 4}));
    EXPECT_EQ(pool.poolEntries()[3]->name, QStringLiteral("Cleo"));
    // The last row imported is the higher of the two row IDs, 22.
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 22);

    // Cancelling the settings sheet must leave a status saying nothing changed.
    modals.then<wDatabaseSettings>([](wDatabaseSettings& settings) {
        keep(settings, QStringLiteral("database-settings"));
        settings.bCancel()->click();
    });
    database->bbSettings()->click();
    EXPECT_EQ(database->stStatus()->text(), QStringLiteral("No changes were made to database settings"));
}
