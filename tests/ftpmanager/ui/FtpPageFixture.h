#pragma once
// The FTP page's widget tests: real pool windows with the real FTP page and report build (the
// other panes stand-ins), the local FTP server on 127.0.0.1 serving a folder of the test, a fake
// keyring, and scripted modal windows and choosers.

#include "ChildGuard.h"
#include "../../mainwindow/ui/PoolWindowFixture.h"
#include "FakeSecretStore.h"
#include "LocalFtpServer.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "app/Menu.h"
#include "app/MenuCommands.h"
#include "app/MenuItems.h"
#include "controls/ui/AutoButton.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/cElidedLabel.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/ui/ErrorWin.h"
#include "ftpmanager/ui/ProgressWin.h"
#include "ftpmanager/ui/ccFTP.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ccReports.h"
#include "reports/web/ReportBuild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

class FtpPageTest : public PoolWindowTest
{
protected:
    void SetUp() override
    {
        PoolWindowTest::SetUp();
        ASSERT_TRUE(root.isValid());
        parts.installAll();
        parts.NewReportManager = [](PoolDocument& pool) { return std::make_unique<ReportManager>(pool); };
        parts.NewReportBuild = [](PoolDocument& pool) { return std::make_unique<ReportBuild>(pool); };
        parts.NewReportsPane = [](QWidget* parent) { return new ccReports(parent); };
        parts.NewFtpPane = [this](QWidget* parent) { return page = new ccFTP(parent); };
    }

    void TearDown() override
    {
        for (ErrorWin* sheet : errorSheets())
            sheet->close();
        PoolWindowTest::TearDown();
    }

    // A shown window on a pool of two entries; prepare may change its store before it is written.
    wMainWin* openPage(const std::function<void(FileClass&)>& prepare = {})
    {
        PoolFileBuilder pool;
        pool.addEntry(QStringLiteral("Ann")).ID = 1;
        pool.addEntry(QStringLiteral("Bob")).ID = 2;
        if (prepare)
            prepare(pool.store);
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        window = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("ftp %1.hvl").arg(++pools))));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        EXPECT_TRUE(window && page);
        if (window) {
            // Pages carry their time: two builds of the site must see the same moment.
            window->pool().SetClock([] { return QDateTime(QDate(2026, 3, 20), QTime(13, 5, 30)); });
            window->show();
            window->GoToPanel(wMainWin::kFtpPage);
            // Saved as shown, so that a test sees what its edits change.
            EXPECT_TRUE(window->pool().SaveFile(window->pool().fc().theFile));
        }
        return window;
    }

    // The page's fields set for the local server, user bob.
    void fillServer(LocalFtpServer& server, const QString& path = QStringLiteral("/"))
    {
        page->ServerField()->setText(QStringLiteral("127.0.0.1"));
        page->PortField()->setText(QString::number(server.port()));
        page->PathField()->setText(path);
        page->UserField()->setText(QStringLiteral("bob"));
        page->PassField()->setText(QStringLiteral("secret"));
    }

    // Waits until the condition holds: up to the child guard, since a round with the real server
    // can take many seconds on a loaded machine.
    static bool waitFor(const std::function<bool()>& condition, int milliseconds = ChildGuard::kMilliseconds)
    {
        return QTest::qWaitFor(condition, milliseconds);
    }
    bool idle() const { return page->mySocket()->IsIdle(); }
    // Logged in, the listing after login shown, nothing running.
    bool connectTo(LocalFtpServer& server, const QString& path = QStringLiteral("/"))
    {
        fillServer(server, path);
        page->bConnect()->click();
        return waitFor([this] { return page->mySocket()->LoggedIn() && idle() && !page->myPath.isEmpty(); });
    }
    // Waits until the socket has started something and ended it.
    bool settle()
    {
        QTest::qWait(0);
        return waitFor([this] { return idle(); });
    }

    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < page->FileList()->ListCount(); ++row)
            names.append(page->FileList()->Cell(row, 0));
        return names;
    }
    int rowOf(const QString& name) const { return int(rowNames().indexOf(name)); }

    static QList<ErrorWin*> errorSheets()
    {
        QList<ErrorWin*> sheets;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* sheet = qobject_cast<ErrorWin*>(top); sheet && sheet->isVisible())
                sheets.append(sheet);
        }
        return sheets;
    }
    // "title: message" of each error sheet shown.
    static QStringList errorTexts()
    {
        QStringList texts;
        for (ErrorWin* sheet : errorSheets())
            texts.append(sheet->TitleField()->text() + QStringLiteral(": ") + sheet->MessageField()->text());
        return texts;
    }

    // A file in the served folder.
    void serve(const QString& name, const QByteArray& bytes)
    {
        const QString file = QDir(root.path()).filePath(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The commands the server received that begin with the verb.
    static QStringList received(LocalFtpServer& server, const QString& verb)
    {
        QStringList found;
        for (const QString& line : server.commands()) {
            if (line.startsWith(verb + QLatin1Char(' ')) || line == verb)
                found.append(line);
        }
        return found;
    }

    void enablingPass() { MenuCommands::Refresh({&Menu::Instance()}, {window.data()}); }
    static bool enabled(const char* name) { return MenuItems::Lookup(QLatin1String(name))->isEnabled(); }

    QTemporaryDir root;
    FakeSecretStore secrets;
    ScriptedModals modals;
    ScriptedChoosers choosers;
    QPointer<wMainWin> window;
    QPointer<ccFTP> page;
    int pools = 0;
};
