/*
 * Sends the caller's command unchanged and, with no success codes, is never marked failed by a
 * reply.
 */
#include "ftp/RawAction.h"

RawAction::RawAction(std::shared_ptr<FTPCommand> command, const QString& task, const QString& step)
    : SingleCommandAction({}), myCommand(std::move(command)), myStatus(step), myTask(task)
{
    EnsureInitialized();
}

void RawAction::Initialize()
{
    SetName(QStringLiteral("RAW"));
    SetTask(myTask.isEmpty() ? QStringLiteral("Sending Raw Command") : myTask);
}

std::shared_ptr<FTPCommand> RawAction::SendCommand(FTPStatus&, QString& step)
{
    // A null command with no step text leaves the step empty.
    step = myStatus.isEmpty() && myCommand ? myCommand->Text() : myStatus;
    return myCommand;
}
