#include "ftp/FTPQueue.h"

#include "ftp/DirectoryAction.h"
#include "ftp/FTPEvents.h"

#include <stdexcept>

FTPQueue::FTPQueue()
{
    // A subclass's Initialize replaces the name.
    SetName(QStringLiteral("QUEUE"));
}

FTPQueue::~FTPQueue()
{
    Clear();
}

void FTPQueue::Perform(const std::shared_ptr<FTPAction>& action)
{
    if (action)
        myQueue.append(action);
}

void FTPQueue::Perform(const std::shared_ptr<FTPSequence>& sequence)
{
    if (sequence)
        myQueue.append(sequence);
}

void FTPQueue::ChangeDirectory(const QString& path)
{
    Perform(std::make_shared<DirectoryAction>(path));
}

std::shared_ptr<FTPObject> FTPQueue::Item(int index) const
{
    if (index < 0 || index >= myQueue.size())
        throw std::out_of_range("FTPQueue::Item: no item at this index");
    return myQueue.at(index);
}

void FTPQueue::Clear()
{
    myQueue.clear();
    myErrors.clear();
}

std::shared_ptr<FTPAction> FTPQueue::StartSequence(FTPStatus& status)
{
    myDirectory = status.CurrentDirectory();
    return NextAction(status, nullptr);
}

bool FTPQueue::ActionCompleted(FTPStatus& status, const std::shared_ptr<FTPAction>& ended,
                               std::shared_ptr<FTPAction>& nextAction)
{
    myDirectory = status.CurrentDirectory();
    nextAction = NextAction(status, ended);
    return nextAction != nullptr;
}

// The ended action's events come before the next item is taken, so a handler's new items run
// next and a handler that clears the queue (a directory sequence after a failure) withdraws every
// waiting item.
std::shared_ptr<FTPAction> FTPQueue::NextAction(FTPStatus& status,
                                                const std::shared_ptr<FTPAction>& completed)
{
    if (!completed)
        return TakeNext(status);

    const auto running =
        myQueue.isEmpty() ? nullptr : std::dynamic_pointer_cast<FTPSequence>(myQueue.first());
    if (!running || !running->HasStarted()) {
        HandleAction(completed, false);
        return TakeNext(status);
    }

    // The action was the running nested sequence's.
    std::shared_ptr<FTPAction> next;
    running->ProcessAction(status, completed, next);
    HandleAction(completed, true);
    // Cleared by a handler: the sequence's next step goes with it.
    if (myQueue.isEmpty() || myQueue.first() != running)
        return TakeNext(status);
    if (next)
        return next;
    myQueue.removeFirst();
    HandleSequence(running);
    return TakeNext(status);
}

std::shared_ptr<FTPAction> FTPQueue::TakeNext(FTPStatus& status)
{
    while (!myQueue.isEmpty()) {
        const std::shared_ptr<FTPObject> item = myQueue.first();
        if (auto action = std::dynamic_pointer_cast<FTPAction>(item)) {
            myQueue.removeFirst();
            return action;
        }
        // Perform appends nothing but actions and sequences.
        const auto sequence = std::static_pointer_cast<FTPSequence>(item);
        if (auto first = sequence->GetAction(status))
            return first;
        // Finished at once: reported like any other, and the queue goes on.
        if (!myQueue.isEmpty() && myQueue.first() == sequence)
            myQueue.removeFirst();
        HandleSequence(sequence);
    }
    return nullptr;
}

void FTPQueue::HandleAction(const std::shared_ptr<FTPAction>& action, bool inSequence)
{
    if (action->Failed()) {
        ReportFailure(action->FailureResponse());
        return;
    }
    // A nested sequence's own events are its own.
    if (inSequence)
        return;
    FTPEvents::RaiseActionEvent(*this, action, myDirectory);
    OperationCompleted(action);
}

void FTPQueue::HandleSequence(const std::shared_ptr<FTPSequence>& sequence)
{
    const QList<std::shared_ptr<FTPResponse>> failures = FTPEvents::SequenceFailures(*sequence);
    for (const std::shared_ptr<FTPResponse>& failure : failures)
        ReportFailure(failure);
    if (failures.isEmpty())
        FTPEvents::RaiseSequenceEvent(*this, sequence);
    OperationCompleted(sequence);
}

void FTPQueue::ReportFailure(const std::shared_ptr<FTPResponse>& reply)
{
    // An action ended without any reply (an abort): the failure still needs one to show.
    const auto failure =
        reply ? reply
              : std::make_shared<FTPResponse>(0, QStringLiteral("The operation did not complete."), false);
    if (AddError(failure))
        ProtocolError(failure);
}

bool FTPQueue::AddError(const std::shared_ptr<FTPResponse>& reply)
{
    // A failure inside a nested sequence comes back with the sequence's result.
    if (myErrors.contains(reply))
        return false;
    myErrors.append(reply);
    return true;
}
