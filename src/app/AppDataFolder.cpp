/*
 * Locates the per-user data folder under the system's generic data location, names the two files
 * kept in it, creates the folder on demand and opens the preferences store. Every path comes from
 * Folder(), so a system without a data location gives empty items all the way down, and
 * OpenPreferences runs Create first.
 */
#include "app/AppDataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace AppDataFolder {

FolderItem Folder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return FolderItem(QDir(data).filePath(QStringLiteral("Harborvale 2016")));
}

namespace {

FolderItem child(const QString& name)
{
    const FolderItem folder = Folder();
    // Without this test an empty folder would give the bare name, a path relative to the current
    // directory.
    return folder.filePath().isEmpty() ? FolderItem() : FolderItem(QDir(folder.filePath()).filePath(name));
}

} // namespace

FolderItem PreferencesFile()
{
    return child(QStringLiteral("Preferences"));
}

FolderItem RecentItemsFile()
{
    return child(QStringLiteral("Recent Items"));
}

bool Create()
{
    const FolderItem folder = Folder();
    // mkpath also succeeds when the path already exists; the isDir test confirms that a folder is
    // what is there.
    return !folder.filePath().isEmpty() && QDir().mkpath(folder.filePath()) &&
           QFileInfo(folder.filePath()).isDir();
}

std::shared_ptr<FileClass> OpenPreferences()
{
    if (!Create())
        return nullptr;
    bool ok = false;
    auto store = std::make_shared<FileClass>(FileClass::FromFile(PreferencesFile(), &ok));
    // The store is handed out only when the read reports success.
    return ok ? store : nullptr;
}

} // namespace AppDataFolder
