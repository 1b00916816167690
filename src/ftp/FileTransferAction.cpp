/*
 * Locates the remote file against the current directory, changes there only when needed, and later
 * changes back to where the action began. Derived actions supply the first command to send once in
 * place.
 */
#include "ftp/FileTransferAction.h"

#include "ftp/FTPModule.h"

std::shared_ptr<FTPCommand> FileTransferAction::SendCommand(FTPStatus& status, QString& step)
{
    const QString current = status.CurrentDirectory();
    myName = FTPModule::NameFromPath(myPath);
    myDirectory = FTPModule::ParentDirectory(myPath, current);
    if (FTPModule::MatchDirectory(myDirectory, current))
        return FirstInPlace(step);
    // Kept only when the action leaves its starting directory; otherwise it stays empty for
    // WayBack.
    myInitial = current;
    step = QStringLiteral("Changing Directories");
    SetState(QStringLiteral("CWD"));
    return std::make_shared<FTPCommand>(QStringLiteral("CWD"), myDirectory);
}

bool FileTransferAction::WayBack(FTPStatus& status, std::shared_ptr<FTPCommand>& nextCommand)
{
    SetState(QStringLiteral("INIT"));
    return FTPModule::ChangeDirectories(myInitial, status.CurrentDirectory(), nextCommand);
}

bool FileTransferAction::FailAndGoBack(FTPStatus& status, std::shared_ptr<FTPCommand>& nextCommand)
{
    // The failure is recorded first, so it stands even when a change back follows.
    SetFailed(true);
    return WayBack(status, nextCommand);
}

QString FileTransferAction::TransferStep(const QString& name)
{
    return QStringLiteral("Transferring ") + FTPModule::Quote(name);
}
