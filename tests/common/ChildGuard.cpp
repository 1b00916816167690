/*
 * Implements the guarded waits: each waits at most the guard (Finished waits several guards when
 * asked), ends a hung child with a kill and a short wait for it to exit, and records the time-out
 * as a test failure before answering false.
 */
#include "ChildGuard.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ChildGuard {

bool Finished(QProcess& process, const QString& child, int guards)
{
    // The second state check covers a child that finished just as the wait gave up; only one still
    // running after guards × kMilliseconds is killed.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(guards * kMilliseconds) &&
        process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kMilliseconds);
        ADD_FAILURE() << TimedOut(child, guards * kSeconds).toStdString();
        return false;
    }
    // Finished now or before; a child that never started has nothing to give.
    return process.error() != QProcess::FailedToStart;
}

bool Started(QProcess& process, const QString& child)
{
    if (process.waitForStarted(kMilliseconds))
        return true;
    // A start that failed outright is not a hang: the answer is false with no failure recorded,
    // and the caller can report the process error itself.
    if (process.error() != QProcess::Timedout)
        return false;
    process.kill();
    process.waitForFinished(kMilliseconds);
    ADD_FAILURE() << TimedOut(child).toStdString();
    return false;
}

bool Await(const std::function<bool()>& done, const QString& awaited)
{
    if (QTest::qWaitFor(done, kMilliseconds))
        return true;
    ADD_FAILURE() << TimedOut(awaited).toStdString();
    return false;
}

} // namespace ChildGuard
