// The pool window with the bracket pane plugged in as the application does it: the pane fills
// page 0, binds once while the window opens and takes the window's help tags and splitter reset.
// A screenshot of the whole window on a real pool is kept under artifacts/mainwindow/.
#include "BracketPaneFixture.h"

#include "app/MenuItems.h"
#include "app/ShippedResources.h"
#include "app/ui/WindowMenuItem.h"
#include "bracket/ui/wFind.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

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
    EXPECT_TRUE(poolWindow->ppWindow()->widget(wMainWin::kBracketPage)->isAncestorOf(pane));
    EXPECT_EQ(poolWindow->bracketPane(), pane);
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
    for (const char* name : {"Ann", "Bob", "Carla"})
        made->SetEntryName(made->AddEntry(false), QString::fromLatin1(name));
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

// Just opened, the pool shows no entry: nothing that edits one takes input, so nothing typed or
// clicked is dropped and the pool stays saved; the scoreboard and the status show blanks, not
// their placeholders. Choosing an entry opens the bracket to input.
TEST_F(BracketInPoolWindowTest, NothingTakesInputWhileNoEntryIsShown)
{
    PoolFileBuilder pool = namedPool();
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    pool.addEntry(QStringLiteral("Ann")).ID = 1;
    pool.addEntry(QStringLiteral("Bob")).ID = 2;
    poolWindow = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("just opened.hvl"))));
    ASSERT_TRUE(poolWindow);
    ASSERT_TRUE(pane);
    QCoreApplication::processEvents();
    ASSERT_EQ(pane->currentIndex, -1);
    ASSERT_TRUE(poolWindow->pool().Saved());
    EXPECT_TRUE(pane->stScore()->text().isEmpty());
    EXPECT_TRUE(pane->stBest()->text().isEmpty());
    EXPECT_TRUE(pane->socket_status()->text().isEmpty());

    for (QWidget* input : std::initializer_list<QWidget*>{
             pane->efName(), pane->efEmail(), pane->efTiebreaker(), pane->cbViriRiv(), pane->bTeam[1]})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    QTest::keyClicks(pane->efName(), QStringLiteral("Zed"));
    const QPoint inside(10, 8);
    QTest::mousePress(pane->bTeam[1], Qt::LeftButton, {}, inside);
    QTest::mouseRelease(pane->bTeam[1], Qt::LeftButton, {}, inside);
    EXPECT_TRUE(pane->efName()->text().isEmpty());
    EXPECT_TRUE(poolWindow->pool().Saved());
    for (const auto& entry : poolWindow->pool().poolEntries())
        EXPECT_NE(entry->name, QStringLiteral("Zed"));

    // The window as a user first sees it, at the application's default size.
    poolWindow->resize(976, poolWindow->height() - poolWindow->centralWidget()->height() + 725);
    QCoreApplication::processEvents();
    keepArtifact(poolWindow->grab().toImage(), QStringLiteral("pool-window-just-opened.png"));

    pane->eLb()->setListIndex(1);
    EXPECT_TRUE(pane->efName()->isEnabled());
    EXPECT_FALSE(pane->stScore()->text().isEmpty());
    pane->eLb()->setListIndex(-1);
    EXPECT_FALSE(pane->efName()->isEnabled());
}

// A team name too wide for its slot is cut with an ellipsis, never mid-letter, and its slot shows
// it whole as the tool tip; the screenshot is kept under artifacts/bracket/.
TEST_F(BracketInPoolWindowTest, ALongTeamNameIsElidedInItsSlotAndWholeInTheToolTip)
{
    const QString longName = QStringLiteral("Grand Mill University of the Northern Plains");
    PoolFileBuilder pool = namedPool();
    pool.teams[1]->name = longName;
    poolWindow = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("long names.hvl"))));
    ASSERT_TRUE(poolWindow);
    ASSERT_TRUE(pane);
    poolWindow->ToggleHelpTags(false);
    CanvasClass* slot = nullptr;
    for (int s = 1; s <= 135 && !slot; ++s) {
        if (pane->bTeam[s]->text == longName)
            slot = pane->bTeam[s];
    }
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->ShownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(slot->toolTip(), longName);

    poolWindow->resize(976, poolWindow->height() - poolWindow->centralWidget()->height() + 725);
    QCoreApplication::processEvents();
    const QRect around =
        QRect(slot->mapTo(poolWindow, QPoint(0, 0)), slot->size()).adjusted(-40, -40, 120, 40);
    keepArtifact(poolWindow->grab(around).toImage(), QStringLiteral("elided-team-name.png"));
}

// A second new pool does not open exactly over the first: it moves down and right, stays on the
// screen, and its title and Window menu entry tell it apart.
TEST_F(BracketInPoolWindowTest, ASecondNewPoolCascadesAndIsCalledUntitled2)
{
    QPointer<wMainWin> first = wMainWin::Constructor(parts);
    ASSERT_TRUE(first);
    poolWindow = wMainWin::Constructor(parts);
    ASSERT_TRUE(poolWindow);
    QCoreApplication::processEvents();
    EXPECT_NE(first->geometry().topLeft(), poolWindow->geometry().topLeft());
    const QRect screen = poolWindow->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(first->geometry().topLeft()));
    EXPECT_TRUE(screen.contains(poolWindow->geometry()));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(poolWindow->windowTitle(), QStringLiteral("Untitled 2"));
    QStringList captions;
    MenuItem* menu = MenuItems::WindowMenu();
    for (int i = 0; i < menu->Count(); ++i) {
        if (qobject_cast<WindowMenuItem*>(menu->Item(i)))
            captions.append(menu->Item(i)->Text());
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("Untitled")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Untitled 2")));
}

// Find on a long list scrolls the list to its hit.
TEST_F(BracketInPoolWindowTest, FindShowsItsHitInALongList)
{
    PoolFileBuilder pool = namedPool();
    for (int i = 0; i < 500; ++i)
        pool.addEntry(QStringLiteral("Entry %1").arg(i, 3, 10, QLatin1Char('0'))).ID = i + 1;
    pool.addEntry(QStringLiteral("Zelda Far Down")).ID = 501;
    poolWindow = wMainWin::Constructor(parts, pool.write(path(QStringLiteral("long.hvl"))));
    ASSERT_TRUE(poolWindow);
    ASSERT_TRUE(pane);
    poolWindow->resize(976, poolWindow->height() - poolWindow->centralWidget()->height() + 725);
    poolWindow->show();
    QCoreApplication::processEvents();
    TypeSelectListbox* list = pane->eLb();
    const auto rowShown = [list](int row) {
        return list->viewport()->rect().intersects(list->visualRect(list->model()->index(row, 2)));
    };
    ASSERT_FALSE(rowShown(list->ListCount() - 1));

    whenModal<wFind>([](wFind* find) {
        find->efFind()->setText(QStringLiteral("zelda"));
        QTest::keyClick(find, Qt::Key_Return);
    });
    EXPECT_TRUE(poolWindow->RunMenuHandler(QStringLiteral("BracketsFindBracket")));
    const int found = list->ListIndex();
    ASSERT_GT(found, 400);
    EXPECT_EQ(list->Cell(found, 2), QStringLiteral("Zelda Far Down"));
    EXPECT_TRUE(rowShown(found));
}

} // namespace
