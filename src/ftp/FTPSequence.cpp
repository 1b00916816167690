/*
 * Drives an FTPSequence subclass. GetAction and ProcessAction first make sure Initialize has run
 * once, then delegate to the StartSequence and ActionCompleted handlers. They record the action
 * those handlers return as LastAction.
 */
#include "ftp/FTPSequence.h"

std::shared_ptr<FTPAction> FTPSequence::GetAction(FTPStatus& status)
{
    EnsureInitialized();
    myStarted = true;
    myAction = StartSequence(status);
    return myAction;
}

bool FTPSequence::ProcessAction(FTPStatus& status, const std::shared_ptr<FTPAction>& ended,
                                std::shared_ptr<FTPAction>& nextAction)
{
    EnsureInitialized();
    std::shared_ptr<FTPAction> next;
    // A false return leaves both the caller's nextAction and the recorded last action untouched.
    if (!ActionCompleted(status, ended, next))
        return false;
    nextAction = next;
    myAction = next;
    return true;
}

std::shared_ptr<FTPAction> FTPSequence::StartSequence(FTPStatus&)
{
    return nullptr;
}

bool FTPSequence::ActionCompleted(FTPStatus&, const std::shared_ptr<FTPAction>&, std::shared_ptr<FTPAction>&)
{
    return false;
}

void FTPSequence::EnsureInitialized()
{
    if (myInitialized)
        return;
    myInitialized = true;
    Initialize();
}
