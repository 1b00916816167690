#pragma once
// AutoUpdateSchedule: the timed automatic update of one pool's web site as a plain model: the
// three timers that carry it (the start, the stop and the periodic run), whether a schedule is
// on, the arithmetic that arms the timers from the times of day and the interval the user gives,
// and the checks those texts must pass. Its clock can be replaced, so the schedule runs the same
// on a test's fixed time; the reports pane's QTimers follow it.

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class AutoUpdateSchedule
{
public:
    // A timer's mode, as the platform's timers have them.
    enum class Mode { Off = 0, Single = 1, Multiple = 2 };
    struct Timer
    {
        Mode mode = Mode::Off;
        int period = 1000; // milliseconds

        bool operator==(const Timer&) const = default;
    };

    // The texts of the parameters window: start and stop as times of day ("09:00:00"), the
    // interval as a text that begins with its minutes ("15 minutes").
    struct Parameters
    {
        QString start;
        QString interval;
        QString stop;
    };

    // Why Begin cannot arm a schedule from the texts, as the user is told it.
    struct Refusal
    {
        QString message;
        QString explanation;
    };

    // The button's captions: no schedule on, and one on.
    static const QString kIdleCaption;    // "Auto Update..."
    static const QString kRunningCaption; // "Turn Updates Off"

    using Clock = std::function<QDateTime()>;
    // The local time now, by the given clock or the system's.
    explicit AutoUpdateSchedule(Clock clock = {});

    Timer startTimer;
    Timer stopTimer;
    Timer runTimer;

    bool Running() const { return m_running; }
    QString Caption() const { return m_running ? kRunningCaption : kIdleCaption; }

    // A time of day in the form HH:MM:SS as seconds from midnight; "24:00:00" is the midnight at
    // the end of the day. None for any other text.
    static std::optional<int> SecondsOfDay(const QString& text);
    // The minutes the interval text begins with; 0 when it begins with no number.
    static int IntervalMinutes(const QString& text);
    // The texts Begin refuses: a start or stop that is no time of day, an interval whose minutes
    // are below 1 or too many for the run timer, a stop not later than the start. None for texts
    // Begin can arm.
    static std::optional<Refusal> Check(const Parameters& parameters);

    // ---- The command's transitions ---------------------------------------------------------
    // Arms a schedule on texts that pass Check (false, and nothing changes, for others): the run
    // timer's period is the interval, its mode as it was; the start and stop timers fire once at
    // their times of today, a start already past after 1 second, a stop already past after 10.
    bool Begin(const Parameters& parameters);
    // One run one second from now, with no schedule.
    void Test();
    // Ends the schedule: every timer off.
    void TurnOff();

    // ---- The timers' events ------------------------------------------------------------------
    // Each returns true when a run is due now.
    // The start: a run, then a run every interval.
    bool StartFired();
    // The stop: the schedule ends.
    void StopFired();
    // A run; a single shot is off afterwards.
    bool RunFired();

private:
    QDateTime Now() const;
    // Milliseconds from now to the time of day today, at least the floor in seconds.
    int DelayTo(int secondsOfDay, int floorSeconds) const;

    Clock m_clock;
    bool m_running = false;
};
