// The shared forms the data server hosts, and the PHP that every generation writes: each file
// passes php -l, a shared page served by php -S shows hostile query values as text and sends
// unknown landing pages to the data server, and the send-mail script mails only the manager.
#include "WebFormFixture.h"

#include "interchange/WebEntries.h"
#include "model/DataServer.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "webform/WebEntryFormFiles.h"

#include <QDir>
#include <QUrlQuery>

namespace {

QByteArray form(const QList<QPair<QString, QString>>& fields)
{
    QUrlQuery query;
    for (const auto& [name, value] : fields)
        query.addQueryItem(name, QString(value).replace('+', "%2B").replace('&', "%26").replace('=', "%3D"));
    return query.toString(QUrl::FullyEncoded).toUtf8();
}

QString allPicks()
{
    QStringList ids;
    for (int game = 1; game <= 67; ++game)
        ids.append(QString::number(game % 68 + 1));
    return ids.join(',');
}

} // namespace

TEST_F(WebFormTest, SharedPhpPagesAreNamedByThePoolAndChangeNothing)
{
    pool.fc.SetString(PoolKeys::WebEntryTitle.name, QStringLiteral("Own title"));
    struct Case
    {
        QString setting;
        MessageDialog::Button answer;
        QStringList files;
    };
    const QList<Case> cases{
        {"", MessageDialog::Button::Action, {"WebEntryForm.php", "WebEntryForm_ff.php"}},
        {"a.php.php", MessageDialog::Button::Action, {"a.php.php", "a_ff.php.php"}},
        {"Form2016.php", MessageDialog::Button::Cancel, {"Form2016.php"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir out;
        if (!c.setting.isEmpty())
            pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, c.setting);
        const QString stored = pool.fc.WriteDataString(nullptr);
        choosers.folderAnswers = {out.path()};
        messages.answer(c.answer);
        WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), c.files) << c.setting.toStdString();
        EXPECT_EQ(pool.fc.WriteDataString(nullptr), stored);
        EXPECT_EQ(messages.shown().last().message, QStringLiteral("Create Form for First Four?"));
        EXPECT_EQ(urls.opened().last(), QUrl::fromLocalFile(out.path()).toString());
    }
    EXPECT_EQ(choosers.folderDialogs.last().prompt, QStringLiteral("Select a Folder to store scripts"));
}

TEST_F(WebFormTest, SharedAspPagesComeWithTheirOwnScript)
{
    choosers.folderAnswers = {folder.path()};
    choices.method = WebEntryFormChoices::Advanced;
    choices.scriptType = WebEntryFormChoices::ASP;
    WebEntryFormFiles::GenerateASPWebEntryFiles(pool.facts(), choices, nullptr);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"SendMail_WebEntry.asp", "WebEntryForm.asp", "WebEntryForm_ff.asp"}));
    const QString script = read(path("SendMail_WebEntry.asp"));
    EXPECT_TRUE(script.contains("Const hvMailServer = \"" + WebEntryFormBuilder::DataServerMailHost() + "\""));
    const QString page = read(path("WebEntryForm.asp"));
    EXPECT_TRUE(page.contains(R"(action="SendMail_WebEntry.asp")"));
    EXPECT_TRUE(page.contains("usingFirstFour = false;"));
    EXPECT_TRUE(read(path("WebEntryForm_ff.asp")).contains("usingFirstFour = true;"));
    EXPECT_FALSE(page.contains("name=\"field2\""));
    // Cancelling the folder ends the generation.
    const qsizetype opened = urls.opened().size();
    WebEntryFormFiles::GenerateASPWebEntryFiles(pool.facts(), choices, nullptr);
    EXPECT_EQ(choosers.folderDialogs.size(), 2);
    EXPECT_EQ(urls.opened().size(), opened);
}

TEST_F(WebFormTest, EveryPhpFileWrittenPassesTheLinter)
{
    QString php;
    HV_SKIP_WITHOUT_PHP(php);
    choosers.folderAnswers = {folder.path()};
    WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
    choices.method = WebEntryFormChoices::Advanced;
    choices.email = QStringLiteral("o'brien@example.com");
    choosers.saveAnswers = {path("SendMail_WebEntry.php"), path("WebEntry_Form.htm")};
    WebEntryFormFiles::Create_Web_Entry_Files(builder(), nullptr);
    const QStringList written = QDir(folder.path()).entryList({"*.php"}, QDir::Files, QDir::Name);
    EXPECT_EQ(written, QStringList({"SendMail_WebEntry.php", "WebEntryForm.php", "WebEntryForm_ff.php"}));
    for (const QString& name : written)
        EXPECT_EQ(phpLint(php, path(name)), QString()) << name.toStdString();
}

TEST_F(WebFormTest, ASharedPageShowsHostileQueryValuesAsText)
{
    QString php;
    HV_SKIP_WITHOUT_PHP(php);
    choosers.folderAnswers = {folder.path()};
    messages.answer(MessageDialog::Button::Cancel);
    WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
    PhpServer server(php, folder.path());
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();

    QUrlQuery hostile;
    hostile.addQueryItem("title", "<script>alert(1)</script>");
    hostile.addQueryItem("email", "x@example.com' onmouseover='alert(1)");
    hostile.addQueryItem("url", "javascript:alert(1)");
    hostile.addQueryItem("tie", "2");
    const QString page = server.fetch("WebEntryForm.php?" + hostile.toString(QUrl::FullyEncoded)).body;
    EXPECT_FALSE(page.contains("<script>alert(1)")) << page.toStdString();
    EXPECT_TRUE(page.contains("<title>\r\n&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(page.contains("value='x@example.com&#039; onmouseover=&#039;alert(1)'"));
    EXPECT_FALSE(page.contains("javascript:"));
    EXPECT_TRUE(page.contains("name='redirect' value='" + WebEntryFormBuilder::HtmlEscaped(DataServer::Address()) + "/'"));
    EXPECT_TRUE(page.contains("name='tiebreaker'"));

    // A plain link: its values as given, and no tiebreaker for mode 0 or 3.
    const QString plain =
        server.fetch("WebEntryForm.php?title=My%20Pool&email=a%2Bb%40example.com&tie=3&url=https%3A%2F%2Fexample.com%2Fok").body;
    EXPECT_TRUE(plain.contains("name='pool_title' value='My Pool'"));
    EXPECT_TRUE(plain.contains("name='recipient' value='a+b@example.com'"));
    EXPECT_TRUE(plain.contains("name='redirect' value='https://example.com/ok'"));
    EXPECT_FALSE(plain.contains("name='tiebreaker'"));
    // Without an address the participant is asked for one.
    EXPECT_TRUE(server.fetch("WebEntryForm.php").body.contains("Send Picks to (Email Address): <input type='text'"));
}

TEST_F(WebFormTest, TheSendMailScriptMailsOnlyTheManagerTheBlockThePoolReads)
{
    QString php;
    HV_SKIP_WITHOUT_PHP(php);
    choices.method = WebEntryFormChoices::Advanced;
    choices.email = QStringLiteral("boss@example.com, deputy@example.com");
    ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("send.php")), builder().PHPscript(), nullptr));
    PhpServer server(php, folder.path());
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();

    const auto answer = server.fetch(
        "send.php", form({{"recipient", "victim@example.org"},
                          {"field0", "Mal\r\nBcc: victim@example.org"},
                          {"field1", "mal@example.com\r\nCc: victim@example.org"},
                          {"field2", "first = info & more"},
                          {"tiebreaker", "141"},
                          {"picks", allPicks()},
                          {"pool_title", "Pool\r\nX-Injected: yes"},
                          {"redirect", "https://example.com/thanks?a=1"}}));
    EXPECT_EQ(answer.status, 302);
    EXPECT_EQ(answer.location, QStringLiteral("https://example.com/thanks?a=1"));

    const QString mail = server.mailbox();
    ASSERT_FALSE(mail.isEmpty()) << server.errors().toStdString();
    const QString plain = QString(mail).remove('\r');
    const QString headers = plain.left(plain.indexOf("\n\n"));
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_FALSE(headers.contains("victim")) << mail.toStdString();
    EXPECT_FALSE(headers.contains("Bcc:", Qt::CaseInsensitive));
    EXPECT_FALSE(headers.contains("X-Injected", Qt::CaseInsensitive));
    EXPECT_FALSE(headers.contains("Reply-To", Qt::CaseInsensitive)); // the address was not valid
    EXPECT_TRUE(headers.contains("To: boss@example.com, deputy@example.com"));

    const auto entries = WebEntries::ReadBlocks(Globals::StripEmailEncodings(mail));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->name, QStringLiteral("MalBcc: victim@example.org"));
    EXPECT_EQ(entries[0]->info[0], QStringLiteral("first = info & more"));
    EXPECT_EQ(entries[0]->tie, QStringLiteral("141"));
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(entries[0]->picks(game), game % 68 + 1);

    // No landing page of the web: a plain thank-you; an incomplete bracket: nothing sent.
    const auto local = server.fetch("send.php", form({{"field0", "Ann"}, {"picks", allPicks()}, {"redirect", "javascript:alert(1)"}}));
    EXPECT_EQ(local.status, 200);
    EXPECT_TRUE(local.body.contains("Thank you"));
    const qsizetype mails = server.mailbox().count("From capture@localhost");
    EXPECT_EQ(server.fetch("send.php", form({{"field0", "Ann"}, {"picks", "1,2,3"}})).status, 400);
    EXPECT_EQ(server.mailbox().count("From capture@localhost"), mails);
}
