#pragma once
// ParentAction: the "PARENT" action that changes to the parent of the remote working directory
// ("CDUP"); the control connection learns the new directory before the action ends.

#include "ftp/SingleCommandAction.h"

class ParentAction : public SingleCommandAction
{
public:
    ParentAction();

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;
};
