// The automatic update's schedule on a fixed clock: the timers Begin arms, the test run, turning
// off, the timers' events, and the texts Begin refuses.
#include "reports/pane/AutoUpdateSchedule.h"

#include <gtest/gtest.h>

namespace {

using Mode = AutoUpdateSchedule::Mode;
using Timer = AutoUpdateSchedule::Timer;

// Fixes every test to one calendar day so only the time of day varies.
QDateTime at(int hours, int minutes = 0, int seconds = 0)
{
    return QDateTime(QDate(2016, 3, 17), QTime(hours, minutes, seconds));
}

// The schedule's clock always returns now, which makes every timer period exact.
AutoUpdateSchedule scheduleAt(const QDateTime& now)
{
    return AutoUpdateSchedule([now] { return now; });
}

} // namespace

TEST(AutoUpdateScheduleTest, BeginArmsTheStartAndStopOnceAndSetsTheInterval)
{
    AutoUpdateSchedule schedule = scheduleAt(at(13));
    EXPECT_EQ(schedule.Caption(), QStringLiteral("Auto Update..."));
    // At 13:00 the start is 1 h away (3600000 ms) and the stop 5 h away (18000000 ms); the
    // 15-minute interval is stored as 900000 ms while the run timer stays off.
    ASSERT_TRUE(schedule.Begin({"14:00:00", "15 minutes", "18:00:00"}));
    EXPECT_EQ(schedule.startTimer, (Timer{Mode::Single, 3600000}));
    EXPECT_EQ(schedule.stopTimer, (Timer{Mode::Single, 18000000}));
    EXPECT_EQ(schedule.runTimer, (Timer{Mode::Off, 900000}));
    EXPECT_TRUE(schedule.Running());
    EXPECT_EQ(schedule.Caption(), QStringLiteral("Turn Updates Off"));
}

TEST(AutoUpdateScheduleTest, TimesAlreadyPastFireAfterOneAndTenSeconds)
{
    struct Case
    {
        QDateTime now;
        AutoUpdateSchedule::Parameters parameters;
        int start;
        int stop;
        int run;
    };
    // At 10:30 a 09:00 start is past and fires after 1000 ms while 18:00 is 7.5 h (27000000 ms)
    // away; at 19:00 both are past, giving 1000 and 10000; a 24:00:00 stop lies 16 h after 08:00.
    // Only the leading number of the interval text counts.
    const Case cases[] = {
        {at(10, 30), {"09:00:00", "60 minutes (1 Hour)", "18:00:00"}, 1000, 27000000, 3600000},
        {at(19), {"09:00:00", "30 minutes", "18:00:00"}, 1000, 10000, 1800000},
        {at(8), {"09:00:00", "120 minutes (2 hours)", "24:00:00"}, 3600000, 57600000, 7200000},
        // Whole seconds, the fraction dropped.
        {at(13, 59, 59).addMSecs(600), {"14:00:00", "45 minutes", "15:00:00"}, 1000, 3600000, 2700000},
    };
    // From 13:59:59.6 the start is 0.4 s away, which truncates to zero and still fires after 1000
    // ms, while the stop's 3600.4 s becomes 3600000.
    for (const Case& c : cases) {
        AutoUpdateSchedule schedule = scheduleAt(c.now);
        ASSERT_TRUE(schedule.Begin(c.parameters)) << c.parameters.start.toStdString();
        EXPECT_EQ(schedule.startTimer.period, c.start) << c.now.toString().toStdString();
        EXPECT_EQ(schedule.stopTimer.period, c.stop) << c.now.toString().toStdString();
        EXPECT_EQ(schedule.runTimer.period, c.run) << c.now.toString().toStdString();
    }
}

TEST(AutoUpdateScheduleTest, TheStartRunsThenEveryIntervalUntilTheStop)
{
    AutoUpdateSchedule schedule = scheduleAt(at(13));
    ASSERT_TRUE(schedule.Begin({"14:00:00", "15 minutes", "18:00:00"}));
    EXPECT_FALSE(schedule.RunFired()) << "the run timer is off until the start";
    // Firing the start turns its own timer off and switches the run timer to repeating at the
    // interval.
    EXPECT_TRUE(schedule.StartFired());
    EXPECT_EQ(schedule.startTimer.mode, Mode::Off);
    EXPECT_EQ(schedule.runTimer, (Timer{Mode::Multiple, 900000}));
    EXPECT_TRUE(schedule.RunFired());
    EXPECT_TRUE(schedule.RunFired());
    EXPECT_EQ(schedule.runTimer.mode, Mode::Multiple);
    // The stop ends the schedule and disarms all three timers, so a later run event does nothing.
    schedule.StopFired();
    EXPECT_FALSE(schedule.Running());
    for (const Timer& timer : {schedule.startTimer, schedule.stopTimer, schedule.runTimer})
        EXPECT_EQ(timer.mode, Mode::Off);
    EXPECT_FALSE(schedule.RunFired());
}

// A stop before a start that has not fired yet leaves nothing behind to start runs.
TEST(AutoUpdateScheduleTest, TurningOffOrTheStopDisarmsEveryTimer)
{
    AutoUpdateSchedule schedule = scheduleAt(at(13));
    ASSERT_TRUE(schedule.Begin({"14:00:00", "15 minutes", "18:00:00"}));
    schedule.TurnOff();
    EXPECT_FALSE(schedule.Running());
    for (const Timer& timer : {schedule.startTimer, schedule.stopTimer, schedule.runTimer})
        EXPECT_EQ(timer.mode, Mode::Off);
    // After turning off, a late start event is refused and arms nothing.
    EXPECT_FALSE(schedule.StartFired());

    ASSERT_TRUE(schedule.Begin({"14:00:00", "15 minutes", "18:00:00"}));
    // A stop arriving before the start disarms the start too, so the run timer is never armed.
    schedule.StopFired();
    EXPECT_FALSE(schedule.StartFired());
    EXPECT_EQ(schedule.runTimer.mode, Mode::Off);
}

TEST(AutoUpdateScheduleTest, TestScriptRunsOnceAfterASecondWithoutASchedule)
{
    AutoUpdateSchedule schedule = scheduleAt(at(13));
    // Test arms only a one-shot run after one second; Begin is never called, so the caption still
    // offers to set up updates.
    schedule.Test();
    EXPECT_EQ(schedule.runTimer, (Timer{Mode::Single, 1000}));
    EXPECT_EQ(schedule.Caption(), QStringLiteral("Auto Update..."));
    EXPECT_TRUE(schedule.RunFired());
    EXPECT_EQ(schedule.runTimer.mode, Mode::Off);
    EXPECT_FALSE(schedule.RunFired());
}

TEST(AutoUpdateScheduleTest, BeginRefusesTextsItCannotArm)
{
    struct Case
    {
        AutoUpdateSchedule::Parameters parameters;
        const char* message; // empty: accepted
    };
    // The stop must be strictly later than the start, and 24:00:00 is taken as a stop while one
    // second more is refused. A bad start is reported before a bad stop. The interval must be a
    // positive number of minutes, 40000 being refused; a bare "1" passes and surrounding spaces
    // are ignored.
    const Case cases[] = {
        {{"09:00:00", "15 minutes", "09:00:00"}, "The stop time must be later than the start time."},
        {{"14:00:00", "15 minutes", "13:00:00"}, "The stop time must be later than the start time."},
        {{"25:00:00", "15 minutes", "26:00:00"}, "The start time \"25:00:00\" is not a time of day."},
        {{"09:00:00", "15 minutes", "9 pm"}, "The stop time \"9 pm\" is not a time of day."},
        {{"09:00:00", "15 minutes", "24:00:01"}, "The stop time \"24:00:01\" is not a time of day."},
        {{"09:60:00", "15 minutes", "10:00:00"}, "The start time \"09:60:00\" is not a time of day."},
        {{"09:00:00", "0 minutes", "10:00:00"},
         "The update interval \"0 minutes\" is not a number of minutes."},
        {{"09:00:00", "minutes", "10:00:00"}, "The update interval \"minutes\" is not a number of minutes."},
        {{"09:00:00", "-5 minutes", "10:00:00"},
         "The update interval \"-5 minutes\" is not a number of minutes."},
        {{"09:00:00", "40000 minutes", "10:00:00"},
         "The update interval \"40000 minutes\" is not a number of minutes."},
        {{"09:00:00", "45 minutes", "24:00:00"}, ""},
        {{" 00:00:00 ", "1", "00:00:01"}, ""},
    };
    for (const Case& c : cases) {
        const auto refusal = AutoUpdateSchedule::Check(c.parameters);
        const QString expected = QLatin1String(c.message);
        // A refusal carries a message, compared here, and an explanation that must not be empty;
        // no refusal compares as the empty string.
        EXPECT_EQ(refusal ? refusal->message : QString(), expected) << c.parameters.start.toStdString();
        if (refusal) {
            EXPECT_FALSE(refusal->explanation.isEmpty());
        }
        // Begin must agree with Check, succeeding and leaving the schedule running exactly when
        // Check finds nothing.
        AutoUpdateSchedule schedule = scheduleAt(at(8));
        EXPECT_EQ(schedule.Begin(c.parameters), expected.isEmpty()) << c.parameters.start.toStdString();
        EXPECT_EQ(schedule.Running(), expected.isEmpty()) << c.parameters.start.toStdString();
    }
}
