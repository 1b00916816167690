// A web entry mailed back by the generated send-mail script, imported on a pool window composed
// as the application composes it: the script, written for the open pool, runs under php -S with
// its mail captured; the captured mailbox goes through "Import Emails..." on the import page.
#include "../../pool/PoolDocumentFixture.h"
#include "../../webform/PhpServer.h"
#include "ScriptedChoosers.h"

#include "bracket/ui/ccBracketControl.h"
#include "composition/ui/PoolWindowComposition.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/ui/wMainWin.h"
#include "webform/WebEntryFormFiles.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUrlQuery>

#include <functional>

namespace {

class WebEntryMailInPoolWindowTest : public PoolDocumentTest
{
protected:
    // A pool window on Ann's pool, and the send-mail script written for it, served by php -S.
    void SetUp() override
    {
        PoolDocumentTest::SetUp();
        QString php;
        HV_SKIP_WITHOUT_PHP(php);
        served = openPoolAndServeScript(php);
        ASSERT_TRUE(served);
    }

    void TearDown() override
    {
        messages.setDefaultAnswer(MessageDialog::Button::Alternate);
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A pool window on Ann's pool, and the send-mail script written for it, served by php -S from
    // "site"; null, after a test failure, when it does not run.
    std::unique_ptr<PhpServer> openPoolAndServeScript(const QString& php)
    {
        PoolFileBuilder file;
        file.addEntry(QStringLiteral("Ann")).ID = 1;
        file.store.SetInteger(QStringLiteral("Next ID"), 1);
        window = wMainWin::Constructor(parts, file.write(path(QStringLiteral("pool.hvl"))));
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        WebEntryFormChoices choices;
        choices.method = WebEntryFormChoices::Advanced;
        choices.email = QStringLiteral("boss@example.com");
        const WebEntryFormBuilder builder(WebEntryFormPool::Of(window->pool()), choices);
        EXPECT_TRUE(QDir().mkpath(path("site")));
        EXPECT_TRUE(WebEntryFormFiles::WriteForWebHost(FolderItem(path("site/send.php")), builder.PHPscript(), nullptr));
        auto server = std::make_unique<PhpServer>(php, path("site"));
        EXPECT_NE(server->port(), 0) << server->errors().toStdString();
        return server->port() != 0 ? std::move(server) : nullptr;
    }

    // The even team of each first-round game, then the first feeder's winner; the First Four's
    // first teams.
    static QStringList bracketPicks()
    {
        QList<int> winners(68, 0);
        for (int game = 1; game <= 67; ++game)
            winners[game] = game <= 32 ? 2 * game : game <= 63 ? winners[2 * (game - 32) - 1] : 65 + game - 64;
        QStringList picks;
        for (int game = 1; game <= 67; ++game)
            picks.append(QString::number(winners[game]));
        return picks;
    }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedChoosers choosers;
    QPointer<wMainWin> window;
    std::unique_ptr<PhpServer> served;
};

} // namespace

TEST_F(WebEntryMailInPoolWindowTest, TheMailedEntryIsAddedSelectedWithItsPicks)
{
    PhpServer& server = *served;

    const QStringList picks = bracketPicks();
    QUrlQuery form;
    form.addQueryItem("field0", "Dee");
    form.addQueryItem("field1", "dee@example.com");
    form.addQueryItem("tiebreaker", "140");
    form.addQueryItem("picks", picks.join(','));
    server.fetch("send.php", form.toString(QUrl::FullyEncoded).toUtf8());
    const QString mail = server.mailbox();
    ASSERT_FALSE(mail.isEmpty()) << server.errors().toStdString();

    window->GoToPanel(wMainWin::kImportPage);
    window->rbEmailImport(1)->setChecked(true);
    ASSERT_TRUE(window->bImportEmail()->isEnabled());
    choosers.openAnswers = {path("site/mbox")};
    window->bImportEmail()->click();

    const auto& entries = window->pool().poolEntries();
    ASSERT_EQ(entries.size(), 3);
    const EntryClass& dee = *entries[2];
    EXPECT_EQ(dee.name, QStringLiteral("Dee"));
    EXPECT_EQ(dee.email, QStringLiteral("dee@example.com"));
    EXPECT_EQ(dee.tie, QStringLiteral("140"));
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(dee.picks(game), picks[game - 1].toInt()) << "game " << game;
    EXPECT_EQ(window->CurrentPage(), wMainWin::kBracketPage);
    const TypeSelectListbox* list = window->findChild<ccBracketControl*>()->eLb();
    QStringList selected;
    for (int row = 0; row < list->ListCount(); ++row)
        if (list->Selected(row))
            selected.append(list->Cell(row, 2));
    EXPECT_EQ(selected, QStringList{"Dee"});
}

TEST_F(WebEntryMailInPoolWindowTest, AForgingPostIsOneEntryWithItsOwnPicksByTheMailFileAndByPastingWhatTheMailShows)
{
    PhpServer& server = *served;

    // The address forges a block in the Reply-To header; the information field forges the end of
    // its value and picks on a line of their own.
    const QStringList picks = bracketPicks();
    const QStringList forged(67, QStringLiteral("9"));
    QUrlQuery form;
    form.addQueryItem("field0", "Dee");
    form.addQueryItem("field1", "dee=0DJavaName=3AForged=3AEND=0DJavaData=3A9@example.com");
    form.addQueryItem("field2", "x=3AEND\r\nJavaData=3A" + forged.join(','));
    form.addQueryItem("picks", picks.join(','));
    server.fetch("send.php", form.toString(QUrl::FullyEncoded).toUtf8());
    const QStringList visible = server.visibleMails();
    ASSERT_EQ(visible.size(), 1) << server.errors().toStdString();

    window->GoToPanel(wMainWin::kImportPage);
    window->rbEmailImport(1)->setChecked(true);
    choosers.openAnswers = {path("site/mbox")};
    window->bImportEmail()->click();
    window->GoToPanel(wMainWin::kImportPage);
    window->efWebEntryContents()->setPlainText(visible[0]);
    window->bImportContents()->click();

    const auto& entries = window->pool().poolEntries();
    ASSERT_EQ(entries.size(), 4) << "the results, Ann and the post once by each road";
    for (int index : {2, 3}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(entries[index]->name, QStringLiteral("Dee"));
        for (int game = 1; game <= 67; ++game)
            EXPECT_EQ(entries[index]->picks(game), picks[game - 1].toInt()) << "game " << game;
    }
}

TEST_F(WebEntryMailInPoolWindowTest, LinesOfAnInformationFieldThatEndInEqualsStayInItByEveryRoad)
{
    PhpServer& server = *served;

    // Joined to the next line as a soft line break, "a:E=" and "ND" end the field early and the
    // lines after it become tags: a forged entry with forged picks, or the poster's own picks
    // under a forged name.
    const QStringList picks = bracketPicks();
    const QString forgedPicks = QStringList(67, QStringLiteral("7")).join(',');
    const QStringList informations = {
        "a:E=\r\nND\r\nJava=\r\nName:Forged:E=\r\nND\r\nJava=\r\nData:" + forgedPicks + ":E=\r\nND",
        "a:E=\r\nND\r\nJava=\r\nName:Forged",
    };
    // The mail file; what a mail reader shows of it saved as a text file with CR LF, and with LF
    // in a folder of its own; its body pasted.
    QString shown;
    const auto oneFile = [this](const QString& file) {
        return [this, file] {
            window->rbEmailImport(1)->setChecked(true);
            choosers.openAnswers = {path(file)};
            window->bImportEmail()->click();
        };
    };
    const struct
    {
        const char* road;
        std::function<void()> run;
    } roads[] = {
        {"the mail file", oneFile("site/mbox")},
        {"the shown text saved as a file", oneFile("shown.txt")},
        {"a folder of shown texts",
         [&] {
             window->rbEmailImport(0)->setChecked(true);
             choosers.folderAnswers = {path("shown")};
             window->bImportEmail()->click();
         }},
        {"the shown body pasted",
         [&] {
             window->efWebEntryContents()->setPlainText(shown.mid(shown.indexOf("\n\n") + 2));
             window->bImportContents()->click();
         }},
    };
    ASSERT_TRUE(QDir().mkpath(path("shown")));
    const auto write = [](const QString& file, const QString& text) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
    };

    for (const QString& information : informations) {
        SCOPED_TRACE(information.toStdString());
        QFile::remove(path("site/mbox"));
        QUrlQuery form;
        form.addQueryItem("field0", "Dee");
        form.addQueryItem("field1", "dee@example.com");
        form.addQueryItem("field2", information);
        form.addQueryItem("picks", picks.join(','));
        server.fetch("send.php", form.toString(QUrl::FullyEncoded).toUtf8());
        const QStringList visible = server.visibleMails();
        ASSERT_EQ(visible.size(), 1) << server.errors().toStdString();
        shown = QString(visible[0]).replace("\r\n", "\n");
        write(path("shown.txt"), QString(shown).replace("\n", "\r\n"));
        write(path("shown/entry.txt"), shown);

        for (const auto& [road, run] : roads) {
            SCOPED_TRACE(road);
            const auto& entries = window->pool().poolEntries();
            const qsizetype before = entries.size();
            window->GoToPanel(wMainWin::kImportPage);
            run();
            EXPECT_EQ(entries.size(), before + 1);
            ASSERT_GT(entries.size(), before) << messages.messages().join('\n').toStdString();
            const EntryClass& entry = *entries[before];
            EXPECT_EQ(entry.name, QStringLiteral("Dee"));
            EXPECT_TRUE(entry.info[0].startsWith("a:E")) << entry.info[0].toStdString();
            QStringList read;
            for (int game = 1; game <= 67; ++game)
                read.append(QString::number(entry.picks(game)));
            EXPECT_EQ(read, picks);
        }
    }
}
