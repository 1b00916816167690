// The FTP page as the application composes it, with the real Reports page, against the local FTP
// server: the automatic update's run shows the page, uploads the rebuilt site and disconnects; a
// run due while the upload holds its job is skipped, and a failed download uploads nothing. Each
// run leaves its status line on the FTP page. The results download is a stand-in, but for the
// run against a stopped data server. A screenshot of the connected page is kept.
#include "ChildGuard.h"
#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "FakeSecretStore.h"
#include "LocalDataServer.h"
#include "LocalFtpServer.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "app/Menu.h"
#include "app/MenuCommands.h"
#include "app/MenuItems.h"
#include "composition/ui/PoolWindowComposition.h"
#include "controls/ui/Listbox.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/FtpPageRules.h"
#include "ftpmanager/ui/ErrorWin.h"
#include "ftpmanager/ui/ccFTP.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolReportBuild.h"
#include "reports/pane/ui/AutoUpdateControl.h"
#include "reports/pane/ui/ccReports.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class FtpAutoUpdateTest : public PoolDocumentTest
{
protected:
    void SetUp() override
    {
        PoolDocumentTest::SetUp();
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("site"));
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* sheet = qobject_cast<ErrorWin*>(top))
                sheet->close();
        }
        closePoolWindows(messages);
    }

    // A window on a small pool whose FTP settings name the server, shown on its Reports page.
    wMainWin* open(int port)
    {
        PoolFileBuilder pool;
        pool.addEntry(QStringLiteral("Ann")).ID = 1;
        pool.addEntry(QStringLiteral("Bob")).ID = 2;
        pool.store.SetString(PoolKeys::FtpServerName.name, QStringLiteral("127.0.0.1"));
        pool.store.SetString(PoolKeys::FtpServerPort.name, QString::number(port));
        pool.store.SetString(PoolKeys::FtpServerPath.name, QStringLiteral("/site"));
        pool.store.SetString(PoolKeys::FtpUserName.name, QStringLiteral("bob"));
        pool.store.SetString(PoolKeys::FtpPassword.name, QStringLiteral("secret"));
        // The connection to the data server is chosen: a direct one.
        pool.store.SetInteger(PoolKeys::ProxyType.name, 0);
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        window = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("auto.hvl"))));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        if (!window)
            return nullptr;
        window->pool().SetClock([] { return QDateTime(QDate(2026, 3, 20), QTime(13, 5, 30)); });
        window->show();
        window->GoToPanel(wMainWin::kReportsPage);
        reports = window->findChild<ccReports*>();
        ftp = window->findChild<ccFTP*>();
        return reports && ftp ? window.data() : nullptr;
    }

    // The results download's stand-in: stores a result as a download would, or fails.
    void standInDownload(bool succeeds)
    {
        reports->DownloadResultsNow = [this, succeeds] {
            ++downloads;
            if (!succeeds)
                return false;
            window->pool().SetPick(0, 1, 1);
            return true;
        };
    }

    static bool waitFor(const std::function<bool()>& condition, int milliseconds = ChildGuard::kMilliseconds)
    {
        return QTest::qWaitFor(condition, milliseconds);
    }

    // Each page with its SHA-256. Pages go up in text mode, so the server keeps its own line ends:
    // a line end counts as LF.
    static QMap<QString, QByteArray> digests(const QString& folder)
    {
        QMap<QString, QByteArray> found;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            QFile in(file.absoluteFilePath());
            if (in.open(QIODevice::ReadOnly))
                found.insert(file.fileName(), QCryptographicHash::hash(in.readAll().replace("\r\n", "\n"),
                                                                       QCryptographicHash::Sha256));
        }
        return found;
    }

    void runDue() { reports->RunAutoUpdateScript(); }
    QString runStatus(const QString& what) const
    {
        return FtpPageRules::RunStatus(window->pool().now(), what);
    }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    QTemporaryDir root;
    FakeSecretStore secrets;
    ScriptedModals modals;
    ScriptedChoosers choosers;
    QPointer<wMainWin> window;
    QPointer<ccReports> reports;
    QPointer<ccFTP> ftp;
    int downloads = 0;
};

TEST_F(FtpAutoUpdateTest, AutoUpdateUploadsTheRebuiltSite)
{
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    ASSERT_TRUE(open(server.port()));
    MenuCommands::Refresh({&Menu::Instance()}, {window.data()});
    EXPECT_TRUE(MenuItems::Lookup(QStringLiteral("ReportsAutoUpdate"))->isEnabled())
        << "the application's parts fill both the download and the upload";
    // The download from the data server stands in here; the FTP step is the real one.
    standInDownload(true);

    runDue();
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(window->CurrentPage(), wMainWin::kFtpPage);
    ASSERT_TRUE(waitFor([this] { return ftp->uploadQueue() != nullptr; }));
    // Due again while the upload holds its job: skipped.
    runDue();
    EXPECT_EQ(downloads, 1);
    ASSERT_TRUE(waitFor([this] { return !ftp->mySocket()->IsConnected() && !window->pool().JobRunning(); }));

    EXPECT_EQ(ftp->stStatus()->text(), runStatus(ccFTP::UploadedText(QStringLiteral("/site"))));
    QTemporaryDir site;
    ASSERT_TRUE(window->pool().reportBuild()->CreateAllWebReports(false, FolderItem(site.path())));
    const QMap<QString, QByteArray> built = digests(site.path());
    ASSERT_FALSE(built.isEmpty());
    const QMap<QString, QByteArray> uploaded = digests(QDir(root.path()).filePath(QStringLiteral("site")));
    EXPECT_EQ(uploaded.keys(), built.keys());
    for (const QString& name : built.keys())
        EXPECT_EQ(uploaded.value(name), built.value(name)) << name.toStdString();
}

TEST_F(FtpAutoUpdateTest, AFailedDownloadUploadsNothing)
{
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(open(server.port()));
    standInDownload(false);
    runDue();
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(window->CurrentPage(), wMainWin::kFtpPage);
    EXPECT_FALSE(ftp->mySocket()->IsConnected());
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_TRUE(QDir(QDir(root.path()).filePath(QStringLiteral("site"))).isEmpty());
}

TEST_F(FtpAutoUpdateTest, ARunAgainstAStoppedDataServerLeavesItsStatusLine)
{
    QString address;
    {
        LocalDataServer stopped(QStringLiteral("answer"));
        ASSERT_GT(stopped.port(), 0);
        address = stopped.address();
    }
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, address);
    DataServer::SetNetworkTest([] { return true; });
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(open(server.port()));
    // An earlier run's line must not stand for this one.
    ftp->ShowRunStatus(ccFTP::UploadedText(QStringLiteral("/site")));

    runDue();
    DataServer::SetNetworkTest({});
    EXPECT_EQ(window->CurrentPage(), wMainWin::kFtpPage);
    EXPECT_EQ(
        ftp->stStatus()->text(),
        runStatus(QStringLiteral("The automatic update stopped: the results could not be downloaded from "
                                 "the data server.")));
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_EQ(modals.unanswered, 0) << modals.shown.join(QLatin1Char(',')).toStdString();
}

TEST_F(FtpAutoUpdateTest, TheConnectedPageIsKeptAsAScreenshot)
{
    for (const char* name : {"index.htm", "standings.htm", "styles.css"}) {
        QFile out(QDir(root.path()).filePath(QStringLiteral("site/") + QString::fromLatin1(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(3000, 'x'));
    }
    QDir(root.path()).mkpath(QStringLiteral("site/brackets"));
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(open(server.port()));
    window->GoToPanel(wMainWin::kFtpPage);
    ftp->bConnect()->click();
    ASSERT_TRUE(waitFor([this] { return ftp->FileList()->ListCount() == 4 && ftp->mySocket()->IsIdle(); }));
    QTest::qWait(0);
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("artifacts/ftp-page")));
    EXPECT_TRUE(window->grab().save(QStringLiteral("artifacts/ftp-page/connected.png")));
}

} // namespace
