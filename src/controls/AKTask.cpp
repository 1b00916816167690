/*
 * Gives every animation task an eight-digit random identifier, a chain of follow-up tasks, a run
 * clock and a checked item. RunTime counts from Start; before Start, pStartTime is 0 and RunTime
 * is the whole clock reading.
 */
#include "controls/AKTask.h"

#include "controls/AKCore.h"
#include "model/Globals.h"

#include <stdexcept>

AKTask::AKTask()
{
    // Eight decimal digits, the first of them 1.
    int id = 1;
    // A leading 1 and then seven random digits, so the identifier lies between 10000000 and
    // 19999999, well within an int.
    for (int i = 0; i < 7; ++i)
        id = id * 10 + Rand(0, 9);
    mIdentifier = id;
}

bool AKTask::HasCompleted()
{
    throw std::logic_error("Subclasses of AKTask must override the HasCompleted method.");
}

void AKTask::setNextTask(const AKTaskPtr& task)
{
    if (!task)
        return;
    // A task already in the chain would close a loop that never ends.
    AKTask* last = this;
    // Walks to the tail of the chain and returns early if the new task is met on the way, this
    // task included.
    for (;;) {
        if (last == task.get())
            return;
        if (!last->pNextTask)
            break;
        last = last->pNextTask.get();
    }
    last->pNextTask = task;
}

int AKTask::Operator_Compare(const AKTask* other) const
{
    if (!other)
        return 1;
    return other->UniqueID() == UniqueID() ? 0 : -1;
}

void AKTask::Perform(bool final)
{
    Event_Perform(final);
}

double AKTask::RunTime() const
{
    return AKCore::Microseconds() - pStartTime;
}

void AKTask::Start()
{
    pStartTime = AKCore::Microseconds();
    Event_Started();
}

void AKTask::setItem(std::shared_ptr<AKItem> item)
{
    if (!item)
        throw std::invalid_argument("AKTask must receive a non-nil item to animate.");
    pItem = std::move(item);
}

int AKTask::Rand(int low, int high)
{
    return Globals::RandomInt(low, high);
}
