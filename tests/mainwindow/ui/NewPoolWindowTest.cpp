// A new pool window through the new-pool wizard (a stand-in here): the new pool it opens, the pool
// file chosen instead, and a cancelled wizard, which ends the application when no pool is left.
#include "PoolWindowFixture.h"

#include "mainwindow/ui/MainToolbar.h"
#include "mainwindow/ui/PoolWindowOpener.h"
#include "model/PoolKeys.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStackedWidget>

namespace {

// Records whether the application was asked to quit while it lives.
class QuitWatch : public QObject
{
public:
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    bool asked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            asked = true;
        return QObject::eventFilter(watched, event);
    }
};

class NewPoolWindowTest : public PoolWindowTest
{
protected:
    NewPoolWindowTest() { parts.installAll(); }

    // Runs File > New inside the application's event loop; answers the loop's exit code: 0 when
    // the application quit, 7 when it went on running once the command had ended.
    int newPoolInEventLoop()
    {
        const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
        // As the application itself: closing windows never ends it.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        PoolWindowOpener opener(parts);
        QuitWatch quit;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                opener.NewPoolWindow();
                if (!quit.asked)
                    QCoreApplication::exit(7);
            },
            Qt::QueuedConnection);
        const int code = QCoreApplication::exec();
        QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
        return code;
    }
};

TEST_F(NewPoolWindowTest, FileNewRunsTheWizardAndOpensItsPoolUntitledAndUnsaved)
{
    parts.onWizard = [](wMainWin& window) {
        EXPECT_FALSE(window.isVisible());
        window.pool().SetSetting(PoolKeys::EntryFieldName(2), QStringLiteral("Office"));
    };
    PoolWindowOpener(parts).NewPoolWindow();
    EXPECT_EQ(parts.wizardRuns, 1);
    ASSERT_EQ(poolWindows(), 1);
    EXPECT_EQ(parts.pageSetupResets, 1) << "a new pool resets the page setup";
    QPointer<wMainWin> window;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* pool = qobject_cast<wMainWin*>(top))
            window = pool;
    }
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(window->CurrentPage(), wMainWin::kBracketPage);
    EXPECT_TRUE(window->MainToolbar1()->tbSave->isEnabled());
    EXPECT_EQ(window->pool().Setting(PoolKeys::EntryFieldName(2)).toString(), QStringLiteral("Office"));

    // Closing at once asks to save the new pool.
    messages.answer(MessageDialog::Button::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].message.startsWith(QStringLiteral("Do you want to save the changes")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(NewPoolWindowTest, APoolFileChosenInTheWizardOpensSavedAndStaysOffOpenRecent)
{
    parts.wizardChoice = {
        PoolDocument::WizardChoice::Ending::OpenExistingFile, poolFile(QStringLiteral("Last Year.hvl")), {}};
    QPointer<wMainWin> window = wMainWin::Constructor(parts);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Last Year"));
    EXPECT_EQ(window->pool().poolEntries().size(), 3);
    EXPECT_TRUE(window->pool().Saved());
    EXPECT_FALSE(window->MainToolbar1()->tbSave->isEnabled());
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
    EXPECT_TRUE(parts.calls.isEmpty()) << "no tips: " << parts.calls.join(',').toStdString();
}

TEST_F(NewPoolWindowTest, ACancelledWizardWithNoPoolOpenEndsTheApplication)
{
    parts.wizardChoice = {};
    EXPECT_EQ(newPoolInEventLoop(), 0);
    EXPECT_EQ(parts.wizardRuns, 1);
    flushDeletes();
    EXPECT_EQ(poolWindows(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(NewPoolWindowTest, ACancelledWizardBesideAnotherPoolOnlyGoesAway)
{
    QPointer<wMainWin> other = openPool();
    ASSERT_TRUE(other);
    parts.wizardChoice = {};
    EXPECT_EQ(newPoolInEventLoop(), 7);
    flushDeletes();
    EXPECT_EQ(poolWindows(), 1);
    EXPECT_TRUE(other);
    EXPECT_EQ(parts.pageSetupResets, 1) << "only the pool that was read resets the page setup";
}

} // namespace
