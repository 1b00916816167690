/*
 * Keeps Items newest first and persists it. Load inserts each decoded record at the front, so the
 * last record in the file, the newest, ends on top. Save walks the list backwards to write oldest
 * first, which keeps the order across a round trip.
 */
#include "app/RecentFilesMgr.h"

#include "app/AppDataFolder.h"
#include "app/MenuItems.h"
#include "app/RecentItemsFile.h"

#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"

#include <QFile>

namespace RecentFilesMgr {

namespace {

// The submenu's entry i and the list's entry i go together.
void removeAt(int index)
{
    RecentMenuItem* item = Items.at(index);
    MenuItems::FileOpenRecent()->Remove(index);
    Remove(item);
}

} // namespace

void Add(const FolderItem& file)
{
    if (file.filePath().isEmpty())
        return;
    Items.insert(0, new RecentMenuItem(file));
    // Scanning from the back down to index 1 spares the new entry at 0 and keeps lower indices
    // valid after each removal.
    for (qsizetype i = Items.size() - 1; i >= 1; --i) {
        if (HarborvaleGlobals::SameFile(Items.at(i)->File, file))
            removeAt(int(i));
    }
    // With 17 entries this removes index 16, then 15, leaving 15.
    for (qsizetype i = Items.size() - 1; i >= kMaxItems; --i)
        removeAt(int(i));
}

void Remove(RecentMenuItem* item)
{
    Items.removeOne(item);
}

void Clear()
{
    for (qsizetype i = Items.size() - 1; i >= 0; --i)
        removeAt(int(i));
}

void Load()
{
    QFile file(AppDataFolder::RecentItemsFile().filePath());
    // With no path or an unreadable file, the list is left as it was.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& reference : RecentItemsFile::Decode(file.readAll())) {
        const FolderItem resolved = RecentItemsFile::Resolve(reference);
        if (!resolved.filePath().isEmpty())
            Items.insert(0, new RecentMenuItem(resolved));
    }
}

void Save()
{
    QList<FolderItem> oldestFirst;
    for (auto it = Items.crbegin(); it != Items.crend(); ++it)
        oldestFirst.append((*it)->File);
    const QString path = AppDataFolder::RecentItemsFile().filePath();
    if (!path.isEmpty() && AppDataFolder::Create())
        Globals::WriteFileAtomically(path, RecentItemsFile::Encode(oldestFirst));
}

} // namespace RecentFilesMgr
