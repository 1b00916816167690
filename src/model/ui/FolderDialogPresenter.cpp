/*
 * Shows a folder request as a folders-only QFileDialog, modal on the owner window found from the
 * request's parent or on the whole application without one, and installFolderDialogPresenter
 * registers it with the folder seam.
 */
#include "model/ui/FolderDialogPresenter.h"

#include "model/ui/MessageBoxPresenter.h"

#include <QFileDialog>

void installFolderDialogPresenter()
{
    FolderDialogSeam::install(presentFolderDialog);
}

FolderItem presentFolderDialog(const FolderDialog& dialog)
{
    QWidget* owner = ownerWidget(dialog.parent);
    QFileDialog chooser(owner, dialog.prompt, dialog.initialFolder.absoluteFilePath());
    chooser.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (!dialog.actionCaption.isEmpty())
        chooser.setLabelText(QFileDialog::Accept, dialog.actionCaption);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return FolderItem(chooser.selectedFiles().constFirst());
}
