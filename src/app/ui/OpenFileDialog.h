#pragma once
// OpenFileDialog: the dialog that picks one existing file to open, as File > Open and the new-pool
// wizard show it: it starts in the default file folder and offers the filter's file types.

#include "model/FileClass.h"

#include <QString>

class QWidget;

namespace OpenFileDialog {

// Shows the dialog over the parent and waits; the chosen file, or no item when the user cancels.
FolderItem Choose(QWidget* parent, const QString& title, const QString& filter);

} // namespace OpenFileDialog
