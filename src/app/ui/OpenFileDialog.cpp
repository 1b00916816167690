/*
 * Shows a modal dialog for picking one existing file, starting in the default file folder with the
 * filter's name filters, and returns the pick as a FolderItem.
 */
#include "app/ui/OpenFileDialog.h"

#include "app/FileTypes.h"
#include "model/HarborvaleGlobals.h"

#include <QFileDialog>

namespace OpenFileDialog {

FolderItem Choose(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, HarborvaleGlobals::DefaultFileDirectory().absoluteFilePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(FileTypes::OpenNameFilters(filter));
    // Cancelling gives a default FolderItem; ExistingFile allows one file, so the first selection
    // is the pick.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return FolderItem(dialog.selectedFiles().constFirst());
}

} // namespace OpenFileDialog
