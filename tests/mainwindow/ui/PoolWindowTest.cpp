// The pool window offscreen: opening a pool file into a shown window, the Save entry following the
// saved state, closing with and without the question, and the shell's opener.
#include "PoolWindowFixture.h"

#include "app/MenuItems.h"
#include "mainwindow/ui/PoolWindowOpener.h"
#include "mainwindow/ui/wMainWin.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>

namespace {

// Opens a pool file the fixture writes and checks the result right away: the window is already
// shown, is titled with the file's name without its extension, has six pages, holds the three
// participants the file has, and the file counts as open.
TEST_F(PoolWindowTest, OpensAPoolFileInAShownWindow)
{
    const FolderItem file = poolFile(QStringLiteral("Family Bracket.hvl"));
    QPointer<wMainWin> window = wMainWin::Constructor(parts, file);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Family Bracket"));
    EXPECT_EQ(window->ppWindow()->count(), 6);
    EXPECT_EQ(window->pool().poolEntries().size(), 3);
    EXPECT_TRUE(HarborvaleGlobals::IsFileOpen(file));

    // The Save entry is only refreshed by HandleEnableMenuItems, so it is called after each
    // change: disabled while the pool is saved, and enabled once WindowStateChanged has marked the
    // pool unsaved.
    window->HandleEnableMenuItems();
    EXPECT_FALSE(MenuItems::Lookup(QStringLiteral("FileSave"))->isEnabled());
    window->pool().WindowStateChanged();
    window->HandleEnableMenuItems();
    EXPECT_TRUE(MenuItems::Lookup(QStringLiteral("FileSave"))->isEnabled());
}

// An unsaved pool raises one question, and Cancel makes close() return false with the window still
// shown. Once settle has marked the pool saved, close() succeeds without a second message. The
// QPointer goes null only after flushDeletes, because the window is removed by a deferred delete.
TEST_F(PoolWindowTest, ClosingAsksOnlyForAnUnsavedPool)
{
    QPointer<wMainWin> window = wMainWin::Constructor(parts, poolFile(QStringLiteral("close.hvl")));
    ASSERT_TRUE(window);
    window->pool().WindowStateChanged();
    messages.answer(MessageDialog::Button::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messages.shown().size(), 1);

    settle(window->pool());
    EXPECT_TRUE(window->close());
    flushDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(messages.shown().size(), 1);
}

// A plain text file fails to load: Constructor returns nullptr, one message is shown, and no pool
// window is left once deferred deletes have run.
TEST_F(PoolWindowTest, AFileThatIsNoPoolOpensNoWindow)
{
    QFile text(path(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some notes\n");
    text.close();
    EXPECT_EQ(wMainWin::Constructor(parts, FolderItem(text.fileName())), nullptr);
    flushDeletes();
    EXPECT_EQ(poolWindows(), 0);
    EXPECT_EQ(messages.shown().size(), 1);
}

// Loads an earlier year's .hv9 file with the flag set, then a new pool, giving two pool windows.
TEST_F(PoolWindowTest, TheOpenerRenumbersAnEarlierYearsPool)
{
    PoolWindowOpener opener(parts);
    opener.OpenPoolWindow(poolFile(QStringLiteral("Office.hv9")), true);
    opener.NewPoolWindow();
    ASSERT_EQ(poolWindows(), 2);
    // Windows whose fc().Created() is false are skipped. In the other, the participants at
    // positions 1 and 2 get IDs counting from 0.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<wMainWin*>(top);
        if (!window || !window->pool().fc().Created())
            continue;
        const auto& entries = window->pool().poolEntries();
        ASSERT_EQ(entries.size(), 3);
        EXPECT_EQ(entries[1]->ID, 0);
        EXPECT_EQ(entries[2]->ID, 1);
    }
}

} // namespace
