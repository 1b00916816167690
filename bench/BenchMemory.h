#pragma once
// The process's memory as the benchmarks report it: the resident set now, and its peak since a
// reset, from the kernel's own counts.

#include <QByteArray>
#include <QFile>
#include <QList>

#include <sys/resource.h>

namespace BenchMemoryDetail {

// A "Vm...:" line of /proc/self/status in megabytes; -1 when there is none.
inline double StatusMegabytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

} // namespace BenchMemoryDetail

// Starts the process's peak resident memory afresh at what it holds now (the kernel keeps the
// peak until told), so that PeakMegabytes measures one case.
inline void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The process's peak resident memory since the last reset, in megabytes.
inline double PeakMegabytes()
{
    const double peak = BenchMemoryDetail::StatusMegabytes("VmHWM:");
    if (peak >= 0)
        return peak;
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The process's resident memory now, in megabytes.
inline double ResidentMegabytes()
{
    return BenchMemoryDetail::StatusMegabytes("VmRSS:");
}

// The pages the process has met for the first time so far (on every thread).
inline long MinorFaults()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}
