#pragma once
// Shared pieces of the shell's widget tests: a document opener that records what it was asked,
// a pool-like window, and a fixture with a fresh data folder and scripted message boxes.

#include "app/DocumentOpener.h"
#include "app/RecentFilesMgr.h"
#include "app/ui/AppClass.h"
#include "app/ui/WindowMenuManager.h"
#include "app/ui/WindowMenuWindow.h"

#include "model/HarborvaleGlobals.h"
#include "model/OpenPoolWindows.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

// Records each request as "new" or "open <path>" (with " renumber" for earlier years).
class RecordingOpener : public DocumentOpener
{
public:
    explicit RecordingOpener(QStringList* log) : m_log(log) {}
    void NewPoolWindow() override { m_log->append("new"); }
    void OpenPoolWindow(const FolderItem& file, bool renumberIDs) override
    {
        m_log->append("open " + file.absoluteFilePath() + (renumberIDs ? " renumber" : ""));
    }

private:
    QStringList* m_log;
};

// A window that may hold a pool file, registered as the pool window registers, and binds
// commands of its own.
class PoolLikeWindow : public WindowMenuWindow
{
public:
    explicit PoolLikeWindow(const QString& title, const FolderItem& file = {})
    {
        setWindowTitle(title);
        resize(400, 300);
        m_store.theFile = file;
        OpenPoolWindows::add(this, &m_store, [this] { WindowMenuManager::ShowWindow(this); });
    }
    std::function<void()> enabling;

protected:
    void EnableMenuItems() override
    {
        if (enabling)
            enabling();
    }

private:
    FileClass m_store;
};

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HarborvaleGlobals::SystemPrefs.reset();
        App()->SetDocumentOpener(std::make_unique<RecordingOpener>(&opened));
    }
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        App()->SetDocumentOpener(nullptr);
        RecentFilesMgr::Clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FolderItem pool(const QString& name)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return FolderItem(path);
    }

    static bool activate(QWidget* window)
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    QStringList opened;
    ScriptedMessages messages;
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    ScopedEnvironment m_dataHome{"XDG_DATA_HOME", m_home.path().toUtf8()};
};
