/*
 * Sends "CDUP" once, with no state of its own; a reply of 200 or 250 counts as success, and any
 * other code fails.
 */
#include "ftp/ParentAction.h"

ParentAction::ParentAction() : SingleCommandAction({200, 250})
{
    EnsureInitialized();
}

void ParentAction::Initialize()
{
    SetName(QStringLiteral("PARENT"));
    SetTask(QStringLiteral("Changing Directories"));
}

std::shared_ptr<FTPCommand> ParentAction::SendCommand(FTPStatus&, QString& step)
{
    step = QStringLiteral("Switching to Parent Directory");
    return std::make_shared<FTPCommand>(QStringLiteral("CDUP"), QString());
}
