#pragma once
// RenameAction: the "RENAME" action that renames or moves a remote item: "RNFR" with the old
// path, and on 350 "RNTO" with the new one.

#include "ftp/FTPAction.h"

#include <QString>

class RenameAction : public FTPAction
{
public:
    RenameAction(const QString& oldPath, const QString& newPath);

    const QString& RenameFrom() const { return OldPath; }
    const QString& RenameTo() const { return NewPath; }

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    QString OldPath;
    QString NewPath;
};
