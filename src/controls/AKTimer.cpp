#include "controls/AKTimer.h"

#include "controls/AKCore.h"
#include "model/MessageSeam.h"

#include <exception>

AKTimer::AKTimer(QObject* parent) : QTimer(parent)
{
    // A failure must not cross the event loop; it is reported like any unhandled one.
    connect(this, &QTimer::timeout, this, [this] {
        try {
            Event_Action();
        } catch (const std::exception& failure) {
            MessageSeam::inform(QString::fromUtf8(failure.what()));
        }
    });
}

void AKTimer::Event_Action()
{
    using AKCore::Tasks;
    // Frames; tasks run from inside a frame join the list and are visited in this same pass.
    for (qsizetype i = 0; i < Tasks.size(); ++i) {
        const AKTaskPtr task = Tasks[i];
        if (!task->HasStarted())
            task->Start();
        if (AKCore::Microseconds() - task->LastFrameTime >= AKCore::FramePeriod()) {
            task->Perform(false);
            task->LastFrameTime = AKCore::Microseconds();
        }
    }
    // Completions, from the end, over the tasks that were there when this pass began.
    for (qsizetype n = Tasks.size() - 1; n >= 0; --n) {
        if (n >= Tasks.size())
            continue;
        const AKTaskPtr task = Tasks[n];
        if (!task->HasCompleted())
            continue;
        task->Perform(true);
        Tasks.removeAt(n);
        if (task->NextTask())
            AKCore::Run(task->NextTask());
        if (task->OnCompleteAction)
            task->OnCompleteAction(task);
    }
    if (Tasks.isEmpty())
        AKCore::Stop();
}
