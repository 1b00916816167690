#pragma once
// SingleCommandAction: the base of the FTP actions that send one command and end with its reply
// (delete, change or ask the directory, create a directory, set permissions, a raw command): the
// action has failed unless the reply's code is one of those it expects.

#include "ftp/FTPAction.h"

#include <QList>

class SingleCommandAction : public FTPAction
{
protected:
    // No codes: every reply counts as success.
    explicit SingleCommandAction(QList<int> successCodes) : mySuccessCodes(std::move(successCodes)) {}

    // The one command, with the step text that describes it.
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override = 0;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    QList<int> mySuccessCodes;
};
