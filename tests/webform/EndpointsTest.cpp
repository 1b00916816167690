// Where the form posts, the Simple method's link and "SimpleLink.htm", the send-mail scripts and
// the files the wizard writes: pages whole or not at all, CR LF throughout, nothing added.
#include "ChildGuard.h"
#include "WebFormFixture.h"

#include "model/DataServer.h"
#include "model/PoolKeys.h"
#include "webform/WebEntryFormFiles.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

TEST_F(WebFormTest, TheFormPostsWhereTheMethodDatabaseAndScriptTypeSay)
{
    const QString server = DataServer::Address();
    choices.aspScriptURL = QStringLiteral("cgi/send.asp");
    choices.actionPath = QStringLiteral("https://example.com/send.php");
    struct Case
    {
        int method, database, script;
        QString action, hidden;
    };
    // Method 1 posts to the data server: database 0 to the secure send-mail script, databases 1
    // and 2 to the insert script. Only {1, 2, 0} carries the hidden "Send Email". For the other
    // methods, script type 0 posts to aspScriptURL and type 1 to actionPath, except {2, 1, 0},
    // which posts to aspScriptURL. In those cases the hidden field repeats that address only when
    // the database option is 2.
    const QList<Case> cases{
        {1, 0, 0, server + "/php/database/SendMail_WebEntry_Secure.php", ""},
        {1, 0, 1, server + "/php/database/SendMail_WebEntry_Secure.php", ""},
        {1, 1, 1, server + "/php/database/insertBracketIntoDB.php", ""},
        {1, 2, 0, server + "/php/database/insertBracketIntoDB.php", "Send Email"},
        {0, 2, 0, "cgi/send.asp", "cgi/send.asp"},
        {2, 2, 1, "https://example.com/send.php", "https://example.com/send.php"},
        {2, 1, 0, "cgi/send.asp", ""},
        {3, 0, 1, "https://example.com/send.php", ""},
        {3, 2, 0, "cgi/send.asp", "cgi/send.asp"},
    };
    for (const Case& c : cases) {
        choices.method = c.method;
        choices.databaseOption = c.database;
        choices.scriptType = c.script;
        EXPECT_EQ(builder().Get_Script_URL(), c.action) << c.method << c.database << c.script;
        EXPECT_EQ(builder().Get_DB_Script_URL(), c.hidden) << c.method << c.database << c.script;
    }
}

TEST_F(WebFormTest, TheSimpleLinkEncodesItsValuesAndPointsAtTheFirstFourTwin)
{
    pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, QStringLiteral("Form2016.php"));
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/a?b=1&c=2"));
    choices.simpleTitle = QStringLiteral("Pool & Co 100%");
    choices.simpleEmail = QStringLiteral("a+b@example.com,\n c@example.com");
    const QString base = DataServer::Address() + QStringLiteral("/TournamentTeams/WebFormFiles/");
    // Title, email and redirect are percent-encoded. The line end and space after the comma in the
    // email are dropped. The tie-breaker is 0 because none is stored.
    EXPECT_EQ(builder().Get_Simple_URL(),
              base + "Form2016.php?title=Pool%20%26%20Co%20100%25&email=a%2Bb%40example.com%2Cc%40example.com"
                     "&tie=0&url=https%3A%2F%2Fexample.com%2Fa%3Fb%3D1%26c%3D2");

    // With the First Four on, "_ff" goes before ".php", and tie carries the stored 2.
    choices.firstFourGameFlag = true;
    pool.fc.SetInteger(PoolKeys::Tiebreaker.name, 2);
    EXPECT_TRUE(builder().Get_Simple_URL().startsWith(base + "Form2016_ff.php?title="));
    EXPECT_TRUE(builder().Get_Simple_URL().contains("&tie=2&"));
    // Without ".php" the name stays.
    pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, QStringLiteral("Form2016"));
    EXPECT_TRUE(builder().Get_Simple_URL().startsWith(base + "Form2016?title="));
    // A good shared form name raises no message.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WebFormTest, WithoutASharedFormThereIsNoLink)
{
    // With no shared form name stored, the link is empty and exactly one message is shown.
    EXPECT_EQ(builder().Get_Simple_URL(), QString());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("Pool Teams file is not correct. Could not find appropriate attribute. "));
    EXPECT_EQ(messages.shown()[0].explanation, QStringLiteral("You need to re-import an official Pool Teams file wth correct format"));
}

TEST_F(WebFormTest, TheLinkValuesReadBackInPhpAsTyped)
{
    QString php;
    // The test is skipped when no php binary is found. Otherwise php holds its path.
    HV_SKIP_WITHOUT_PHP(php);
    pool.fc.SetString(PoolKeys::WebEntryFormSharedURL.name, QStringLiteral("Form.php"));
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/x?y=1&z=\"2\" #top"));
    choices.simpleTitle = QStringLiteral("Joe's \"Pool\" & Co + 100% ? #1 ünï");
    choices.simpleEmail = QStringLiteral("a+b@example.com,c@example.com");
    const QString link = builder().Get_Simple_URL();
    const QString query = link.mid(link.indexOf('?') + 1);
    QProcess run;
    // PHP's parse_str decodes the query, and json_encode hands the values back for comparison.
    run.start(php, {"-r", "parse_str($argv[1], $q); echo json_encode($q);", query});
    // Guards against a hung child; a time-out fails here.
    ASSERT_TRUE(ChildGuard::Finished(run, php));
    const QJsonObject read = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    EXPECT_EQ(read["title"].toString(), choices.simpleTitle);
    EXPECT_EQ(read["email"].toString(), choices.simpleEmail);
    EXPECT_EQ(read["url"].toString(), QStringLiteral("https://example.com/x?y=1&z=\"2\" #top"));
    // Query values come back as strings, so tie reads "0".
    EXPECT_EQ(read["tie"].toString(), QStringLiteral("0"));
}

TEST_F(WebFormTest, TheLinkButtonsCopyOpenAndSaveTheLinkAsEdited)
{
    const QString link = QStringLiteral("https://example.com/form.php?title=A%20B&x=1");
    // Copy puts the exact link on the clipboard, and Open hands it on to be opened as it is.
    WebEntryFormFiles::CopySimpleURL(link);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    WebEntryFormFiles::OpenSimpleURL(link);
    EXPECT_EQ(urls.opened(), QStringList{link});

    choosers.saveAnswers = {path("SimpleLink.htm")};
    // The title is HTML-escaped in both places. In the href only "&" becomes &amp;, and the page
    // has a single CR LF, after the opening div.
    WebEntryFormFiles::CreateSimpleLinkFile(QStringLiteral("My <Pool>"), link, nullptr);
    ASSERT_EQ(choosers.saveDialogs.size(), 1);
    EXPECT_EQ(choosers.saveDialogs[0].suggestedName, QStringLiteral("SimpleLink.htm"));
    EXPECT_EQ(choosers.saveDialogs[0].title, QStringLiteral("Save File As..."));
    EXPECT_EQ(read(path("SimpleLink.htm")),
              QStringLiteral("<html><head><title>My &lt;Pool&gt;</title></head><body><div align=\"center\">\r\n"
                             "Click on the following link to fill out a bracket: <a "
                             "href=\"https://example.com/form.php?title=A%20B&amp;x=1\">My &lt;Pool&gt;</a></div></body></html>"));
    // After saving, the file's folder is opened.
    EXPECT_EQ(urls.opened().last(), QUrl::fromLocalFile(folder.path()).toString());
}

TEST_F(WebFormTest, ScriptsSuggestTheFileNameOfTheirSetting)
{
    // The part after the last '/'. A setting ending in '/' suggests an empty name.
    EXPECT_EQ(WebEntryFormFiles::SuggestedScriptName("cgi-bin/SendMail_WebEntry.asp"), "SendMail_WebEntry.asp");
    EXPECT_EQ(WebEntryFormFiles::SuggestedScriptName("SendMail_WebEntry.php"), "SendMail_WebEntry.php");
    EXPECT_EQ(WebEntryFormFiles::SuggestedScriptName("dir/"), "");
}

TEST_F(WebFormTest, TheScriptsSendOnlyToTheWizardsAddressesAndLeadOnlyToItsPage)
{
    // The addresses hold a space after the comma, an apostrophe and a double quote. The mail
    // server holds quotes too.
    choices.email = QStringLiteral("boss@example.com, it's\"me@example.com");
    choices.mailServer = QStringLiteral("smtp.\"example\".com");
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/it's \"done\""));
    const QString asp = builder().ASPscript();
    // ASP doubles each double quote, and the space between addresses is gone.
    EXPECT_TRUE(asp.contains(R"(hvSendTo = "boss@example.com,it's""me@example.com")"));
    EXPECT_TRUE(asp.contains(R"(hvMailServer = "smtp.""example"".com")"));
    EXPECT_TRUE(asp.contains(R"(hvLandingPage = "https://example.com/it's ""done""")"));
    // No placeholder is left unfilled, and neither script reads a recipient or redirect from the
    // posted form.
    EXPECT_FALSE(asp.contains("#MailServer#"));
    EXPECT_FALSE(asp.contains("Request.Form(\"recipient\")"));
    EXPECT_FALSE(asp.contains("Request.Form(\"redirect\")"));
    const QString php = builder().PHPscript();
    // PHP backslash-escapes the apostrophe and leaves double quotes as they are.
    EXPECT_TRUE(php.contains(R"($hvSendTo = 'boss@example.com,it\'s"me@example.com';)"));
    EXPECT_TRUE(php.contains(R"($hvLandingPage = 'https://example.com/it\'s "done"';)"));
    EXPECT_FALSE(php.contains("$_POST['recipient']"));
    EXPECT_FALSE(php.contains("'redirect'"));

    // Without a page of its own the form and its script lead to the data server's.
    pool.fc.DeletePref(PoolKeys::WebEntryRedirectURL.name);
    // Without a redirect setting, the landing page is the data server's sent_picks.html.
    EXPECT_EQ(builder().ScriptLandingPage(), DataServer::Address() + "/sent_picks.html");
}

TEST_F(WebFormTest, TheAspScriptAnswersOnlyAnAddressWithoutEqualsOrColon)
{
    // No ASP runs here (the PHP twin is run under php -S): the script's own lines are checked.
    const QString asp = builder().ASPscript();
    // Reply-To is set in one place only, behind HvIsReplyAddress, which also rejects "=" and ":".
    EXPECT_EQ(asp.count("message.ReplyTo"), 1);
    EXPECT_TRUE(asp.contains("If HvIsReplyAddress(entryEmail) Then message.ReplyTo = entryEmail"));
    EXPECT_TRUE(asp.contains(R"(HvIsReplyAddress = HvIsAddress(text) And InStr(text, "=") = 0 And InStr(text, ":") = 0)"));
    // The "=" of a code the pool decodes and an "=" that ends a line go from every value, with
    // the tags, until none is left. A line ends also at the separators of lines and paragraphs and
    // at NEL, and no-break spaces before its end are blanks.
    EXPECT_TRUE(asp.contains(R"asp(lineEnds.Pattern = "=([ \u00A0]*[\r\n\u0085\u2028\u2029])")asp"));
    EXPECT_TRUE(
        asp.contains(R"(text = pattern.Replace(codes.Replace(lineEnds.Replace(text, "$1"), "$1"), ""))"));
}

TEST_F(WebFormTest, AspTextThatHoldsTheBlocksEndStaysInsideTheBlock)
{
    // ASP ends its block at the first "%>", strings included.
    const qsizetype ownEnds = builder().ASPscript().count("%>");
    choices.email = QStringLiteral("boss@example.com%><% Response.Write(1) %>");
    choices.mailServer = QStringLiteral("smtp%>.example.com");
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/%>"));
    const QString asp = builder().ASPscript();
    EXPECT_EQ(asp.count("%>"), ownEnds);
    // Each "%>" inside a string is split into "%" & ">". The spaces in the inserted email are also
    // gone.
    EXPECT_TRUE(asp.contains(R"(hvSendTo = "boss@example.com%" & "><%Response.Write(1)%" & ">")")) << asp.toStdString();
    EXPECT_TRUE(asp.contains(R"(hvMailServer = "smtp%" & ">.example.com")"));
}

TEST_F(WebFormTest, TheAdvancedFormWritesItsScriptThenThePageBesideIt)
{
    choices.method = WebEntryFormChoices::Advanced;
    choices.scriptType = WebEntryFormChoices::PHP;
    choices.actionPath = QStringLiteral("scripts/SendMail_WebEntry.php");
    choices.email = QStringLiteral("boss@example.com");
    choices.htmlExtension = QStringLiteral(".html");
    QDir(folder.path()).mkdir("site");
    // Two save answers are queued: the script first, then the page, both in site/.
    choosers.saveAnswers = {path("site/SendMail_WebEntry.php"), path("site/WebEntry_Form.html")};
    WebEntryFormFiles::Create_Web_Entry_Files(builder(), nullptr);

    ASSERT_EQ(choosers.saveDialogs.size(), 2);
    EXPECT_EQ(choosers.saveDialogs[0].suggestedName, QStringLiteral("SendMail_WebEntry.php"));
    EXPECT_EQ(choosers.saveDialogs[0].prompt, QStringLiteral("Enter a filename"));
    EXPECT_EQ(choosers.saveDialogs[1].suggestedName, QStringLiteral("WebEntry_Form.html"));
    // The page's dialog starts in the folder the script was saved to.
    EXPECT_EQ(choosers.saveDialogs[1].initialFolder.absoluteFilePath(), QDir(path("site")).absolutePath());

    // The page is read as raw bytes so its line ends can be counted.
    const QByteArray page = [&] {
        QFile in(path("site/WebEntry_Form.html"));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    const QString built = builder().WebEntryFormContents(0);
    // Every line end is CR LF and none is added.
    EXPECT_EQ(page.count("\r\n"), page.count('\n'));
    EXPECT_EQ(page.count("\r\n"), page.count('\r'));
    // Apart from CRs, the file is the built contents with each line end normalized.
    EXPECT_TRUE(QString::fromUtf8(page).remove('\r') == QString(built).replace("\r\n", "\n").replace('\r', '\n'));
    EXPECT_FALSE(page.endsWith("\r\n\r\n"));
    EXPECT_EQ(read(path("site/SendMail_WebEntry.php")).remove('\r'), builder().PHPscript().remove('\r'));
    // The folder holding both files is opened once.
    EXPECT_EQ(urls.opened(), QStringList{QUrl::fromLocalFile(QDir(path("site")).absolutePath()).toString()});
}

TEST_F(WebFormTest, ACancelledScriptStillOffersThePageAndAFailedBuildLeavesTheFileAlone)
{
    choices.method = WebEntryFormChoices::Advanced;
    choices.scriptType = WebEntryFormChoices::ASP;
    QFile old(path("WebEntry_Form.htm"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the manager's own page");
    old.close();
    // Only five teams are kept, which makes building the page fail.
    pool.teams.resize(5);
    // An empty first answer cancels the script's dialog; the page's dialog is still offered.
    choosers.saveAnswers = {QString(), path("WebEntry_Form.htm")};
    WebEntryFormFiles::Create_Web_Entry_Files(builder(), nullptr);
    ASSERT_EQ(choosers.saveDialogs.size(), 2);
    EXPECT_EQ(choosers.saveDialogs[0].suggestedName, QStringLiteral("SendMail_WebEntry.asp"));
    // With no script folder chosen, the page's dialog starts in the default file directory.
    EXPECT_EQ(choosers.saveDialogs[1].initialFolder.absoluteFilePath(),
              HarborvaleGlobals::DefaultFileDirectory().absoluteFilePath());
    // The failed build leaves the existing file's bytes untouched, reports one error and opens
    // nothing.
    EXPECT_EQ(read(path("WebEntry_Form.htm")), QStringLiteral("the manager's own page"));
    EXPECT_EQ(messages.messages(), QStringList{"ERROR in Creating Web Form. Please report this problem."});
    EXPECT_TRUE(urls.opened().isEmpty());
}

TEST_F(WebFormTest, AFileThatCannotBeWrittenIsNamedInTheMessage)
{
    // The save goes into a folder that does not exist, so the write fails and the message names
    // the file.
    choosers.saveAnswers = {path("missing folder/WebEntry_Form.htm")};
    WebEntryFormFiles::Create_Web_Entry_Files(builder(), nullptr);
    EXPECT_EQ(messages.messages(),
              QStringList{"Could not createWebEntry_Form.htm. File may already be open in another application."});
    EXPECT_TRUE(urls.opened().isEmpty());
}
