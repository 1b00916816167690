// The FTP page's settings and session on a real pool window, against the local server: what a
// pool shows and stores, the Connect button, logging in and out, the error sheets, and explicit
// TLS switched on and off again.
#include "FtpPageFixture.h"

#include "ftpmanager/FtpPageRules.h"
#include "ftpmanager/ui/wPromptForName.h"
#include "model/PoolKeys.h"

namespace {

TEST_F(FtpPageTest, APoolWithoutFtpSettingsShowsTheDefaults)
{
    // A new pool has no FTP keys, so every field shows its default.
    ASSERT_TRUE(openPage());
    EXPECT_EQ(page->ServerField()->text(), QString());
    EXPECT_EQ(page->PortField()->text(), QStringLiteral("21"));
    EXPECT_EQ(page->PathField()->text(), QString());
    EXPECT_EQ(page->UserField()->text(), QString());
    EXPECT_EQ(page->PassField()->text(), QString());
    EXPECT_EQ(page->PassField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(page->AnonymousBox()->isChecked());
    EXPECT_FALSE(page->SecureBox()->isChecked());
    EXPECT_EQ(page->FileList()->ListCount(), 0);
    EXPECT_EQ(page->FileList()->Heading(0), QStringLiteral("Filename"));
    EXPECT_EQ(page->FileList()->Heading(3), QStringLiteral("Type"));
    EXPECT_EQ(page->stPath()->text(), QString());
    EXPECT_EQ(page->stStatus()->text(), QString());
    EXPECT_EQ(page->pmListPath()->count(), 0);
    EXPECT_EQ(page->bConnect()->text(), QStringLiteral("Connect"));
    EXPECT_FALSE(page->RootButton()->isVisible());
    EXPECT_FALSE(page->bTest()->isVisible());
    EXPECT_FALSE(page->TypeMenu()->isVisible());
    EXPECT_EQ(page->TypeMenu()->currentText(), QStringLiteral("Automatic"));
    // Showing the defaults writes nothing into the store, so the pool stays saved.
    EXPECT_TRUE(window->pool().Saved());
}

TEST_F(FtpPageTest, ConnectIsEnabledByTheServerAndPort)
{
    ASSERT_TRUE(openPage());
    page->ServerField()->setText(QStringLiteral("ftp.example.com"));
    // A port with leading digits still enables Connect, even with letters after them. A port with
    // no digits, zero or a negative value does not.
    for (const auto& [port, enabled] :
         {std::pair{"21abc", true}, {"abc", false}, {"0", false}, {"-5", false}}) {
        page->PortField()->setText(QString::fromLatin1(port));
        EXPECT_EQ(page->bConnect()->isEnabled(), enabled) << port;
    }
    page->PortField()->setText(QStringLiteral("21"));
    page->ServerField()->clear();
    EXPECT_FALSE(page->bConnect()->isEnabled());
}

TEST_F(FtpPageTest, OnlyServerEditsMarkThePoolUnsaved)
{
    ASSERT_TRUE(openPage());
    // Each field gets the text "7", and the two boxes are toggled as well.
    for (QLineEdit* field : {page->PortField(), page->PathField(), page->UserField(), page->PassField()})
        field->setText(QStringLiteral("7"));
    page->SecureBox()->click();
    page->AnonymousBox()->click();
    EXPECT_TRUE(window->pool().Saved());
    page->ServerField()->setText(QStringLiteral("ftp.example.com"));
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(FtpPageTest, TheSettingsAreSavedWithThePoolAndThePasswordInTheKeyring)
{
    ASSERT_TRUE(openPage());
    page->ServerField()->setText(QStringLiteral("ftp.example.com"));
    page->PortField()->setText(QStringLiteral("2121"));
    page->PathField()->setText(QStringLiteral("/site"));
    page->UserField()->setText(QStringLiteral("pools"));
    page->PassField()->setText(QStringLiteral("hunter2"));
    page->SecureBox()->click();
    // The file item is kept so the same file can be reopened after the windows close.
    const FolderItem file = window->pool().fc().theFile;
    ASSERT_TRUE(window->pool().SaveFile(file));

    const FileClass& store = window->pool().fc();
    EXPECT_EQ(store.GetString(PoolKeys::FtpServerPort.name, QString()), QStringLiteral("2121"));
    EXPECT_EQ(store.GetString(PoolKeys::FtpServerPath.name, QString()), QStringLiteral("/site"));
    EXPECT_TRUE(store.GetBoolean(PoolKeys::FtpSecure.name, false));
    // The password is neither in the store nor in the text written to disk. The keyring holds it
    // under a service name built from the server, keyed by the user.
    EXPECT_FALSE(store.HasKey(PoolKeys::FtpPassword.name)) << "no password in the pool";
    EXPECT_FALSE(FileClass::FromFile(file).WriteDataString(nullptr).contains(QStringLiteral("hunter2")));
    EXPECT_EQ(secrets.keyring().secrets.value(
                  {QStringLiteral("Harborvale FTP ftp.example.com"), QStringLiteral("pools")}),
              QStringLiteral("hunter2"));

    closeWindows(messages);
    messages.setDefaultAnswer(MessageDialog::Button::Cancel);
    // Reopening fills every field back, the password from the keyring.
    window = wMainWin::Constructor(parts, file);
    ASSERT_TRUE(window && page);
    EXPECT_EQ(page->ServerField()->text(), QStringLiteral("ftp.example.com"));
    EXPECT_EQ(page->PortField()->text(), QStringLiteral("2121"));
    EXPECT_EQ(page->PathField()->text(), QStringLiteral("/site"));
    EXPECT_EQ(page->UserField()->text(), QStringLiteral("pools"));
    EXPECT_EQ(page->PassField()->text(), QStringLiteral("hunter2"));
    EXPECT_TRUE(page->SecureBox()->isChecked());
    EXPECT_FALSE(page->AnonymousBox()->isChecked());
}

TEST_F(FtpPageTest, AnOldPoolsPasswordMovesToTheKeyring)
{
    // prepare runs before the pool is written, so the file opens with the password stored inside
    // it.
    ASSERT_TRUE(openPage([](FileClass& store) {
        store.SetString(PoolKeys::FtpServerName.name, QStringLiteral("ftp.example.com"));
        store.SetString(PoolKeys::FtpUserName.name, QStringLiteral("pools"));
        store.SetString(PoolKeys::FtpPassword.name, QStringLiteral("old secret"));
    }));
    EXPECT_EQ(page->PassField()->text(), QStringLiteral("old secret"));
    // Opening moved it: the key is gone from the store, and the keyring holds the value the field
    // shows.
    EXPECT_FALSE(window->pool().fc().HasKey(PoolKeys::FtpPassword.name));
    EXPECT_EQ(secrets.keyring().secrets.value(
                  {QStringLiteral("Harborvale FTP ftp.example.com"), QStringLiteral("pools")}),
              QStringLiteral("old secret"));
}

TEST_F(FtpPageTest, WithoutAKeyringAForgottenPasswordIsAskedForAndNeverSentEmpty)
{
    // With no keyring, the password lives only in memory, and restartProgram drops it.
    secrets.unavailable();
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    fillServer(server);
    const FolderItem file = window->pool().fc().theFile;
    ASSERT_TRUE(window->pool().SaveFile(file));

    // The program ends and starts again: the password was kept in memory only.
    closeWindows(messages);
    FakeSecretStore::restartProgram();
    messages.setDefaultAnswer(MessageDialog::Button::Cancel);
    window = wMainWin::Constructor(parts, file);
    messages.setDefaultAnswer(MessageDialog::Button::Action);
    ASSERT_TRUE(window && page);
    // The window is built directly here, so the clock, show and page switch that openPage does are
    // repeated.
    window->pool().SetClock([] { return QDateTime(QDate(2026, 3, 20), QTime(13, 5, 30)); });
    window->show();
    window->GoToPanel(wMainWin::kFtpPage);
    ASSERT_EQ(page->UserField()->text(), QStringLiteral("bob"));
    ASSERT_EQ(page->PassField()->text(), QString());

    // Unattended, nobody can answer: the run does not log in, and says why.
    page->StartSession(true);
    EXPECT_FALSE(page->mySocket()->IsConnected());
    EXPECT_FALSE(page->AutoLogin);
    EXPECT_EQ(modals.runs(), 0);
    EXPECT_EQ(
        page->stStatus()->text(),
        FtpPageRules::RunStatus(window->pool().now(),
                                QStringLiteral("The automatic upload did not start: the FTP password is not "
                                               "known. Enter it on the FTP page.")));

    // By hand the password is asked for; a cancel connects to nothing.
    modals.then<wPromptForName>([](wPromptForName& prompt) { prompt.bCancel()->click(); });
    page->bConnect()->click();
    EXPECT_FALSE(page->mySocket()->IsConnected());
    modals.then<wPromptForName>([](wPromptForName& prompt) {
        EXPECT_EQ(prompt.stCaption()->text(), QStringLiteral("Password for bob:"));
        EXPECT_EQ(prompt.efName()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(prompt.efName()->text(), QString());
        EXPECT_EQ(prompt.bAction()->text(), QStringLiteral("Connect"));
        prompt.efName()->setText(QStringLiteral("secret"));
        prompt.bAction()->click();
    });
    page->bConnect()->click();
    ASSERT_TRUE(waitFor([this] { return page->mySocket()->LoggedIn() && idle() && !page->myPath.isEmpty(); }))
        << errorTexts().join(QLatin1Char('|')).toStdString();
    // Two prompts were shown, the cancelled one and the answered one. Only the second one's login
    // reached the server.
    EXPECT_EQ(modals.runs(), 2);
    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(received(server, QStringLiteral("USER")), QStringList{"USER bob"})
        << "one login, the asked one";
}

TEST_F(FtpPageTest, AnonymousLoginEmptiesAndDisablesTheUserFields)
{
    ASSERT_TRUE(openPage());
    page->UserField()->setText(QStringLiteral("bob"));
    page->PassField()->setText(QStringLiteral("secret"));
    page->AnonymousBox()->click();
    EXPECT_EQ(page->UserField()->text(), QString());
    EXPECT_EQ(page->PassField()->text(), QString());
    EXPECT_FALSE(page->UserField()->isEnabled());
    EXPECT_FALSE(page->PassField()->isEnabled());
    // Unchecking the box enables the fields again but does not bring back "bob".
    page->AnonymousBox()->click();
    EXPECT_TRUE(page->UserField()->isEnabled());
    EXPECT_TRUE(page->PassField()->isEnabled());
    EXPECT_EQ(page->UserField()->text(), QString());
}

TEST_F(FtpPageTest, ALoginListsThePathWithItsHiddenEntriesAndDisconnectEmptiesThePage)
{
    // 20480 bytes is 20 × 1024, shown as "20K".
    serve(QStringLiteral("site/index.htm"), QByteArray(20480, 'x'));
    serve(QStringLiteral("site/.htaccess"), "deny");
    QDir(root.path()).mkpath(QStringLiteral("site/pages"));
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    ASSERT_TRUE(openPage());
    ASSERT_TRUE(connectTo(server, QStringLiteral("/site")));

    EXPECT_EQ(page->bConnect()->text(), QStringLiteral("Disconnect"));
    // The path is changed to, then listed with its hidden entries.
    EXPECT_TRUE(server.commands().contains(QStringLiteral("CWD /site")));
    // LIST -a asks for hidden entries, yet .htaccess still gets no row in the list.
    EXPECT_EQ(received(server, QStringLiteral("LIST")), QStringList{"LIST -a"});
    EXPECT_EQ(page->myPath, QStringLiteral("/site"));
    EXPECT_EQ(page->stPath()->text(), QStringLiteral("127.0.0.1/site"));
    QStringList names = rowNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"index.htm", "pages"})) << "hidden names are not shown";
    const int file = rowOf(QStringLiteral("index.htm"));
    const int folder = rowOf(QStringLiteral("pages"));
    EXPECT_EQ(page->FileList()->Cell(file, 1), QStringLiteral("20K"));
    EXPECT_EQ(page->FileList()->Cell(file, 3), QStringLiteral("File"));
    EXPECT_EQ(page->FileList()->Cell(folder, 3), QStringLiteral("Directory"));
    EXPECT_TRUE(page->FileList()->CellBold(folder, 0));
    EXPECT_FALSE(page->FileList()->CellBold(file, 0));
    // The row's item path joins myPath and the row name.
    EXPECT_EQ(page->ItemOfRow(file)->Path(), QStringLiteral("/site/index.htm"));
    EXPECT_EQ(page->pmListPath()->count(), 1);
    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(QLatin1Char('|')).toStdString();

    // Disconnecting empties both the list and the path pop-up.
    page->bConnect()->click();
    EXPECT_EQ(page->bConnect()->text(), QStringLiteral("Connect"));
    EXPECT_EQ(page->FileList()->ListCount(), 0);
    EXPECT_EQ(page->pmListPath()->count(), 0);
    EXPECT_FALSE(page->mySocket()->IsConnected());
}

TEST_F(FtpPageTest, AnUploadRelistsTheDirectoryWithAPlainListAndEndsTheAutomaticMode)
{
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    ASSERT_TRUE(connectTo(server));
    // Set by hand so the test can see the upload end the automatic mode.
    page->AutoLogin = true;
    const QString local = path(QStringLiteral("up.txt"));
    {
        QFile out(local);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("hello\n");
    }
    choosers.openAnswers = {local};
    // An empty folder item makes the page ask for a file, and the open chooser answers with the
    // local path.
    page->UploadItem(false, FolderItem());
    ASSERT_TRUE(waitFor([this] { return rowOf(QStringLiteral("up.txt")) >= 0 && idle(); }));
    // Listed again without the hidden entries.
    EXPECT_EQ(received(server, QStringLiteral("LIST")), (QStringList{"LIST -a", "LIST"}));
    EXPECT_FALSE(page->AutoLogin);
    ASSERT_EQ(choosers.openDialogs.size(), 1);
    EXPECT_EQ(choosers.openDialogs.first().title, QStringLiteral("Select File to Upload"));
}

TEST_F(FtpPageTest, ErrorsShowTheirSheets)
{
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    fillServer(server);
    page->PassField()->setText(QStringLiteral("wrong"));
    page->bConnect()->click();
    ASSERT_TRUE(waitFor([] { return !errorSheets().isEmpty(); }));
    ASSERT_EQ(errorTexts().size(), 1);
    // A wrong password gives one window-modal sheet whose text carries the server's 530 reply, and
    // OK closes it.
    EXPECT_TRUE(errorTexts().first().startsWith(QStringLiteral("Login Failure: 530 ")))
        << errorTexts().first().toStdString();
    EXPECT_EQ(errorSheets().first()->windowModality(), Qt::WindowModal);
    errorSheets().first()->OKButton()->click();
    EXPECT_TRUE(errorSheets().isEmpty());

    // Both handlers are called directly. Each shows its own sheet, and the sheets are sorted so
    // the check does not depend on the order they are found.
    page->mySocket_TimedOut(nullptr, nullptr);
    page->mySocket_TCPError(102);
    QStringList texts = errorTexts();
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Connection Lost: A TCP Error 102 was encountered.",
                                  "Connection closed: The server exceeded the 30 second timeout."}));
    for (ErrorWin* sheet : errorSheets())
        sheet->close();

    // A refused listing fails the operation only; the session stays.
    ASSERT_TRUE(connectTo(server));
    // A listing of a missing path is refused with 550. The refusal shows a protocol error sheet
    // and closes the progress sheet, but the connection stays open.
    page->mySocket()->ListFiles(QStringLiteral("/missing"), false);
    ASSERT_TRUE(waitFor([] { return !errorSheets().isEmpty(); }));
    EXPECT_TRUE(errorTexts().first().startsWith(QStringLiteral("Protocol Error: 550 ")))
        << errorTexts().first().toStdString();
    EXPECT_TRUE(page->mySocket()->IsConnected());
    EXPECT_EQ(page->myProgress, nullptr) << "a protocol error closes the progress sheet";
}

TEST_F(FtpPageTest, ClearingTheSecureBoxGivesAPlainLoginAgain)
{
    QTemporaryDir certificates;
    LocalFtpServer secure(root.path(), {QStringLiteral("--tls"), certificates.path()});
    ASSERT_GT(secure.port(), 0) << secure.errors().toStdString();
    LocalFtpServer plain(root.path());
    ASSERT_GT(plain.port(), 0);
    ASSERT_TRUE(openPage());
    // The socket is given the authority of the generated certificates, so it accepts the test
    // server's certificate.
    page->mySocket()->AddCaCertificates(LocalFtpServer::authority(certificates.path()));

    fillServer(secure);
    page->ServerField()->setText(QStringLiteral("localhost"));
    page->SecureBox()->setChecked(true);
    page->bConnect()->click();
    ASSERT_TRUE(waitFor([this] { return page->mySocket()->LoggedIn() && idle() && !page->myPath.isEmpty(); }))
        << errorTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(received(secure, QStringLiteral("AUTH")).contains(QStringLiteral("AUTH TLS")));
    // Disconnects from the secure server before the plain login.
    page->bConnect()->click();

    page->SecureBox()->setChecked(false);
    // connectTo waits for a non-empty myPath. Clearing it makes that wait end on the plain
    // server's listing, not on the one left from the secure session.
    page->myPath.clear();
    ASSERT_TRUE(connectTo(plain));
    // With the box cleared, the plain server receives no AUTH command at all.
    EXPECT_TRUE(received(plain, QStringLiteral("AUTH")).isEmpty());
}

} // namespace
