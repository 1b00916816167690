/*
 * A single "CWD" command that expects reply 250. Its step text names the target by its last name,
 * or says just "Switching" when that name is empty.
 */
#include "ftp/DirectoryAction.h"

#include "ftp/FTPModule.h"

DirectoryAction::DirectoryAction(const QString& path) : SingleCommandAction({250})
{
    EnsureInitialized();
    // Initialize uses neither field, so they may be set after EnsureInitialized.
    myPath = path.isEmpty() ? QStringLiteral("/") : path;
    myName = FTPModule::NameFromPath(myPath);
}

void DirectoryAction::Initialize()
{
    SetName(QStringLiteral("DIRECTORY"));
    SetTask(QStringLiteral("Changing Directories"));
}

std::shared_ptr<FTPCommand> DirectoryAction::SendCommand(FTPStatus&, QString& step)
{
    step = myName.isEmpty() ? QStringLiteral("Switching")
                            : QStringLiteral("Switching to ") + FTPModule::Quote(myName);
    return std::make_shared<FTPCommand>(QStringLiteral("CWD"), myPath);
}
