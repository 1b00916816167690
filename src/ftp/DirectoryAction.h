#pragma once
// DirectoryAction: the "DIRECTORY" action that changes the remote working directory ("CWD"); the
// control connection learns the new directory before the action ends.

#include "ftp/SingleCommandAction.h"

#include <QString>

class DirectoryAction : public SingleCommandAction
{
public:
    // An empty path changes to "/".
    explicit DirectoryAction(const QString& path);

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;

private:
    QString myPath;
    QString myName;
};
