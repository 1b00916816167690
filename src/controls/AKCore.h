#pragma once
// AKCore: the animation kit's module: the list of running tasks, the shared timer that exists
// only while tasks are pending, the run and cancel rules and the kit's clock.

#include "controls/AKMoveTask.h"
#include "controls/AKTimer.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace AKCore {

// The tasks being run, in the order they were added.
inline QList<AKTaskPtr> Tasks;
// The most frames per second one task draws.
inline int FPS = 32;
// The shared timer; none while no task is pending.
inline QPointer<AKTimer> AnimTimer;

// Microseconds from a monotonic clock. Tests install a fake one; install returns the previous.
using Clock = std::function<double()>;
double Microseconds();
Clock installClock(Clock clock);

// Builds a move task for the window to the target and runs it; returns at once.
void Animate(const std::shared_ptr<AKItem>& window, const QRect& target, double duration, int easing);
// Starts the timer when there is none, applies the conflict rule and adds the task.
void Run(const AKTaskPtr& task);
// Takes the task out of the list: no closing frame, no chain, no delegate.
void Cancel(const AKTaskPtr& task);
double FramePeriod();
void Start();
void Stop();

} // namespace AKCore
