// The pool window with the bracket pane plugged in as the application does it: the pane fills
// page 0, binds once while the window opens and takes the window's help tags and splitter reset.
// A screenshot of the whole window on a real pool is kept under artifacts/mainwindow/.
#include "BracketPaneFixture.h"

#include "app/ShippedResources.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"

#include <QDir>
#include <QScrollBar>

#include <utility>

namespace {

TEST_F(BracketInPoolWindowTest, ThePoolWindowHostsTheBracketPaneOnItsFirstPage)
{
    PoolFileBuilder pool = namedPool();
    pool.addEntry(QStringLiteral("Ann")).ID = 1;
    pool.addEntry(QStringLiteral("Bob")).ID = 2;
    pool.win(1, 33);
    poolWindow = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("hosted.hvl"))));
    ASSERT_TRUE(poolWindow);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->parentWidget(), poolWindow->ccBracket());
    EXPECT_EQ(poolWindow->bracketPane(), pane);
    EXPECT_EQ(poolWindow->pool().ccBracket, pane);
    EXPECT_EQ(pane->wb, static_cast<PoolWindowServices*>(poolWindow.data()));
    EXPECT_EQ(pane->kNumberOfTeams, 68);
    EXPECT_EQ(pane->bTeam[65]->toolTip(), ccBracketControl::kClearPickHelpTag);

    poolWindow->ToggleHelpTags(false);
    EXPECT_TRUE(pane->bTeam[65]->toolTip().isEmpty());
    EXPECT_TRUE(poolWindow->RunMenuHandler(QStringLiteral("ViewResetSplitterViews")));
    EXPECT_EQ(pane->SplitterBracket()->position(), 150);
}

TEST_F(BracketInPoolWindowTest, ScreenshotOfThePoolWindowOnANewPoolOfTheShippedTeams)
{
    poolWindow = wMainWin::Constructor(parts);
    ASSERT_TRUE(poolWindow);
    ASSERT_TRUE(pane);
    // The application's default window size; the offscreen screen is smaller than that.
    poolWindow->resize(976, poolWindow->height() - poolWindow->centralWidget()->height() + 725);
    const QImage image = poolWindow->grab().toImage();
    EXPECT_EQ(image.width(), 976);
    QDir().mkpath(QStringLiteral("artifacts/mainwindow"));
    EXPECT_TRUE(image.save(QStringLiteral("artifacts/mainwindow/pool-window-with-bracket.png")));
}

// The bracket page as a user first sees it, on a pool of this year's shipped teams with the
// First Four and a few participants, at the window's default size: every team name must be
// legible in its slot, and nothing on the bracket may cover anything else. The screenshot is
// kept under artifacts/bracket/ for a person to look at.
TEST_F(BracketInPoolWindowTest, ScreenshotOfTheBracketPageOfARealPool)
{
    FakePoolView maker;
    std::unique_ptr<PoolDocument> made = newDocument(maker);
    const ShippedResources::TeamListChoice& teams = ShippedResources::TeamLists().at(1);
    ASSERT_TRUE(teams.caption.contains(QStringLiteral("First Four")));
    ASSERT_TRUE(made->OpenNewPool(teams.accessor()));
    for (const char* name : {"Ann", "Bob", "Carla"}) {
        made->poolEntries.append(std::make_shared<EntryClass>());
        made->poolEntries.last()->name = QString::fromLatin1(name);
    }
    const FolderItem file(path(QStringLiteral("Office Pool.hvl")));
    ASSERT_TRUE(made->SaveFile(file));

    poolWindow = wMainWin::Constructor(parts, file);
    ASSERT_TRUE(poolWindow);
    ASSERT_TRUE(pane);
    // The application's default window size; the offscreen screen is smaller than that.
    poolWindow->resize(976, poolWindow->height() - poolWindow->centralWidget()->height() + 725);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->xScroller()->isHidden());

    const QFontMetrics names(CanvasClass::NameFont());
    int shown = 0;
    for (int s = 1; s <= 135; ++s) {
        const CanvasClass* slot = pane->bTeam[s];
        if (slot->isHidden() || slot->text.isEmpty())
            continue;
        ++shown;
        EXPECT_LE(5 + names.horizontalAdvance(slot->text), slot->width() - 2) << slot->text.toStdString();
        // Wholly inside the canvas, so nothing of it is cut off.
        EXPECT_TRUE(pane->cBackground()->rect().contains(slot->geometry())) << "slot " << s;
    }
    EXPECT_EQ(shown, 64 - 4 + 8); // the first round but the First Four's slots, and the pairs

    const QImage image = poolWindow->grab().toImage();
    EXPECT_EQ(image.width(), 976);
    keepArtifact(image, QStringLiteral("bracket-page.png"));
}

} // namespace
