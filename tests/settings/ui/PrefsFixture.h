#pragma once
// The settings window's tests: pool windows with stand-in panes that record what the window's
// settings change in them (or the real bracket pane), settings windows opened on those pools, the
// animation kit's clock moved by hand, and pictures kept for a reader.

#include "../../mainwindow/ui/PoolWindowFixture.h"

#include "bracket/ui/ccBracketControl.h"
#include "controls/AKCore.h"
#include "settings/ui/ccPrefs.h"
#include "settings/ui/wPrefsWin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <optional>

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

// Answers the colour pickers of the Appearance page: each pick takes the next answer (none: the
// user cancelled) and is recorded with the colour it started from and its prompt.
class ScriptedColorPicker
{
public:
    struct Pick
    {
        QColor start;
        QString prompt;
    };

    ScriptedColorPicker()
    {
        m_previous = ccPrefs::installColorPicker([this](const QColor& start, const QString& prompt) {
            picks.append({start, prompt});
            return m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
        });
    }
    ~ScriptedColorPicker() { ccPrefs::installColorPicker(m_previous); }
    ScriptedColorPicker(const ScriptedColorPicker&) = delete;
    ScriptedColorPicker& operator=(const ScriptedColorPicker&) = delete;

    void answer(std::optional<QColor> colour) { m_answers.append(colour); }

    QList<Pick> picks;

private:
    QList<std::optional<QColor>> m_answers;
    ccPrefs::ColorPicker m_previous;
};

class PrefsTest : public PoolWindowTest
{
protected:
    PrefsTest() { parts.installAll(); }

    // A shown pool window on the pool, saved, with the parts installed.
    wMainWin* openPool(PoolFileBuilder& pool)
    {
        wMainWin* window =
            wMainWin::Constructor(parts, pool.write(path(QStringLiteral("pool %1.hvl").arg(++pools))));
        EXPECT_TRUE(window);
        return window;
    }
    using PoolWindowTest::openPool;

    // A settings window built over the pool window, as the menu builds it, and shown (not modally).
    static std::unique_ptr<wPrefsWin> openPrefs(wMainWin* window)
    {
        auto prefs = std::make_unique<wPrefsWin>(*window);
        prefs->show();
        return prefs;
    }

    static QCheckBox* box(const wPrefsWin& prefs, const QString& name)
    {
        return prefs.cclPrefs()->control<QCheckBox>(name);
    }
    static QLineEdit* field(const wPrefsWin& prefs, const QString& name)
    {
        return prefs.cclPrefs()->control<QLineEdit>(name);
    }
    static QComboBox* combo(const wPrefsWin& prefs, const QString& name)
    {
        return prefs.cclPrefs()->control<QComboBox>(name);
    }
    static int page(const wPrefsWin& prefs) { return prefs.cclPrefs()->ppPrefs()->currentIndex(); }

    static FileClass& store(wMainWin* window) { return *window->pool().legacyFc(); }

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

    // The pool windows opened from now on get the real bracket pane; the one made last is pane.
    void useRealBracketPane()
    {
        parts.NewBracketPane = [this](QWidget* parent) { return pane = new ccBracketControl(parent); };
    }

    // Keeps a picture under artifacts/settings/ in the build folder.
    static void keepArtifact(const QImage& image, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("artifacts/settings")));
        EXPECT_TRUE(image.save(QStringLiteral("artifacts/settings/") + name));
    }

    ManualAnimationClock clock;
    ScriptedColorPicker colors;
    int pools = 0;
    QPointer<ccBracketControl> pane;
};
