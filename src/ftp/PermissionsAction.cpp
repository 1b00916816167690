/*
 * Sends one "SITE CHMOD" command with the permissions and the path joined by a space; only a 200
 * reply counts as success.
 */
#include "ftp/PermissionsAction.h"

PermissionsAction::PermissionsAction(const QString& path, const QString& permissions)
    : SingleCommandAction({200}), myPath(path), myPermissions(permissions)
{
    EnsureInitialized();
}

void PermissionsAction::Initialize()
{
    SetName(QStringLiteral("CHMOD"));
    SetTask(QStringLiteral("Changing Permissions..."));
}

std::shared_ptr<FTPCommand> PermissionsAction::SendCommand(FTPStatus&, QString& step)
{
    step = QStringLiteral("Sending Command");
    // For example, permissions "755" and path "a.txt" give the parameter "755 a.txt".
    return std::make_shared<FTPCommand>(QStringLiteral("SITE CHMOD"),
                                        myPermissions + QLatin1Char(' ') + myPath);
}
