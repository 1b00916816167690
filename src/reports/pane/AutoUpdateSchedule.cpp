/*
 * Models the automatic-update schedule as three timer records and a running flag, which the pane's
 * QTimers copy. Check validates the parameter texts. Begin sets the run period and arms the start
 * and stop timers from today's times. The fired handlers move the timers between modes. Test arms
 * a single run one second ahead, and TurnOff and StopFired switch every timer off. Times come from
 * the given clock when there is one, else from the system.
 */
#include "reports/pane/AutoUpdateSchedule.h"

#include "model/Globals.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

const QString AutoUpdateSchedule::kIdleCaption = QStringLiteral("Auto Update...");
const QString AutoUpdateSchedule::kRunningCaption = QStringLiteral("Turn Updates Off");

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kMsPerMinute = 60 * 1000;
// The longest interval whose milliseconds the run timer's 32-bit period holds.
constexpr int kMostMinutes = std::numeric_limits<int>::max() / kMsPerMinute;
// A start already past runs after this many seconds, a stop already past ends after these.
constexpr int kStartFloor = 1;
constexpr int kStopFloor = 10;
constexpr int kTestDelayMs = 1000;

const QString kTimeExplanation =
    QStringLiteral("Enter hours, minutes and seconds of two digits each, such as 09:00:00. 24:00:00 is "
                   "midnight at the end of the day.");

} // namespace

AutoUpdateSchedule::AutoUpdateSchedule(Clock clock) : m_clock(std::move(clock))
{}

QDateTime AutoUpdateSchedule::Now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

std::optional<int> AutoUpdateSchedule::SecondsOfDay(const QString& text)
{
    // Built once. It needs exactly two digits in each part, so "9:00:00" fails; spaces around the
    // text are trimmed first.
    static const QRegularExpression form(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    // Tested before the range check, which would refuse hour 24; the result is 86400.
    if (hours == 24 && minutes == 0 && seconds == 0)
        return kSecondsPerDay;
    if (hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    // For example, 09:30:15 gives (9*60+30)*60+15 = 34215.
    return (hours * 60 + minutes) * 60 + seconds;
}

int AutoUpdateSchedule::IntervalMinutes(const QString& text)
{
    return Globals::ValInt(text);
}

// The checks run in order (start, stop, interval, then stop after start), and the first failure is
// the one reported.
std::optional<AutoUpdateSchedule::Refusal> AutoUpdateSchedule::Check(const Parameters& parameters)
{
    const std::optional<int> start = SecondsOfDay(parameters.start);
    if (!start)
        return Refusal{QStringLiteral("The start time \"%1\" is not a time of day.").arg(parameters.start),
                       kTimeExplanation};
    const std::optional<int> stop = SecondsOfDay(parameters.stop);
    if (!stop)
        return Refusal{QStringLiteral("The stop time \"%1\" is not a time of day.").arg(parameters.stop),
                       kTimeExplanation};
    const int minutes = IntervalMinutes(parameters.interval);
    // The upper bound keeps the period computed in Begin, minutes * 60000, within an int.
    if (minutes < 1 || minutes > kMostMinutes)
        return Refusal{
            QStringLiteral("The update interval \"%1\" is not a number of minutes.").arg(parameters.interval),
            QStringLiteral("The interval must begin with a whole number of minutes from 1 to %1, such "
                           "as 15 minutes.")
                .arg(kMostMinutes)};
    // Equal times are refused as well. A stop of 24:00:00 (86400) is later than any start up to
    // 23:59:59.
    if (*stop <= *start)
        return Refusal{QStringLiteral("The stop time must be later than the start time."),
                       QStringLiteral("Updates run from the start time to the stop time of the same day.")};
    return std::nullopt;
}

int AutoUpdateSchedule::DelayTo(int secondsOfDay, int floorSeconds) const
{
    const QDateTime now = Now();
    // Today's midnight plus the seconds; 86400 lands on the midnight that ends today.
    const QDateTime moment = QDateTime(now.date(), QTime(0, 0)).addSecs(secondsOfDay);
    // A time already past gives a negative count, which the floor raises. At 10:00:00 a start of
    // 09:00:00 gives -3600, so it fires after 1 second (1000 ms).
    const qint64 seconds = std::max<qint64>(floorSeconds, now.secsTo(moment));
    // Capped at 86401 seconds, so the milliseconds (at most 86,401,000) fit in an int.
    return int(std::min<qint64>(seconds, kSecondsPerDay + 1) * 1000);
}

bool AutoUpdateSchedule::Begin(const Parameters& parameters)
{
    // A refusal leaves the flag and all three timers unchanged.
    if (Check(parameters))
        return false;
    m_running = true;
    // Only the period is set; the run timer's mode stays as it was until StartFired makes it
    // Multiple.
    runTimer.period = IntervalMinutes(parameters.interval) * kMsPerMinute;
    // The dereferences hold because Check has passed.
    startTimer = {Mode::Single, DelayTo(*SecondsOfDay(parameters.start), kStartFloor)};
    stopTimer = {Mode::Single, DelayTo(*SecondsOfDay(parameters.stop), kStopFloor)};
    return true;
}

void AutoUpdateSchedule::Test()
{
    // Only the run timer is set; the start and stop timers keep their modes.
    m_running = false;
    runTimer = {Mode::Single, kTestDelayMs};
}

void AutoUpdateSchedule::TurnOff()
{
    m_running = false;
    startTimer.mode = Mode::Off;
    stopTimer.mode = Mode::Off;
    runTimer.mode = Mode::Off;
}

bool AutoUpdateSchedule::StartFired()
{
    // An off start timer (after TurnOff or an earlier firing) means no run is due.
    if (startTimer.mode == Mode::Off)
        return false;
    startTimer.mode = Mode::Off;
    // From here on the run timer repeats at the period Begin set.
    runTimer.mode = Mode::Multiple;
    return true;
}

void AutoUpdateSchedule::StopFired()
{
    TurnOff();
}

bool AutoUpdateSchedule::RunFired()
{
    if (runTimer.mode == Mode::Off)
        return false;
    // A single shot (as Test arms it) turns itself off; a repeating timer stays on.
    if (runTimer.mode == Mode::Single)
        runTimer.mode = Mode::Off;
    return true;
}
