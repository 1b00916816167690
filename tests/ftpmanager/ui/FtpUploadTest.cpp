// The upload of the pool's web site from the FTP page, against the local server: by hand on an
// open session, and in the automatic mode from its login to its disconnect, with its failures:
// a server that refuses uploads, a build that runs out of disk, and the live site kept whole.
#include "FtpPageFixture.h"

#include "TestSupport.h"
#include "ftpmanager/FtpPageRules.h"
#include "ftpmanager/SiteUpload.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTcpServer>

namespace {

class FtpUploadTest : public FtpPageTest
{
protected:
    // Each file of the folder (relative path) with its SHA-256. Pages go up in text mode, so the
    // server keeps its own line ends: a line end counts as LF.
    static QMap<QString, QByteArray> digests(const QString& folder)
    {
        QMap<QString, QByteArray> found;
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile in(file);
            if (in.open(QIODevice::ReadOnly))
                found.insert(
                    QDir(folder).relativeFilePath(file),
                    QCryptographicHash::hash(in.readAll().replace("\r\n", "\n"), QCryptographicHash::Sha256));
        }
        return found;
    }

    // The site as the pool builds it now.
    QMap<QString, QByteArray> builtSite()
    {
        QTemporaryDir site;
        EXPECT_TRUE(window->pool().reportBuild()->CreateAllWebReports(false, FolderItem(site.path())));
        return digests(site.path());
    }

    bool automaticRunEnded()
    {
        return waitFor([this] { return idle() && !page->mySocket()->IsConnected() && !page->AutoLogin; });
    }

    // The status line an automatic run leaves, at the pool's fixed time.
    QString runStatus(const QString& what) const
    {
        return FtpPageRules::RunStatus(window->pool().now(), what);
    }

    // A page of the served site as the server holds it.
    QByteArray served(const QString& name) const
    {
        QFile in(QDir(root.path()).filePath(QStringLiteral("site/") + name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    // The site's pages already on the server, each holding the text "old".
    QStringList serveOldSite()
    {
        const QStringList pages = builtSite().keys();
        for (const QString& name : pages)
            serve(QStringLiteral("site/") + name, "old");
        return pages;
    }
};

TEST_F(FtpUploadTest, WithoutAConnectionNothingIsBuilt)
{
    ASSERT_TRUE(openPage());
    page->UploadReports();
    EXPECT_EQ(page->stStatus()->text(),
              QStringLiteral("Not connected to server. Make sure FTP settings are correct."));
    EXPECT_EQ(page->uploadQueue(), nullptr);
    EXPECT_FALSE(window->pool().JobRunning());
}

TEST_F(FtpUploadTest, AnAutomaticRunUploadsTheSiteAndDisconnects)
{
    QDir(root.path()).mkpath(QStringLiteral("site"));
    // An item of the site's name that the upload replaces, and one it leaves alone.
    serve(QStringLiteral("site/Standings.htm"), "old page");
    serve(QStringLiteral("site/keep.txt"), "keep");
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    fillServer(server, QStringLiteral("/site"));
    page->StartSession(true);
    ASSERT_TRUE(waitFor([this] { return page->uploadQueue() != nullptr; }));
    EXPECT_TRUE(window->pool().JobRunning()) << "the upload holds its job on the pool";
    ASSERT_TRUE(automaticRunEnded());

    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(page->stStatus()->text(), runStatus(ccFTP::UploadedText(QStringLiteral("/site"))));
    EXPECT_EQ(page->bConnect()->text(), QStringLiteral("Connect"));
    EXPECT_EQ(page->FileList()->ListCount(), 0);
    EXPECT_FALSE(window->pool().JobRunning());
    QMap<QString, QByteArray> onServer = digests(QDir(root.path()).filePath(QStringLiteral("site")));
    EXPECT_EQ(onServer.take(QStringLiteral("keep.txt")),
              QCryptographicHash::hash("keep", QCryptographicHash::Sha256));
    const QMap<QString, QByteArray> built = builtSite();
    ASSERT_FALSE(built.isEmpty());
    EXPECT_EQ(onServer, built);
    EXPECT_EQ(received(server, QStringLiteral("LIST")).size(), 1) << "one listing, after the login";
}

TEST_F(FtpUploadTest, AServerThatRefusesUploadsKeepsTheLiveSiteWhole)
{
    ASSERT_TRUE(openPage());
    const QStringList pages = serveOldSite();
    ASSERT_FALSE(pages.isEmpty());
    // Deletes and renames it allows; every upload it refuses, as a full quota would.
    LocalFtpServer server(root.path(), {QStringLiteral("--refuse"), QStringLiteral("STOR")});
    ASSERT_GT(server.port(), 0);
    fillServer(server, QStringLiteral("/site"));
    page->StartSession(true);
    ASSERT_TRUE(automaticRunEnded());

    for (const QString& name : pages)
        EXPECT_EQ(served(name), QByteArray("old")) << name.toStdString();
    EXPECT_EQ(
        QDir(QDir(root.path()).filePath(QStringLiteral("site"))).entryList(QDir::Files | QDir::Hidden).size(),
        pages.size())
        << "nothing added, nothing taken away";
    for (const char* verb : {"DELE", "RMD", "RNFR"})
        EXPECT_TRUE(received(server, QString::fromLatin1(verb)).isEmpty()) << verb;
    const QString summary =
        QStringLiteral("%1 of %1 files could not be uploaded, so the site on the server was "
                       "left as it was.")
            .arg(pages.size());
    EXPECT_EQ(page->stStatus()->text(), runStatus(QStringLiteral("The automatic upload failed: ") + summary));
    ASSERT_EQ(errorSheets().size(), 1);
    EXPECT_EQ(errorSheets().first()->TitleField()->text(), QStringLiteral("Upload Failed"));
    const QLabel* message = errorSheets().first()->MessageField();
    EXPECT_TRUE(message->text().startsWith(summary));
    // The sheet shows the whole of it: the reply and every file concerned.
    for (const QString& name : pages)
        EXPECT_TRUE(message->text().contains(name + QStringLiteral(": 501 Refused by the test server.")))
            << name.toStdString();
    EXPECT_LE(message->heightForWidth(message->width()), message->height()) << message->text().toStdString();
}

TEST_F(FtpUploadTest, AHostThatDeniesDotNamesGetsTheSiteUnderVisibleTemporaryNames)
{
    ASSERT_TRUE(openPage());
    const QStringList pages = serveOldSite();
    ASSERT_FALSE(pages.isEmpty());
    LocalFtpServer server(root.path(), {QStringLiteral("--deny-dot-names")});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    fillServer(server, QStringLiteral("/site"));
    page->StartSession(true);
    ASSERT_TRUE(automaticRunEnded());

    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(page->stStatus()->text(), runStatus(ccFTP::UploadedText(QStringLiteral("/site"))));
    EXPECT_EQ(digests(QDir(root.path()).filePath(QStringLiteral("site"))), builtSite())
        << "every page replaced, no temporary file left";
    // One hidden name was tried and refused; every file then went up visibly, and all were stored
    // before the first took its page's place.
    const QStringList stores = received(server, QStringLiteral("STOR"));
    ASSERT_EQ(stores.size(), pages.size() + 1);
    EXPECT_TRUE(stores.first().startsWith(QStringLiteral("STOR .")));
    for (const QString& store : stores.mid(1))
        EXPECT_TRUE(store.endsWith(QStringLiteral(".hvnew"))) << store.toStdString();
    const QStringList commands = server.commands();
    EXPECT_LT(commands.indexOf(stores.last()),
              commands.indexOf(QRegularExpression(QStringLiteral("RNFR .*"))));
}

TEST_F(FtpUploadTest, AnUploadReplacesEachPageOnlyOnceEveryFileIsStored)
{
    ASSERT_TRUE(openPage());
    const QStringList pages = serveOldSite();
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    fillServer(server, QStringLiteral("/site"));
    page->StartSession(true);
    ASSERT_TRUE(automaticRunEnded());
    EXPECT_EQ(page->stStatus()->text(), runStatus(ccFTP::UploadedText(QStringLiteral("/site"))));

    // Every store comes before the first rename, and no page is deleted.
    const QStringList commands = server.commands();
    qsizetype lastStore = -1;
    qsizetype firstRename = commands.size();
    for (qsizetype index = 0; index < commands.size(); ++index) {
        if (commands.at(index).startsWith(QStringLiteral("STOR ")))
            lastStore = index;
        else if (commands.at(index).startsWith(QStringLiteral("RNFR ")))
            firstRename = std::min(firstRename, index);
    }
    EXPECT_EQ(received(server, QStringLiteral("STOR")).size(), pages.size());
    EXPECT_EQ(received(server, QStringLiteral("RNTO")).size(), pages.size());
    EXPECT_LT(lastStore, firstRename);
    // Pages, style sheets and scripts go up as text, so the host writes its own line ends; the
    // rest as bytes. Each store is sent under the type last set before it.
    QString type;
    int textStores = 0;
    for (const QString& command : commands) {
        if (command.startsWith(QStringLiteral("TYPE ")))
            type = command;
        if (!command.startsWith(QStringLiteral("STOR ")))
            continue;
        const QString name = command.mid(5);
        const bool text =
            QRegularExpression(QStringLiteral("\\.(htm|html|css|js)\\.new$")).match(name).hasMatch();
        textStores += text ? 1 : 0;
        EXPECT_EQ(type, text ? QStringLiteral("TYPE A") : QStringLiteral("TYPE I")) << name.toStdString();
    }
    EXPECT_GT(textStores, 0);
    EXPECT_TRUE(received(server, QStringLiteral("DELE")).isEmpty());
    EXPECT_EQ(digests(QDir(root.path()).filePath(QStringLiteral("site"))), builtSite())
        << "every page replaced, no temporary file left";
}

TEST_F(FtpUploadTest, ABuildThatRunsOutOfDiskUploadsNothing)
{
    ASSERT_TRUE(openPage());
    const QStringList pages = serveOldSite();
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    fillServer(server, QStringLiteral("/site"));
    {
        // Every page is longer than this: none can be written, as on a full disk.
        FileSizeLimit diskFull(64);
        page->StartSession(true);
        ASSERT_TRUE(automaticRunEnded());
    }
    EXPECT_TRUE(received(server, QStringLiteral("STOR")).isEmpty());
    EXPECT_EQ(
        page->stStatus()->text(),
        runStatus(QStringLiteral("The automatic upload failed: The web site could not be built, so nothing "
                                 "was uploaded.")));
    for (const QString& name : pages)
        EXPECT_EQ(served(name), QByteArray("old"));
    EXPECT_FALSE(window->pool().JobRunning());
}

TEST_F(FtpUploadTest, OnlyTheListingAfterTheLoginStartsTheAutomaticUpload)
{
    QDir(root.path()).mkpath(QStringLiteral("site"));
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    const int pages = int(builtSite().size());
    fillServer(server, QStringLiteral("/site"));
    page->StartSession(true);
    ASSERT_TRUE(waitFor([this] { return page->uploadQueue() != nullptr; }));
    const std::shared_ptr<SiteUpload> upload = page->uploadQueue();
    // A later listing of the session, as a relisting brings it, is shown, not uploaded to.
    page->mySocket_ListReceived(
        std::make_shared<FTPListing>(QStringLiteral("/site"),
                                     QStringLiteral("-rw-r--r-- 1 bob staff 1 Jan 9 2019 later.htm\r\n")),
        false);
    EXPECT_EQ(rowNames(), QStringList{"later.htm"});
    EXPECT_EQ(page->uploadQueue(), upload);
    ASSERT_TRUE(automaticRunEnded());
    EXPECT_EQ(page->stStatus()->text(), runStatus(ccFTP::UploadedText(QStringLiteral("/site"))));
    EXPECT_EQ(received(server, QStringLiteral("STOR")).size(), pages);
}

TEST_F(FtpUploadTest, ARefusedListingEndsTheAutomaticRun)
{
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    fillServer(server, QStringLiteral("/missing"));
    page->StartSession(true);
    ASSERT_TRUE(automaticRunEnded());
    ASSERT_EQ(errorSheets().size(), 1);
    EXPECT_EQ(errorSheets().first()->TitleField()->text(), QStringLiteral("Protocol Error"));
    EXPECT_TRUE(received(server, QStringLiteral("STOR")).isEmpty());
    const QString reply = errorSheets().first()->MessageField()->text();
    EXPECT_TRUE(reply.startsWith(QStringLiteral("550 "))) << reply.toStdString();
    EXPECT_EQ(page->stStatus()->text(), runStatus(QStringLiteral("The automatic upload failed: ") + reply));
}

TEST_F(FtpUploadTest, AnAutomaticRunAgainstAStoppedServerSaysWhy)
{
    quint16 port = 0;
    {
        // A port that was just free: nothing listens there any more.
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        port = gone.serverPort();
    }
    ASSERT_TRUE(openPage());
    // An earlier run's line must not stand for this one.
    page->ShowRunStatus(ccFTP::UploadedText(QStringLiteral("/site")));
    page->ServerField()->setText(QStringLiteral("127.0.0.1"));
    page->PortField()->setText(QString::number(port));
    page->PathField()->setText(QStringLiteral("/site"));
    page->UserField()->setText(QStringLiteral("bob"));
    page->PassField()->setText(QStringLiteral("secret"));
    page->StartSession(true);
    ASSERT_TRUE(automaticRunEnded());
    const QString cause = QStringLiteral("Could not connect to 127.0.0.1:%1: Connection refused.").arg(port);
    EXPECT_EQ(errorTexts(), QStringList{QStringLiteral("Connection Lost: ") + cause});
    EXPECT_EQ(page->stStatus()->text(), runStatus(QStringLiteral("The automatic upload failed: ") + cause));
}

TEST_F(FtpUploadTest, AnUploadByHandReplacesTheListedItemsAndListsAgain)
{
    ASSERT_TRUE(openPage());
    const QStringList pages = builtSite().keys();
    ASSERT_FALSE(pages.isEmpty());
    // A directory of a page's name, which the upload replaces with the page.
    const QString page0 = pages.first();
    QDir(root.path()).mkpath(QStringLiteral("site/") + page0);
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(connectTo(server, QStringLiteral("/site")));
    ASSERT_TRUE(page->FileList()->CellBold(rowOf(page0), 0));
    page->MenuHitItemAction(QStringLiteral("Upload Reports"));
    ASSERT_TRUE(waitFor(
        [this, &pages] {
            return idle() && page->uploadQueue() == nullptr && page->FileList()->ListCount() == pages.size();
        }));
    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(received(server, QStringLiteral("RMD")).contains(QStringLiteral("RMD /site/") + page0))
        << server.commands().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(page->FileList()->CellBold(rowOf(page0), 0));
    EXPECT_TRUE(page->mySocket()->IsConnected());
    EXPECT_EQ(page->stStatus()->text(), QString());
}

} // namespace
