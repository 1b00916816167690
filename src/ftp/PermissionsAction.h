#pragma once
// PermissionsAction: the "CHMOD" action that sets the permissions of a remote item
// ("SITE CHMOD", the permissions as given, then the path).

#include "ftp/SingleCommandAction.h"

#include <QString>

class PermissionsAction : public SingleCommandAction
{
public:
    PermissionsAction(const QString& path, const QString& permissions);

    const QString& RemotePath() const { return myPath; }
    const QString& NewPermissions() const { return myPermissions; }

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;

private:
    QString myPath;
    QString myPermissions;
};
