#pragma once
// The application's choosers: the folder, open-file, save-file and colour dialogs of the logic
// shown as QFileDialog and QColorDialog, and its page setup and print dialogs as Qt's own, each
// window-modal on its parent's window or application-modal without one.

#include "model/ColorSeam.h"
#include "model/FolderDialogSeam.h"
#include "model/OpenFileSeam.h"
#include "model/SaveFileSeam.h"

#include <QStringList>

#include <functional>

// The name filters of a dialog's file types, which the application's file types know.
struct ChooserFileTypes
{
    std::function<QStringList(const QString& filter)> open;
    std::function<QStringList(const QString& filter)> save;
};

// Installs every chooser presenter; the application calls it once at start-up.
void installChooserPresenters(const ChooserFileTypes& fileTypes);

// The presenters, each showing its dialog and waiting: the choice, or none when the user cancelled.
FolderItem presentFolderDialog(const FolderDialog& dialog);
FolderItem presentOpenFileDialog(const OpenFileDialog& dialog, const QStringList& nameFilters);
// The name is taken as typed: no extension is added.
FolderItem presentSaveFileDialog(const SaveFileDialog& dialog, const QStringList& nameFilters);
std::optional<QColor> presentColorDialog(const ColorDialog& dialog);
