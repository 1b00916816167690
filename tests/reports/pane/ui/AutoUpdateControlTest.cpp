// The automatic-update command over real timers and a toggle button, with a fixed clock and the
// parameters window answered by the test: what Begin, Test Script, Close and turning off leave
// armed, and what the timers' events do.
#include "ChildGuard.h"
#include "reports/pane/ui/AutoUpdateControl.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The clock always returns now, which is 13:00, so the intervals below follow from the times
// answered. The three timers start at one second so that any interval set later shows.
class AutoUpdateControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (QTimer* timer : {&start, &stop, &run})
            timer->setInterval(1000);
        button.setCheckable(true);
        button.setText(QStringLiteral("Auto Update..."));
        control = std::make_unique<AutoUpdateControl>(AutoUpdateControl::Timers{&start, &stop, &run}, &button,
                                                      [this] { return now; });
        // This counts how many times the parameters window is asked for and returns whatever
        // answer the test last set.
        control->askParameters = [this] {
            ++asked;
            return answer;
        };
        control->runAutoUpdate = [this] { ++runs; };
    }

    // A click on the button, which flips it before the command runs.
    void click()
    {
        // The toggle comes first, as it does with a real click, before the command runs.
        button.toggle();
        control->AutoUpdateAction();
    }

    void answerBegin(const QString& start, const QString& interval, const QString& stop)
    {
        answer = {wAutoUpdate::Begin, {start, interval, stop}};
    }

    QTimer start;
    QTimer stop;
    QTimer run;
    QToolButton button;
    QDateTime now{QDate(2016, 3, 17), QTime(13, 0)};
    std::unique_ptr<AutoUpdateControl> control;
    wAutoUpdate::Answer answer;
    int asked = 0;
    int runs = 0;
};

} // namespace

TEST_F(AutoUpdateControlTest, BeginArmsTheTimersAndTheButtonShowsIt)
{
    answerBegin(QStringLiteral("14:00:00"), QStringLiteral("15 minutes"), QStringLiteral("18:00:00"));
    click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(start.isActive() && start.isSingleShot());
    // From 13:00 to 14:00 is 3,600,000 ms, and to 18:00 is 18,000,000 ms. The 15-minute interval
    // is 900,000 ms and is set on the run timer, which is not started yet.
    EXPECT_EQ(start.interval(), 3600000);
    EXPECT_TRUE(stop.isActive() && stop.isSingleShot());
    EXPECT_EQ(stop.interval(), 18000000);
    EXPECT_FALSE(run.isActive());
    EXPECT_EQ(run.interval(), 900000);
    EXPECT_EQ(button.text(), QStringLiteral("Turn Updates Off"));
    EXPECT_TRUE(button.isChecked());

    // The start: one run, then a run every interval; the stop keeps counting.
    control->timerStartScript_Action();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(start.isActive());
    EXPECT_TRUE(run.isActive() && !run.isSingleShot());
    EXPECT_EQ(run.interval(), 900000);
    EXPECT_TRUE(stop.isActive());
    control->timerRunAutoUpdate_Action();
    control->timerRunAutoUpdate_Action();
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(run.isActive());

    // The stop ends it all and lets the button up.
    control->timerStopScript_Action();
    for (QTimer* timer : {&start, &stop, &run})
        EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(button.text(), QStringLiteral("Auto Update..."));
    EXPECT_FALSE(button.isChecked());
}

TEST_F(AutoUpdateControlTest, TheCommandTurnsARunningScheduleOffWithoutAsking)
{
    answerBegin(QStringLiteral("14:00:00"), QStringLiteral("15 minutes"), QStringLiteral("18:00:00"));
    click();
    // The second click turns the running schedule off, and asked stays at 1.
    click();
    EXPECT_EQ(asked, 1);
    for (QTimer* timer : {&start, &stop, &run})
        EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(button.text(), QStringLiteral("Auto Update..."));
    EXPECT_FALSE(button.isChecked());
    EXPECT_FALSE(control->schedule().Running());

    // The menu command does the same without the click's flip.
    control->AutoUpdateAction();
    control->AutoUpdateAction();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(start.isActive());
    EXPECT_EQ(button.text(), QStringLiteral("Auto Update..."));
}

TEST_F(AutoUpdateControlTest, TimesAlreadyPastStartAfterASecondAndStopAfterTen)
{
    // At 19:00 both the start (09:00) and the stop (18:00) have passed, so the start fires after
    // 1,000 ms and the stop after 10,000 ms.
    now = QDateTime(QDate(2016, 3, 17), QTime(19, 0));
    answerBegin(QStringLiteral("09:00:00"), QStringLiteral("15 minutes"), QStringLiteral("18:00:00"));
    click();
    EXPECT_EQ(start.interval(), 1000);
    EXPECT_EQ(stop.interval(), 10000);
}

TEST_F(AutoUpdateControlTest, TestScriptRunsOnceASecondLaterAndKeepsTheCaption)
{
    answer = {wAutoUpdate::TestScript, {}};
    // After Test Script the button is unchecked even though the click had flipped it on.
    click();
    EXPECT_EQ(button.text(), QStringLiteral("Auto Update..."));
    EXPECT_FALSE(button.isChecked());
    EXPECT_TRUE(run.isActive() && run.isSingleShot());
    EXPECT_EQ(run.interval(), 1000);
    EXPECT_FALSE(start.isActive());
    // The real timer fires once.
    QSignalSpy fired(&run, &QTimer::timeout);
    // This waits up to ChildGuard::kMilliseconds for the single-shot timer's real timeout.
    ASSERT_TRUE(fired.wait(ChildGuard::kMilliseconds));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(run.isActive());
    EXPECT_EQ(button.text(), QStringLiteral("Auto Update..."));
}

TEST_F(AutoUpdateControlTest, CloseAndARefusedBeginLeaveEverythingOff)
{
    answer = {wAutoUpdate::Close, {}};
    click();
    EXPECT_FALSE(button.isChecked());
    // A 0-minute interval is refused: nothing is armed and the caption is unchanged.
    answerBegin(QStringLiteral("09:00:00"), QStringLiteral("0 minutes"), QStringLiteral("10:00:00"));
    click();
    for (QTimer* timer : {&start, &stop, &run})
        EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(button.text(), QStringLiteral("Auto Update..."));
    EXPECT_FALSE(button.isChecked());
}
