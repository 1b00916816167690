#include "ftp/MakeAction.h"

#include "ftp/FTPModule.h"

MakeAction::MakeAction(const QString& directory) : SingleCommandAction({257})
{
    EnsureInitialized();
    myDirectory = directory;
}

void MakeAction::Initialize()
{
    SetName(QStringLiteral("MAKE"));
    SetTask(QStringLiteral("Creating New Directory..."));
}

std::shared_ptr<FTPCommand> MakeAction::SendCommand(FTPStatus&, QString& step)
{
    SetState(QStringLiteral("MKD"));
    step = QStringLiteral("Creating ") + FTPModule::Quote(myDirectory);
    return std::make_shared<FTPCommand>(QStringLiteral("MKD"), myDirectory);
}

bool MakeAction::GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                             const std::shared_ptr<FTPResponse>& reply,
                             std::shared_ptr<FTPCommand>& nextCommand, QString& step)
{
    SingleCommandAction::GotResponse(status, command, reply, nextCommand, step);
    if (Failed())
        return false;
    QString created = FTPModule::DirectoryFromResponse(reply->Message());
    // A 257 that names no directory ("257 \"" or a bare code): the one asked for was made. The
    // current directory must not pass for it, or a folder upload would land there.
    if (created.isEmpty())
        created = myDirectory;
    SetResult(FTPModule::RelativeToAbsolute(status.CurrentDirectory(), created));
    return false;
}
