#pragma once
// RecentFilesMgr: the Open Recent list, newest first, at most 15 after each addition, kept in step
// with the entries of the Open Recent submenu and saved in the recent-items file.

#include "app/RecentMenuItem.h"

#include <QList>

namespace RecentFilesMgr {

inline constexpr int kMaxItems = 15;

// The list; entry i is the submenu's entry i. The submenu owns the entries.
inline QList<RecentMenuItem*> Items;

// Puts an existing pool file at the top, removing any older entry for the same file and the
// entries beyond the fifteenth.
void Add(const FolderItem& file);
// Takes the entry out of the list only; the caller takes it out of the submenu.
void Remove(RecentMenuItem* item);
// Empties the list and the submenu; the file is rewritten at the next Save.
void Clear();
// Fills the list from the recent-items file, keeping every record that names an existing file.
void Load();
// Writes the list to the recent-items file; a file that cannot be written is left as it was.
void Save();

} // namespace RecentFilesMgr
