/*
 * Holds the animation kit's clock and its task list rules. The clock is a replaceable
 * std::function that starts as a steady-clock reading in microseconds. Run creates the shared
 * timer on demand, then decides by the conflict rule of the first matching task whether the new
 * task is chained, replaces a task or is simply appended to Tasks. Cancel removes a task from that
 * list; Stop stops and releases the timer, so the next Run starts a new one. Tasks, FPS and
 * AnimTimer are the shared state declared in the header.
 */
#include "controls/AKCore.h"

#include <QCoreApplication>

#include <chrono>

namespace AKCore {

namespace {

double steadyMicroseconds()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

Clock& clock()
{
    // A function-local static, built on first use, so the clock exists before any caller reads or
    // replaces it.
    static Clock current = steadyMicroseconds;
    return current;
}

} // namespace

double Microseconds()
{
    return clock()();
}

Clock installClock(Clock replacement)
{
    Clock previous = std::move(clock());
    // An empty replacement puts the steady clock back; the previous clock is returned so a test
    // can restore it.
    clock() = replacement ? std::move(replacement) : Clock(steadyMicroseconds);
    return previous;
}

void Animate(const std::shared_ptr<AKItem>& window, const QRect& target, double duration, int easing)
{
    auto task = std::make_shared<AKMoveTask>(window);
    task->Duration = duration;
    task->NewRect = target;
    task->EasingMethod = easing;
    Run(task);
}

void Run(const AKTaskPtr& task)
{
    if (!AnimTimer)
        Start();
    if (task->Item()) {
        const QObject* item = task->Item()->object();
        // Tasks without an item skip the check and are always appended.
        for (qsizetype i = 0; i < Tasks.size(); ++i) {
            const AKTaskPtr& listed = Tasks[i];
            if (!listed->Item() || listed->Item()->object() != item)
                continue;
            // Rule 0 on the first listed task of the same object: the new task is chained after it
            // and never enters the list itself.
            if (listed->ConflictResolutionAction == 0) {
                listed->setNextTask(task);
                return;
            }
            // Rule 1: the listed task is removed and the new one appended. Any other rule value is
            // passed over and the search goes on to the next task of the same object.
            if (listed->ConflictResolutionAction == 1) {
                Cancel(listed);
                break;
            }
        }
    }
    Tasks.append(task);
}

void Cancel(const AKTaskPtr& task)
{
    // Hold the task: the reference passed in may be the list's own element.
    const AKTaskPtr keep = task;
    // Runs from the back so removeAt leaves the indices still to visit unchanged; every entry that
    // compares equal is removed, not just the first.
    for (qsizetype i = Tasks.size() - 1; i >= 0; --i) {
        if (Tasks[i]->Operator_Compare(keep.get()) == 0)
            Tasks.removeAt(i);
    }
}

double FramePeriod()
{
    // With the default FPS of 32 this is 1000000 / 32 = 31250 microseconds per frame.
    return 1000000.0 / FPS;
}

void Start()
{
    if (AnimTimer)
        return;
    // Parented to the application so that it goes with it.
    AnimTimer = new AKTimer(QCoreApplication::instance());
    // The timer ticks every 10 milliseconds whatever FPS is set to.
    AnimTimer->setInterval(10);
    AnimTimer->start();
}

void Stop()
{
    if (!AnimTimer)
        return;
    AnimTimer->stop();
    // The tick that stops the timer runs inside the timer's own signal.
    AnimTimer->deleteLater();
    // Clearing the pointer at once lets a Run during the same tick start a new timer instead of
    // using the one awaiting deletion.
    AnimTimer = nullptr;
}

} // namespace AKCore
