// The pool window with the bracket pane plugged in as the application does it: the pane fills
// page 0, binds once while the window opens and takes the window's help tags and splitter reset.
// A screenshot of the whole window on a real pool is kept under artifacts/mainwindow/.
#include "BracketPaneFixture.h"

#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/ui/PoolWindowHooks.h"

#include <QDir>

#include <utility>

namespace {

// The bracket pane installed for one test, as src/main.cpp installs it.
class BracketPaneInstalled
{
public:
    BracketPaneInstalled()
        : m_previous(std::exchange(PoolWindowHooks::NewBracketPane,
                                   [this](QWidget* parent) { return pane = new ccBracketControl(parent); }))
    {}
    ~BracketPaneInstalled() { PoolWindowHooks::NewBracketPane = m_previous; }

    QPointer<ccBracketControl> pane;

private:
    decltype(PoolWindowHooks::NewBracketPane) m_previous;
};

TEST_F(BracketPaneTest, ThePoolWindowHostsTheBracketPaneOnItsFirstPage)
{
    BracketPaneInstalled installed;
    PoolFileBuilder pool = namedPool();
    pool.addEntry(QStringLiteral("Ann")).ID = 1;
    pool.addEntry(QStringLiteral("Bob")).ID = 2;
    pool.win(1, 33);
    window = wMainWin::Constructor(pool.write(path(QStringLiteral("hosted.hvl"))));
    ASSERT_TRUE(window);
    ccBracketControl* pane = installed.pane;
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->parentWidget(), window->ccBracket());
    EXPECT_EQ(window->bracketPane(), pane);
    EXPECT_EQ(window->pool().ccBracket, pane);
    EXPECT_EQ(pane->wb, window.data());
    EXPECT_EQ(pane->kNumberOfTeams, 68);
    EXPECT_EQ(pane->bTeam[65]->toolTip(), ccBracketControl::kClearPickHelpTag);

    window->ToggleHelpTags(false);
    EXPECT_TRUE(pane->bTeam[65]->toolTip().isEmpty());
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ViewResetSplitterViews")));
    EXPECT_EQ(pane->SplitterBracket()->position(), 150);
}

TEST_F(BracketPaneTest, ScreenshotOfThePoolWindowOnANewPoolOfTheShippedTeams)
{
    BracketPaneInstalled installed;
    window = wMainWin::Constructor();
    ASSERT_TRUE(window);
    ASSERT_TRUE(installed.pane);
    // The application's default window size; the offscreen screen is smaller than that.
    window->resize(976, window->height() - window->centralWidget()->height() + 725);
    const QImage image = window->grab().toImage();
    EXPECT_EQ(image.width(), 976);
    QDir().mkpath(QStringLiteral("artifacts/mainwindow"));
    EXPECT_TRUE(image.save(QStringLiteral("artifacts/mainwindow/pool-window-with-bracket.png")));
}

} // namespace
