#include "reports/pane/ui/AutoUpdateControl.h"

#include "app/ShippedResources.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QTimer>

namespace {

// Setting a running timer's interval starts it over, so a timer that already runs as its model
// says is left alone: the stop must not drift by each run.
void follow(QTimer* timer, const AutoUpdateSchedule::Timer& model)
{
    const bool single = model.mode == AutoUpdateSchedule::Mode::Single;
    if (model.mode == AutoUpdateSchedule::Mode::Off) {
        timer->stop();
        timer->setInterval(model.period);
        return;
    }
    if (timer->isActive() && timer->interval() == model.period && timer->isSingleShot() == single)
        return;
    timer->setSingleShot(single);
    timer->setInterval(model.period);
    timer->start();
}

} // namespace

AutoUpdateControl::AutoUpdateControl(Timers timers, QAbstractButton* button, AutoUpdateSchedule::Clock clock,
                                     QObject* parent)
    : QObject(parent), m_schedule(std::move(clock)), m_timers(timers), m_button(button)
{
    connect(m_timers.start, &QTimer::timeout, this, &AutoUpdateControl::timerStartScript_Action);
    connect(m_timers.stop, &QTimer::timeout, this, &AutoUpdateControl::timerStopScript_Action);
    connect(m_timers.run, &QTimer::timeout, this, &AutoUpdateControl::timerRunAutoUpdate_Action);
    Apply();
}

void AutoUpdateControl::AutoUpdateAction()
{
    if (m_schedule.Running()) {
        // A click on the button has already let it up.
        m_schedule.TurnOff();
        Apply();
        return;
    }
    const wAutoUpdate::Answer answer = askParameters ? askParameters() : wAutoUpdate::Answer();
    switch (answer.userAction) {
    case wAutoUpdate::Begin:
        // The window lets no texts through that Begin refuses; should one come, nothing is armed.
        if (!m_schedule.Begin(answer.parameters))
            Release();
        break;
    case wAutoUpdate::TestScript:
        m_schedule.Test();
        Release();
        break;
    default:
        Release();
        break;
    }
    Apply();
}

void AutoUpdateControl::timerStartScript_Action()
{
    if (!m_schedule.StartFired())
        return;
    // The next run comes one interval after this one has returned.
    Run();
    Apply();
}

void AutoUpdateControl::timerStopScript_Action()
{
    m_schedule.StopFired();
    Release();
    Apply();
}

void AutoUpdateControl::timerRunAutoUpdate_Action()
{
    if (!m_schedule.RunFired())
        return;
    Apply();
    Run();
}

void AutoUpdateControl::Apply()
{
    follow(m_timers.start, m_schedule.startTimer);
    follow(m_timers.stop, m_schedule.stopTimer);
    follow(m_timers.run, m_schedule.runTimer);
    m_button->setText(m_schedule.Caption());
    const ShippedResources::Picture picture =
        m_schedule.Running() ? ShippedResources::ftp_stop() : ShippedResources::ftp_connect();
    if (picture)
        m_button->setIcon(QPixmap::fromImage(*picture));
}

void AutoUpdateControl::Release()
{
    m_button->setChecked(false);
}

void AutoUpdateControl::Run()
{
    if (runAutoUpdate)
        runAutoUpdate();
}
