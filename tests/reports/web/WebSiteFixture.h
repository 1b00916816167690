#pragma once
// The web-site tests: the pool's site builder on a pool built by hand (ReportDataTest), what the
// Reports page is told while the site is written, folder dialogs answered as told, progress windows
// that keep every label, and readers of the pages written.

#include "ReportDataFixture.h"
#include "ScriptedChoosers.h"

#include "reports/web/WebSiteBuilder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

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
        site.writingSite = [this](bool writing) { pageShown.append(!writing); };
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
    ScriptedChoosers folders;
    RecordingUrls urls;
    WebSiteBuilder& site = build.site;
    // What the site builder tells the Reports page: hidden (false) while the site is written,
    // shown (true) once it is done.
    QList<bool> pageShown;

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
        site = &build().site;
        site->writingSite = [this](bool writing) { pageShown.append(!writing); };
    }

    ScriptedChoosers folders;
    RecordingUrls urls;
    // What the site builder told the Reports page, as in WebSiteTest.
    QList<bool> pageShown;
    WebSiteBuilder* site = nullptr;
};
