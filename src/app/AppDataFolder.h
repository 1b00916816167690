#pragma once
// AppDataFolder: the application's data folder, "Harborvale 2016" in the user's data folder, with
// the preferences file and the recent-items file in it.

#include "model/FileClass.h"

#include <memory>

namespace AppDataFolder {

// The folder, whether or not it exists; no item when the system names no data folder.
FolderItem Folder();
FolderItem PreferencesFile();
FolderItem RecentItemsFile();

// Creates the folder when it is missing; false when it is not there afterwards.
bool Create();

// Creates the folder and the preferences file when missing and reads the file into a store bound
// to it; nullptr when the folder or the file can be neither created nor read.
std::shared_ptr<FileClass> OpenPreferences();

} // namespace AppDataFolder
