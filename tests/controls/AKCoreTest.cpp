// The animation kit on a fake clock: frame spacing, the landing tick, rounding, chaining,
// conflicts, cancelling and the kit's error texts.
#include "AKClockFixture.h"
#include "controls/AKCore.h"

#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An item that keeps its rectangle and remembers every rectangle set.
class FakeItem : public AKItem
{
public:
    // Each fake owns its own QObject, so two fakes never hand back the same object pointer.
    explicit FakeItem(QRect rect) : rect(rect) {}
    const QObject* object() const override { return &identity; }
    QRect contentRect() const override { return rect; }
    // Every rectangle set is recorded in order, so tests can count frames and see the exact
    // sequence of rectangles the kit drew.
    void setContentRect(const QRect& r) override
    {
        rect = r;
        sets.append(r);
    }
    QObject identity;
    QRect rect;
    QList<QRect> sets;
};

class AKCoreTest : public AKClockFixture
{
protected:
    // Each call builds a fresh item. Two calls with the same rectangle still give two distinct
    // items, and the kit runs their tasks side by side rather than chaining them.
    std::shared_ptr<FakeItem> item(QRect rect = QRect(10, 20, 300, 400))
    {
        return std::make_shared<FakeItem>(rect);
    }
};

} // namespace

TEST_F(AKCoreTest, FramesComeAtMostEveryFramePeriodAndTheLastTickLandsOnTheTarget)
{
    auto window = item(QRect(100, 100, 500, 400));
    const QRect target(100, 100, 500, 450);
    // The duration is in seconds: 0.15 here is 150,000 us on the fake clock.
    AKCore::Animate(window, target, 0.15, 0);
    EXPECT_EQ(AKCore::Tasks.size(), 1);
    EXPECT_TRUE(window->sets.isEmpty()); // nothing happens before the first tick

    const double start = now;
    QList<double> frameTimes;
    // The timer is dropped once no tasks remain, so this loop ends by itself. The break below also
    // stops it at the landing tick.
    while (AKCore::AnimTimer) {
        const qsizetype before = window->sets.size();
        // The time is read before tick(), because tick() advances the clock only after the timer
        // has fired.
        const double at = now - start;
        tick();
        // A frame counts only if the tick set a new rectangle before 150,000 us. This keeps the
        // landing tick's rectangle out of the list.
        if (window->sets.size() > before && at < 150000)
            frameTimes.append(at);
        if (at >= 150000) {
            EXPECT_EQ(window->rect, target) << "landing tick " << at;
            break;
        }
        EXPECT_NE(window->rect, target) << at;
    }
    // A frame on the start tick, then on the first tick at least 31,250 us after the last one.
    EXPECT_EQ(frameTimes, QList<double>({0, 40000, 80000, 120000}));
    EXPECT_FALSE(AKCore::AnimTimer);
    EXPECT_TRUE(AKCore::Tasks.isEmpty());
}

TEST_F(AKCoreTest, FramesRoundPositionsDownAndSizesUp)
{
    auto window = item(QRect(30, 100, 200, 400));
    AKCore::Animate(window, QRect(30, 50, 200, 450), 0.15, 0);
    for (int i = 0; i < 5; ++i)
        tick();                                       // frames at 0 and 40,000 us
    // Worked through at 40,000 of 150,000 us: y = 100 - 50 * 40000/150000 = 86.67, and height =
    // 400 + 50 * 0.2667 = 413.33.
    EXPECT_EQ(window->rect, QRect(30, 86, 200, 414)); // 86.67 down, 413.33 up
}

// Ticks at 0 through 40,000 us are five ticks, and none of them reaches the 50,000 us duration.
// Only the sixth tick completes the task, even though the rectangle never changes.
TEST_F(AKCoreTest, UnchangedTargetStillLastsItsDurationThenCallsTheDelegate)
{
    auto window = item();
    auto task = std::make_shared<AKMoveTask>(window, window->rect, 0.05, 0);
    int completions = 0;
    // The delegate is handed the finished task itself.
    task->OnCompleteAction = [&](const AKTaskPtr& finished) {
        EXPECT_EQ(finished, task);
        ++completions;
    };
    AKCore::Run(task);
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_EQ(completions, 0);
    tick(); // 50,000 us after the start
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(window->rect, QRect(10, 20, 300, 400));
}

TEST_F(AKCoreTest, SecondAnimationOfAnItemIsChainedAndStartsFromTheFirstTarget)
{
    auto window = item(QRect(0, 0, 100, 100));
    AKCore::Animate(window, QRect(0, 0, 100, 200), 0.05, 0);
    AKCore::Animate(window, QRect(0, 0, 100, 300), 0.05, 0);
    AKCore::Animate(window, QRect(0, 0, 100, 400), 0.05, 0);
    // All three animations of one item stay as a single entry in the list. The second and third
    // hang off the first as a chain.
    ASSERT_EQ(AKCore::Tasks.size(), 1);
    const AKTaskPtr first = AKCore::Tasks[0];
    ASSERT_TRUE(first->NextTask());
    ASSERT_TRUE(first->NextTask()->NextTask());

    for (int i = 0; i < 6; ++i)
        tick(); // the first ends on the sixth tick and runs the second
    EXPECT_EQ(window->rect.height(), 200);
    ASSERT_EQ(AKCore::Tasks.size(), 1);
    const auto second = std::dynamic_pointer_cast<AKMoveTask>(AKCore::Tasks[0]);
    // The next task in the chain takes the finished one's place in the list at once. It only
    // starts, and reads its original rectangle, on the following tick.
    EXPECT_FALSE(second->HasStarted());
    tick();
    EXPECT_EQ(second->OriginalRect(), QRect(0, 0, 100, 200));
    const double secondStart = second->StartTime();
    while (AKCore::Tasks.contains(second))
        tick();
    // The last tick fired 10,000 us before now, since tick() advances the clock after firing.
    EXPECT_GE(now - 10000 - secondStart, 50000); // its full duration
    EXPECT_EQ(window->rect.height(), 300);
    while (AKCore::AnimTimer)
        tick();
    EXPECT_EQ(window->rect.height(), 400);
}

TEST_F(AKCoreTest, TasksOfTwoItemsRunSideBySide)
{
    auto a = item(QRect(0, 0, 100, 100));
    auto b = item(QRect(0, 0, 100, 100));
    AKCore::Animate(a, QRect(0, 0, 100, 200), 0.1, 0);
    tick();
    tick();
    AKCore::Animate(b, QRect(0, 0, 300, 100), 0.1, 0);
    EXPECT_EQ(AKCore::Tasks.size(), 2);
    tick();
    // Each task's start time is the tick after it was run. b was added two ticks after a, so the
    // gap is 20,000 us.
    EXPECT_EQ(AKCore::Tasks[1]->StartTime() - AKCore::Tasks[0]->StartTime(), 20000);
    EXPECT_EQ(b->sets.size(), 1); // its first frame on its own start tick
    while (AKCore::AnimTimer)
        tick();
    EXPECT_EQ(a->rect, QRect(0, 0, 100, 200));
    EXPECT_EQ(b->rect, QRect(0, 0, 300, 100));
}

TEST_F(AKCoreTest, ConflictActionOneCancelsTheListedTaskWhereItStands)
{
    auto window = item(QRect(0, 0, 100, 100));
    auto first = std::make_shared<AKMoveTask>(window, QRect(0, 0, 100, 500), 0.2, 0);
    // Because of this setting, a later task for the same item removes this task. Its delegate is
    // not called, and the chained task never runs.
    first->ConflictResolutionAction = 1;
    bool firstDelegateCalled = false;
    first->OnCompleteAction = [&](const AKTaskPtr&) { firstDelegateCalled = true; };
    auto chained = std::make_shared<AKMoveTask>(window, QRect(0, 0, 100, 900), 0.05, 0);
    first->setNextTask(chained);
    AKCore::Run(first);
    for (int i = 0; i < 5; ++i)
        tick(); // frames at 0 and 40,000 us: height 100 + 400 * 0.2
    const QRect reached = window->rect;
    // Worked through at 40,000 of 200,000 us: 100 + 400 * 0.2 = 180.
    EXPECT_EQ(reached.height(), 180);

    auto second = std::make_shared<AKMoveTask>(window, QRect(0, 0, 100, 100), 0.05, 0);
    AKCore::Run(second);
    ASSERT_EQ(AKCore::Tasks.size(), 1);
    EXPECT_EQ(AKCore::Tasks[0], second);
    tick();
    EXPECT_EQ(second->OriginalRect(), reached);
    while (AKCore::AnimTimer)
        tick();
    EXPECT_FALSE(firstDelegateCalled);
    EXPECT_FALSE(chained->HasStarted());
    EXPECT_EQ(window->rect.height(), 100);
}

TEST_F(AKCoreTest, OtherConflictActionsLetTheNewTaskRunBeside)
{
    auto window = item();
    auto first = std::make_shared<AKMoveTask>(window, QRect(0, 0, 1, 1), 0.1, 0);
    // Any value other than 1, as in this case 2, leaves both tasks for the item in the list.
    first->ConflictResolutionAction = 2;
    AKCore::Run(first);
    AKCore::Run(std::make_shared<AKMoveTask>(window, QRect(0, 0, 2, 2), 0.1, 0));
    EXPECT_EQ(AKCore::Tasks.size(), 2);
}

TEST_F(AKCoreTest, CancelKeepsTheLastFrameAndTheTimerStopsOnTheNextTick)
{
    auto window = item(QRect(0, 0, 100, 100));
    AKCore::Animate(window, QRect(0, 0, 100, 200), 0.1, 0);
    tick();
    tick();
    tick();
    tick();
    tick(); // frames at 0 and 40,000 us
    const QRect reached = window->rect;
    // Cancel removes the task at once but leaves the timer alive. The timer is only dropped on the
    // next tick, when that tick finds the list empty.
    AKCore::Cancel(AKCore::Tasks[0]);
    EXPECT_TRUE(AKCore::Tasks.isEmpty());
    EXPECT_TRUE(AKCore::AnimTimer);
    tick();
    EXPECT_FALSE(AKCore::AnimTimer);
    EXPECT_EQ(window->rect, reached);
}

TEST_F(AKCoreTest, LaterTaskInTheListFinishesFirstOnTheSameTick)
{
    QStringList order;
    for (const char* name : {"a", "b"}) {
        // Each task gets its own item, so both tasks sit in the list instead of chaining. Both
        // have the same 20,000 us duration, so they finish on the same tick.
        auto task = std::make_shared<AKMoveTask>(item(), QRect(), 0.02, 0);
        task->OnCompleteAction = [&order, name](const AKTaskPtr&) { order.append(name); };
        AKCore::Run(task);
    }
    while (AKCore::AnimTimer)
        tick();
    // b was run second but completes first. This shows the tick hands finished tasks to their
    // delegates from the back of the list.
    EXPECT_EQ(order, QStringList({"b", "a"}));
}

TEST_F(AKCoreTest, ChainsAndEquality)
{
    auto a = std::make_shared<AKMoveTask>(item());
    auto b = std::make_shared<AKMoveTask>(item());
    auto c = std::make_shared<AKMoveTask>(item());
    a->setNextTask(b);
    // A null next task is ignored, and the existing link stays.
    a->setNextTask(nullptr);
    EXPECT_EQ(a->NextTask(), b);
    // When a task already has a next task, the new one goes to the end of the chain instead of
    // replacing the link.
    a->setNextTask(c);
    EXPECT_EQ(a->NextTask(), b);
    EXPECT_EQ(b->NextTask(), c);
    a->setNextTask(b); // already in the chain: no loop
    EXPECT_EQ(c->NextTask(), nullptr);

    // Comparing with null gives 1 and comparing with itself gives 0. Any two different tasks give
    // -1, whichever way round they are compared.
    EXPECT_EQ(a->Operator_Compare(nullptr), 1);
    EXPECT_EQ(a->Operator_Compare(a.get()), 0);
    EXPECT_EQ(a->Operator_Compare(b.get()), -1);
    EXPECT_EQ(b->Operator_Compare(a.get()), -1);

    for (int i = 0; i < 200; ++i) {
        AKMoveTask task(item());
        // Across 200 tasks, every id falls within 10,000,000 to 19,999,999.
        EXPECT_GE(task.UniqueID(), 10000000);
        EXPECT_LE(task.UniqueID(), 19999999);
    }
}

namespace {

// A task without an item and without its own completion test.
class BareTask : public AKTask
{
public:
    QList<bool> performed;

protected:
    // Records the final flag of each perform call. The tests read this list to see which frames
    // ran and which one was the final frame.
    void Event_Perform(bool final) override { performed.append(final); }
};

class TimedBareTask : public BareTask
{
public:
    // Completes once the task has run for at least 20,000 us of clock time.
    bool HasCompleted() override { return RunTime() >= 20000; }
};

} // namespace

TEST_F(AKCoreTest, TaskWithoutItemIsAppendedAndRaisesItsPerformEvent)
{
    auto task = std::make_shared<TimedBareTask>();
    AKCore::Run(task);
    AKCore::Run(std::make_shared<TimedBareTask>());
    EXPECT_EQ(AKCore::Tasks.size(), 2);
    while (AKCore::AnimTimer)
        tick();
    EXPECT_EQ(task->performed, QList<bool>({false, true}));
}

TEST_F(AKCoreTest, ErrorTexts)
{
    try {
        AKMoveTask task(nullptr);
        FAIL();
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "AKTask must receive a non-nil item to animate.");
    }

    auto bare = std::make_shared<BareTask>();
    auto other = std::make_shared<TimedBareTask>();
    AKCore::Run(other);
    AKCore::Run(bare);
    try {
        // The timer is fired directly rather than through tick(), so the clock does not advance
        // past the failing tick.
        AKCore::AnimTimer->Event_Action();
        FAIL();
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(failure.what(), "Subclasses of AKTask must override the HasCompleted method.");
    }
    // The tick ended where it failed: both frames drawn, nothing removed.
    EXPECT_EQ(AKCore::Tasks.size(), 2);
    EXPECT_EQ(bare->performed, QList<bool>({false}));
}

TEST_F(AKCoreTest, ZeroDurationEndsOnTheFirstTickAtTheTarget)
{
    auto window = item(QRect(0, 0, 10, 10));
    // A task built with only an item has a zero duration. Its target is then set by hand through
    // NewRect.
    auto task = std::make_shared<AKMoveTask>(window);
    task->NewRect = QRect(5, 5, 20, 20);
    AKCore::Run(task);
    tick();
    // With zero duration there is exactly one set, already at the target, on the first tick.
    // Nothing remains, so that same tick drops the timer.
    EXPECT_EQ(window->sets, QList<QRect>({QRect(5, 5, 20, 20)}));
    EXPECT_FALSE(AKCore::AnimTimer);
}
