#pragma once
// The application's folder chooser: every folder dialog of the logic shown as a QFileDialog that
// picks folders, window-modal on its parent's window or application-modal without one.

#include "model/FolderDialogSeam.h"

// Makes every folder dialog of the system a QFileDialog; the application calls it once at start-up.
void installFolderDialogPresenter();

// Shows the dialog and waits; the chosen folder, or no item when the user cancelled.
FolderItem presentFolderDialog(const FolderDialog& dialog);
