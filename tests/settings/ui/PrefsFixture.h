#pragma once
// The settings window's tests: pool windows stood in for by their services, each with its own
// pool document opened on a pool file built in the test and listed among the open pools; settings
// windows opened on them; modal windows run by a script; choosers answered from lists; the
// animation kit's clock moved by hand; and pictures kept for a reader.

#include "../../pool/PoolDocumentFixture.h"

#include "ScriptedChoosers.h"
#include "ScriptedModals.h"
#include "controls/AKCore.h"
#include "mainwindow/EmailSettingsPane.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/OpenPoolWindows.h"
#include "model/PoolKeys.h"
#include "settings/ui/ccPrefs.h"
#include "settings/ui/wPrefsWin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <vector>

// The animation kit with a clock that only moves when told: 10 ms per tick of the kit's timer.
class ManualAnimationClock
{
public:
    ManualAnimationClock()
    {
        m_previous = AKCore::installClock([this] { return m_now; });
        AKCore::Tasks.clear();
        AKCore::Stop();
    }
    ~ManualAnimationClock()
    {
        AKCore::Tasks.clear();
        AKCore::Stop();
        AKCore::installClock(m_previous);
    }
    ManualAnimationClock(const ManualAnimationClock&) = delete;
    ManualAnimationClock& operator=(const ManualAnimationClock&) = delete;

    // One frame of the kit's timer, then 10 ms later; false when no animation runs.
    bool tick()
    {
        if (!AKCore::AnimTimer)
            return false;
        AKCore::AnimTimer->Event_Action();
        m_now += 10000;
        return true;
    }
    // Runs the animations to their end.
    void finish()
    {
        while (tick()) {
        }
    }

private:
    double m_now = 5000000;
    AKCore::Clock m_previous;
};

// The shipped backdrop tile, as the application installs it, for one test.
class BackdropTile
{
public:
    BackdropTile()
        : m_previous(std::exchange(HarborvaleGlobals::BackgroundTile, [] {
              const auto tile = ShippedResources::background();
              return tile ? *tile : QImage();
          }))
    {}
    ~BackdropTile() { HarborvaleGlobals::BackgroundTile = m_previous; }
    BackdropTile(const BackdropTile&) = delete;
    BackdropTile& operator=(const BackdropTile&) = delete;

private:
    std::function<QImage()> m_previous;
};

// The SMTP settings panel of the e-mail subsystem, as the settings window asks it.
class FakeEmailSettings : public QWidget, public EmailSettingsPane
{
public:
    using QWidget::QWidget;
    QWidget* paneWidget() override { return this; }
    void Initialize(PoolWindowServices& window) override { bound = &window; }
    bool SaveValues(QString& message) override
    {
        ++saves;
        message = problem;
        return problem.isEmpty();
    }

    PoolWindowServices* bound = nullptr;
    QString problem; // empty: the settings are valid
    int saves = 0;
};

// A pool window as the settings window and the wizard see it: its services over a pool document
// of its own. It records what is asked of the window, and the settings its pool announces.
class FakePoolWindow : public QWidget, public PoolWindowServices
{
public:
    FakePoolWindow() : document(view)
    {
        document.SetClock([] { return QDateTime(QDate(2016, 3, 15), QTime(20, 0), Qt::UTC); });
        QObject::connect(&document, &PoolDocument::settingsChanged,
                         [this](const QString& key) { announced.append(key); });
        QObject::connect(&document, &PoolDocument::entriesChanged, [this] { ++entriesAnnounced; });
        resize(976, 725);
    }

    // Joins the open pools, as a pool window does once its pool has opened.
    void listAsOpen()
    {
        OpenPoolWindows::add(this, &document.fc(), [] {});
    }

    PoolDocument& pool() override { return document; }
    QWidget* dialogParent() override { return this; }
    int CurrentPage() const override { return page; }
    void GoToPanel(int shown) override { page = shown; }
    void RefreshPage() override { ++pageRefreshes; }
    void ToggleHelpTags(bool on) override { helpTags.append(on); }
    void DrawBracketBackdrop() override { ++backdrops; }
    void AddMenuHandler(const QString&, std::function<bool()>) override {}
    bool HasMenuHandler(const QString&) const override { return false; }
    void ShowPreferences(const QString& shownPage) override { wPrefsWin::Edit(*this, shownPage); }
    bool CanShowPreferences() const override { return true; }
    EmailSettingsPane* NewEmailSettingsPane(QWidget* parent) override
    {
        return emailSettings = new FakeEmailSettings(parent);
    }
    bool CanShowEmailAccountSettings() const override { return bool(emailAccount); }
    void ShowEmailAccountSettings(QWidget* parent) override { emailAccount(*this, parent); }
    bool CanDownloadResults() const override { return false; }
    void DownloadResults() override {}

    FakePoolView view;
    PoolDocument document;
    int page = 0;
    int pageRefreshes = 0;
    int backdrops = 0;
    QList<bool> helpTags;
    QPointer<FakeEmailSettings> emailSettings;
    // The SMTP account dialog; none: the e-mail subsystem is not installed.
    std::function<void(PoolWindowServices& window, QWidget* parent)> emailAccount;
    // Every settingsChanged the pool announced, in order, and how often it announced a change of
    // its entries.
    QStringList announced;
    int entriesAnnounced = 0;
};

class PrefsTest : public PoolDocumentTest
{
protected:
    // A pool window whose pool has not opened yet.
    FakePoolWindow* newWindow()
    {
        m_windows.push_back(std::make_unique<FakePoolWindow>());
        return m_windows.back().get();
    }

    // A pool window on the pool, opened from its file and saved, listed among the open pools.
    FakePoolWindow* openPool(PoolFileBuilder& pool)
    {
        FakePoolWindow* window = newWindow();
        // "Don't count" picks that differ from the results stay as the test made them.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        EXPECT_TRUE(
            window->document.OpenPoolFile(pool.write(path(QStringLiteral("pool %1.hvl").arg(++pools)))));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        window->listAsOpen();
        window->announced.clear();
        window->entriesAnnounced = 0;
        return window;
    }
    // The same with two participants, Ann and Bob, or those named.
    FakePoolWindow* openPool(const QStringList& participants = {"Ann", "Bob"})
    {
        PoolFileBuilder pool;
        int id = 5;
        for (const QString& participant : participants)
            pool.addEntry(participant).ID = id++;
        return openPool(pool);
    }

    // A settings window built over the pool window, as the menu builds it, and shown (not modally).
    static std::unique_ptr<wPrefsWin> openPrefs(FakePoolWindow* window)
    {
        auto prefs = std::make_unique<wPrefsWin>(*window);
        prefs->show();
        return prefs;
    }

    static QCheckBox* box(const wPrefsWin& prefs, const QString& name) { return prefs.cclPrefs()->box(name); }
    template <class W> static W* named(const wPrefsWin& prefs, const QString& name)
    {
        W* found = prefs.cclPrefs()->findChild<W*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    static QLineEdit* field(const wPrefsWin& prefs, const QString& name)
    {
        return named<QLineEdit>(prefs, name);
    }
    static QComboBox* combo(const wPrefsWin& prefs, const QString& name)
    {
        return named<QComboBox>(prefs, name);
    }
    static int page(const wPrefsWin& prefs) { return prefs.cclPrefs()->ppPrefs()->currentIndex(); }

    static const FileClass& store(FakePoolWindow* window) { return window->document.fc(); }

    // A pool of two participants with the first two games decided: Ann picked the first winner as
    // a "don't count" pick and got the second game right, Bob picked both right.
    static PoolFileBuilder decidedPool()
    {
        PoolFileBuilder pool;
        pool.win(1, 1);
        pool.win(3, 2);
        EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
        ann.ID = 1;
        ann.setPicks(1, -1);
        ann.setPicks(2, 3);
        EntryClass& bob = pool.addEntry(QStringLiteral("Bob"));
        bob.ID = 2;
        bob.setPicks(1, 1);
        bob.setPicks(2, 3);
        return pool;
    }

    // Keeps a picture under artifacts/settings/ in the build folder.
    static void keepArtifact(const QImage& image, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("artifacts/settings")));
        EXPECT_TRUE(image.save(QStringLiteral("artifacts/settings/") + name));
    }

    // Every modal window the settings open has its step, and its step ends it.
    void TearDown() override
    {
        EXPECT_EQ(modals.unanswered, 0) << "modal windows without a step: " << modals.shown.join(", ").toStdString();
        EXPECT_EQ(modals.leftOpen, 0) << "modal windows a step left up: " << modals.shown.join(", ").toStdString();
        PoolDocumentTest::TearDown();
    }

    ManualAnimationClock clock;
    ScriptedModals modals;
    ScriptedChoosers choosers;
    int pools = 0;

private:
    std::vector<std::unique_ptr<FakePoolWindow>> m_windows;
};
