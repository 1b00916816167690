/*
 * Shows the logic's save-file requests as a QFileDialog; install registers present with
 * SaveFileSeam so those requests arrive here.
 */
#include "reports/pane/ui/SaveFileDialogPresenter.h"

#include "app/FileTypes.h"
#include "model/ui/MessageBoxPresenter.h"

#include <QFileDialog>

void SaveFileDialogPresenter::install()
{
    SaveFileSeam::install(present);
}

FolderItem SaveFileDialogPresenter::present(const SaveFileDialog& dialog)
{
    QWidget* owner = ownerWidget(dialog.parent);
    QFileDialog chooser(owner, dialog.title, dialog.initialFolder.absoluteFilePath());
    // Without an owner widget, the dialog blocks the whole application.
    chooser.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setLabelText(QFileDialog::FileName, dialog.prompt);
    const QStringList filters = FileTypes::NameFilters(dialog.filter);
    // With no name filters for the request, the dialog keeps its default filters.
    if (!filters.isEmpty())
        chooser.setNameFilters(filters);
    chooser.selectFile(dialog.suggestedName);
    // Cancelling, or accepting with no file selected, gives an empty FolderItem.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return FolderItem(chooser.selectedFiles().constFirst());
}
