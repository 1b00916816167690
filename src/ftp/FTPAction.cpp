/*
 * Drives one action's dialogue and records its outcome. GetCommand and ProcessResponse first raise
 * Initialize through EnsureInitialized, then hand over to the subclass events. Each keeps the
 * command it returns, so the next GotResponse is given the command its reply answers.
 */
#include "ftp/FTPAction.h"

std::shared_ptr<FTPCommand> FTPAction::GetCommand(FTPStatus& status, QString& step)
{
    EnsureInitialized();
    QString newStep;
    myCommand = SendCommand(status, newStep);
    step = newStep;
    return myCommand;
}

bool FTPAction::ProcessResponse(FTPStatus& status, const std::shared_ptr<FTPResponse>& reply,
                                std::shared_ptr<FTPCommand>& nextCommand, QString& step)
{
    EnsureInitialized();
    std::shared_ptr<FTPCommand> next;
    QString newStep;
    // GotResponse can mark the action failed itself. Only a failure that begins during this call
    // takes this reply as its cause; an earlier failure, or the reply given to Fail, is kept.
    const bool failedBefore = myFailed;
    const bool goOn = GotResponse(status, myCommand, reply, next, newStep);
    myResponse = reply;
    if (myFailed && !failedBefore && !myFailure)
        myFailure = reply;
    if (!goOn)
        return false;
    nextCommand = next;
    step = newStep;
    myCommand = next;
    return true;
}

void FTPAction::SetFailed(bool failed)
{
    // Setting the flag to true here keeps any recorded reply, so FailureResponse falls back to the
    // last reply only when none was recorded.
    myFailed = failed;
    if (!failed)
        myFailure.reset();
}

void FTPAction::Fail(const std::shared_ptr<FTPResponse>& reply)
{
    if (myFailed)
        return;
    myFailed = true;
    myFailure = reply;
}

std::shared_ptr<FTPCommand> FTPAction::SendCommand(FTPStatus&, QString&)
{
    return nullptr;
}

bool FTPAction::GotResponse(FTPStatus&, const std::shared_ptr<FTPCommand>&,
                            const std::shared_ptr<FTPResponse>&, std::shared_ptr<FTPCommand>&, QString&)
{
    return false;
}

void FTPAction::EnsureInitialized()
{
    if (myInitialized)
        return;
    myInitialized = true;
    Initialize();
}
