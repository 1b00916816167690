// The upload of the pool's web site from the FTP page, against the local server: by hand on an
// open session, and in the automatic mode from its login to its disconnect, with its failures.
#include "FtpPageFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>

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
        return waitFor([this] { return idle() && !page->mySocket()->IsConnected() && !page->AutoLogin; },
                       60000);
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
    ASSERT_TRUE(waitFor([this] { return page->uploadQueue() != nullptr; }, 60000));
    EXPECT_TRUE(window->pool().JobRunning()) << "the upload holds its job on the pool";
    ASSERT_TRUE(automaticRunEnded());

    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(page->stStatus()->text(), ccFTP::UploadedText(QStringLiteral("/site")));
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

TEST_F(FtpUploadTest, RefusedUploadsAreReportedWithoutTheCompletionText)
{
    QDir(root.path()).mkpath(QStringLiteral("site"));
    LocalFtpServer server(root.path(), {QStringLiteral("--refuse"), QStringLiteral("STOR")});
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    fillServer(server, QStringLiteral("/site"));
    page->StartSession(true);
    ASSERT_TRUE(automaticRunEnded());
    ASSERT_EQ(errorSheets().size(), 1);
    EXPECT_EQ(errorSheets().first()->TitleField()->text(), QStringLiteral("Protocol Error"));
    EXPECT_TRUE(errorSheets().first()->MessageField()->text().startsWith(QStringLiteral("501 ")));
    EXPECT_EQ(page->stStatus()->text(), QString());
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
    EXPECT_EQ(page->stStatus()->text(), QString());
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
        },
        60000));
    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(received(server, QStringLiteral("RMD")).contains(QStringLiteral("RMD /site/") + page0))
        << server.commands().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(page->FileList()->CellBold(rowOf(page0), 0));
    EXPECT_TRUE(page->mySocket()->IsConnected());
    EXPECT_EQ(page->stStatus()->text(), QString());
}

} // namespace
