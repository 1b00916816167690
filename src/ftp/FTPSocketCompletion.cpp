// The end of every operation of the control connection: the next action of a sequence, or the
// events that tell the listener how the operation ended.
#include "ftp/FTPEvents.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPSocket.h"
#include "ftp/FTPSocketListener.h"

using FTPModule::SameWord;

void FTPSocket::NextAction()
{
    ForgetTransfer();
    if (!myAction)
        return;

    if (const std::shared_ptr<FTPSequence> sequence = mySequence) {
        std::shared_ptr<FTPAction> next;
        if (sequence->ProcessAction(myStatus, myAction, next) && next) {
            myAction = next;
            SendFirstCommand(next);
            return;
        }
        myBusy = false;
        mySequence.reset();
        if (const auto failures = FTPEvents::SequenceFailures(*sequence); !failures.isEmpty())
            Events().ProtocolError(FTPEvents::OneReply(failures));
        else
            FTPEvents::RaiseSequenceEvent(Events(), sequence);
        Events().OperationCompleted(sequence);
        return;
    }

    const std::shared_ptr<FTPAction> action = myAction;
    myStatus.SetTransferOffset(0);
    myStatus.SetTransferMax(0);
    // Idle before any event, so a handler can start the next operation.
    myBusy = false;
    if (action->Failed()) {
        // The reply that failed it, not that of a change back made afterwards.
        const std::shared_ptr<FTPResponse> failure = action->FailureResponse();
        if (SameWord(action->Name(), "LOGIN")) {
            Disconnect();
            Events().LoginFailed(failure);
        } else {
            Events().ProtocolError(failure);
        }
    } else {
        RaiseActionEvent(action);
    }
    // The action that ended, also when the login's disconnect has cleared it or a handler has
    // started another operation.
    Events().OperationCompleted(action);
}

void FTPSocket::RaiseActionEvent(const std::shared_ptr<FTPAction>& action)
{
    if (SameWord(action->Name(), "LOGIN")) {
        myLoggedIn = true;
        Events().LoggedIn();
    } else {
        FTPEvents::RaiseActionEvent(Events(), action, myStatus.CurrentDirectory());
    }
}

void FTPSocket::FailAction(const std::shared_ptr<FTPResponse>& reply)
{
    // The data connection goes before the action fails, so what it still holds cannot reach a
    // file the failure removes.
    ForgetTransfer();
    if (myAction)
        myAction->Fail(reply);
    myDropReplies = myUnanswered;
    NextAction();
}

void FTPSocket::FailAction(const QString& reason)
{
    // Code 0: the reply is the client's own, not the server's.
    FailAction(std::make_shared<FTPResponse>(0, reason, false));
}

void FTPSocket::DropOverLimit(const QString& reason)
{
    const auto reply = std::make_shared<FTPResponse>(0, reason, false);
    // The last action stays after it ended; only one that runs fails here.
    const std::shared_ptr<FTPAction> action = myBusy ? myAction : nullptr;
    const std::shared_ptr<FTPObject> operation =
        myBusy && mySequence ? std::shared_ptr<FTPObject>(mySequence) : action;
    const bool login = operation == action && action && SameWord(action->Name(), "LOGIN");
    // The data connection goes first, so nothing is written for the action once it has failed.
    ForgetTransfer();
    if (action)
        action->Fail(reply);
    Disconnect();
    if (!operation) {
        myErrorText = reason;
        Events().TCPError(102);
        return;
    }
    if (login)
        Events().LoginFailed(reply);
    else
        Events().ProtocolError(reply);
    Events().OperationCompleted(operation);
}

FTPSocketListener& FTPSocket::Events()
{
    // Stands for an owner without a listener: every event is skipped.
    static FTPSocketListener none;
    return myListener ? *myListener : none;
}
