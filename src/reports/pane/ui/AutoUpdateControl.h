#pragma once
// AutoUpdateControl: the Reports page's automatic-update command over its schedule: the button
// that starts, tests and turns off the updates and shows whether they are on, the parameters
// window it opens, and the pane's three timers, which follow the schedule's model of them and
// start a run when it falls due.

#include "reports/pane/AutoUpdateSchedule.h"
#include "reports/pane/ui/wAutoUpdate.h"

#include <QObject>

#include <functional>

class QAbstractButton;
class QTimer;

class AutoUpdateControl : public QObject
{
    Q_OBJECT
public:
    // The pane's timers that carry a schedule.
    struct Timers
    {
        QTimer* start;
        QTimer* stop;
        QTimer* run;
    };

    // Takes the timers (each made off) and the button; the clock gives the local time now.
    AutoUpdateControl(Timers timers, QAbstractButton* button, AutoUpdateSchedule::Clock clock = {},
                      QObject* parent = nullptr);

    // Shows the parameters window modally and answers what the user chose
    // (wAutoUpdate::Ask over the pool's store and window).
    std::function<wAutoUpdate::Answer()> askParameters;
    // One automatic update (ccReports::RunAutoUpdateScript).
    std::function<void()> runAutoUpdate;

    // The command of the button and of "Auto-Update...": turns a schedule off, or opens the
    // parameters window and begins, tests or does nothing as the user chose.
    void AutoUpdateAction();

    // The timers' events.
    void timerStartScript_Action();
    void timerStopScript_Action();
    void timerRunAutoUpdate_Action();

    const AutoUpdateSchedule& schedule() const { return m_schedule; }

private:
    // The timers and the button as the schedule has them.
    void Apply();
    // The button unpressed.
    void Release();
    void Run();

    AutoUpdateSchedule m_schedule;
    Timers m_timers;
    QAbstractButton* m_button;
};
