#pragma once
// RawAction: the "RAW" action that sends a command the caller built and ends with its first final
// reply, whatever its code: the caller reads the code from the reply.

#include "ftp/SingleCommandAction.h"

#include <QString>

class RawAction : public SingleCommandAction
{
public:
    // An empty task is "Sending Raw Command"; an empty step shows the command's text.
    RawAction(std::shared_ptr<FTPCommand> command, const QString& task, const QString& step);

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;

private:
    std::shared_ptr<FTPCommand> myCommand;
    QString myStatus;
    QString myTask;
};
