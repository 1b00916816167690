#pragma once
// The open-file dialog seen from the logic: File > Open and the new-pool wizard ask here for the
// file to open. The application installs a presenter that shows the platform's dialog; tests
// install one that answers as told, so no test ever waits on a dialog.

#include "model/FileClass.h"

#include <QString>

#include <functional>

class QObject;

struct OpenFileDialog
{
    QObject* parent = nullptr; // a window: shown over it; none: over the front window
    QString title;
    FolderItem initialFolder; // where the dialog opens
    // The file types offered, their names joined by ";" (FileTypes::OpenNameFilters).
    QString filter;
};

namespace OpenFileSeam {

// The existing file chosen, or no item (an empty path) when the user cancelled.
using Presenter = std::function<FolderItem(const OpenFileDialog& dialog)>;

// Shows the dialog and waits for the choice. Without an installed presenter nothing can be
// chosen: the answer is no file, as if the user had cancelled.
FolderItem choose(const OpenFileDialog& dialog);

// Replaces the presenter; returns the previous one so a scope can put it back.
Presenter install(Presenter presenter);

} // namespace OpenFileSeam
