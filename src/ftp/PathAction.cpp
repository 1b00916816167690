/*
 * Sends "PWD" once; only a 257 reply counts as success, and the base class marks any other code as
 * a failure.
 */
#include "ftp/PathAction.h"

PathAction::PathAction() : SingleCommandAction({257})
{
    EnsureInitialized();
}

void PathAction::Initialize()
{
    SetName(QStringLiteral("PATH"));
    SetTask(QStringLiteral("Getting Directory"));
}

std::shared_ptr<FTPCommand> PathAction::SendCommand(FTPStatus&, QString& step)
{
    step = QStringLiteral("Requesting");
    // Not internal: the reply is this action's.
    return std::make_shared<FTPCommand>(QStringLiteral("PWD"), QString());
}
