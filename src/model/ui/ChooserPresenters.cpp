/*
 * Turns the logic's folder, open-file, save-file and colour requests into Qt dialogs.
 * installChooserPresenters registers one presenter per seam, wrapping the file ones so a request's
 * filter is turned into name filters through ChooserFileTypes. Each presenter finds an owner
 * window, makes the dialog modal on it and runs it until it closes. The file dialogs share
 * chosenFile, which turns a cancel or an empty selection into an empty FolderItem.
 */
#include "model/ui/ChooserPresenters.h"

#include "model/ui/MessageBoxPresenter.h"
#include "model/ui/PrinterDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

namespace {

// A file dialog window-modal on the owner's window, or application-modal without one.
void makeModal(QFileDialog& chooser, QWidget* owner)
{
    chooser.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
}

FolderItem chosenFile(QFileDialog& chooser)
{
    // exec blocks until the dialog closes; only the first selected path is kept, and each file
    // mode set here selects one item.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return FolderItem(chooser.selectedFiles().constFirst());
}

} // namespace

void installChooserPresenters(const ChooserFileTypes& fileTypes)
{
    FolderDialogSeam::install(presentFolderDialog);
    OpenFileSeam::install([fileTypes](const OpenFileDialog& dialog) {
        // Without an open lookup the list is empty, and the dialog is then left without name
        // filters.
        return presentOpenFileDialog(dialog, fileTypes.open ? fileTypes.open(dialog.filter) : QStringList());
    });
    SaveFileSeam::install([fileTypes](const SaveFileDialog& dialog) {
        return presentSaveFileDialog(dialog, fileTypes.save ? fileTypes.save(dialog.filter) : QStringList());
    });
    ColorSeam::install(presentColorDialog);
    PrinterDialogs::install();
}

FolderItem presentFolderDialog(const FolderDialog& dialog)
{
    QWidget* owner = ownerWidget(dialog.parent);
    QFileDialog chooser(owner, dialog.prompt, dialog.initialFolder.absoluteFilePath());
    makeModal(chooser, owner);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (!dialog.actionCaption.isEmpty())
        chooser.setLabelText(QFileDialog::Accept, dialog.actionCaption);
    return chosenFile(chooser);
}

FolderItem presentOpenFileDialog(const OpenFileDialog& dialog, const QStringList& nameFilters)
{
    // Unlike the folder and save dialogs, an open dialog without a parent borrows the active
    // window as owner, so it is window-modal on that window when there is one.
    QWidget* owner = dialog.parent ? ownerWidget(dialog.parent) : QApplication::activeWindow();
    QFileDialog chooser(owner, dialog.title, dialog.initialFolder.absoluteFilePath());
    makeModal(chooser, owner);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    if (!nameFilters.isEmpty())
        chooser.setNameFilters(nameFilters);
    return chosenFile(chooser);
}

FolderItem presentSaveFileDialog(const SaveFileDialog& dialog, const QStringList& nameFilters)
{
    QWidget* owner = ownerWidget(dialog.parent);
    QFileDialog chooser(owner, dialog.title, dialog.initialFolder.absoluteFilePath());
    makeModal(chooser, owner);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    if (!dialog.prompt.isEmpty())
        chooser.setLabelText(QFileDialog::FileName, dialog.prompt);
    if (!nameFilters.isEmpty())
        chooser.setNameFilters(nameFilters);
    chooser.setDefaultSuffix(dialog.defaultSuffix);
    chooser.selectFile(dialog.suggestedName);
    return chosenFile(chooser);
}

std::optional<QColor> presentColorDialog(const ColorDialog& dialog)
{
    QWidget* owner = dialog.parent ? ownerWidget(dialog.parent) : QApplication::activeWindow();
    const QColor chosen = QColorDialog::getColor(dialog.initial, owner, dialog.prompt);
    // getColor gives an invalid colour when the user cancels, which becomes no value here.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
