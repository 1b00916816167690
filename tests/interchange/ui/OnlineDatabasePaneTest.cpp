// The online entry database panel and the Database Settings window against a local stand-in for
// the data server: what they send, how they read the replies, what an import adds and what the
// settings store (the security code in the keyring, never in the pool).
#include "FakeSecretStore.h"
#include "InterchangeCommandsFixture.h"
#include "LocalDataServer.h"
#include "ScriptedModals.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/numberTextField.h"
#include "interchange/ui/ccDatabase.h"
#include "interchange/ui/wDatabaseSettings.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/ServerText.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QToolButton>

namespace {

// Request paths the local server answers: the listing, the delete and the registering of the
// security code; the tests compare each recorded request's path against them.
const QString kList = QStringLiteral("/php/database/getHarborvaleBrackets.php");
const QString kDelete = QStringLiteral("/php/database/deleteBrackets.php");
const QString kPassword = QStringLiteral("/php/database/setPoolMgrPassword.php");
// Text a listing reply must begin with to be read as valid, as the reply cases below show.
const QString kMarker = QStringLiteral("Harborvale Brackets Query");

// One valid web entry on a single line, the name also forming the email; tests edit its picks
// "1,2,3" to make a picks field unreadable.
QString block(const QString& name)
{
    return QStringLiteral("JavaName:%1:END JavaEmail:%1@example.com:END JavaData:1,2,3:END").arg(name);
}

// A listing row as the server sends it: %1 is the row ID, %2 the name, used again in the email, %3
// the picks data. The email comes before rowID, so a name holding a closing tag spoils the ID as
// well.
QString record(const QString& id, const QString& name, const QString& data)
{
    return QStringLiteral("<row><bracketEmail>%2@example.com</bracketEmail><rowID>%1</rowID><time>t</time>"
                          "<bracketName>%2</bracketName><poolMgrID>77</poolMgrID><bracketData>%3</bracketData>"
                          "<poolFileID>4</poolFileID></row>")
        .arg(id, name, data);
}

// Takes an int for ordinary IDs; the string form is kept for IDs like "99999999999" that no int
// can hold.
QString record(int id, const QString& name, const QString& data)
{
    return record(QString::number(id), name, data);
}

// Window services for the database tests; ShowConnectionSettings returns false without showing
// anything.
class DatabaseServices : public InterchangeServices
{
public:
    using InterchangeServices::InterchangeServices;
    bool ShowConnectionSettings() override { return false; }
};

class OnlineDatabasePaneTest : public InterchangeCommandsTest
{
protected:
    void SetUp() override
    {
        InterchangeCommandsTest::SetUp();
        // The network check calls this lambda, so a test goes offline by setting online to false.
        DataServer::SetNetworkTest([this] { return online; });
    }
    void TearDown() override
    {
        // Cleared before the fixture is destroyed, since the lambda captures this and would
        // otherwise read a destroyed member.
        DataServer::SetNetworkTest({});
        InterchangeCommandsTest::TearDown();
    }

    // A pool of Ann and Bob with its connection chosen and, unless told, its database settings
    // and security code; the panel bound to it.
    PoolDocument& openDatabasePool(bool withSettings = true)
    {
        PoolFileBuilder file;
        // Stores a proxy connection type in the pool file, so the pool counts as having its
        // connection chosen.
        file.store.SetInteger(QStringLiteral("Proxy Connection Type"), 0);
        PoolDocument& pool = openPool(file);
        // Replaces the services openPool made, so the pane and the settings window get
        // DatabaseServices.
        services = std::make_unique<DatabaseServices>(pool);
        if (withSettings) {
            // The manager ID, key and file ID are pool settings; the code goes through SetSecret,
            // which the tests check never reaches the pool file.
            pool.SetSetting(PoolKeys::DatabaseManagerID, QStringLiteral("77"));
            pool.SetSetting(PoolKeys::DatabaseManagerKey, QStringLiteral("mgr@example.com"));
            pool.SetSetting(PoolKeys::DatabaseFileID, QStringLiteral("4"));
            pool.SetSecret(PoolSecret::Database, QStringLiteral("s3cret"));
        }
        // Remembered so useServer refiles the code only for pools that had one.
        hasCode = withSettings;
        // A new pane for each pool, bound through Initialize to the services just made.
        pane = std::make_unique<ccDatabase>();
        pane->Initialize(*services);
        return pool;
    }

    // The security code is filed by the server's address: it moves with the pool to the server.
    void useServer(const QString& address)
    {
        HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, address);
        // Since the code is filed under the server's address, a new address loses it unless it is
        // set again; without hasCode the pool stays without a code.
        if (doc && hasCode)
            doc->SetSecret(PoolSecret::Database, QStringLiteral("s3cret"));
    }

    static QString field(const QJsonObject& request, const char* name)
    {
        // The local server records each request as JSON whose "form" maps every field name to an
        // array of its values.
        const QJsonArray values = request.value(QStringLiteral("form")).toObject().value(QLatin1String(name)).toArray();
        // A field sent once yields its value; a missing or repeated one yields "<0 values>" or "<2
        // values>", so a failed check shows why instead of matching an empty string.
        return values.size() == 1 ? values.first().toString() : QStringLiteral("<%1 values>").arg(values.size());
    }

    // The panel's list filled from these records, through a download.
    void listRecords(const QString& records)
    {
        // The local server serves one listing reply and is destroyed when this returns, so the
        // download must be finished by the time the click returns.
        LocalDataServer stand(LocalDataServer::Fixtures{{kList, {kMarker + records}}});
        useServer(stand.address());
        pane->bLoad()->click();
    }

    QStringList rowIDs() const
    {
        QStringList ids;
        // Column 0 shows the row ID, empty for a row whose ID could not be read.
        for (int row = 0; row < pane->lbDatabase()->ListCount(); ++row)
            ids.append(pane->lbDatabase()->Cell(row, 0));
        return ids;
    }

    FakeSecretStore keyring;
    // A window no step answers is closed, never waited for.
    ScriptedModals unanswered;
    std::unique_ptr<ccDatabase> pane;
    // Read by the network check installed in SetUp.
    bool online = true;
    bool hasCode = false;
};

} // namespace

TEST_F(OnlineDatabasePaneTest, TheDownloadSendsTheCredentialsAndListsTheRows)
{
    openDatabasePool();
    LocalDataServer stand(LocalDataServer::Fixtures{
        {kList, {kMarker + record(3, "Ann", block("Ann")) + record(5, "Bob", block("Bob")) + record(8, "Cy", "x")}}});
    ASSERT_NE(stand.port(), 0);
    useServer(stand.address());
    pane->bLoad()->click();

    const QList<QJsonObject> requests = stand.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].value("path").toString(), kList);
    // The listing sends the manager ID, file ID and manager key from the pool settings and the
    // code from the secret, each exactly once.
    EXPECT_EQ(field(requests[0], "poolMgrID"), QStringLiteral("77"));
    EXPECT_EQ(field(requests[0], "poolFileID"), QStringLiteral("4"));
    EXPECT_EQ(field(requests[0], "password"), QStringLiteral("s3cret"));
    EXPECT_EQ(field(requests[0], "poolMgrKey"), QStringLiteral("mgr@example.com"));
    EXPECT_EQ(rowIDs(), (QStringList{"3", "5", "8"}));
    // Column 3 holds the name; row 1 is Bob.
    EXPECT_EQ(pane->lbDatabase()->Cell(1, 3), QStringLiteral("Bob"));
    EXPECT_EQ(pane->stStatus()->text(), QStringLiteral("3 record(s) available for import"));
    EXPECT_TRUE(pane->bImportData()->isEnabled());
    EXPECT_TRUE(pane->bClear()->isEnabled());
    // The pool file never holds the code.
    EXPECT_FALSE(doc->fc().HasKey(QStringLiteral("DB password")));
}

TEST_F(OnlineDatabasePaneTest, RepliesAreJudgedInOrder)
{
    openDatabasePool();
    // One pane for all the cases: each reply follows this one-row listing, so a rejected reply or
    // a bare marker leaves that row, and only a reply with rows replaces it.
    listRecords(record(3, "Ann", block("Ann")));
    const struct
    {
        const char* name;
        QString reply;
        QString status;
        int rows;
    } cases[] = {
        {"access denied", kMarker + "database access DENIED", kMarker + "database access DENIED Check your Database settings and try again.", 1},
        {"marker only", kMarker, "No records were found for File ID: 4", 1},
        {"rows without marker", record(9, "Di", block("Di")),
         "Server or connection problem: Database access returned an invalid response.", 1},
        {"empty", QString(), "Server or connection problem: Database access returned an invalid response.", 1},
        {"marker and rows", kMarker + record(9, "Di", block("Di")) + record(10, "Ed", block("Ed")),
         "2 record(s) available for import", 2},
    };
    // Order matters: the denial is caught even though its reply begins with the marker, a bare
    // marker means no records, and rows without the marker and an empty reply are both invalid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case, so each click gets exactly that case's reply.
        LocalDataServer stand(LocalDataServer::Fixtures{{kList, {c.reply}}});
        useServer(stand.address());
        pane->bLoad()->click();
        EXPECT_EQ(pane->stStatus()->text(), c.status);
        EXPECT_EQ(pane->lbDatabase()->ListCount(), c.rows);
    }
}

TEST_F(OnlineDatabasePaneTest, ImportNewOnlyAddsTheRowsAboveTheLastImportedAndSelectsThem)
{
    PoolDocument& pool = openDatabasePool();
    // Checking Import New stores the choice in the pool at once.
    pane->cbImportNew()->click();
    ASSERT_TRUE(pool.Setting(PoolKeys::DatabaseImportNewOnly).toBool());
    // Rows 8 and 10 are not above 10, so only row 11 is new; row 10 shows the bound itself is not
    // imported again.
    pool.SetSetting(PoolKeys::DatabaseLastRowImported, 10);
    listRecords(record(8, "Ann8", block("Ann8")) + record(10, "Bo10", block("Bo10")) + record(11, "Cy11", block("Cy11")));
    EXPECT_EQ(pane->bImportData()->text(), QStringLiteral("Import All (New)"));
    // Cleared so only the import's own message is compared.
    messages.clear();
    pane->bImportData()->click();
    // The pool already holds three entries, so new names start at index 3.
    EXPECT_EQ(names().mid(3), QStringList{"Cy11"});
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 11);
    EXPECT_EQ(messages.messages(), QStringList{"1 Brackets were added to this file. "});
    // 2 is the last index before the import, so the window is asked to select the entries after
    // it.
    EXPECT_EQ(services->selectedAfter, QList<int>{2});
    // The import leaves the window on page 0.
    EXPECT_EQ(services->page, 0);

    // The second listing's rows 12 and 13 are both above 11, so both are added and the bound moves
    // to 13.
    listRecords(record(12, "Di12", block("Di12")) + record(13, "Ed13", block("Ed13")));
    pane->bImportData()->click();
    EXPECT_EQ(names().mid(4), (QStringList{"Di12", "Ed13"}));
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 13);
}

TEST_F(OnlineDatabasePaneTest, InvalidRowsAreCountedAndLeaveTheLastImported)
{
    PoolDocument& pool = openDatabasePool();
    // A row whose picks hold a cut number is named: none of its picks is read.
    listRecords(record(1, "A", block("A")) + record(2, "B", block("B")) + record(3, "C", block("C")) +
                record(30, "X", "no entry here") +
                record(40, "Di", QString(block("Di")).replace("1,2,3", "1,4=8,3")));
    messages.clear();
    pane->bImportData()->click();
    // Rows 30 and 40 are the two invalid ones; only the one whose picks hold "4=8" is named, by
    // its name Di.
    EXPECT_EQ(messages.messages(),
              QStringList{"3 Brackets were added to this file. 2 Brackets could not be added because they were not "
                          "valid entries. This web entry was not imported because its picks (\"JavaData:\") hold "
                          "text that is not a team number: \u201CDi\u201D."});
    // The bound is the highest row added, 3, not the 40 of a refused row.
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 3);
    // Three entries before, three added: six.
    EXPECT_EQ(pool.poolEntries().size(), 6);
}

TEST_F(OnlineDatabasePaneTest, RowsWithoutARowIDAreRefusedAndEveryEntryImportedIsCounted)
{
    PoolDocument& pool = openDatabasePool();
    pane->cbImportNew()->click();
    ASSERT_TRUE(pool.Setting(PoolKeys::DatabaseImportNewOnly).toBool());
    // "99999999999" does not fit an int, so that row is refused; row 4 carries two entry blocks
    // and adds both, Ann4 and Bo4, and each entry counts in the message, making three added.
    listRecords(record("99999999999", "Huge", block("Huge")) + record(4, "Two", block("Ann4") + "\n" + block("Bo4")) +
                record(5, "Cy5", block("Cy5")));
    messages.clear();
    pane->bImportData()->click();
    EXPECT_EQ(messages.messages(), QStringList{"3 Brackets were added to this file. 1 Brackets could not be added "
                                               "because they were not valid entries."});
    EXPECT_EQ(names().mid(3), (QStringList{"Ann4", "Bo4", "Cy5"}));
    // 5 is the highest row imported; the refused huge ID does not become the bound, so row 6 below
    // is still new.
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 5);

    // The next row that comes is new.
    listRecords(record(6, "Di6", block("Di6")));
    messages.clear();
    pane->bImportData()->click();
    EXPECT_EQ(messages.messages(), QStringList{"1 Brackets were added to this file. "});
    EXPECT_EQ(names().mid(6), QStringList{"Di6"});
}

TEST_F(OnlineDatabasePaneTest, ADeleteTheServerCarriedOutEmptiesTheListWhateverItsWords)
{
    PoolDocument& pool = openDatabasePool();
    // 1024 * 1024 letters, far more than the status shows, so it is cut to kMostShown characters
    // followed by "...".
    const QString longReply = QStringLiteral("Deleted. ") + QString(1024 * 1024, QLatin1Char('w'));
    const struct
    {
        const char* name;
        QString reply;
        QString shown;
    } cases[] = {
        {"the server's plain sentence", "2 Brackets were deleted from the database.",
         "2 Brackets were deleted from the database."},
        {"a word", "OK", "OK"},
        {"nothing", QString(), QString()},
        {"a page", "<html><body>done</body></html>", "<html><body>done</body></html>"},
        {"a megabyte of words", longReply, longReply.left(ServerText::kMostShown) + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case so the drop to 0 after a delete of everything is seen every time.
        pool.SetSetting(PoolKeys::DatabaseLastRowImported, 12);
        // Listed again in each case, since the previous delete emptied the list.
        listRecords(record(7, "A", block("A")) + record(9, "B", block("B")));
        LocalDataServer stand(LocalDataServer::Fixtures{{kDelete, {c.reply}}});
        useServer(stand.address());
        messages.answer(MessageDialog::Button::Action);
        // With no row selected, Clear asks first and then sends a delete of ALL rows.
        pane->bClear_Action();
        // value(0) yields an empty object if no request came, which field turns into "<0 values>".
        EXPECT_EQ(field(stand.requests().value(0), "rowsToDelete"), QStringLiteral("ALL"));
        // Whatever the server says, even nothing or markup, counts as done; a long reply is only
        // shortened.
        EXPECT_EQ(pane->stStatus()->text(), c.shown);
        EXPECT_EQ(pane->lbDatabase()->ListCount(), 0);
        EXPECT_FALSE(pane->bClear()->isEnabled());
        EXPECT_FALSE(pane->bImportData()->isEnabled());
        EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 0);
    }
}

TEST_F(OnlineDatabasePaneTest, ADeleteThatFailedKeepsTheRowsAndSaysWhy)
{
    PoolDocument& pool = openDatabasePool();
    pool.SetSetting(PoolKeys::DatabaseLastRowImported, 12);
    const QString invalid = QStringLiteral("Server or connection problem: Database access returned an invalid response.");
    // Listening on port 0 takes a free port; closing it leaves a port nothing listens on, so
    // connecting there is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    const struct
    {
        const char* name;
        LocalDataServer::Fixture fixture;
        QString shown; // the status begins with it
        QString because; // and then says this
    } cases[] = {
        {"an HTTP error holding the marker", {kMarker + " 3 rows deleted", 500}, invalid,
         "answered with HTTP error 500 (Internal Server Error)."},
        {"refused", {"<b>Database Access denied</b>"}, "<b>Database Access denied</b> Check your Database settings and try again.", ""},
        {"no answer", {QString(), 200, true}, invalid, "did not answer within 0.5 seconds."},
        {"no server", {}, invalid, "could not be reached: Connection refused."},
    };
    // Each way the delete can fail leaves the two rows, the Clear button and the bound of 12: an
    // HTTP error even with the marker, a denial, silence past the timeout, and no server at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listRecords(record(7, "A", block("A")) + record(9, "B", block("B")));
        LocalDataServer stand(LocalDataServer::Fixtures{{kDelete, c.fixture}});
        // Only the no-server case points at the closed port; the others use the local server's
        // address.
        useServer(QLatin1String(c.name) == QLatin1String("no server") ? QStringLiteral("http://127.0.0.1:%1").arg(closedPort)
                                                                       : stand.address());
        messages.answer(MessageDialog::Button::Action);
        // The silent stand-in never answers, however long the wait.
        pane->timeoutMs = 500;
        pane->bClear_Action();
        // Set back to 15000 ms for the steps after it.
        pane->timeoutMs = 15000;
        EXPECT_TRUE(pane->stStatus()->text().startsWith(c.shown)) << pane->stStatus()->text().toStdString();
        EXPECT_TRUE(pane->stStatus()->text().endsWith(c.because)) << pane->stStatus()->text().toStdString();
        EXPECT_EQ(rowIDs(), (QStringList{"7", "9"}));
        EXPECT_TRUE(pane->bClear()->isEnabled());
        EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 12);
    }
    // What the server says is shown as its words, never as markup.
    EXPECT_EQ(pane->stStatus()->textFormat(), Qt::PlainText);
}

TEST_F(OnlineDatabasePaneTest, ARowWhoseValuesHoldTheListingsTagsIsListedAsOneRowAndNeverImported)
{
    PoolDocument& pool = openDatabasePool();
    // Rows as the database writes them from the values sent in, nothing escaped.
    const auto row = [](int id, const QString& name, const QString& email, const QString& data) {
        // Here rowID comes first, so the ID is read before any value sent in can spoil it, unlike
        // in record().
        return QStringLiteral("<row><rowID>%1</rowID><poolMgrID>77</poolMgrID><poolFileID>4</poolFileID><bracketName>%2"
                              "</bracketName><bracketEmail>%3</bracketEmail><bracketData>%4</bracketData><time>t</time></row>")
            .arg(QString::number(id), name, email, data);
    };
    QString listing;
    for (int id = 1; id <= 5; ++id) {
        const QString name = QStringLiteral("P%1").arg(id);
        // Row 3's name closes bracketName early and adds an email, and its data closes the row and
        // opens a row 999 holding an entry of its own.
        listing += id != 3 ? row(id, name, name + "@example.com", block(name))
                           : row(3, "Hx </bracketName><bracketEmail>evil@x.test</bracketEmail>", "hx@example.com",
                                 block("Hx") + "</bracketData></row><row><rowID>999</rowID><bracketData>" +
                                     block("Injected"));
    }
    listRecords(listing);
    // Still five rows: no row 999 is listed and row 3 keeps its ID.
    EXPECT_EQ(rowIDs(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(pane->stStatus()->text(), QStringLiteral("5 record(s) available for import"));
    // Columns 1 to 6 of row 3 are empty except the name column, 3, which says the row is
    // unreadable.
    for (int column = 1; column < 7; ++column)
        EXPECT_EQ(pane->lbDatabase()->Cell(2, column), column == 3 ? QStringLiteral("Unreadable row 3") : QString())
            << column;

    messages.clear();
    pane->bImportData()->click();
    // Row 3 is refused, no entry named Injected is added, and the bound moves to 5.
    EXPECT_EQ(messages.messages(), QStringList{"4 Brackets were added to this file. 1 Brackets could not be added "
                                               "because they were not valid entries."});
    EXPECT_EQ(names().mid(3), (QStringList{"P1", "P2", "P4", "P5"}));
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 5);
}

TEST_F(OnlineDatabasePaneTest, AnUnreadableLastRowIsListedInWordsAndImportAllTakesEveryReadableRow)
{
    PoolDocument& pool = openDatabasePool();
    // The last name closes its field early: that row cannot be read, nor its ID, written after a
    // value sent in.
    listRecords(record(1, "Ann", block("Ann")) + record(2, "Bob", block("Bob")) +
                record(3, "Cy </bracketName> and more", block("Cy")));
    // The row's ID cell is empty: the email, written before rowID, holds the name and its early
    // closing tag.
    ASSERT_EQ(rowIDs(), (QStringList{"1", "2", ""}));
    // Shown where the names are, never as an empty line below the others.
    EXPECT_GT(pane->lbDatabase()->ColumnActualWidth(OnlineDatabase::kNameColumn), 0);
    EXPECT_EQ(pane->lbDatabase()->Cell(2, OnlineDatabase::kNameColumn), QStringLiteral("Unreadable row 3"));
    EXPECT_EQ(pane->stStatus()->text(), QStringLiteral("3 record(s) available for import"));

    // Import New is off, so the button reads Import All.
    EXPECT_EQ(pane->bImportData()->text(), QStringLiteral("Import All"));
    messages.clear();
    pane->bImportData()->click();
    EXPECT_EQ(messages.messages(), QStringList{"2 Brackets were added to this file. 1 Brackets could not be added "
                                               "because they were not valid entries."});
    EXPECT_EQ(names().mid(3), (QStringList{"Ann", "Bob"}));
    // 2, the highest readable row, not 3.
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 2);
}

TEST_F(OnlineDatabasePaneTest, ARowIDThatLeavesNoRoomIsRefusedAndLaterRowsStayNew)
{
    PoolDocument& pool = openDatabasePool();
    pane->cbImportNew()->click();
    // 2147483647 is the largest int, leaving no higher row ID; that row is refused while row 4 is
    // added.
    listRecords(record(4, "Ann4", block("Ann4")) + record(2147483647, "Max", block("Max")));
    messages.clear();
    pane->bImportData()->click();
    EXPECT_EQ(messages.messages(), QStringList{"1 Brackets were added to this file. 1 Brackets could not be added "
                                               "because they were not valid entries."});
    // The bound stays 4, so row 5 in the next listing is still new and is added.
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 4);
    listRecords(record(5, "Bo5", block("Bo5")));
    pane->bImportData()->click();
    EXPECT_EQ(names().mid(3), (QStringList{"Ann4", "Bo5"}));
}

TEST_F(OnlineDatabasePaneTest, DeletesNameTheRowsOrAllAndEmptyTheList)
{
    PoolDocument& pool = openDatabasePool();
    pool.SetSetting(PoolKeys::DatabaseLastRowImported, 12);
    listRecords(record(7, "A", block("A")) + record(9, "B", block("B")) + record(10, "C", block("C")) +
                record(12, "D", block("D")));
    // Rows 0, 2 and 3 hold IDs 7, 10 and 12.
    for (int row : {0, 2, 3})
        pane->lbDatabase()->setSelected(row, true);
    // A selection changes both buttons' titles.
    EXPECT_EQ(pane->bClear()->text(), QStringLiteral("Delete Selected..."));
    EXPECT_EQ(pane->bImportData()->text(), QStringLiteral("Import Selected"));
    LocalDataServer stand(LocalDataServer::Fixtures{{kDelete, {kMarker + ": 3 rows deleted"}}});
    useServer(stand.address());
    messages.answer(MessageDialog::Button::Action);
    pane->bClear()->click();
    ASSERT_EQ(stand.requests().size(), 1);
    // The selected IDs go as one field, highest first.
    EXPECT_EQ(field(stand.requests()[0], "rowsToDelete"), QStringLiteral("12,10,7"));
    EXPECT_EQ(pane->stStatus()->text(), kMarker + ": 3 rows deleted");
    EXPECT_EQ(pane->lbDatabase()->ListCount(), 0);
    EXPECT_FALSE(pane->bClear()->isEnabled());
    EXPECT_EQ(pane->bClear()->text(), QStringLiteral("Clear Database..."));
    // Deleting chosen rows leaves the bound at 12; only a delete of everything resets it.
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 12);

    // All of it, on a server that cannot be reached: the key stays.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    // A delete of everything that never reaches a server leaves the bound as it was.
    useServer(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    messages.answer(MessageDialog::Button::Action);
    pane->bClear_Action();
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 12);

    useServer(stand.address());
    messages.answer(MessageDialog::Button::Action);
    pane->bClear_Action();
    EXPECT_EQ(field(stand.requests().last(), "rowsToDelete"), QStringLiteral("ALL"));
    EXPECT_EQ(pool.Setting(PoolKeys::DatabaseLastRowImported).toInt(), 0);

    // Declined: nothing is sent.
    messages.answer(MessageDialog::Button::Cancel);
    // Declined at the question, the delete sends nothing: the count stays at the delete of the
    // selection and the delete of everything.
    pane->bClear_Action();
    EXPECT_EQ(stand.requests().size(), 2);
}

TEST_F(OnlineDatabasePaneTest, WithoutASecurityCodeTheSettingsAreAskedForFirst)
{
    ScriptedModals modals;
    openDatabasePool(false);
    // No code was filed: openDatabasePool(false) also keeps useServer from filing one.
    LocalDataServer stand(LocalDataServer::Fixtures{{kList, {kMarker}}});
    useServer(stand.address());
    // The settings window is cancelled when shown, so the download stops before sending anything.
    modals.then<wDatabaseSettings>([](wDatabaseSettings& window) { window.bCancel()->click(); });
    pane->bLoad()->click();
    EXPECT_EQ(modals.shown, QStringList{"wDatabaseSettings"});
    EXPECT_TRUE(stand.requests().isEmpty());
    // Offline, the click gives the connection message instead, the first message shown in this
    // test.
    online = false;
    pane->bLoad()->click();
    EXPECT_EQ(messages.messages().value(0), QStringLiteral("You must be connected to the internet for this feature to work."));
}

// ---- Database Settings -----------------------------------------------------------------------

TEST_F(OnlineDatabasePaneTest, SaveChecksTheFieldsInOrder)
{
    openDatabasePool(false);
    // The email field is enabled here; with an account email in the preferences, as in the next
    // test, it is disabled.
    wDatabaseSettings window(*services);
    EXPECT_EQ(window.efPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window.bbShow()->text(), QStringLiteral("Show"));
    // Show switches the code between hidden and plain, and its title with it.
    window.bbShow()->click();
    EXPECT_EQ(window.efPassword()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(window.bbShow()->text(), QStringLiteral("Hide"));
    EXPECT_TRUE(window.efpoolMgrKey()->isEnabled());
    EXPECT_EQ(window.stStatusMessage()->text(), QStringLiteral("Your account email address is required for database access."));

    // Fills the three fields, runs Save and returns the status it leaves.
    const auto save = [&](const QString& email, const QString& code, const QString& index) {
        window.efpoolMgrKey()->setText(email);
        window.efPassword()->setText(code);
        window.efFileIndex()->setText(index);
        window.bSave_Action();
        return window.stStatusMessage()->text();
    };
    // The checks run in this order: connection, email, code length, file index, then, for the
    // manager's own server, the path ending in '/' and being an http link; each step mends the
    // previous fault so the next one shows.
    online = false;
    EXPECT_EQ(save("mgr@example.com", "abcd", "4"), QStringLiteral("You must be connected to the internet for this feature to work."));
    online = true;
    EXPECT_EQ(save("not an address", "abcd", "4"), QStringLiteral("Account email is not a valid Email address."));
    EXPECT_EQ(save("mgr@example.com", "abc", "4"), QStringLiteral("Security code must be at least four characters."));
    // A code refused for its length is cleared from the field.
    EXPECT_TRUE(window.efPassword()->text().isEmpty());
    EXPECT_EQ(save("mgr@example.com", "abcd", ""), QStringLiteral("A file index is required."));
    window.cbMyServer()->setChecked(true);
    window.efPath()->setText(QStringLiteral("https://own.example/db"));
    EXPECT_EQ(save("mgr@example.com", "abcd", "4"), QStringLiteral("Path needs to be to a directory (must end with '/')"));
    window.efPath()->setText(QStringLiteral("own.example/db/"));
    EXPECT_EQ(save("mgr@example.com", "abcd", "4"), QStringLiteral("Path needs to a valid http link"));
    // After all the refusals nothing is stored and UserAction is still 0.
    EXPECT_EQ(window.UserAction, 0);
    EXPECT_FALSE(doc->HasSetting(PoolKeys::DatabaseFileID));

    // On the manager's own server nothing is sent and the ID is "0".
    window.efPath()->setText(QStringLiteral("https://own.example/db/"));
    // Saved with a valid path, UserAction becomes 1 and the code becomes the pool's secret.
    save("mgr@example.com", "abcd", "4");
    EXPECT_EQ(window.UserAction, 1);
    EXPECT_EQ(doc->Setting(PoolKeys::DatabaseManagerID).toString(), QStringLiteral("0"));
    EXPECT_EQ(doc->Secret(PoolSecret::Database), QStringLiteral("abcd"));
}

TEST_F(OnlineDatabasePaneTest, SaveRegistersTheCodeAndStoresTheManagersID)
{
    const struct
    {
        const char* name;
        QString reply;
        bool stored;
        QString id;
    } cases[] = {
        {"the ID between the tags", "<Pool Manager ID>4711</Pool Manager ID>", true, "4711"},
        {"only the closing tag", "</Pool Manager ID>", true, ""},
        {"no closing tag", "<Pool Manager ID>4711", false, ""},
    };
    // A reply needs the closing tag; the ID is what lies between the opening and closing tags,
    // empty when there is no opening tag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDataServer stand(LocalDataServer::Fixtures{{kPassword, {c.reply}}});
        useServer(stand.address());
        // useServer ran before this pool opened, so no code was filed for it; each case gets a new
        // pool.
        PoolDocument& pool = openDatabasePool(false);
        // With an account email in the preferences the email field is locked and that email is the
        // one sent.
        HarborvaleGlobals::Prefs().SetString(AppPrefKeys::AccountEmail, QStringLiteral("mgr@example.com"));
        wDatabaseSettings window(*services);
        EXPECT_FALSE(window.efpoolMgrKey()->isEnabled());
        window.efPassword()->setText(QStringLiteral("code"));
        window.efFileIndex()->setText(QStringLiteral("4"));
        window.bSave_Action();
        const QList<QJsonObject> requests = stand.requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].value("path").toString(), kPassword);
        EXPECT_EQ(field(requests[0], "poolMgrKey"), QStringLiteral("mgr@example.com"));
        EXPECT_EQ(field(requests[0], "password"), QStringLiteral("code"));
        // MacAppStore goes as the text "False".
        EXPECT_EQ(field(requests[0], "MacAppStore"), QStringLiteral("False"));
        EXPECT_EQ(window.UserAction, c.stored ? 1 : 0);
        EXPECT_EQ(pool.HasSetting(PoolKeys::DatabaseManagerID), c.stored);
        if (c.stored) {
            EXPECT_EQ(pool.Setting(PoolKeys::DatabaseManagerID).toString(), c.id);
            EXPECT_EQ(pool.Setting(PoolKeys::DatabaseFileID).toString(), QStringLiteral("4"));
            EXPECT_EQ(pool.Secret(PoolSecret::Database), QStringLiteral("code"));
        } else {
            EXPECT_EQ(window.stStatusMessage()->text(),
                      QStringLiteral("Invalid response from database. Password could not be set."));
            // A refused reply stores no code.
            EXPECT_TRUE(pool.Secret(PoolSecret::Database).isEmpty());
        }
    }
}

TEST_F(OnlineDatabasePaneTest, CancelAfterAFailedSaveStoresNothing)
{
    ScriptedModals modals;
    PoolDocument& pool = openDatabasePool(false);
    // Saved first, so Saved() below shows the cancelled settings left the pool unchanged.
    ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
    // The three-character code fails Save, then Cancel closes the window.
    modals.then<wDatabaseSettings>([](wDatabaseSettings& window) {
        window.efpoolMgrKey()->setText(QStringLiteral("mgr@example.com"));
        window.efPassword()->setText(QStringLiteral("abc"));
        window.bSave()->click();
        window.bCancel()->click();
    });
    // Returns false when the window is cancelled.
    EXPECT_FALSE(InterchangeCommands::SetDatabaseSettings(*services));
    EXPECT_TRUE(pool.Saved());
    EXPECT_FALSE(pool.HasSetting(PoolKeys::DatabaseManagerKey));
}
