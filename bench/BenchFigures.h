#pragma once
// The figures a benchmark prints after its cases, from times of the same run: how a job grows for
// ten times the entries, and how far a job is from its floor (the cost of the work it cannot
// skip). On a shared machine the times of one run are slowed alike, so these figures still
// compare where the times alone do not; the load is printed beside them.

#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class BenchFigures : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the median of them.
        for (const Run& run : runs) {
            m_failed = m_failed || run.error_occurred;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
                const std::string name = run.run_name.function_name + '/' + run.run_name.args;
                m_seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto& [counter, value] : run.counters)
                    m_counters[name + ' ' + counter] = value.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The wall time of one iteration of a case (the median, with repetitions), named as it is
    // shown without its iterations and time type ("Refill/entries:1000/order:0"); 0 when the case
    // did not run or failed.
    double Seconds(const std::string& name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? 0.0 : found->second;
    }

    // Whether a case failed (its checks, or what it needs to run).
    bool AnyFailed() const { return m_failed; }

    // A counter of a case as the case set it; 0 when the case did not run or failed.
    double Counter(const std::string& name, const std::string& counter) const
    {
        const auto found = m_counters.find(name + ' ' + counter);
        return found == m_counters.end() ? 0.0 : found->second;
    }

    // "label: larger / smaller = ratio", when both cases ran.
    void Ratio(const std::string& label, const std::string& larger, const std::string& smaller)
    {
        const double a = Seconds(larger);
        const double b = Seconds(smaller);
        if (a > 0 && b > 0)
            Print("%s: %.4f s / %.4f s = %.2fx\n", label.c_str(), a, b, a / b);
        else
            Print("%s: not measured (a case failed or was not run)\n", label.c_str());
    }

    // "label: time against floor = ratio", when the case ran and the floor is known.
    void AgainstFloor(const std::string& label, double seconds, double floor)
    {
        if (seconds > 0 && floor > 0)
            Print("%s: %.4f s against a floor of %.4f s = %.2fx\n", label.c_str(), seconds, floor, seconds / floor);
        else
            Print("%s: not measured (a case failed or was not run)\n", label.c_str());
    }

    void PrintLoad()
    {
        double load[3] = {0, 0, 0};
        if (getloadavg(load, 3) == 3)
            Print("load average at the end: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    }

    void Print(const char* format, ...)
    {
        char line[1024];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(line, sizeof line, format, arguments);
        va_end(arguments);
        GetOutputStream() << line << std::flush;
    }

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_counters;
    bool m_failed = false;
};
