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

#include <algorithm>

namespace {

// Builds a urlencoded form body from name and value pairs. Each value has its '+', '&' and '='
// percent-encoded by hand before it is added, because the query would otherwise keep them as they
// are. A '+' would then reach PHP as a space, and '&' or '=' would split the field. For example,
// "first = info & more" arrives as one value, which the send-mail test checks on the mailed entry.
QByteArray form(const QList<QPair<QString, QString>>& fields)
{
    // Spaces are left to the query's own encoding as %20; only the three characters replaced above
    // need handling by hand.
    QUrlQuery query;
    for (const auto& [name, value] : fields)
        query.addQueryItem(name, QString(value).replace('+', "%2B").replace('&', "%26").replace('=', "%3D"));
    return query.toString(QUrl::FullyEncoded).toUtf8();
}

// The cases of a file of posts: each body after the comment line that names it.
QList<QPair<QString, QByteArray>> postsIn(const QString& file)
{
    // A file that does not open fails the test here but still falls through, so the reading below
    // yields no posts and the callers' count assertions fail as well.
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    QList<QPair<QString, QByteArray>> posts;
    QString name;
    // The file is read whole and split on '\n'. A body before any '#' line is kept under an empty
    // name, and several bodies after one '#' line all share that name.
    for (const QByteArray& line : in.readAll().split('\n')) {
        if (line.startsWith('#'))
            name = QString::fromUtf8(line.mid(1).trimmed());
        else if (!line.trimmed().isEmpty())
            posts.append({name, line.trimmed()});
    }
    return posts;
}

// The sixty-seven picks of a full bracket, as the comma list the form posts. Since game is below
// 68, game % 68 + 1 is simply game + 1: game 1 picks "2" and game 67 picks "68". The tests later
// compare each mailed pick against this rule.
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
    // Set before any case so that the snapshot below already includes it; only changes made by the
    // generation can then show up as a difference.
    pool.fc.SetString(PoolKeys::WebEntryTitle.name, QStringLiteral("Own title"));
    struct Case
    {
        QString setting;
        MessageDialog::Button answer;
        QStringList files;
    };
    // With no setting the default names are used. "a.php.php" shows that the First Four twin gets
    // "_ff" before the last ".php" only. Cancel answers "Create Form for First Four?" with no,
    // which leaves only the main page.
    const QList<Case> cases{
        {"", MessageDialog::Button::Action, {"WebEntryForm.php", "WebEntryForm_ff.php"}},
        {"a.php.php", MessageDialog::Button::Action, {"a.php.php", "a_ff.php.php"}},
        {"Form2016.php", MessageDialog::Button::Cancel, {"Form2016.php"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir out;
        // The setting is stored on the pool and stays for later cases, so the empty case has to
        // run first, while no shared name is set yet.
        if (!c.setting.isEmpty())
            pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, c.setting);
        // Snapshot of the pool's stored data, compared after generation to show that writing the
        // pages changed none of it.
        const QString stored = pool.fc.WriteDataString(nullptr);
        choosers.folderAnswers = {out.path()};
        messages.answer(c.answer);
        // The folder answer queued above is taken by the folder dialog, and the queued message
        // answer replies to the First Four question.
        WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), c.files) << c.setting.toStdString();
        EXPECT_EQ(pool.fc.WriteDataString(nullptr), stored);
        EXPECT_EQ(messages.shown().last().message, QStringLiteral("Create Form for First Four?"));
        // After writing, the chosen folder is opened as a local file URL.
        EXPECT_EQ(urls.opened().last(), QUrl::fromLocalFile(out.path()).toString());
    }
    // Every case asked for its folder with the same prompt; only the last dialog is checked.
    EXPECT_EQ(choosers.folderDialogs.last().prompt, QStringLiteral("Select a Folder to store scripts"));
}

// A shared name without ".php" gets no "_ff" twin, so the First Four question is never asked and
// no message at all is shown.
TEST_F(WebFormTest, ASharedFormNameWithoutPhpHasNoFirstFourTwinToReplaceIt)
{
    pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, QStringLiteral("EntryForm2026"));
    choosers.folderAnswers = {folder.path()};
    WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"EntryForm2026"});
    EXPECT_TRUE(read(path("EntryForm2026")).contains("usingFirstFour = false;"));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('\n').toStdString();
}

TEST_F(WebFormTest, SharedAspPagesComeWithTheirOwnScript)
{
    choosers.folderAnswers = {folder.path()};
    // The ASP pages depend on the Advanced method, and the own landing page set below must not end
    // up in the shared script.
    choices.method = WebEntryFormChoices::Advanced;
    choices.scriptType = WebEntryFormChoices::ASP;
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/own-pool"));
    WebEntryFormFiles::GenerateASPWebEntryFiles(pool.facts(), choices, nullptr);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"SendMail_WebEntry.asp", "WebEntryForm.asp", "WebEntryForm_ff.asp"}));
    const QString script = read(path("SendMail_WebEntry.asp"));
    // The mail host is the data server's, built by the same builder call the generator uses, so
    // the expected text follows any change there.
    EXPECT_TRUE(script.contains("hvMailServer = \"" + WebEntryFormBuilder::DataServerMailHost() + "\""));
    // The script serves every pool: it leads to the data server's page, not this pool's.
    EXPECT_TRUE(script.contains("hvLandingPage = \"" + DataServer::Address() + "/sent_picks.html\""));
    const QString page = read(path("WebEntryForm.asp"));
    EXPECT_TRUE(page.contains(R"(action="SendMail_WebEntry.asp")"));
    EXPECT_TRUE(page.contains("usingFirstFour = false;"));
    EXPECT_TRUE(read(path("WebEntryForm_ff.asp")).contains("usingFirstFour = true;"));
    // The Advanced form has no information fields by default, so the page carries no field2 input.
    EXPECT_FALSE(page.contains("name=\"field2\""));
    // Cancelling the folder ends the generation.
    const qsizetype opened = urls.opened().size();
    // The one queued folder answer was used by the run above, so this second dialog is the one
    // that gets cancelled.
    WebEntryFormFiles::GenerateASPWebEntryFiles(pool.facts(), choices, nullptr);
    EXPECT_EQ(choosers.folderDialogs.size(), 2);
    // No new URL was opened, so generation stopped before revealing any folder.
    EXPECT_EQ(urls.opened().size(), opened);
}

TEST_F(WebFormTest, EveryPhpFileWrittenPassesTheLinter)
{
    QString php;
    // Skips the test when php-cli is missing; php then holds the executable path for the linter.
    HV_SKIP_WITHOUT_PHP(php);
    choosers.folderAnswers = {folder.path()};
    // The simple generation writes both shared pages. The Advanced run after it adds the send-mail
    // script into the same folder.
    WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
    choices.method = WebEntryFormChoices::Advanced;
    // An apostrophe in the manager's address tests how the address is quoted inside the generated
    // PHP.
    choices.email = QStringLiteral("o'brien@example.com");
    // The two save dialogs of the Advanced generation are answered in order: first the script,
    // then the HTML form.
    choosers.saveAnswers = {path("SendMail_WebEntry.php"), path("WebEntry_Form.htm")};
    WebEntryFormFiles::Create_Web_Entry_Files(builder(), nullptr);
    // Only PHP files are linted; the HTML form written alongside is left out of this listing.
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
    // The First Four question is answered no, so only WebEntryForm.php is served.
    messages.answer(MessageDialog::Button::Cancel);
    WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
    PhpServer server(php, folder.path());
    // A port of 0 means the server never accepted a connection; php's stderr then explains why.
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();

    QUrlQuery hostile;
    hostile.addQueryItem("title", "<script>alert(1)</script>");
    hostile.addQueryItem("email", "x@example.com' onmouseover='alert(1)");
    hostile.addQueryItem("url", "javascript:alert(1)");
    hostile.addQueryItem("tie", "2");
    // Values are fully percent-encoded, so they reach PHP exactly as written.
    const QString page = server.fetch("WebEntryForm.php?" + hostile.toString(QUrl::FullyEncoded)).body;
    EXPECT_FALSE(page.contains("<script>alert(1)")) << page.toStdString();
    // The title is HTML-escaped in place, so the tag appears as entities and never as markup.
    EXPECT_TRUE(page.contains("<title>\r\n&lt;script&gt;alert(1)&lt;/script&gt;"));
    // The email value sits in a single-quoted attribute, so each apostrophe must become &#039; to
    // keep the value inside it.
    EXPECT_TRUE(page.contains("value='x@example.com&#039; onmouseover=&#039;alert(1)'"));
    EXPECT_FALSE(page.contains("javascript:"));
    // A "javascript:" landing page is dropped, and the redirect falls back to the data server's
    // address plus "/".
    EXPECT_TRUE(page.contains("name='redirect' value='" + WebEntryFormBuilder::HtmlEscaped(DataServer::Address()) + "/'"));
    // Tie mode 2 is the one here that adds a tiebreaker input.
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

    // Arrays in the query are taken as no value, not as a fatal error.
    const auto arrays = server.fetch("WebEntryForm.php?title[]=x&email[]=y&url[a]=z&tie[]=2");
    // "title[]" and the like make PHP see arrays. The page must still answer 200 and fall back to
    // its defaults rather than fail.
    EXPECT_EQ(arrays.status, 200) << arrays.body.toStdString();
    EXPECT_FALSE(arrays.body.contains("Fatal error") || arrays.body.contains("Warning")) << arrays.body.toStdString();
    // With no usable title, the title written into the page is used.
    EXPECT_TRUE(arrays.body.contains("name='pool_title' value='Harborvale'"));
    EXPECT_TRUE(arrays.body.contains("Send Picks to (Email Address): <input type='text'"));
    EXPECT_TRUE(arrays.body.contains("name='redirect' value='" + WebEntryFormBuilder::HtmlEscaped(DataServer::Address()) + "/'"));
    EXPECT_FALSE(arrays.body.contains("name='tiebreaker'"));
}

TEST_F(WebFormTest, TheSendMailScriptMailsOnlyTheManagerTheBlockThePoolReads)
{
    QString php;
    HV_SKIP_WITHOUT_PHP(php);
    choices.method = WebEntryFormChoices::Advanced;
    // Two manager addresses, both of which must appear in the To header.
    choices.email = QStringLiteral("boss@example.com, deputy@example.com");
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/thanks?a=1"));
    // send.php is written while the landing page is a real web address.
    ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("send.php")), builder().PHPscript(), nullptr));
    // A landing page that is no web address: the script thanks the participant itself.
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("javascript:alert(1)"));
    // local.php is written after the landing page was changed to a non-web address; both scripts
    // are served from the same folder.
    ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("local.php")), builder().PHPscript(), nullptr));
    PhpServer server(php, folder.path());
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();

    // Every field tries to add a header or change a target: the posted recipient, line breaks in
    // name, email and title, and a different redirect.
    const auto answer = server.fetch(
        "send.php", form({{"recipient", "victim@example.org"},
                          {"field0", "Mal\r\nBcc: victim@example.org"},
                          {"field1", "mal@example.com\r\nCc: victim@example.org"},
                          {"field2", "first = info & more"},
                          {"tiebreaker", "141"},
                          {"picks", allPicks()},
                          {"pool_title", "Pool\r\nX-Injected: yes"},
                          {"redirect", "https://elsewhere.example/phish"}}));
    // Only to the page the wizard wrote into the script.
    EXPECT_EQ(answer.status, 302);
    // The posted redirect is ignored; the script leads only to the page stored in it, query string
    // included.
    EXPECT_EQ(answer.location, QStringLiteral("https://example.com/thanks?a=1"));

    // The mailbox holds every message php handed to the capture command, each after its own "From
    // capture@localhost" line.
    const QString mail = server.mailbox();
    ASSERT_FALSE(mail.isEmpty()) << server.errors().toStdString();
    // Carriage returns are removed, so the first blank line, the end of the headers, can be found
    // as "\n\n".
    const QString plain = QString(mail).remove('\r');
    const QString headers = plain.left(plain.indexOf("\n\n"));
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_FALSE(headers.contains("victim")) << mail.toStdString();
    EXPECT_FALSE(headers.contains("Bcc:", Qt::CaseInsensitive));
    EXPECT_FALSE(headers.contains("X-Injected", Qt::CaseInsensitive));
    // Reply-To is added only for a valid address, and field1 here carries a line break.
    EXPECT_FALSE(headers.contains("Reply-To", Qt::CaseInsensitive)); // the address was not valid
    EXPECT_TRUE(headers.contains("To: boss@example.com, deputy@example.com"));

    // The mailed text is stripped of its mail encodings before the pool's block reader parses it,
    // just as the pool reads a pasted mail.
    const auto entries = WebEntries::ReadBlocks(Globals::StripEmailEncodings(mail));
    ASSERT_EQ(entries.size(), 1);
    // The line break is removed but the rest stays part of the name, so no header is formed.
    EXPECT_EQ(entries[0]->name, QStringLiteral("MalBcc: victim@example.org"));
    EXPECT_EQ(entries[0]->info[0], QStringLiteral("first = info & more"));
    EXPECT_EQ(entries[0]->tie, QStringLiteral("141"));
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(entries[0]->picks(game), game % 68 + 1);

    // No landing page of the web: a plain thank-you; an incomplete bracket: nothing sent.
    const auto local = server.fetch("local.php", form({{"field0", "Ann"}, {"picks", allPicks()}, {"redirect", "https://example.com/"}}));
    EXPECT_EQ(local.status, 200);
    EXPECT_TRUE(local.body.contains("Thank you"));
    // Messages are counted by the separator line the capture command writes before each one.
    const qsizetype mails = server.mailbox().count("From capture@localhost");
    // A bracket of three picks is refused with 400, and the count below shows no mail was sent.
    EXPECT_EQ(server.fetch("send.php", form({{"field0", "Ann"}, {"picks", "1,2,3"}})).status, 400);
    EXPECT_EQ(server.mailbox().count("From capture@localhost"), mails);
}

TEST_F(WebFormTest, EachForgingPostMailsOneEntryWithThePostersOwnPicksAndLeadsOnlyToTheWrittenPage)
{
    QString php;
    HV_SKIP_WITHOUT_PHP(php);
    choices.method = WebEntryFormChoices::Advanced;
    choices.email = QStringLiteral("boss@example.com");
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/thanks"));
    ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("SendMail_WebEntry.php")), builder().PHPscript(), nullptr));
    PhpServer server(php, folder.path());
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();

    // The data file names each case on a '#' line; four cases are expected, so a changed file
    // shows up at once.
    const auto posts = postsIn(HV_WEBFORM_TEST_DIR "/data/hostile-webentry-posts.txt");
    ASSERT_EQ(posts.size(), 4);
    QList<QStringList> postedPicks;
    for (const auto& [name, body] : posts) {
        SCOPED_TRACE(name.toStdString());
        const auto answer = server.fetch("SendMail_WebEntry.php", body);
        EXPECT_EQ(answer.status, 302) << answer.body.toStdString();
        EXPECT_EQ(answer.location, QStringLiteral("https://example.com/thanks"));
        // The picks each case really posted, decoded from its body, are kept in order so that each
        // mailed entry can be matched to its post.
        postedPicks.append(QUrlQuery(QString::fromUtf8(body)).queryItemValue("picks", QUrl::FullyDecoded).split(','));
    }

    const auto entries = WebEntries::ReadBlocks(Globals::StripEmailEncodings(server.mailbox()));
    // Every post must produce exactly one entry, and in posting order.
    ASSERT_EQ(entries.size(), posts.size()) << server.mailbox().toStdString();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(posts[i].first.toStdString());
        const EntryClass& entry = *entries[i];
        // Every case in the data file must be read back with this address and tiebreaker; forged
        // fields must not have replaced them.
        EXPECT_EQ(entry.email, QStringLiteral("dee@example.com"));
        EXPECT_EQ(entry.tie, QStringLiteral("140"));
        ASSERT_EQ(postedPicks[i].size(), 67);
        for (int game = 1; game <= 67; ++game)
            EXPECT_EQ(entry.picks(game), postedPicks[i][game - 1].toInt()) << "game " << game;
        // What was forged stays text of the field it was typed into.
        for (const QString& text : {entry.name, entry.info[0]})
            EXPECT_FALSE(text.contains(":END", Qt::CaseInsensitive) || text.contains("Java", Qt::CaseInsensitive))
                << text.toStdString();
    }
    // The forged text itself survives as plain text inside the field it was typed into.
    EXPECT_TRUE(entries[0]->name.startsWith("Mal"));
    EXPECT_TRUE(entries[1]->info[0].contains("Injected Mallory"));
}

// The Advanced form's send-mail script, mailing the manager, served by php -S as "send.php".
class SendMailScriptTest : public WebFormTest
{
protected:
    // Each test of this fixture starts with a freshly written send.php served by its own php -S.
    void SetUp() override
    {
        WebFormTest::SetUp();
        QString php;
        // A skip in SetUp stops the test before its body runs, so the bodies never see a null
        // server.
        HV_SKIP_WITHOUT_PHP(php);
        choices.method = WebEntryFormChoices::Advanced;
        choices.email = QStringLiteral("boss@example.com");
        ASSERT_TRUE(
            WebEntryFormFiles::WriteForWebHost(FolderItem(path("send.php")), builder().PHPscript(), nullptr));
        // The server lives in a pointer so that it can be started after the skip check and the
        // script write, and it is stopped when the fixture is destroyed.
        served = std::make_unique<PhpServer>(php, folder.path());
        ASSERT_NE(served->port(), 0) << served->errors().toStdString();
    }

    // Set only when SetUp got this far; a failed assertion or skip above leaves it null and the
    // body is not run.
    std::unique_ptr<PhpServer> served;
};

TEST_F(SendMailScriptTest, EveryPostGivesOneEntryWithItsOwnPicksFromTheMailFileAndFromItsVisibleText)
{
    PhpServer& server = *served;

    QList<QPair<QString, QByteArray>> posts = postsIn(HV_WEBFORM_TEST_DIR "/data/hostile-webentry-posts.txt");
    ASSERT_EQ(posts.size(), 4);
    // Sixty-seven nines, a complete bracket that a forged field tries to add as a second block.
    QStringList nines(67, QStringLiteral("9"));
    const QString forgedPicks = nines.join(',');
    QString longLocal;
    // The pattern is 21 characters long, so four repeats give 84, which is cut to 64: an address
    // whose part before "@" is 64 characters of codes.
    while (longLocal.size() < 64)
        longLocal += QStringLiteral("=0DJavaName=3AF=3AEND");
    // Codes in the e-mail field, which PHP takes for an address and the script wrote into
    // Reply-To; codes in the name; a line break and codes in an information field.
    const QList<QPair<QString, QString>> fields = {
        {"field1", "field1==0DJavaName=3AReplyToForged=3AEND@x.test"},
        {"field1", "a=0AJavaName=3AForged=3AEND=0AJavaData=3A9@x.test"},
        {"field1", longLocal.left(64) + "@x.test"},
        {"field1", "a=3AEND=3AJavaData=3A9@x.test"},
        {"field0", "Ann=3AEND=0D=0AJavaData=3A" + forgedPicks},
        {"field2", "x=3AEND\r\nJavaData=3A" + forgedPicks + "=3AEND\r\nJavaName=3AMallory"},
        {"field2", "x=3D3AEND\r\nJavaData=3D3A" + forgedPicks},
    };
    // Each case starts from a plain post by Dee with the full allPicks bracket. The field being
    // tested is removed and added back with its new value at the end. That makes eleven posts with
    // the four from the file.
    for (const QPair<QString, QString>& changed : fields) {
        QList<QPair<QString, QString>> post = {{"field0", "Dee"}, {"field1", "dee@example.com"}, {"picks", allPicks()}};
        post.erase(std::remove_if(post.begin(), post.end(),
                                  [&](const auto& field) { return field.first == changed.first; }),
                   post.end());
        post.append(changed);
        // The trace name is the field plus its value, so a failing case shows which value caused
        // it.
        posts.append({changed.first + " " + changed.second, form(post)});
    }

    for (const auto& [name, body] : posts) {
        SCOPED_TRACE(name.toStdString());
        // The mailbox is removed first, so it holds this post's mail alone and the one-mail checks
        // below apply to it.
        QFile::remove(path("mbox"));
        server.fetch("send.php", body);
        const QString mail = server.mailbox();
        ASSERT_FALSE(mail.isEmpty()) << server.errors().toStdString();
        const QStringList visible = server.visibleMails();
        ASSERT_EQ(visible.size(), 1);
        // The body's own picks: allPicks for the built posts, and the file's values for the four
        // read from it.
        const QStringList posted = QUrlQuery(QString::fromUtf8(body)).queryItemValue("picks", QUrl::FullyDecoded).split(',');
        ASSERT_EQ(posted.size(), 67);
        // The entry is read both from the raw mail and from what a mail reader shows, since a
        // manager may paste either; the forged nines must not win on either path.
        for (const auto& [road, text] : {std::pair{"the mail file", mail}, std::pair{"its visible text", visible[0]}}) {
            SCOPED_TRACE(road);
            const QString decoded = Globals::StripEmailEncodings(text);
            EXPECT_TRUE(WebEntries::Valid_Pool_File(decoded));
            const auto entries = WebEntries::ReadBlocks(decoded);
            ASSERT_EQ(entries.size(), 1) << decoded.toStdString();
            for (int game = 1; game <= 67; ++game)
                EXPECT_EQ(entries[0]->picks(game), posted[game - 1].toInt()) << "game " << game;
        }
    }
}

TEST_F(SendMailScriptTest, TheScriptsBlockHoldsNoTagOrEndOfAnotherFieldAndNoReplyToForACodeLikeAddress)
{
    PhpServer& server = *served;

    // The mailed block as the script wrote it, not as the pool's reader makes it out.
    server.fetch("send.php", form({{"field0", "Ann:END JavaEmail:x"}, {"field1", "ann@x.test"},
                                   {"field2", "JavaName:"}, {"picks", allPicks()}}));
    const QStringList visible = server.visibleMails();
    ASSERT_EQ(visible.size(), 1);
    // Checked on the text a mail reader shows, where the script's block is no longer encoded.
    const QStringList lines = visible[0].split('\n');
    // Returns the first line starting with the tag, without its '\r', or an empty string when no
    // line starts with it.
    const auto line = [&lines](const QString& tag) {
        for (const QString& text : lines)
            if (text.startsWith(tag))
                return QString(text).remove('\r');
        return QString();
    };
    const QString nameLine = line("JavaName:");
    ASSERT_TRUE(nameLine.endsWith(":END")) << nameLine.toStdString();
    // "JavaName:" is 9 characters and ":END" is 4, so this is the name text between the tag and
    // its end.
    const QString name = nameLine.mid(9).chopped(4);
    EXPECT_FALSE(name.contains(":END", Qt::CaseInsensitive) || name.contains("JavaEmail:", Qt::CaseInsensitive))
        << nameLine.toStdString();
    // The tag typed into the information field is removed whole, leaving that field empty.
    EXPECT_EQ(line("JavaInfo1:"), QStringLiteral("JavaInfo1::END"));
    EXPECT_EQ(visible[0].count("JavaName:"), 1) << visible[0].toStdString();
    // An ordinary address does get a Reply-To header, so its absence below comes from the address
    // itself.
    EXPECT_TRUE(visible[0].contains("Reply-To: ann@x.test"));

    // "=" and ":" may stand in an address, but not in the one the manager answers.
    for (const QString& address : {QStringLiteral("a=zz@x.test"), QStringLiteral("\"a:b\"@x.test")}) {
        QFile::remove(path("mbox"));
        server.fetch("send.php", form({{"field0", "Ann"}, {"field1", address}, {"picks", allPicks()}}));
        // Carriage returns are dropped so that the end of the headers is the first "\n\n".
        const QString mail = QString(server.mailbox()).remove('\r');
        ASSERT_FALSE(mail.isEmpty()) << server.errors().toStdString();
        EXPECT_FALSE(mail.left(mail.indexOf("\n\n")).contains("Reply-To", Qt::CaseInsensitive)) << address.toStdString();
    }
}

TEST_F(SendMailScriptTest, NoLineOfTheShownBlockEndsInEquals)
{
    PhpServer& server = *served;

    // A reader that takes an "=" ending a line of the shown text for a soft line break joins the
    // line to the next: every such "=" goes, also one that a removed tag leaves at a line's end. A
    // line also ends at the separators of lines and paragraphs and at NEL, which a paste box turns
    // into line breaks, and a no-break space before its end is a blank there.
    server.fetch("send.php", form({{"field0", "Ann=\u2029Bo=\u00A0\u2028Cy= \u0085Di="},
                                   {"field1", "ann@x.test"},
                                   {"field2", "x=\r\ny= \r\nz==\r\n=JavaName:\r\na = b"},
                                   {"field3", "p=\u00A0\r\nq=\u00A0 \u00A0\u2029r=\u2028s"},
                                   {"picks", allPicks()}}));
    const QStringList visible = server.visibleMails();
    ASSERT_EQ(visible.size(), 1) << server.errors().toStdString();
    // The block starts after the header part of the shown text, so headers are not matched.
    const QString block = visible[0].mid(visible[0].indexOf("\n\n"));
    // Matches "=" followed only by blanks, tabs or no-break spaces and then a line end, optionally
    // after '\r', or a NEL, line separator or paragraph separator.
    EXPECT_FALSE(block.contains(QRegularExpression("=[ \t\u00A0]*(\r?$|[\u0085\u2028\u2029])",
                                                   QRegularExpression::MultilineOption)))
        << block.toStdString();
    const auto entries = WebEntries::ReadBlocks(Globals::StripEmailEncodings(server.mailbox()));
    ASSERT_EQ(entries.size(), 1);
    // Only the "=" signs before line ends are dropped: "Cy= " keeps its blank and becomes "Cy ".
    // The final "Di=" keeps its "=", because the block's ":END" follows it on the same line.
    EXPECT_EQ(entries[0]->name, QStringLiteral("Ann\u2029Bo\u00A0\u2028Cy \u0085Di="));
    // Each CRLF comes back as '\r'. "z==" loses both signs, and the tag line that kept only "=" is
    // left empty, which gives the double '\r'.
    EXPECT_EQ(entries[0]->info[0], QStringLiteral("x\ry \rz\r\ra = b"));
    EXPECT_EQ(entries[0]->info[1], QStringLiteral("p\u00A0\rq\u00A0 \u00A0\u2029r\u2028s"));
}

TEST_F(SendMailScriptTest, AVeryLongNameIsMailedWholeUnderAFoldedSubject)
{
    PhpServer& server = *served;

    // A name of over 100,000 characters that starts with a non-ASCII letter, together with a
    // 5,000-character title that goes into the subject.
    const QString name = QString::fromUtf8("Zo\xc3\xab ") + QString(100000, 'N');
    server.fetch("send.php", form({{"field0", name}, {"field1", "zoe@example.com"}, {"picks", allPicks()},
                                   {"pool_title", QString(5000, 'T')}}));
    const QString mail = server.mailbox();
    ASSERT_FALSE(mail.isEmpty()) << server.errors().toStdString();
    const QString plain = QString(mail).remove('\r');
    const QStringList headers = plain.left(plain.indexOf("\n\n")).split('\n');
    // No header line may exceed 78 characters, the usual mail limit, so the long subject has to be
    // folded.
    for (const QString& line : headers)
        EXPECT_LE(line.size(), 78) << line.left(100).toStdString();
    const qsizetype subject = headers.indexOf(QRegularExpression("^Subject: .*"));
    ASSERT_GE(subject, 0);
    // A folded header continues on a line that starts with whitespace.
    EXPECT_TRUE(headers.value(subject + 1).startsWith(' ')) << "the subject goes on on a folded line";
    const auto entries = WebEntries::ReadBlocks(Globals::StripEmailEncodings(mail));
    ASSERT_EQ(entries.size(), 1);
    // The name is compared whole, so no part of it was cut to fit the mail.
    EXPECT_EQ(entries[0]->name, name);
}

TEST_F(WebFormTest, TheSharedFormIsWrittenOnlyIntoTheChosenFolderAndReplacesAFileOnlyWhenAllowed)
{
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(folder.path()).mkpath("site/inner"));
    const QString absolute = outside.filePath("x.php");
    // Names that climb out of the folder, are absolute, name a subfolder, are hidden, carry a
    // drive prefix or contain a line break; each one must be refused.
    for (const QString& name : {QString("../../x.php"), QString("../x.php"), absolute, QString("inner/x.php"),
                                QString(".htaccess"), QString("a..php"), QString("C:x.php"), QString("x\r\n.php")}) {
        SCOPED_TRACE(name.toStdString());
        pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, name);
        // Cleared each time, so only this name's message is compared.
        messages.clear();
        choosers.folderAnswers = {path("site/inner")};
        const qsizetype dialogs = choosers.folderDialogs.size();
        WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
        // The folder dialog count is unchanged, so the name was refused before any folder was
        // asked for.
        EXPECT_EQ(choosers.folderDialogs.size(), dialogs) << "refused before a folder is chosen";
        EXPECT_EQ(messages.messages(), QStringList{"Pool Teams file is not correct. Could not find appropriate attribute. "});
        // Nor does the link point elsewhere on the data server.
        choices.simpleTitle = choices.simpleEmail = QStringLiteral("x");
        EXPECT_EQ(builder().Get_Simple_URL(), QString());
    }
    // Nothing was written anywhere, inside or outside the chosen folder.
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_TRUE(QDir(path("site/inner")).isEmpty());
    EXPECT_TRUE(QDir(path("site")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // A plain name; a file of that name stays unless the manager agrees to replace it.
    pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, QStringLiteral("EntryForm_2026.php"));
    // A file already standing where the shared page would go.
    ASSERT_TRUE(Globals::WriteFileAtomically(path("site/EntryForm_2026.php"), "the manager's own page"));
    messages.clear();
    choosers.folderAnswers = {path("site")};
    // Answers are used in order: the first one to the replace question, the second to the First
    // Four question.
    messages.answer(MessageDialog::Button::Cancel); // keep the page
    messages.answer(MessageDialog::Button::Action); // the First Four form too
    WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("\"EntryForm_2026.php\" already exists. Do you want to replace it?"));
    EXPECT_EQ(messages.shown()[0].actionCaption, QStringLiteral("Replace"));
    // Cancel is the default answer, so confirming the dialog without a choice keeps the manager's
    // page.
    EXPECT_EQ(messages.shown()[0].defaultButton, MessageDialog::Button::Cancel);
    EXPECT_EQ(read(path("site/EntryForm_2026.php")), QStringLiteral("the manager's own page"));
    // Keeping the page does not stop the rest: the twin is still written.
    EXPECT_TRUE(read(path("site/EntryForm_2026_ff.php")).contains("usingFirstFour = true;"));

    messages.clear();
    choosers.folderAnswers = {path("site")};
    // This time the page is replaced and no twin is asked for, so the page now holds the generated
    // non-First-Four form.
    messages.answer(MessageDialog::Button::Action); // replace the page
    messages.answer(MessageDialog::Button::Cancel); // no First Four form
    WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts(), choices, nullptr);
    EXPECT_TRUE(read(path("site/EntryForm_2026.php")).contains("usingFirstFour = false;"));
    EXPECT_EQ(urls.opened().last(), QUrl::fromLocalFile(path("site")).toString());
}
