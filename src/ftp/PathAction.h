#pragma once
// PathAction: the "PATH" action that asks the server for the remote working directory ("PWD");
// the control connection stores the answer as the current directory.

#include "ftp/SingleCommandAction.h"

class PathAction : public SingleCommandAction
{
public:
    PathAction();

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;
};
