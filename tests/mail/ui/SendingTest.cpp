// Sending from the e-mail page of a real pool window: the hand-over to the mail application (the
// mailto: address read back with Python's urllib.parse, the body on the clipboard), the help, and
// sends through a local aiosmtpd server: the single message with the standings, the bracket road,
// addresses refused before sending and by the server, a server that closes mid-send, a failed
// connection, a password asked for again, and "X".
#include "ChildGuard.h"
#include "../SmtpTestServer.h"
#include "EmailPageFixture.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/cElidedLabel.h"
#include "mail/EmailSend.h"
#include "mail/SmtpTransport.h"
#include "mail/ui/ccEmailSettings.h"
#include "mail/ui/dSMTP_Server.h"
#include "reports/engine/ReportManager.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The address and subject of a mailto: URL as Python's urllib.parse reads them, and any other
// parameter names, one a line.
QStringList decodedByPython(const QString& url)
{
    // Runs python3 with the script as -c and the URL as argv[1]. The output is the unquoted path,
    // which is the address text, then one "key=first value" line per query key, sorted by key.
    // keep_blank_values keeps an empty subject as a "subject=" line.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, urllib.parse as p\n"
                                 "u = p.urlsplit(sys.argv[1])\n"
                                 "q = p.parse_qs(u.query, keep_blank_values=True)\n"
                                 "print(p.unquote(u.path))\n"
                                 "for k in sorted(q): print(k + '=' + q[k][0])\n"),
                  url});
    ChildGuard::Finished(python, QStringLiteral("python3"));
    // SkipEmptyParts drops the empty piece after the final newline, so the list holds only the
    // printed lines.
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Adds the window that pageFor opened, for tests that reach the pool or reopen it, and a recorder
// of the URLs the page opens.
class SendingTest : public EmailPageTest
{
protected:
    // A page on a pool with the SMTP settings of the local server.
    ccEmailManager* pageFor(PoolFileBuilder file, const QString& name)
    {
        // The window is kept in the member even when showPage is never reached, so tests that find
        // a null page stop on their ASSERT.
        window = open(file, name);
        return window ? showPage(window) : nullptr;
    }

    // Presses Send and waits (bounded) for the send to end.
    void sendAndWait(ccEmailManager* page)
    {
        // The spy is made before the click, so a send that ends at once is still counted.
        QSignalSpy finished(&page->SocketEmailSSL(), &SmtpTransport::Finished);
        page->bSend()->click();
        // Send is disabled from the click until the send ends; a second press during a send cannot
        // start another.
        ASSERT_FALSE(page->bSend()->isEnabled()) << "Send waits while a send runs";
        // The wait is bounded by ChildGuard::kMilliseconds; a send that never ends fails the test
        // instead of hanging it.
        ASSERT_TRUE(finished.wait(ChildGuard::kMilliseconds));
    }

    wMainWin* window = nullptr;
    RecordingUrls urls;
};

TEST_F(SendingTest, TheMailApplicationModeTurnsHtmlOffAndShowsTheDelimiter)
{
    ccEmailManager* page = pageFor(fivePeople(), QStringLiteral("mode.hvl"));
    ASSERT_TRUE(page);
    PoolDocument& pool = window->pool();
    // Turning the mail-app mode on forces HTML off, disables the box and stores false. It also
    // shows the delimiter field, filled with ",".
    page->cbUse_Email_App()->click();
    EXPECT_FALSE(page->cbHTML()->isChecked());
    EXPECT_FALSE(page->cbHTML()->isEnabled());
    EXPECT_FALSE(pool.Setting(PoolKeys::EmailUseHTML).toBool());
    EXPECT_TRUE(page->efEmailDelimiter()->isVisible());
    EXPECT_EQ(page->efEmailDelimiter()->text(), QStringLiteral(","));
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Message will be copied to clipboard"));
    EXPECT_TRUE(pool.Setting(PoolKeys::EmailUseMailApp).toBool());

    page->efEmailDelimiter()->setText(QStringLiteral(";"));
    EXPECT_EQ(pool.Setting(PoolKeys::EmailDelimiter).toString(), QStringLiteral(";"));
    // Turning the mode off puts the stored delimiter back to "," even after ";" was set while it
    // was on.
    page->cbUse_Email_App()->click();
    EXPECT_EQ(pool.Setting(PoolKeys::EmailDelimiter).toString(), QStringLiteral(","));
    EXPECT_FALSE(page->efEmailDelimiter()->isVisible());
    EXPECT_TRUE(page->cbHTML()->isEnabled());
    // The forced false was stored, so the box stays unchecked once it is enabled again.
    EXPECT_FALSE(page->cbHTML()->isChecked()) << "switching on stored false";
    EXPECT_EQ(page->Content()->text(), QString());
}

TEST_F(SendingTest, TheHandOverEscapesTheToTextAndSubjectAndPutsTheBodyOnTheClipboard)
{
    PoolFileBuilder file = fivePeople();
    setSmtp(file, 25);
    ccEmailManager* page = pageFor(file, QStringLiteral("handover.hvl"));
    ASSERT_TRUE(page);
    // The To text holds ";", "&", "?", "#", "%", a comma and a blank. The subject holds text
    // shaped like extra query parameters, plus a non-ASCII letter. Both must come back from Python
    // unchanged, which shows each was escaped into a single value.
    const QString to = QStringLiteral("a@x.com;b&c@y.com, d?e#f%g@z.com");
    const QString subject = QStringLiteral("Week 2 & more?bcc=spy@evil.com&attach=/etc/passwd #1 100% Zürich");
    page->mailToFld()->setPlainText(to);
    page->subjectFld()->setText(subject);
    page->messageFld()->setPlainText(QStringLiteral("<b>Hello</b> all"));
    page->cbUse_Email_App()->click();

    // With Bcc off, the To text becomes the mailto path itself.
    page->cbSend_bcc()->setChecked(false);
    page->bSend()->click();
    ASSERT_EQ(urls.opened().size(), 1);
    // Exactly two lines come back, the address and "subject=". No bcc or attach key appears, so
    // the subject's "&" and "?" did not start new parameters.
    EXPECT_EQ(decodedByPython(urls.opened()[0]), QStringList({to, QStringLiteral("subject=") + subject}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("<b>Hello</b> all"));
    // The body goes only to the clipboard, never into the URL.
    EXPECT_FALSE(urls.opened()[0].contains(QStringLiteral("Hello")));

    // With Bcc on, the sender's address from setSmtp becomes the path and the whole To text moves
    // into the bcc value.
    page->cbSend_bcc()->setChecked(true);
    page->bSend()->click();
    ASSERT_EQ(urls.opened().size(), 2);
    EXPECT_EQ(decodedByPython(urls.opened()[1]),
              QStringList({"pool@example.com", QStringLiteral("bcc=") + to, QStringLiteral("subject=") + subject}));

    // An empty subject is still handed over, as an empty "subject=" at the end of the URL.
    page->subjectFld()->clear();
    page->bSend()->click();
    ASSERT_EQ(urls.opened().size(), 3);
    EXPECT_TRUE(urls.opened()[2].endsWith(QStringLiteral("&subject="))) << urls.opened()[2].toStdString();

    // Any attachment row is refused in mail-app mode: the URL count stays at 3 and a message
    // explains why.
    page->pmAttach()->setCurrentIndex(1);
    page->bSend()->click();
    EXPECT_EQ(urls.opened().size(), 3) << "nothing is handed over with an attachment row";
    EXPECT_EQ(messages.messages().last(),
              QStringLiteral("Can not use Attach feature when using external E-Mail Application."));
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Message will be copied to clipboard")) << "sends never change it";
}

TEST_F(SendingTest, SendWithoutServerOpensTheDialogAndWithoutRecipientsAsksForOne)
{
    ccEmailManager* page = pageFor(fivePeople(), QStringLiteral("nosettings.hvl"));
    ASSERT_TRUE(page);
    // The script cancels the SMTP server dialog, and modals.shown proves that Send without a
    // server opened that dialog rather than starting a send.
    modals.then<dSMTP_Server>([](dSMTP_Server& dialog) { dialog.bCancel()->click(); });
    page->bSend()->click();
    EXPECT_EQ(modals.shown, QStringList({"dSMTP_Server"}));
    // With a server and a sender now set, an empty To field stops Send at the recipient check
    // before anything is sent or handed over.
    window->pool().SetSetting(PoolKeys::SmtpServer, QStringLiteral("127.0.0.1"));
    window->pool().SetSetting(PoolKeys::SmtpEmailAddress, QStringLiteral("pool@example.com"));
    page->mailToFld()->clear();
    page->bSend()->click();
    EXPECT_EQ(messages.messages().value(0), QStringLiteral("Please enter a recipient in the To: field."));
    EXPECT_TRUE(urls.opened().isEmpty());
}

TEST_F(SendingTest, TheUnpaidParticipantsGetOneMessageWithTheStandingsPage)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    // A sender name is given, so the From header reads "name <address>".
    setSmtp(file, server.port(), QStringLiteral("Pool Manager"));
    ccEmailManager* page = pageFor(file, QStringLiteral("unpaid.hvl"));
    ASSERT_TRUE(page);
    // Filter index 2 lists the unpaid entries Bob, Dee and Eve. With no row selected, bEmails
    // collects every listed address.
    page->pmDisplay()->setCurrentIndex(2);
    page->bEmails()->click();
    EXPECT_EQ(page->bEmails()->text(), QStringLiteral("All emails >>"));
    // Attachment index 1 attaches the standings page.
    page->pmAttach()->setCurrentIndex(1);
    page->subjectFld()->setText(QStringLiteral("Standings"));
    page->messageFld()->setPlainText(QStringLiteral("<p>See the standings.</p>"));

    QSignalSpy finished(&page->SocketEmailSSL(), &SmtpTransport::Finished);
    page->bSend()->click();
    // sendUnderWay is read right after the click while the send still runs, so its temporary
    // folder can be checked before it is removed.
    ASSERT_TRUE(page->sendUnderWay());
    const QString pages = page->sendUnderWay()->TemporaryFolder();
    EXPECT_TRUE(QDir(pages).exists()) << "the standings pages are written before they are sent";
    ASSERT_TRUE(finished.wait(ChildGuard::kMilliseconds));
    EXPECT_FALSE(QDir(pages).exists()) << "and removed with their folder when the send ends";
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    EXPECT_FALSE(page->ProgressBar1()->isVisible());
    EXPECT_TRUE(page->bSend()->isEnabled());
    const QList<QJsonObject> received = server.messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject mail = received[0];
    // The envelope holds exactly the three unpaid addresses, in list order.
    EXPECT_EQ(SmtpTestServer::strings(mail["rcpt_tos"]), QStringList({"bob@x.com", "dee@x.com", "eve@x.com"}));
    EXPECT_EQ(mail["headers"].toObject()["from"].toString(), QStringLiteral("Pool Manager <pool@example.com>"));
    // Bcc is on by default, so no recipient appears in the To header.
    EXPECT_FALSE(mail["headers"].toObject()["to"].toString().contains(QStringLiteral("bob")));
    EXPECT_EQ(mail["headers"].toObject()["x-mailer"].toString(), QStringLiteral("Harborvale Application"));
    EXPECT_EQ(mail["bodies"].toArray()[0].toObject()["type"].toString(), QStringLiteral("text/html"));
    const QJsonArray attachments = mail["attachments"].toArray();
    ASSERT_GE(attachments.size(), 1);
    ReportManager* manager = window->pool().rc().Engine();
    ASSERT_TRUE(manager);
    // The attachment's file name is whatever the report engine names report 1's link, so the check
    // follows that naming.
    EXPECT_EQ(attachments[0].toObject()["filename"].toString(), manager->GetReportLinkName(0, 1, -1, QString()));
    const QString standings = attachments[0].toObject()["content"].toString();
    EXPECT_TRUE(standings.contains(QStringLiteral("<html"), Qt::CaseInsensitive));
    // The standings list every entry, so paid Ann appears even though she is not a recipient.
    for (const char* name : {"Ann", "Bob", "Eve"})
        EXPECT_TRUE(standings.contains(QString::fromLatin1(name))) << name;
    // A second attachment is expected only when report 1's lbOrder is not -1.
    EXPECT_EQ(attachments.size(), manager->Reports.at(1)->lbOrder == -1 ? 1 : 2);
}

TEST_F(SendingTest, TheBracketRoadMailsEachParticipantTheirOwnPagesAndNamesTheUnknown)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file;
    setSmtp(file, server.port(), QStringLiteral("Pool Manager"));
    file.entries[0]->email = QStringLiteral("a@x.com");
    for (int id = 0; id < 14; ++id) {
        EntryClass& entry = file.addEntry(QStringLiteral("Player %1").arg(id));
        entry.ID = id;
        entry.email = id == 7 ? QStringLiteral("A@x.com") : id == 12 ? QStringLiteral(" a@X.com ") : QString();
    }
    ccEmailManager* page = pageFor(file, QStringLiteral("brackets.hvl"));
    ASSERT_TRUE(page);
    // Attachment index 2 takes the bracket road: one message for each address, carrying the pages
    // of the entries with that address.
    page->pmAttach()->setCurrentIndex(2);
    page->cbSend_bcc()->setChecked(true);
    // The To text has one address that entries hold, one that no entry holds, and empty pieces.
    // The empty pieces are skipped; the unknown address is named in the last message shown.
    page->mailToFld()->setPlainText(QStringLiteral("a@x.com, nobody@y,,"));
    page->messageFld()->setPlainText(QStringLiteral("Your bracket"));
    sendAndWait(page);

    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    const QList<QJsonObject> received = server.messages();
    ASSERT_EQ(received.size(), 1) << "no message for the unknown address nor the empty fields";
    const QJsonObject mail = received[0];
    EXPECT_EQ(SmtpTestServer::strings(mail["rcpt_tos"]), QStringList({"a@x.com"}));
    EXPECT_EQ(mail["headers"].toObject()["to"].toString(), QStringLiteral("a@x.com"));
    // setSmtp left the sender name empty, so From is the bare address.
    EXPECT_EQ(mail["headers"].toObject()["from"].toString(), QStringLiteral("pool@example.com"));
    EXPECT_EQ(mail["bodies"].toArray()[0].toObject()["text"].toString(), QStringLiteral("Your bracket\r\n"));
    const QJsonArray attachments = mail["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 2) << "The Results are never attached";
    // The attachments are named after entry IDs 7 and 12, in that order.
    EXPECT_EQ(attachments[0].toObject()["filename"].toString(), QStringLiteral("bracket7.htm"));
    EXPECT_EQ(attachments[1].toObject()["filename"].toString(), QStringLiteral("bracket12.htm"));
    EXPECT_TRUE(attachments[0].toObject()["content"].toString().contains(QStringLiteral("Player 7")));
    EXPECT_TRUE(attachments[1].toObject()["content"].toString().contains(QStringLiteral("Player 12")));
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().explanation, QStringLiteral("nobody@y"));
}

TEST_F(SendingTest, ARefusedRecipientAndAClosedPortAreReportedNotSent)
{
    int port = 0;
    {
        SmtpTestServer server(SmtpTestServer::Tls::None, {QStringLiteral("--refuse"), QStringLiteral("bob@x.com")});
        ASSERT_GT(server.port(), 0);
        // The port is kept so the second send, made after this server has gone, can name it in the
        // expected cause.
        port = server.port();
        PoolFileBuilder file = fivePeople();
        setSmtp(file, server.port());
        ccEmailManager* page = pageFor(file, QStringLiteral("refused.hvl"));
        ASSERT_TRUE(page);
        page->mailToFld()->setPlainText(QStringLiteral("bob@x.com"));
        sendAndWait(page);
        // One message: the refusal. Nothing was sent because the only recipient was refused.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].message, QStringLiteral("The server refused an address, so it was sent nothing."));
        EXPECT_TRUE(messages.shown()[0].explanation.startsWith(
            QStringLiteral("No e-mail was sent.\nRefused by the server:\nbob@x.com: 550")))
            << messages.shown()[0].explanation.toStdString();
        EXPECT_EQ(page->Content()->text(), QStringLiteral("Error occured"));
        EXPECT_FALSE(page->ProgressBar1()->isVisible());
        // Nobody got the e-mail, so the To text is left as it was for another try.
        EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("bob@x.com")) << "nobody got it: the To text stays";
        window->pool().SaveFile(window->pool().fc().theFile);
    }
    // The server has gone: nothing listens on its port.
    ccEmailManager* page = pageOf(window);
    // The same page sends again to the port, which no server holds any more.
    sendAndWait(page);
    const QString cause = QStringLiteral("could not connect to 127.0.0.1:%1: Connection refused").arg(port);
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Error occurred: ") + cause);
    ASSERT_EQ(messages.shown().size(), 2);
    // The message is the cause with its first letter made capital and a full stop added: "C", then
    // the cause from index 1 on, then ".".
    EXPECT_EQ(messages.shown()[1].message, QStringLiteral("C") + cause.mid(1) + QLatin1Char('.'));
    EXPECT_EQ(messages.shown()[1].explanation, QStringLiteral("No e-mail was sent."));
    // The X button is hidden again once the failed connection has ended the send.
    EXPECT_FALSE(page->bdisconnect()->isVisible());
}

TEST_F(SendingTest, AStandingsMailReachesEveryoneButTheRefusedAddressAndNamesIt)
{
    SmtpTestServer server(SmtpTestServer::Tls::None, {QStringLiteral("--refuse"), QStringLiteral("gone@x.com")});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file;
    setSmtp(file, server.port());
    // Eleven participants, two of them with a display name, one only in angle brackets.
    const QStringList emails = {
        QStringLiteral("\"Gus, Jr\" <gus@x.com>"), QStringLiteral("<angle-only@x.com>"), QStringLiteral("gone@x.com"),
        QStringLiteral("Ann Lee <ann@x.com>")};
    for (int id = 0; id < 11; ++id) {
        EntryClass& entry = file.addEntry(QStringLiteral("Player %1").arg(id));
        entry.ID = id;
        entry.email = id < emails.size() ? emails.at(id) : QStringLiteral("p%1@x.com").arg(id);
    }
    ccEmailManager* page = pageFor(file, QStringLiteral("eleven.hvl"));
    ASSERT_TRUE(page);
    page->bEmails()->click();
    page->pmAttach()->setCurrentIndex(1);
    sendAndWait(page);

    const QList<QJsonObject> received = server.messages();
    ASSERT_EQ(received.size(), 1);
    QStringList reached = SmtpTestServer::strings(received[0]["rcpt_tos"]);
    reached.sort();
    EXPECT_EQ(reached, QStringList({"angle-only@x.com", "ann@x.com", "gus@x.com", "p10@x.com", "p4@x.com", "p5@x.com",
                                    "p6@x.com", "p7@x.com", "p8@x.com", "p9@x.com"}));
    EXPECT_FALSE(received[0]["attachments"].toArray().isEmpty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("The server refused an address, so it was sent nothing."));
    const QString explanation = messages.shown()[0].explanation;
    EXPECT_TRUE(explanation.contains(QStringLiteral("Refused by the server:\ngone@x.com: 550"))) << explanation.toStdString();
    // The message names participants as their addresses are written, display name, quotes and
    // comma included.
    EXPECT_TRUE(explanation.contains(QStringLiteral("\"Gus, Jr\" <gus@x.com>"))) << "named as written";
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Error occured"));
    // Only the refused address is left in the To field, so pressing Send again does not mail the
    // others twice.
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("gone@x.com")) << "the next Send goes to it alone";
}

TEST_F(SendingTest, AnAddressThatIsNotOnePlainAddressStopsTheSendBeforeAnythingGoes)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    ccEmailManager* page = pageFor(file, QStringLiteral("unsafe.hvl"));
    ASSERT_TRUE(page);
    struct Case
    {
        QString to;
        QString named;
    };
    // Each case pairs a To text with the quoted form the message names it by. A line break shows
    // as U+FFFD in that form, so the message itself carries no raw break.
    const QList<Case> cases = {
        {QStringLiteral("ann@x.com, bob@x.com> NOTIFY=SUCCESS ORCPT=rfc822;spy@evil.com"),
         QStringLiteral("\"bob@x.com> NOTIFY=SUCCESS ORCPT=rfc822;spy@evil.com\"")},
        {QStringLiteral("ann@x.com\nRCPT TO:<spy@evil.com>"), QStringLiteral("\"ann@x.com\ufffdRCPT TO:<spy@evil.com>\"")},
        {QStringLiteral("\"Ann\nBcc: spy@evil.com\" <ann@x.com>"), QStringLiteral("\"\"Ann\ufffdBcc: spy@evil.com\" <ann@x.com>\"")},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each case, so the size check counts this case's message alone.
        messages.clear();
        page->mailToFld()->setPlainText(c.to);
        page->bSend()->click();
        ASSERT_EQ(messages.messages().size(), 1) << c.to.toStdString();
        EXPECT_EQ(messages.messages()[0],
                  QStringLiteral("The address %1 is not a single e-mail address, so no e-mail was sent.").arg(c.named));
        // No send was started and Send stays enabled, so the refusal came before any connection.
        EXPECT_FALSE(page->sendUnderWay()) << c.to.toStdString();
        EXPECT_TRUE(page->bSend()->isEnabled());
    }
    // A sender's address with a line break is refused the same way.
    messages.clear();
    // A sender's address with CR LF is refused the same way; both break characters show as U+FFFD
    // in the message.
    window->pool().SetSetting(PoolKeys::SmtpEmailAddress, QStringLiteral("pool@example.com\r\nRCPT TO:<spy@evil.com>"));
    page->mailToFld()->setPlainText(QStringLiteral("ann@x.com"));
    page->bSend()->click();
    EXPECT_EQ(messages.messages().value(0),
              QStringLiteral("The sender's address \"pool@example.com\ufffd\ufffdRCPT TO:<spy@evil.com>\" is not a single "
                             "e-mail address, so no e-mail was sent."));
    // The server received no message across all four refusals.
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(SendingTest, ABracketMailFindsTheEntriesOfAnAddressWrittenInCapitals)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file;
    setSmtp(file, server.port());
    for (int id = 1; id <= 2; ++id) {
        EntryClass& entry = file.addEntry(QStringLiteral("Player %1").arg(id));
        entry.ID = id;
        // Both entries hold the same lower-case address.
        entry.email = QStringLiteral("ann@x.com");
    }
    ccEmailManager* page = pageFor(file, QStringLiteral("capitals.hvl"));
    ASSERT_TRUE(page);
    page->pmAttach()->setCurrentIndex(2);
    // The To text is in capitals with a display name. The bracket road still matches both entries,
    // hence 2 attachments, while the envelope and header keep the address as typed.
    page->mailToFld()->setPlainText(QStringLiteral("Ann <ANN@X.COM>"));
    sendAndWait(page);
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    const QList<QJsonObject> received = server.messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(SmtpTestServer::strings(received[0]["rcpt_tos"]), QStringList({"ANN@X.COM"}));
    EXPECT_EQ(received[0]["headers"].toObject()["to"].toString(), QStringLiteral("Ann <ANN@X.COM>"));
    EXPECT_EQ(received[0]["attachments"].toArray().size(), 2);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SendingTest, AServerThatClosesMidSendSaysWhoGotMailAndTheNextSendGoesToTheRest)
{
    // The server closes the connection after three messages.
    SmtpTestServer server(SmtpTestServer::Tls::None, {QStringLiteral("--close-after"), QStringLiteral("3")});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file;
    setSmtp(file, server.port());
    QStringList to;
    for (int id = 1; id <= 6; ++id) {
        EntryClass& entry = file.addEntry(QStringLiteral("Player %1").arg(id));
        entry.ID = id;
        entry.email = QStringLiteral("p%1@x.com").arg(id);
        to.append(entry.email);
    }
    ccEmailManager* page = pageFor(file, QStringLiteral("closing.hvl"));
    ASSERT_TRUE(page);
    page->pmAttach()->setCurrentIndex(2);
    // Six addresses on the bracket road make six messages, one for each address.
    page->mailToFld()->setPlainText(to.join(QStringLiteral(", ")));
    sendAndWait(page);

    EXPECT_EQ(server.messages().size(), 3);
    const QString cause =
        QStringLiteral("the server at 127.0.0.1:%1 closed the connection: 421 4.3.2 Service shutting down, closing "
                       "transmission channel")
            .arg(server.port());
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Error occurred: ") + cause);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("T") + cause.mid(1) + QLatin1Char('.'));
    EXPECT_EQ(messages.shown()[0].explanation,
              QStringLiteral("Sent to: p1@x.com, p2@x.com, p3@x.com.\nNot sent to: p4@x.com, p5@x.com, p6@x.com.\n"
                             "The To field now holds the addresses that did not get the e-mail: press Send Email to "
                             "send to them."));
    // The To field is rewritten to the three addresses that were not sent, joined with ", ".
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("p4@x.com, p5@x.com, p6@x.com"));

    sendAndWait(page);
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    QStringList reached;
    for (const QJsonObject& mail : server.messages())
        reached += SmtpTestServer::strings(mail["rcpt_tos"]);
    // Both sends together reach all six addresses once each, in their original order.
    EXPECT_EQ(reached, to) << "each participant once";
}

TEST_F(SendingTest, WithoutAKeyringTheMissingPasswordIsAskedForBeforeSending)
{
    keyring.unavailable();
    SmtpTestServer server(SmtpTestServer::Tls::StartTls, {QStringLiteral("--auth"), QStringLiteral("manager:s3cret")});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    file.store.SetString(PoolKeys::SmtpServer.name, QStringLiteral("localhost"));
    file.store.SetBoolean(PoolKeys::SmtpAuthentication.name, true);
    file.store.SetString(PoolKeys::SmtpUsername.name, QStringLiteral("manager"));
    ccEmailManager* page = pageFor(file, QStringLiteral("nokeyring.hvl"));
    ASSERT_TRUE(page);
    page->mailToFld()->setPlainText(QStringLiteral("ann@x.com"));

    // The password was given in an earlier run of the program and is gone now.
    window->pool().SetSecret(PoolSecret::Smtp, QStringLiteral("s3cret"));
    // The secret set just above is no longer at hand when Send runs, so the page must ask for it.
    FakeSecretStore::restartProgram();
    // The first dialog must offer an empty, enabled password field. Cancelling it stops the send.
    modals.then<dSMTP_Server>([](dSMTP_Server& dialog) {
        EXPECT_TRUE(dialog.ccSettings()->passwordFld()->isEnabled());
        EXPECT_EQ(dialog.ccSettings()->passwordFld()->text(), QString());
        dialog.bCancel()->click();
    });
    page->bSend()->click();
    EXPECT_EQ(modals.shown, QStringList({"dSMTP_Server"}));
    EXPECT_FALSE(page->sendUnderWay()) << "cancelled: nothing is sent";

    // The second dialog fills in the password and saves, and the send goes ahead with it.
    modals.then<dSMTP_Server>([](dSMTP_Server& dialog) {
        dialog.ccSettings()->passwordFld()->setText(QStringLiteral("s3cret"));
        dialog.bSave()->click();
    });
    sendAndWait(page);
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    const QList<QJsonObject> logins = server.logins();
    // Exactly one login attempt, and it was accepted; the cancelled try above made none.
    ASSERT_EQ(logins.size(), 1) << "no login was tried without the password";
    EXPECT_TRUE(logins[0]["accepted"].toBool());
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(SendingTest, XEndsASendAndTheNextSendSendsOnlyItsOwnMessage)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0);
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    ccEmailManager* page = pageFor(file, QStringLiteral("x.hvl"));
    ASSERT_TRUE(page);
    page->pmAttach()->setCurrentIndex(1);
    page->mailToFld()->setPlainText(QStringLiteral("first@x.com"));
    page->bSend()->click();
    // X is shown while the send runs; clicking it ends the send at once, hiding the progress bar
    // and enabling Send.
    EXPECT_TRUE(page->bdisconnect()->isVisible());
    page->bdisconnect()->click();
    EXPECT_FALSE(page->ProgressBar1()->isVisible());
    EXPECT_TRUE(page->bSend()->isEnabled());

    // No attachment the second time, so exactly one message is expected from this send.
    page->pmAttach()->setCurrentIndex(0);
    page->mailToFld()->setPlainText(QStringLiteral("second@x.com"));
    sendAndWait(page);
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    const QList<QJsonObject> received = server.messages();
    ASSERT_FALSE(received.isEmpty());
    EXPECT_EQ(SmtpTestServer::strings(received.last()["rcpt_tos"]), QStringList({"second@x.com"}));
    EXPECT_LE(received.size(), 2);
}

TEST_F(SendingTest, AStatusLineTooLongForItsRoomIsCutWithTheWholeReasonAtHand)
{
    quint16 port = 0;
    {
        // A port that was just free: nothing listens there any more.
        QTcpServer gone;
        // Listening and then letting the server go out of scope frees a port that nothing listens
        // on, so the send to it is refused.
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        port = gone.serverPort();
    }
    PoolFileBuilder file = fivePeople();
    setSmtp(file, port);
    ccEmailManager* page = pageFor(file, QStringLiteral("cut.hvl"));
    ASSERT_TRUE(page);
    page->mailToFld()->setPlainText(QStringLiteral("bob@x.com"));
    sendAndWait(page);
    const QString cause = QStringLiteral("could not connect to 127.0.0.1:%1: Connection refused").arg(port);
    QLabel* status = page->Content();
    ASSERT_EQ(status->text(), QStringLiteral("Error occurred: ") + cause);
    // The line shows what fits and says it was cut; the tool tip and the message hold it whole.
    QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), status->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(status, &hover);
    EXPECT_EQ(status->toolTip(), status->text());
    const auto* cut = qobject_cast<cElidedLabel*>(status);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->ShownText().startsWith(QStringLiteral("Error occurred: could")))
        << cut->ShownText().toStdString();
    // U+2026, the ellipsis character, marks the shown text as cut.
    EXPECT_TRUE(cut->ShownText().endsWith(QChar(0x2026))) << cut->ShownText().toStdString();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("C") + cause.mid(1) + QLatin1Char('.'));
}

TEST_F(SendingTest, LongNamesAndSubjectsAreFoldedAndEveryoneGetsTheMessageAsWritten)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    ccEmailManager* page = pageFor(file, QStringLiteral("long.hvl"));
    ASSERT_TRUE(page);
    QString words;
    // Repeating "Participant " until the text reaches 1200 characters gives a name with blanks for
    // folding to break at. The unbroken 1200 N's that follow have none.
    while (words.size() < 1200)
        words += QStringLiteral("Participant ");
    words = words.trimmed();
    const QString unbroken(1200, QLatin1Char('N'));
    // A name that a reader would decode is written so that it shows as typed.
    const QString lookalike = QStringLiteral("=?UTF-8?B?QWRtaW4=?=");
    QString subject;
    while (subject.size() < 3000)
        subject += QStringLiteral("Standings of the week ");
    subject = subject.trimmed();
    page->cbSend_bcc()->setChecked(false);
    page->mailToFld()->setPlainText(words + QStringLiteral(" <ann@x.com>, ") + unbroken + QStringLiteral(" <bob@x.com>, ") +
                                    lookalike + QStringLiteral(" <cy@x.com>"));
    page->subjectFld()->setText(subject);
    sendAndWait(page);

    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('\n').toStdString();
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    const QList<QJsonObject> received = server.messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(SmtpTestServer::strings(received[0]["rcpt_tos"]), QStringList({"ann@x.com", "bob@x.com", "cy@x.com"}));
    for (const QString& line : SmtpTestServer::strings(received[0]["header_lines"]))
        EXPECT_LE(line.size(), 78) << line.left(100).toStdString();
    const QJsonObject headers = received[0]["headers"].toObject();
    EXPECT_EQ(headers["subject"].toString(), subject);
    // Python's reader keeps the blank between the encoded words of a display name, which RFC 2047
    // has readers drop.
    EXPECT_EQ(headers["to"].toString().remove(QRegularExpression(QStringLiteral("(?<=N) (?=N)"))),
              words + QStringLiteral(" <ann@x.com>, ") + unbroken + QStringLiteral(" <bob@x.com>, ") + lookalike +
                  QStringLiteral(" <cy@x.com>"));
    // The message's own type, once, with its boundary on a folded line.
    EXPECT_EQ(SmtpTestServer::strings(received[0]["header_lines"]).filter(QRegularExpression("^Content-Type:")).size(), 1);
    EXPECT_TRUE(headers["content-type"].toString().startsWith(QStringLiteral("multipart/mixed")));
    EXPECT_EQ(received[0]["bodies"].toArray().size(), 1);
}

TEST_F(SendingTest, AMessageTheServerRefusesIsToldAsARefusedMessageNotAsRefusedAddresses)
{
    SmtpTestServer server(SmtpTestServer::Tls::None, {QStringLiteral("--refuse-message")});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    ccEmailManager* page = pageFor(file, QStringLiteral("refused message.hvl"));
    ASSERT_TRUE(page);
    page->mailToFld()->setPlainText(QStringLiteral("ann@x.com, bob@x.com, cy@x.com"));
    sendAndWait(page);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("The server refused the message, so it was not sent."));
    // The explanation lists all three recipients of the refused message with the server's reply.
    // No address is reported as refused on its own.
    EXPECT_EQ(messages.shown()[0].explanation,
              QStringLiteral("No e-mail was sent.\nThe server refused the message to ann@x.com, bob@x.com, cy@x.com: "
                             "554 5.6.0 Message refused: content not accepted"));
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Error occured"));
    // No one got the message, so the To text is unchanged.
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("ann@x.com, bob@x.com, cy@x.com"));
}

TEST_F(SendingTest, AParticipantsAddressHoldingACommaIsNamedBeforeAnythingIsSent)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    // entries[2] is Bob; his address holds two addresses joined by a comma.
    file.entries[2]->email = QStringLiteral("bob@x.com,comma-extra@evil.test");
    ccEmailManager* page = pageFor(file, QStringLiteral("comma.hvl"));
    ASSERT_TRUE(page);
    page->bEmails()->click();
    const QString named = QStringLiteral("The address \"\"bob@x.com,comma-extra@evil.test\"\" is not a single e-mail "
                                         "address, so no e-mail was sent.");
    // The standings and the bracket road alike.
    for (const int attachment : {1, 2}) {
        messages.clear();
        page->pmAttach()->setCurrentIndex(attachment);
        page->bSend()->click();
        EXPECT_EQ(messages.messages(), QStringList{named}) << attachment;
        EXPECT_FALSE(page->sendUnderWay());
    }
    // The server saw no MAIL command, so nothing reached it.
    EXPECT_TRUE(server.mailCommands().isEmpty());
}

TEST_F(SendingTest, ADomainInOtherLettersAndItsAsciiFormAreOneMailboxOnEitherRoad)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    // Ann, entry 1, has the domain with a non-ASCII letter.
    file.entries[1]->email = QStringLiteral("ann@b\u00fccher.example");
    ccEmailManager* page = pageFor(file, QStringLiteral("idn.hvl"));
    ASSERT_TRUE(page);
    // The To field names Ann's mailbox twice, once with the non-ASCII domain and once in capitals
    // with its ASCII form.
    page->mailToFld()->setPlainText(QStringLiteral("ann@b\u00fccher.example, ANN@xn--bcher-kva.example"));
    sendAndWait(page);
    page->pmAttach()->setCurrentIndex(2);
    // The second send takes the bracket road with the same To text.
    sendAndWait(page);

    const QList<QJsonObject> received = server.messages();
    ASSERT_EQ(received.size(), 2) << "one standings message, one bracket message";
    for (const QJsonObject& mail : received)
        EXPECT_EQ(SmtpTestServer::strings(mail["rcpt_tos"]), QStringList({"ann@xn--bcher-kva.example"}));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('\n').toStdString();
}

TEST_F(SendingTest, AServerThatClosesAtAnAddressEndsTheSendAndNoLaterMessageIsTried)
{
    SmtpTestServer server(SmtpTestServer::Tls::None, {QStringLiteral("--close-at-rcpt"), QStringLiteral("p2@x.com")});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file;
    setSmtp(file, server.port());
    for (int id = 1; id <= 3; ++id) {
        EntryClass& entry = file.addEntry(QStringLiteral("Player %1").arg(id));
        entry.ID = id;
        entry.email = QStringLiteral("p%1@x.com").arg(id);
    }
    ccEmailManager* page = pageFor(file, QStringLiteral("close at rcpt.hvl"));
    ASSERT_TRUE(page);
    page->pmAttach()->setCurrentIndex(2);
    page->mailToFld()->setPlainText(QStringLiteral("p1@x.com, p2@x.com, p3@x.com"));
    sendAndWait(page);

    // Two MAIL commands: p1's message went, and p2's started before the server closed at its
    // address. p3's message was never tried.
    EXPECT_EQ(server.mailCommands().size(), 2) << "p1's message and p2's, not p3's";
    const QString cause = QStringLiteral("the server at 127.0.0.1:%1 closed the connection: 421 4.3.2 Service shutting "
                                         "down, closing transmission channel")
                              .arg(server.port());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("T") + cause.mid(1) + QLatin1Char('.'));
    // p2 is counted as not sent, and so is p3, whose message was never started.
    EXPECT_EQ(messages.shown()[0].explanation,
              QStringLiteral("Sent to: p1@x.com.\nNot sent to: p2@x.com, p3@x.com.\nThe To field now holds the addresses "
                             "that did not get the e-mail: press Send Email to send to them."));
}

TEST_F(SendingTest, AnAddressRefusedInTwoSpellingsIsNamedOnce)
{
    SmtpTestServer server(SmtpTestServer::Tls::None, {QStringLiteral("--refuse"), QStringLiteral("a@x.com")});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port());
    ccEmailManager* page = pageFor(file, QStringLiteral("twice.hvl"));
    ASSERT_TRUE(page);
    page->mailToFld()->setPlainText(QStringLiteral("a@x.com, A@X.COM, b@x.com"));
    sendAndWait(page);
    ASSERT_EQ(messages.shown().size(), 1);
    const QString explanation = messages.shown()[0].explanation;
    EXPECT_TRUE(explanation.startsWith(QStringLiteral("Sent to: b@x.com.\nRefused by the server:\na@x.com: 550")))
        << explanation.toStdString();
    EXPECT_EQ(explanation.count(QStringLiteral("550")), 1) << explanation.toStdString();
    // The To field keeps the refused mailbox once, in its first spelling.
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("a@x.com"));
}

} // namespace
