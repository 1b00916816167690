#pragma once
// The web-site tests: the site builder on a pool built by hand (ReportDataTest), with the reports
// pane as the builder sees it, a folder dialog answered as told, progress windows that keep every
// label, and readers of the pages written.

#include "ReportDataFixture.h"

#include "model/FolderDialogSeam.h"
#include "reports/web/WebSiteBuilder.h"
#include "reports/web/WebSitePane.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

// Answers each folder dialog with the next folder of the queue (none left: cancelled) and keeps
// the dialogs shown.
class ScriptedFolders
{
public:
    ScriptedFolders()
    {
        m_previous = FolderDialogSeam::install([this](const FolderDialog& dialog) {
            shown.append(dialog);
            return answers.isEmpty() ? FolderItem() : answers.takeFirst();
        });
    }
    ~ScriptedFolders() { FolderDialogSeam::install(std::move(m_previous)); }
    ScriptedFolders(const ScriptedFolders&) = delete;
    ScriptedFolders& operator=(const ScriptedFolders&) = delete;

    QList<FolderItem> answers;
    QList<FolderDialog> shown;

private:
    FolderDialogSeam::Presenter m_previous;
};

// Every progress window with each label it showed, in order; cancelled once it has been redrawn
// cancelAfterUpdates times (-1: never).
class LabelledProgress
{
public:
    struct Window
    {
        QObject* parent = nullptr;
        QStringList labels;
        QList<int> values;
        int maximum = 0;
        int updates = 0;
        bool cancellable = false;
        bool shown = false;
        bool closed = false;
    };

    LabelledProgress()
    {
        m_previous = ProgressWindow::installFactory([this](QObject* parent) {
            windows.append(std::make_shared<Window>());
            windows.last()->parent = parent;
            return std::make_unique<Recorder>(windows.last(), cancelAfterUpdates);
        });
    }
    ~LabelledProgress() { ProgressWindow::installFactory(std::move(m_previous)); }
    LabelledProgress(const LabelledProgress&) = delete;
    LabelledProgress& operator=(const LabelledProgress&) = delete;

    QList<std::shared_ptr<Window>> windows;
    int cancelAfterUpdates = -1;

private:
    class Recorder : public ProgressWindow
    {
    public:
        Recorder(std::shared_ptr<Window> window, int cancelAfter)
            : m_window(std::move(window)), m_cancelAfter(cancelAfter)
        {}
        void setLabel(const QString& text) override { m_window->labels.append(text); }
        QString label() const override { return m_window->labels.value(m_window->labels.size() - 1); }
        void setMaximum(int maximum) override { m_window->maximum = maximum; }
        int maximum() const override { return m_window->maximum; }
        void setValue(int value) override { m_window->values.append(value); }
        int value() const override { return m_window->values.isEmpty() ? 0 : m_window->values.last(); }
        void setCancellable(bool cancellable) override { m_window->cancellable = cancellable; }
        bool wasCancelled() const override
        {
            return m_cancelAfter >= 0 && m_window->updates >= m_cancelAfter;
        }
        void show() override { m_window->shown = true; }
        void updateNow() override { ++m_window->updates; }
        void close() override { m_window->closed = true; }

    private:
        std::shared_ptr<Window> m_window;
        int m_cancelAfter;
    };

    ProgressWindow::Factory m_previous;
};

// The reports pane as the site builder sees it.
class FakeSitePane : public WebSitePane
{
public:
    explicit FakeSitePane(QObject* window) : m_window(window) {}

    QList<bool> visibility; // every change, in order
    bool visible = true;

    QObject* window() override { return m_window; }
    void setVisible(bool shown) override
    {
        visible = shown;
        visibility.append(shown);
    }

private:
    QObject* m_window;
};

// The hand-built pool of ReportDataTest with its site builder and a folder for the site.
class WebSiteTest : public ReportDataTest
{
protected:
    void SetUp() override
    {
        ReportDataTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        pool.SetClock([] { return QDateTime(QDate(2014, 3, 20), QTime(13, 5)); });
        // Every entry, the results too, starts with no picks and no correct pick.
        for (const auto& entry : pool.poolEntries())
            resetPicks(*entry);
    }
    void TearDown() override { QLocale::setDefault(m_locale); }

    static void resetPicks(EntryClass& entry)
    {
        entry.picksArray = QList<int>(68, 0);
        entry.correctPicks = QList<bool>(68, false);
    }

    EntryClass& addPicker(const QString& name, double score = 0)
    {
        EntryClass& entry = addEntry(name, score);
        entry.ID = int(pool.poolEntries().size()) - 1; // its index: The Results alone has ID 0
        resetPicks(entry);
        return entry;
    }

    // Records the result of a game and the entries' correct flags for it, as scoring does.
    void decide(int game, int winner)
    {
        pool.poolEntries()[0]->picksArray[game] = winner;
        for (const auto& entry : pool.poolEntries())
            entry->correctPicks[game] = entry->picksArray[game] == winner;
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    FolderItem folder() const { return FolderItem(dir.path()); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    static QString read(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }

    static void write(const QString& file, const QString& text)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }

    QTemporaryDir dir;
    ScriptedFolders folders;
    RecordingUrls urls;
    FakeSitePane sitePane{view.windowObject()};
    WebSiteBuilder site{pool, rc(), sitePane};

private:
    QLocale m_locale;
};

// A generated pool opened from its file (so that it starts saved) with the site builder on it.
class OpenedSiteTest : public OpenedReportPoolTest
{
protected:
    void openSite(const PoolShape& shape, const std::function<void(OutcomePool&)>& prepare = {})
    {
        open(shape, prepare);
        sitePane = std::make_unique<FakeSitePane>(view.windowObject());
        site = std::make_unique<WebSiteBuilder>(pool(), rc(), *sitePane);
    }

    ScriptedFolders folders;
    RecordingUrls urls;
    std::unique_ptr<FakeSitePane> sitePane;
    std::unique_ptr<WebSiteBuilder> site;
};
