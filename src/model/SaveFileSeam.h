#pragma once
// The save-file dialog seen from the logic: exports and Save As ask here for the file they
// write. The application installs a presenter that shows the platform's dialog; tests install
// one that answers as told, so no test ever waits on a dialog.

#include "model/FileClass.h"

#include <QString>

#include <functional>

class QObject;

struct SaveFileDialog
{
    QObject* parent = nullptr; // a window: shown window-modal on it; none: application-modal
    QString title;
    QString prompt;
    FolderItem initialFolder; // where the dialog opens
    QString suggestedName;
    // The file types offered, their names joined by ";" (FileTypes::NameFilters), the first
    // preselected; empty offers every file.
    QString filter;
    // The extension (without its dot) a name typed without one is given; empty: none.
    QString defaultSuffix;
};

namespace SaveFileSeam {

// The file chosen, or no item (an empty path) when the user cancelled.
using Presenter = std::function<FolderItem(const SaveFileDialog& dialog)>;

// Shows the dialog and waits for the choice. Without an installed presenter nothing can be
// chosen: the answer is no file, as if the user had cancelled.
FolderItem choose(const SaveFileDialog& dialog);

// Replaces the presenter; returns the previous one so a scope can put it back.
Presenter install(Presenter presenter);

} // namespace SaveFileSeam
