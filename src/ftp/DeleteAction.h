#pragma once
// DeleteAction: the "DELETE" action that deletes one remote file ("DELE") or removes one empty
// remote directory ("RMD").

#include "ftp/SingleCommandAction.h"

#include <QString>

class DeleteAction : public SingleCommandAction
{
public:
    DeleteAction(const QString& path, bool isDirectory);

    const QString& RemotePath() const { return myPath; }
    bool IsDirectory() const { return myDirectory; }

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;

private:
    QString myPath;
    bool myDirectory;
    // The text after the last "/", empty for a path ending in "/": shown in the step text only.
    QString myName;
};
