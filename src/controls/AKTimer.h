#pragma once
// AKTimer: the animation kit's one repeating timer; every tick draws the frames that are due
// and finishes the tasks whose time is up.

#include <QTimer>

class AKTimer : public QTimer
{
    Q_OBJECT
public:
    explicit AKTimer(QObject* parent = nullptr);

    // The tick. It catches nothing: a failure ends the tick where it occurred.
    void Event_Action();
};
