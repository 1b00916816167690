#pragma once
// The folder-selection dialog seen from the logic: jobs that write a set of files into a folder
// the user picks ask here. The application installs a presenter that shows the platform's
// dialog; tests install one that answers as told, so no test ever waits on a dialog.

#include "model/FileClass.h"

#include <QString>

#include <functional>

class QObject;

struct FolderDialog
{
    QObject* parent = nullptr; // a window: shown window-modal on it; none: application-modal
    QString prompt;
    QString actionCaption;
    FolderItem initialFolder; // where the dialog opens
};

namespace FolderDialogSeam {

// The folder chosen, or no item (an empty path) when the user cancelled.
using Presenter = std::function<FolderItem(const FolderDialog& dialog)>;

// Shows the dialog and waits for the choice. Without an installed presenter nothing can be
// chosen: the answer is no folder, as if the user had cancelled.
FolderItem choose(const FolderDialog& dialog);

// Replaces the presenter; returns the previous one so a scope can put it back.
Presenter install(Presenter presenter);

} // namespace FolderDialogSeam
