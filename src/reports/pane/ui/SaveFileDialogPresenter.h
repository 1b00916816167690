#pragma once
// The application's save-file dialog: every save dialog of the reports pane's exports shown as a
// QFileDialog, window-modal on its parent's window or application-modal without one.

#include "reports/pane/SaveFileSeam.h"

namespace SaveFileDialogPresenter {

// Makes every save-file dialog of the logic a QFileDialog; the application calls it once at
// start-up.
void install();

// Shows the dialog and waits; the file chosen, or no item when the user cancelled. The name is
// taken as typed: no extension is added.
FolderItem present(const SaveFileDialog& dialog);

} // namespace SaveFileDialogPresenter
