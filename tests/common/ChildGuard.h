#pragma once
// The tests' one wait on a child process (a browser, its driver, php, an interpreter, a local
// server) or on an answer that only a child gives: it ends as soon as the child is done, and its
// guard only ends a child that hangs. The guard is minutes, far above what a loaded machine needs,
// and below the test's own CTest time-out, so a guard that fires names the child that hung.

#include <QProcess>
#include <QString>

#include <functional>

namespace ChildGuard {

// Set by the build (cmake/Harborvale.cmake) beside the tests' CTest time-out.
#ifndef HV_CHILD_GUARD_SECONDS
#define HV_CHILD_GUARD_SECONDS 300
#endif
constexpr int kSeconds = HV_CHILD_GUARD_SECONDS;
constexpr int kMilliseconds = kSeconds * 1000;

// The failure message of a guard that fired: a time-out of the child, not a fault of the code
// under test.
inline QString TimedOut(const QString& child, int seconds = kSeconds)
{
    return QStringLiteral("time-out of a child process, not a fault of the code under test: %1 gave no answer "
                          "within %2 s and was taken for hung")
        .arg(child)
        .arg(seconds);
}

// The waits below record a guard that fires as a test failure; they are the tests' own (the
// benchmarks use the constants and the message only).

// Waits until the process has finished; past the guard it is killed, the time-out is recorded as
// a test failure naming the child, and the answer is false. A child that does the work of several
// (a driver through many pages) gets as many guards.
bool Finished(QProcess& process, const QString& child, int guards = 1);

// Waits until the process has started; past the guard as Finished.
bool Started(QProcess& process, const QString& child);

// Runs the event loop until done() holds, at most the guard; past it the time-out is recorded as
// above, naming what was awaited, and the answer is false.
bool Await(const std::function<bool()>& done, const QString& awaited);

} // namespace ChildGuard
