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
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStringEncoder>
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

    // Dee's post of the bracket's picks to the script written for the pool, with the fields given;
    // the mailbox after it.
    QString postDee(const QList<std::pair<QString, QString>>& fields = {})
    {
        QUrlQuery form;
        form.addQueryItem("field0", "Dee");
        form.addQueryItem("field1", "dee@example.com");
        for (const auto& [name, value] : fields)
            form.addQueryItem(name, value);
        form.addQueryItem("picks", bracketPicks().join(','));
        served->fetch("send.php", form.toString(QUrl::FullyEncoded).toUtf8());
        return served->mailbox();
    }

    // The entries a road adds: the new entries after it ran.
    QList<std::shared_ptr<EntryClass>> addedBy(const std::function<void()>& road)
    {
        const auto& entries = window->pool().poolEntries();
        const qsizetype before = entries.size();
        window->GoToPanel(wMainWin::kImportPage);
        road();
        return entries.mid(before);
    }

    // Imports a file by "Import Single Email File".
    void importFile(const QString& file)
    {
        window->rbEmailImport(1)->setChecked(true);
        choosers.openAnswers = {file};
        window->bImportEmail()->click();
    }

    // Pastes the text into "Import Email Contents" by the box's own Paste, as a pool manager does,
    // and imports it.
    void pasteAndImport(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        window->efWebEntryContents()->clear();
        window->efWebEntryContents()->paste();
        window->bImportContents()->click();
    }

    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    static QStringList picksOf(const EntryClass& entry)
    {
        QStringList read;
        for (int game = 1; game <= 67; ++game)
            read.append(QString::number(entry.picks(game)));
        return read;
    }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedChoosers choosers;
    QPointer<wMainWin> window;
    std::unique_ptr<PhpServer> served;
};

} // namespace

TEST_F(WebEntryMailInPoolWindowTest, TheMailedEntryIsAddedSelectedWithItsPicks)
{
    const QStringList picks = bracketPicks();
    const QString mail = postDee({{"tiebreaker", "140"}});
    ASSERT_FALSE(mail.isEmpty()) << served->errors().toStdString();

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

TEST_F(WebEntryMailInPoolWindowTest, AForgedMailboxSeparatorAndHeadersStayInTheirFieldByEveryRoadAndScript)
{
    PhpServer& server = *served;

    // Beside the script written for the pool, one as scripts were written before they dropped an
    // "=" that ends a line.
    QFile script(path("site/send.php"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(script.readAll()).split('\n');
    const qsizetype drops = lines.size();
    lines.removeIf([](const QString& line) {
        return line.contains("preg_replace('/=(") && !line.contains("[0-9A-Fa-f]");
    });
    ASSERT_EQ(lines.size(), drops - 1);
    writeFile(path("site/older.php"), lines.join('\n').toUtf8());

    // A blank line, a mailbox's "From " line and a header declaring quoted-printable, then an "="
    // at each line's end: joined as soft line breaks, the lines end the field and forge a block.
    const QStringList picks = bracketPicks();
    const QString forgedPicks = QStringList(67, QStringLiteral("7")).join(',');
    const auto forgery = [&](const QString& lineBreak) {
        return QStringList{"", "", "From x", "Content-Transfer-Encoding: quoted-printable", "", "x:E=", "ND",
                           "Java=", "Name:Forged:E=", "ND", "Java=", "Data:" + forgedPicks + ":E=", "ND"}
            .join(lineBreak);
    };
    // A browser sends the separators of paragraphs and lines from a one-line field; the paste box
    // turns them, and a blank made of U+00A0, into line breaks of its own.
    const QStringList breaks = {QStringLiteral("\u2029"), QStringLiteral("\u2028"), QStringLiteral("\u00A0\r\n"),
                                QStringLiteral("\r\n")};

    const auto roads = [this](const QString& shown) {
        const QString body = shown.mid(shown.indexOf("\n\n") + 2);
        return QList<std::pair<const char*, std::function<void()>>>{
            {"the mail file", [this] { importFile(path("site/mbox")); }},
            {"the shown text saved as a file", [this] { importFile(path("shown.txt")); }},
            {"a folder of shown texts",
             [this] {
                 window->rbEmailImport(0)->setChecked(true);
                 choosers.folderAnswers = {path("shown")};
                 window->bImportEmail()->click();
             }},
            {"the shown body pasted", [this, body] { pasteAndImport(body); }},
            {"the whole shown text pasted", [this, shown] { pasteAndImport(shown); }},
        };
    };
    ASSERT_TRUE(QDir().mkpath(path("shown")));

    for (const char* sender : {"send.php", "older.php"}) {
        for (const char* field : {"field0", "field2"}) {
            for (const QString& lineBreak : breaks) {
                // Plain line breaks stand only in an information field.
                if (lineBreak == "\r\n" && QLatin1String(field) == QLatin1String("field0"))
                    continue;
                SCOPED_TRACE(std::string(sender) + " " + field + " break U+" +
                             QString::number(lineBreak[0].unicode(), 16).toStdString());
                QFile::remove(path("site/mbox"));
                QUrlQuery form;
                form.addQueryItem("field0", QLatin1String(field) == QLatin1String("field0") ? "Dee" + forgery(lineBreak)
                                                                                            : QString("Dee"));
                form.addQueryItem("field1", "dee@example.com");
                if (QLatin1String(field) == QLatin1String("field2"))
                    form.addQueryItem("field2", "a" + forgery(lineBreak));
                form.addQueryItem("picks", picks.join(','));
                server.fetch(sender, form.toString(QUrl::FullyEncoded).toUtf8());
                const QStringList visible = server.visibleMails();
                ASSERT_EQ(visible.size(), 1) << server.errors().toStdString();
                const QString shown = QString(visible[0]).replace("\r\n", "\n");
                writeFile(path("shown.txt"), QString(shown).replace("\n", "\r\n").toUtf8());
                writeFile(path("shown/entry.txt"), shown.toUtf8());

                for (const auto& [road, run] : roads(shown)) {
                    SCOPED_TRACE(road);
                    const auto added = addedBy(run);
                    EXPECT_EQ(added.size(), 1) << messages.messages().join('\n').toStdString();
                    if (added.isEmpty())
                        continue;
                    EXPECT_TRUE(added[0]->name.startsWith("Dee")) << added[0]->name.toStdString();
                    EXPECT_EQ(picksOf(*added[0]), picks);
                }
            }
        }
    }
}

TEST_F(WebEntryMailInPoolWindowTest, PicksCutApartAreRefusedInWordsAndAMailInUtf16OrWithABlankBeforeAColonIsRead)
{
    const QStringList picks = bracketPicks();
    const QString mail = postDee();
    ASSERT_FALSE(mail.isEmpty()) << served->errors().toStdString();
    // The picks' line is longer than a quoted-printable line: its source breaks it with "=".
    ASSERT_TRUE(mail.contains(QRegularExpression("JavaData:[0-9,]*=\r?\n")));

    // The mailbox, and its one mail as a file of its own (without the mailbox's "From " line).
    const QString eml = mail.mid(mail.indexOf('\n') + 1);
    QStringEncoder littleEndian(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QStringEncoder bigEndian(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    writeFile(path("utf16le.eml"), littleEndian.encode(eml));
    writeFile(path("utf16be.mbox"), bigEndian.encode(mail));
    writeFile(path("blank.eml"),
              QString(eml).replace("Content-Transfer-Encoding:", "Content-Transfer-Encoding :").toUtf8());

    // The source without its headers, pasted or saved as a file: its soft line breaks stay.
    const qsizetype headersEnd = mail.indexOf(QRegularExpression("\r?\n\r?\n"));
    ASSERT_GT(headersEnd, 0);
    const QString body = mail.mid(headersEnd).trimmed();
    ASSERT_TRUE(QDir().mkpath(path("bodies")));
    writeFile(path("bodies/body.txt"), body.toUtf8());
    const QList<std::pair<const char*, std::function<void()>>> cutRoads = {
        {"the source pasted without its headers", [&] { pasteAndImport(body); }},
        {"the body saved as a file", [&] { importFile(path("bodies/body.txt")); }},
        {"a folder of bodies",
         [&] {
             window->rbEmailImport(0)->setChecked(true);
             choosers.folderAnswers = {path("bodies")};
             window->bImportEmail()->click();
         }},
    };
    for (const auto& [road, run] : cutRoads) {
        SCOPED_TRACE(road);
        messages.clear();
        EXPECT_EQ(addedBy(run).size(), 0);
        EXPECT_EQ(messages.messages().size(), 1);
        const QString told = messages.messages().join('\n');
        EXPECT_TRUE(told.contains("\u201CDee\u201D") && told.contains("not a team number")) << told.toStdString();
    }
    for (const char* file : {"utf16le.eml", "utf16be.mbox", "blank.eml"}) {
        SCOPED_TRACE(file);
        messages.clear();
        const auto added = addedBy([&] { importFile(path(file)); });
        EXPECT_EQ(added.size(), 1) << messages.messages().join('\n').toStdString();
        if (added.isEmpty())
            continue;
        EXPECT_EQ(added[0]->name, "Dee");
        EXPECT_EQ(added[0]->email, "dee@example.com");
        EXPECT_EQ(picksOf(*added[0]), picks);
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('\n').toStdString();
    }
}
