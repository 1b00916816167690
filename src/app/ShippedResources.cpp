/*
 * Turns a shipped file name into a path. An environment override wins, then the Resources folder
 * beside the executable. The result is empty when neither is available, for example before the
 * application object exists.
 */
#include "app/ShippedResources.h"

#include <QCoreApplication>
#include <QDir>

namespace ShippedResources {

QString ResourcesFolder()
{
    const QString override = qEnvironmentVariable("HARBORVALE_RESOURCES");
    if (!override.isEmpty())
        return override;
    if (!QCoreApplication::instance())
        return {};
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Resources"));
}

QString ResourcePath(const QString& fileName)
{
    const QString folder = ResourcesFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(fileName);
}

} // namespace ShippedResources
