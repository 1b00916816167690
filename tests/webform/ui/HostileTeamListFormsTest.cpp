// The web entry form pages of a pool whose team list names the form's own markers (and has
// regions that are markup), with a title and a tie-breaker question that are markup too: every
// page the wizard writes for it, own pages of each method and layout and the shared pages, is
// driven in headless Chromium. Each draws its bracket, runs nothing of those texts, shows them as
// text and posts the picks clicked, which come back as one entry each.
#include "../../pool/PoolDocumentFixture.h"
#include "../FormDriver.h"
#include "../PhpServer.h"
#include "HeadlessChromium.h"
#include "ScriptedChoosers.h"

#include "interchange/WebEntries.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "webform/WebEntryFormBuilder.h"
#include "webform/WebEntryFormFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// Stands for a web host: records every post, then serves what was asked for; a post to a page
// that is no PHP script (the ASP send-mail script) is answered as received.
const QByteArray kRouter = R"(<?php
if ($_SERVER['REQUEST_METHOD'] === 'POST') {
    file_put_contents(__DIR__ . '/posts.jsonl',
                      json_encode(array('uri' => $_SERVER['REQUEST_URI'], 'post' => $_POST)) . "\n",
                      FILE_APPEND | LOCK_EX);
    if (substr(parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH), -4) !== '.php') {
        echo '<html><body>Received</body></html>';
        return true;
    }
}
return false;
)";

// Adds a temporary web root to an opened pool. site() maps a file name to its path in that folder,
// and with no name gives the folder itself.
class HostileTeamListFormsTest : public OpenedPoolTest
{
protected:
    QString site(const QString& name = {}) const { return QDir(siteFolder.path()).filePath(name); }

    ScriptedChoosers choosers;
    RecordingUrls urls;
    QTemporaryDir siteFolder;
};

// One own page to generate: the output file, the method, the database option, the script type, the
// layout and where the First Four is shown.
struct OwnPage
{
    QString file;
    int method;
    int database;
    int script;
    bool horizontal;
    bool firstFourTop;
};

} // namespace

TEST_F(HostileTeamListFormsTest, EveryPageDrawsItsBracketRunsNothingAndPostsThePicks)
{
    const QString php = phpExecutable();
    // The test needs php-cli for the server and Chromium with its driver and Selenium for
    // driveForm; when any is missing it is skipped.
    if (php.isEmpty() || HeadlessChromium::executable().isEmpty() || !haveFormDriver())
        GTEST_SKIP() << "php-cli, chromium, chromium-driver or python3-selenium is missing: the pages were not driven";
    ASSERT_TRUE(siteFolder.isValid());
    // The router is written before the server starts because the server runs it for every request.
    // It logs each post to posts.jsonl and answers non-PHP targets itself.
    ASSERT_TRUE(Globals::WriteFileAtomically(site("router.php"), kRouter));
    ASSERT_TRUE(Globals::WriteFileAtomically(site("thanks.html"), "<html><body>Thanks</body></html>"));
    PhpServer server(php, siteFolder.path(), site("router.php"));
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();
    // The data server address now points at the local server, so the pages' database posts reach
    // it.
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, server.url(QString()));

    PoolFileBuilder file;
    PoolDocument& pool = open(file);
    QFile list(HV_WEBFORM_TEST_DIR "/data/hostile-form-marker-team-list.tms");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // The file's three markers, and the shared page's own.
    const QString teams = QString::fromUtf8(list.readAll()).replace("Team 12\t", "Team #pool_title#\t");
    ASSERT_TRUE(pool.ReplaceTeams(teams));
    // The shared page's file name is taken from the pool's settings after the teams are replaced.
    ASSERT_EQ(pool.fc().GetString(PoolKeys::WebEntryFormSharedURL), QStringLiteral("EntryForm_2026.php"));
    const QString thanks = server.url("thanks.html");
    pool.SetSetting(PoolKeys::WebEntryRedirectURL, thanks);
    pool.SetSetting(PoolKeys::WebEntryTitle, QStringLiteral("Pool #input_fields# <script>alert('title')</script>"));

    WebEntryFormChoices choices;
    choices.email = QStringLiteral("boss@example.com");
    choices.firstFourGameFlag = true;
    choices.tiebreakerValue = 1;
    choices.tiebreakerText = QStringLiteral("<img src=x onerror=alert('tie')>#FirstFourVariables#</p><script>alert('tie2')</script>");
    choices.include[2] = true;
    const WebEntryFormPool facts = WebEntryFormPool::Of(pool);

    // The data server's scripts, stood in for by the send-mail script of the same address.
    ASSERT_TRUE(QDir(siteFolder.path()).mkpath("php/database"));
    // Both data-server script paths get the PHP send-mail script, so database posts are mailed the
    // same way as the others.
    for (const char* script : {"php/database/SendMail_WebEntry_Secure.php", "php/database/insertBracketIntoDB.php"})
        ASSERT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(site(script)), WebEntryFormBuilder(facts, choices).PHPscript(), nullptr));

    using C = WebEntryFormChoices;
    const QList<OwnPage> own{
        {"moderate.htm", C::Moderate, C::NoDatabase, C::PHP, false, true},
        {"moderate_horz.htm", C::Moderate, C::NoDatabase, C::PHP, true, false},
        {"database.htm", C::Moderate, C::DatabaseOnly, C::PHP, false, false},
        {"database_email.htm", C::Moderate, C::DatabaseAndEmail, C::ASP, true, true},
        {"advanced_php.htm", C::Advanced, C::NoDatabase, C::PHP, false, true},
        {"advanced_php_horz.htm", C::Advanced, C::NoDatabase, C::PHP, true, false},
        {"advanced_asp.htm", C::Advanced, C::NoDatabase, C::ASP, false, false},
        {"advanced_asp_horz.htm", C::Advanced, C::NoDatabase, C::ASP, true, true},
        {"no_submit.htm", C::JustTheForm, C::NoDatabase, C::PHP, false, true},
        {"no_submit_bottom.htm", C::JustTheForm, C::NoDatabase, C::PHP, false, false},
    };
    QJsonArray pages;
    for (const OwnPage& page : own) {
        // Each page starts from the shared choices and overrides only its own six values.
        WebEntryFormChoices form = choices;
        form.method = page.method;
        form.databaseOption = page.database;
        form.scriptType = page.script;
        form.horizontal = page.horizontal;
        form.firstFourTop = page.firstFourTop;
        choosers.saveAnswers = {site(page.file)};
        // For Advanced pages, the send-mail script's path is queued ahead of the page's path.
        if (page.method == C::Advanced)
            choosers.saveAnswers.prepend(site(page.script == C::ASP ? "SendMail_WebEntry.asp" : "SendMail_WebEntry.php"));
        WebEntryFormFiles::Create_Web_Entry_Files(WebEntryFormBuilder(facts, form), nullptr);
        ASSERT_TRUE(QFileInfo::exists(site(page.file))) << page.file.toStdString();
        // No-submit pages are driven to generate a code, and all others to submit. Names run Ann 1
        // to Ann 10 by position.
        pages.append(QJsonObject{{"url", server.url(page.file)},
                                 {"action", page.method == C::JustTheForm ? "generate" : "submit"},
                                 {"name", QStringLiteral("Ann %1").arg(pages.size() + 1)}});
    }
    // The shared pages, named by the team list.
    choosers.folderAnswers = {siteFolder.path()};
    messages.answer(MessageDialog::Button::Action); // the First Four form too
    WebEntryFormFiles::GeneratePHPWebEntryFiles(facts, choices, nullptr);
    QUrlQuery query;
    query.addQueryItem("title", "Shared #pool_title#");
    query.addQueryItem("email", "boss@example.com");
    query.addQueryItem("tie", "1");
    query.addQueryItem("url", thanks);
    // The two shared pages become Ann 11 and Ann 12; the _ff page is the one with the First Four.
    for (const char* shared : {"EntryForm_2026.php", "EntryForm_2026_ff.php"})
        pages.append(QJsonObject{{"url", server.url(shared) + "?" + query.toString(QUrl::FullyEncoded)},
                                 {"action", "submit"},
                                 {"name", QStringLiteral("Ann %1").arg(pages.size() + 1)}});
    ASSERT_EQ(pages.size(), 12);
    ASSERT_TRUE(Globals::WriteFileAtomically(site("pages.json"), QJsonDocument(pages).toJson()));

    // The pages file and the entrant's name, email, tiebreaker and one field value go to the
    // driver, which must return one result per page.
    const QJsonArray driven = driveForm({"--pages", site("pages.json"), "Ann", "ann@example.com", "150", "Sales"},
                                        int(pages.size()))
                                  .array();
    ASSERT_EQ(driven.size(), pages.size());

    QStringList posted;
    // Reads the router's log in arrival order and keeps each post's picks field. A missing log
    // gives no posts.
    for (const QByteArray& line : [&] {
             QFile in(site("posts.jsonl"));
             return in.open(QIODevice::ReadOnly) ? in.readAll().trimmed().split('\n') : QList<QByteArray>();
         }()) {
        const QJsonObject post = QJsonDocument::fromJson(line).object();
        posted.append(post["post"].toObject()["picks"].toString());
    }
    qsizetype submitted = 0;
    for (const auto& value : driven) {
        const QJsonObject page = value.toObject();
        SCOPED_TRACE(page["url"].toString().toStdString());
        // An empty dialog list means no text raised an alert and no check refused the entry.
        EXPECT_EQ(page["dialogs"].toArray(), QJsonArray()) << "the page ran a text or refused the entry";
        const QString bracket = page["bracketText"].toString();
        // The bracket must show the four marker team names, and the region markup as text, in the
        // upper case the bracket displays.
        for (const char* name : {"Team #FirstFourVariables#", "Team #input_fields#", "Team #error_message#",
                                    "Team #pool_title#", "SOUTH<IMG SRC=X ONERROR=ALERT('TL-RG0')>",
                                    "WEST</SCRIPT><SCRIPT>ALERT('TL-RG2')</SCRIPT>"})
            EXPECT_TRUE(bracket.contains(QString::fromUtf8(name))) << name;
        // Every game picked; the shared page without the First Four has none of its games.
        const QStringList picks = page["picks"].toString().split(',');
        // There are 67 picks. The first 63 must all be made. The last four are made only where the
        // First Four is shown, and "EntryForm_2026.php" does not match "EntryForm_2026_ff.php", so
        // only the plain shared page has zeros there.
        ASSERT_EQ(picks.size(), 67);
        const bool firstFour = !page["url"].toString().contains("EntryForm_2026.php");
        EXPECT_FALSE(picks.mid(0, 63).contains("0"));
        EXPECT_EQ(picks.mid(63).contains("0"), !firstFour) << picks.mid(63).join(',').toStdString();
        // Shared pages take their title from the query string and own pages from the pool's title
        // setting, which is shown as raw text.
        if (page["url"].toString().contains("EntryForm_2026")) {
            EXPECT_EQ(page["title"].toString(), QStringLiteral("Shared #pool_title#"));
        } else {
            EXPECT_EQ(page["title"].toString(), QStringLiteral("Pool #input_fields# <script>alert('title')</script>"));
            EXPECT_TRUE(page["pageText"].toString().contains(choices.tiebreakerText));
        }
        // Generated pages carry a code that must decode to exactly one entry with the same picks.
        // Submitted pages are matched to the posts in order and must land on the thanks page or
        // the ASP script.
        if (page.contains("code")) {
            const auto entries = WebEntries::ReadBlocks(Globals::StripEmailEncodings(page["code"].toString()));
            ASSERT_EQ(entries.size(), 1);
            QStringList picks;
            for (int game = 1; game <= 67; ++game)
                picks.append(QString::number(entries[0]->picks(game)));
            EXPECT_EQ(picks.join(','), page["picks"].toString());
        } else {
            EXPECT_EQ(posted.value(submitted++), page["picks"].toString());
            EXPECT_TRUE(page["landed"].toString() == thanks || page["landed"].toString().endsWith(".asp"))
                << page["landed"].toString().toStdString();
        }
    }
    // Eight own pages submit and two generate, and both shared pages submit, so there are ten
    // posts.
    EXPECT_EQ(submitted, 10);
    EXPECT_EQ(posted.size(), 10);

    // All but the two posts to the ASP script were mailed: one entry each.
    const auto mailed = WebEntries::ReadBlocks(Globals::StripEmailEncodings(server.mailbox()));
    // Ann 7 and Ann 8 post to the ASP script, which the router only answers, and Ann 9 and Ann 10
    // only generate. The other eight entries are mailed.
    ASSERT_EQ(mailed.size(), 8) << server.mailbox().toStdString();
    QStringList names;
    for (const auto& entry : mailed) {
        names.append(entry->name);
        EXPECT_EQ(entry->email, QStringLiteral("ann@example.com"));
        EXPECT_EQ(entry->tie, QStringLiteral("150"));
    }
    EXPECT_EQ(names, QStringList({"Ann 1", "Ann 2", "Ann 3", "Ann 4", "Ann 5", "Ann 6", "Ann 11", "Ann 12"}));
}
