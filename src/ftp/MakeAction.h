#pragma once
// MakeAction: the "MAKE" action that creates a remote directory ("MKD"); its Result is the
// absolute path of the new directory as the server reported it.

#include "ftp/SingleCommandAction.h"

#include <QString>

class MakeAction : public SingleCommandAction
{
public:
    explicit MakeAction(const QString& directory);

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    QString myDirectory;
};
