// The pool window on a real pool, as a person sees it: a new pool from the shipped team list with
// a few participants and the first round decided, saved and opened again. The grabs are kept in
// the build folder (artifacts/mainwindow/) for a reader to look at.
#include "PoolWindowFixture.h"

#include "mainwindow/ui/MainToolbar.h"
#include "mainwindow/ui/wBaselines.h"
#include "model/PoolKeys.h"

#include <QAction>
#include <QDir>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

void keep(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral("artifacts/mainwindow");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(image.save(QDir(folder).filePath(name)));
}

// A pool as a pool manager has it after the first round: the shipped teams, five participants
// with their first-round picks, and the results of that round.
FolderItem realPool(const PoolWindowParts& parts, const QString& file)
{
    wMainWin* window = wMainWin::Constructor(parts);
    EXPECT_TRUE(window);
    PoolDocument& pool = window->pool();
    const QStringList names = {"Ann Archer", "Bob Brandt", "Cleo Diaz", "Dev Patel", "Eve Moreau"};
    for (const QString& name : names)
        pool.SetEntryName(pool.AddEntry(false), name);
    for (int game = 1; game <= 32; ++game) {
        const BracketSlot& winnerSlot = pool.bTeam().slot(pool.bTeam().kGameIndexMap(game));
        const int favourite = pool.bTeam().slot(winnerSlot.highSeed).teamID;
        const int underdog = pool.bTeam().slot(winnerSlot.lowSeed).teamID;
        pool.poolEntries()[0]->setPicks(game, game % 5 == 0 ? underdog : favourite);
        for (int p = 1; p < pool.poolEntries().size(); ++p)
            pool.poolEntries()[p]->setPicks(game, (game + p) % 3 == 0 ? underdog : favourite);
    }
    pool.SetEliminatedForTeams();
    pool.CalculateAllScores();
    EXPECT_TRUE(pool.SaveFile(FolderItem(file)));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return FolderItem(file);
}

TEST_F(PoolWindowTest, ScreenshotsOfTheWindowOnARealPool)
{
    wMainWin* window =
        wMainWin::Constructor(parts, realPool(parts, path(QStringLiteral("Office Pool 2016.hvl"))));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Office Pool 2016"));
    EXPECT_EQ(window->pool().poolEntries().size(), 6);
    // The first round is decided: 32 winners and the four unplayed First Four teams' slots.
    EXPECT_EQ(window->pool().Teams_Left(), 32);

    // The offscreen screen is smaller than the window: the opening fitted it; the user widens it.
    window->resize(976, window->height() - window->centralWidget()->height() + 725);
    keep(window->grab().toImage(), QStringLiteral("pool-window-brackets-page.png"));
    window->ppWindow()->setCurrentIndex(wMainWin::kImportPage);
    keep(window->grab().toImage(), QStringLiteral("pool-window-import-page.png"));
    window->ppWindow()->setCurrentIndex(wMainWin::kWebFormPage);
    keep(window->grab().toImage(), QStringLiteral("pool-window-web-form-page.png"));

    window->pool().SetSetting(PoolKeys::AskBeforeBaseline, false);
    wBaselines baselines(*window);
    baselines.show();
    baselines.bAdd_Action();
    baselines.TabPanel1()->setCurrentIndex(0);
    keep(baselines.grab().toImage(), QStringLiteral("baselines-window.png"));
    baselines.TabPanel1()->setCurrentIndex(1);
    keep(baselines.grab().toImage(), QStringLiteral("baselines-window-preferences.png"));
    baselines.TabPanel1()->setCurrentIndex(2);
    keep(baselines.grab().toImage(), QStringLiteral("baselines-window-help.png"));
    baselines.close();
}

} // namespace
