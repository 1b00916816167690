/*
 * A single command that expects reply 250. Initialize picks the task text by the directory flag,
 * and SendCommand sends "RMD" or "DELE" with the full path. Its step text names only the last part
 * of the path.
 */
#include "ftp/DeleteAction.h"

#include "ftp/FTPModule.h"

DeleteAction::DeleteAction(const QString& path, bool isDirectory)
    : SingleCommandAction({250}), myPath(path), myDirectory(isDirectory),
      myName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1))
{
    // After the fields: the task follows the directory flag.
    EnsureInitialized();
}

void DeleteAction::Initialize()
{
    SetName(QStringLiteral("DELETE"));
    SetTask(myDirectory ? QStringLiteral("Deleting Directory...") : QStringLiteral("Deleting File..."));
}

std::shared_ptr<FTPCommand> DeleteAction::SendCommand(FTPStatus&, QString& step)
{
    step = QStringLiteral("Deleting ") + FTPModule::Quote(myName);
    return std::make_shared<FTPCommand>(myDirectory ? QStringLiteral("RMD") : QStringLiteral("DELE"), myPath);
}
