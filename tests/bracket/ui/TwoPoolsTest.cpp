// Two pools open at once, each in its own pool window with its bracket pane, as the application
// has them: nothing one pool does reaches the other, whichever opened first.
#include "BracketPaneFixture.h"
#include "Inked.h"

#include "app/MenuItems.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/ui/MainToolbar.h"
#include "scoring/Possibilities.h"

#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <utility>

namespace {

void clickBracketSlot(CanvasClass* slot)
{
    QTest::mousePress(slot, Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(slot, Qt::LeftButton, {}, QPoint(10, 8));
}

// Decides the First Four and games 1 to 56 for the upper team of each: eight teams are left.
void playToTheRegionalFinals(PoolFileBuilder& pool)
{
    BracketTopology& bracket = pool.bracket;
    const auto decide = [&](int game) {
        const int s = bracket.kGameIndexMap(game);
        if (s == 0)
            return;
        const int winner = std::abs(bracket.GetTeamID(bracket.slot(s).highSeed));
        pool.results().setPicks(game, winner);
        bracket.SetTeamID(s, winner);
    };
    for (int game = 64; game <= 67; ++game)
        decide(game);
    for (int game = 1; game <= 56; ++game)
        decide(game);
}

// Entries whose picks for the regional finals and on differ, so that the outcomes part them.
void addFinalPickers(PoolFileBuilder& pool, int count)
{
    const int finalists[] = {1, 17, 33, 49};
    for (int i = 0; i < count; ++i) {
        EntryClass& entry = pool.addEntry(QStringLiteral("Entry %1").arg(i + 1));
        entry.ID = i;
        for (int game = 57; game <= 60; ++game)
            entry.setPicks(game, (i + game) % 3 == 0 ? 0 : finalists[game - 57]);
        entry.setPicks(61, finalists[i % 2]);
        entry.setPicks(62, finalists[2 + i % 2]);
        entry.setPicks(63, finalists[i % 4]);
    }
}

// The finish counts and best possible scores of the participants, in ID order.
QList<QList<int>> finishes(const PoolDocument& pool)
{
    QList<std::shared_ptr<EntryClass>> entries = pool.poolEntries().mid(1);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    QList<QList<int>> all;
    for (const auto& entry : entries)
        all.append(QList<int>(entry->finish) << int(entry->bestPossScore));
    return all;
}

// A progress window that runs a step of the test once, while the job it shows runs.
class SteppingProgress : public SilentProgressWindow
{
public:
    explicit SteppingProgress(std::function<void()>& step) : m_step(step) {}
    void updateNow() override
    {
        if (auto step = std::exchange(m_step, {}))
            step();
    }

private:
    std::function<void()>& m_step;
};

class TwoPoolsTest : public BracketInPoolWindowTest
{
protected:
    struct Opened
    {
        QPointer<wMainWin> window;
        QPointer<ccBracketControl> pane;
        PoolDocument& pool() const { return window->pool(); }
    };

    Opened open(PoolFileBuilder& pool, const QString& name)
    {
        Opened opened;
        opened.window = wMainWin::Constructor(parts, pool.write(path(name)));
        opened.pane = pane;
        EXPECT_TRUE(opened.window && opened.pane) << name.toStdString();
        return opened;
    }

    // Opens both pools, x first or y first; answers them as x and y.
    std::pair<Opened, Opened> openBoth(PoolFileBuilder& x, const QString& xName, PoolFileBuilder& y,
                                       const QString& yName, bool xFirst)
    {
        if (xFirst) {
            const Opened first = open(x, xName);
            return {first, open(y, yName)};
        }
        const Opened first = open(y, yName);
        return {open(x, xName), first};
    }

    // Closes every pool window; those left unsaved are saved.
    static void closeAll()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* pool = qobject_cast<wMainWin*>(top))
                pool->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Opened reopen(const Opened& opened)
    {
        const FolderItem file = opened.pool().fc().theFile;
        opened.window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Opened again;
        again.window = wMainWin::Constructor(parts, file);
        again.pane = pane;
        return again;
    }

    // The pool's Baselines window, counted each time it would open.
    static void countBaselines(PoolDocument& pool, int& opened)
    {
        pool.SetBaselinesWindow([&opened] { ++opened; });
    }

    static PoolFileBuilder annAndBob()
    {
        PoolFileBuilder pool = namedPool();
        pool.addEntry(QStringLiteral("Ann")).ID = 0;
        pool.addEntry(QStringLiteral("Bob")).ID = 1;
        pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
        return pool;
    }
};

} // namespace

TEST_F(TwoPoolsTest, ResultsEnteredInOnePoolPromptForBaselinesWhateverTheOtherShows)
{
    // A baseline point after the first result; the prompt comes only while results are entered.
    const auto promptingPool = [] {
        PoolFileBuilder pool = annAndBob();
        pool.store.SetBoolean(QStringLiteral("Prompt for Baselines"), true);
        pool.store.SetString(QStringLiteral("Movement Baseline"), QStringLiteral(",67,"));
        return pool;
    };

    // Alone: one prompt.
    PoolFileBuilder alone = promptingPool();
    Opened single = open(alone, QStringLiteral("alone.hvl"));
    ASSERT_TRUE(single.window);
    single.pane->eLb()->setListIndex(0);
    int prompts = 0;
    countBaselines(single.pool(), prompts);
    clickBracketSlot(single.pane->bTeam[1]);
    EXPECT_EQ(prompts, 1);
    closeAll();

    // Beside a pool in which an entry is chosen and edited meanwhile: the same prompt.
    PoolFileBuilder prompting = promptingPool();
    PoolFileBuilder other = annAndBob();
    Opened a = open(prompting, QStringLiteral("a.hvl"));
    Opened b = open(other, QStringLiteral("b.hvl"));
    ASSERT_TRUE(a.window && b.window);
    a.pane->eLb()->setListIndex(0);
    b.pane->eLb()->setListIndex(1);
    b.pane->efName()->setText(QStringLiteral("Annie"));
    EXPECT_TRUE(a.pool().theKey());
    EXPECT_FALSE(b.pool().theKey());
    int promptsA = 0;
    int promptsB = 0;
    countBaselines(a.pool(), promptsA);
    countBaselines(b.pool(), promptsB);
    clickBracketSlot(a.pane->bTeam[1]);
    EXPECT_EQ(promptsA, 1);
    EXPECT_EQ(promptsB, 0);
    EXPECT_EQ(a.pool().poolEntries()[0]->picks(1), 1);
    EXPECT_EQ(b.pool().poolEntries()[1]->name, QStringLiteral("Annie"));
}

TEST_F(TwoPoolsTest, EachPoolDrawsItsPicksInItsOwnColours)
{
    // Ann's first pick is right, and both pools show right picks.
    const auto markedPool = [] {
        PoolFileBuilder pool = annAndBob();
        pool.results().setPicks(1, 1);
        pool.entries[1]->setPicks(1, 1);
        pool.store.SetBoolean(QStringLiteral("GUI Bkt Correct & Incorrect"), true);
        return pool;
    };
    const QColor green(0, 150, 0);
    PoolFileBuilder greenPool = markedPool();
    greenPool.store.SetColor(QStringLiteral("kCorrectPickColor"), green);
    PoolFileBuilder plainPool = markedPool();

    for (const bool greenFirst : {true, false}) {
        const auto [inGreen, plain] = openBoth(greenPool, QStringLiteral("green.hvl"), plainPool,
                                               QStringLiteral("plain.hvl"), greenFirst);
        ASSERT_TRUE(inGreen.window && plain.window);
        EXPECT_EQ(inGreen.pool().look().kCorrectPickColor, green);
        EXPECT_EQ(plain.pool().look().kCorrectPickColor, QColor(0, 0, 102));

        for (const Opened* shown : {&inGreen, &plain})
            shown->pane->eLb()->setListIndex(1);
        EXPECT_EQ(inGreen.pane->bTeam[65]->pickState, 1);
        EXPECT_EQ(plain.pane->bTeam[65]->pickState, 1);
        // The same name on the same picture: only the ink differs.
        const QColor navy(0, 0, 102);
        EXPECT_GT(inked(inGreen.pane->bTeam[65], green), inked(plain.pane->bTeam[65], green) + 10)
            << greenFirst;
        EXPECT_GT(inked(plain.pane->bTeam[65], navy), inked(inGreen.pane->bTeam[65], navy) + 10)
            << greenFirst;
        closeAll();
    }
}

TEST_F(TwoPoolsTest, APoolFromBeforeTheFirstFourAndACurrentOneReadAndScoreInEitherOrder)
{
    // The older pool: 65 teams and 64 picks, pick 1 its opening-round game and pick n + 1 game n.
    const auto olderPool = [] {
        PoolFileBuilder pool;
        pool.teams.resize(66);
        pool.entries = {std::make_shared<EntryClass>(64), std::make_shared<EntryClass>(64)};
        pool.entries[0]->name = QStringLiteral("The Results");
        pool.entries[1]->name = QStringLiteral("Ann");
        pool.store.SetArrayDouble(QStringLiteral("Scoring Values"), {0, 1, 2, 4, 8, 16, 32});
        pool.entries[0]->setPicks(2, 1); // team 1 wins game 1
        pool.entries[1]->setPicks(2, 1);
        pool.entries[1]->setPicks(3, 3); // and game 2 is open
        return pool;
    };
    const auto currentPool = [] {
        PoolFileBuilder pool;
        pool.addEntry(QStringLiteral("Bob")).setPicks(1, 1);
        pool.win(1, 33);
        pool.win(1, 33, pool.entries[1].get());
        return pool;
    };
    for (const bool olderFirst : {true, false}) {
        PoolFileBuilder older = olderPool();
        PoolFileBuilder current = currentPool();
        const auto [olderOne, currentOne] =
            openBoth(older, QStringLiteral("older.hv9"), current, QStringLiteral("current.hvl"), olderFirst);
        ASSERT_TRUE(olderOne.window && currentOne.window);
        const PoolDocument& o = olderOne.pool();
        const PoolDocument& c = currentOne.pool();
        for (const PoolDocument* pool : {&o, &c}) {
            for (const auto& entry : pool->poolEntries())
                EXPECT_EQ(entry->UBoundPicks(), 67) << olderFirst;
        }
        EXPECT_EQ(o.poolTeams().size(), 69);
        EXPECT_EQ(o.poolEntries()[1]->picks(1), 1);
        EXPECT_EQ(o.poolEntries()[1]->picks(2), 3);
        EXPECT_EQ(o.poolEntries()[1]->score, 1) << olderFirst;
        EXPECT_EQ(c.poolEntries()[1]->score, 1 + 2) << olderFirst;
        closeAll();
    }
}

TEST_F(TwoPoolsTest, AnOutcomeCountInOnePoolNeitherTouchesNorHoldsTheOther)
{
    PoolFileBuilder counted = namedPool();
    playToTheRegionalFinals(counted);
    addFinalPickers(counted, 12);
    PoolFileBuilder other = annAndBob();
    Opened a = open(counted, QStringLiteral("counted.hvl"));
    Opened b = open(other, QStringLiteral("other.hvl"));
    ASSERT_TRUE(a.window && b.window);
    ASSERT_EQ(a.pool().Teams_Left(), 8);
    // B's counts from an earlier count of its own.
    b.pool().poolEntries()[1]->finish = {0, 7, 3, 0, 0, 0};
    settle(b.pool());

    // The count alone, on a pool of its own, is the reference.
    FakePoolView aloneView;
    std::unique_ptr<PoolDocument> alone = newDocument(aloneView);
    ASSERT_TRUE(alone->OpenPoolFile(a.pool().fc().theFile));
    Possibilities::Get_Possibilities(alone->possibilities());
    ASSERT_TRUE(alone->poss_calculated());

    // While A counts, B is free, and it is edited: a new entry and a changed pick.
    std::function<void()> meanwhile = [&] {
        EXPECT_TRUE(a.pool().JobRunning());
        EXPECT_FALSE(b.pool().JobRunning());
        EXPECT_FALSE(b.pool().possibilities().RunInProgress());
        b.pool().AddEntry(false);
        b.pool().SetPick(1, 63, 5);
    };
    const auto previous = ProgressWindow::installFactory(
        [&meanwhile](QObject*) { return std::make_unique<SteppingProgress>(meanwhile); });
    Possibilities::Get_Possibilities(a.pool().possibilities());
    ProgressWindow::installFactory(previous);
    EXPECT_FALSE(meanwhile) << "the count showed no progress";

    EXPECT_TRUE(a.pool().poss_calculated());
    EXPECT_FALSE(a.pool().JobRunning());
    EXPECT_EQ(finishes(a.pool()), finishes(*alone));
    EXPECT_EQ(a.pool().poolEntries().size(), 13);
    // B keeps its own counts; its flags are those its own edits left.
    EXPECT_EQ(b.pool().poolEntries()[1]->finish, QList<int>({0, 7, 3, 0, 0, 0}));
    EXPECT_EQ(b.pool().poolEntries().size(), 4);
    EXPECT_EQ(staleness(b.pool()), QList<bool>({true, true, true, true}));

    // Counted again with B left alone, B's flags stay as they are.
    settle(b.pool());
    Possibilities::Get_Possibilities(a.pool().possibilities());
    EXPECT_EQ(staleness(b.pool()), QList<bool>({false, false, false, false}));
    EXPECT_EQ(finishes(a.pool()), finishes(*alone));
}

TEST_F(TwoPoolsTest, SavingOnePoolLeavesTheOthersSavedStateAlone)
{
    PoolFileBuilder first = annAndBob();
    PoolFileBuilder second = annAndBob();
    Opened a = open(first, QStringLiteral("a.hvl"));
    Opened b = open(second, QStringLiteral("b.hvl"));
    ASSERT_TRUE(a.window && b.window);

    b.pool().SetEntryName(1, QStringLiteral("Annie"));
    a.pool().SetEntryName(1, QStringLiteral("Anna"));
    ASSERT_TRUE(a.pool().MenuAction_SaveFile());
    EXPECT_TRUE(a.pool().Saved());
    EXPECT_FALSE(b.pool().Saved());
    EXPECT_FALSE(a.window->MainToolbar1()->tbSave->isEnabled());
    EXPECT_TRUE(b.window->MainToolbar1()->tbSave->isEnabled());

    ASSERT_TRUE(b.pool().MenuAction_SaveFile());
    a.pool().SetEntryName(2, QStringLiteral("Bobby"));
    ASSERT_TRUE(a.pool().MenuAction_SaveFile());
    EXPECT_TRUE(b.pool().Saved());
}

// Each pool keeps its own bracket lock; the one menu's check mark shows the pool in front.
TEST_F(TwoPoolsTest, EachPoolKeepsItsOwnLock)
{
    for (const bool lockedFirst : {true, false}) {
        PoolFileBuilder lockedPool = annAndBob();
        lockedPool.store.SetBoolean(QStringLiteral("Lock_Entries"), true);
        PoolFileBuilder openPool = annAndBob();
        const auto [a, b] = openBoth(lockedPool, QStringLiteral("locked.hvl"), openPool,
                                     QStringLiteral("open.hvl"), lockedFirst);
        ASSERT_TRUE(a.window && b.window);

        // A's brackets refuse clicks and typing; B's take them.
        for (const Opened* shown : {&a, &b})
            shown->pane->eLb()->setListIndex(1);
        EXPECT_TRUE(a.pool().Locked()) << lockedFirst;
        EXPECT_FALSE(a.pane->cBackground()->isEnabled()) << lockedFirst;
        EXPECT_FALSE(a.pane->efName()->isEnabled()) << lockedFirst;
        EXPECT_TRUE(b.pane->cBackground()->isEnabled()) << lockedFirst;
        EXPECT_TRUE(b.pane->efName()->isEnabled()) << lockedFirst;
        // The results are never locked.
        a.pane->eLb()->setListIndex(0);
        EXPECT_TRUE(a.pane->cBackground()->isEnabled()) << lockedFirst;
        a.pane->eLb()->setListIndex(1);

        // The check mark follows the window in front.
        a.window->HandleEnableMenuItems();
        EXPECT_TRUE(MenuItems::BracketsLockBrackets()->Checked()) << lockedFirst;
        b.window->HandleEnableMenuItems();
        EXPECT_FALSE(MenuItems::BracketsLockBrackets()->Checked()) << lockedFirst;

        // Locking and unlocking B leaves A locked.
        EXPECT_TRUE(b.window->RunMenuHandler(QStringLiteral("BracketsLockBrackets")));
        EXPECT_TRUE(b.pool().Locked());
        EXPECT_FALSE(b.pane->cBackground()->isEnabled());
        EXPECT_TRUE(b.window->RunMenuHandler(QStringLiteral("BracketsLockBrackets")));
        EXPECT_FALSE(b.pool().Locked());
        EXPECT_TRUE(a.pool().Locked());
        a.window->HandleEnableMenuItems();
        EXPECT_TRUE(MenuItems::BracketsLockBrackets()->Checked()) << lockedFirst;

        // Saved and opened again, each keeps its lock.
        ASSERT_TRUE(a.pool().MenuAction_SaveFile());
        ASSERT_TRUE(b.pool().MenuAction_SaveFile());
        const Opened a2 = reopen(a);
        const Opened b2 = reopen(b);
        ASSERT_TRUE(a2.window && b2.window);
        EXPECT_TRUE(a2.pool().Locked()) << lockedFirst;
        EXPECT_FALSE(b2.pool().Locked()) << lockedFirst;
        closeAll();
    }
}
