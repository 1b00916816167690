// ccFTP: the FTP menu, the action menu and the commands behind them.
#include "ftpmanager/ui/ccFTP.h"

#include "app/MenuItems.h"
#include "controls/ui/AutoButton.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/ModalRun.h"
#include "ftp/FTPQueue.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/FtpPageRules.h"
#include "ftpmanager/ui/wPromptForName.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FolderDialogSeam.h"
#include "model/HarborvaleGlobals.h"
#include "model/OpenFileSeam.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// The pool window's panel number of this page; the ShowFtp command passes it to GoToPanel.
constexpr int kFtpPage = 5;

} // namespace

// ---- Menus ---------------------------------------------------------------------------------------

FtpMenus::State ccFTP::MenuState() const
{
    // The snapshot that both the FTP menu and the action menu enable their rows from: rowSelected
    // is true whenever the list has a current row (ListIndex gives -1 for none).
    FtpMenus::State state;
    state.connected = Connected();
    state.rowSelected = m_FileList->ListIndex() != -1;
    // The pool is asked only once the page is bound, because pool() dereferences w.
    state.siteBuild = w && pool().reportBuild() != nullptr;
    return state;
}

void ccFTP::AddMenuHandlers(PoolWindowServices& window)
{
    // Each listed item gets one handler, bound once. The empty state is enough here because only
    // names and commands are read. Enabling is set later by EnableMenuItems from the real state.
    for (const FtpMenus::Item& item : FtpMenus::MenuItems({})) {
        const FtpMenus::Command command = item.command;
        // The command is captured by value, so each handler keeps its own command after the loop
        // moves on.
        window.AddMenuHandler(item.name, [this, command] {
            Run(command);
            return true;
        });
    }
}

void ccFTP::EnableMenuItems()
{
    // An unbound page leaves the window's menu items as they are.
    if (!w)
        return;
    // Each item is found by name in the application's menu items and enabled from the current
    // state.
    for (const FtpMenus::Item& item : FtpMenus::MenuItems(MenuState()))
        MenuItems::Lookup(item.name)->setEnabled(item.enabled);
}

void ccFTP::MenuConstructAction(QMenu& base)
{
    // The state is read once, so every row of one menu is judged against the same snapshot.
    const FtpMenus::State state = MenuState();
    const QStringList rows = FtpMenus::ActionRows();
    for (int row = 0; row < rows.size(); ++row) {
        // A "-" row becomes a separator. The row index still advances, so ActionRowEnabled and
        // kShortcutRow count separators as rows too.
        if (rows.at(row) == QLatin1String("-")) {
            base.addSeparator();
            continue;
        }
        // The row's text is the only link back to its command: MenuHitItemAction maps the chosen
        // text through CommandFor.
        QAction* item = base.addAction(rows.at(row));
        item->setEnabled(FtpMenus::ActionRowEnabled(row, state));
        if (row == FtpMenus::kShortcutRow)
            item->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    }
}

void ccFTP::MenuHitItemAction(const QString& rowText)
{
    Run(FtpMenus::CommandFor(rowText));
}

void ccFTP::Run(FtpMenus::Command command)
{
    using Command = FtpMenus::Command;
    // UploadFile and UploadFolder pass an empty item, which makes UploadItem ask for one with a
    // dialog.
    switch (command) {
    case Command::None:
        return;
    case Command::ShowFtp:
        if (w)
            w->GoToPanel(kFtpPage);
        return;
    case Command::UploadReports:
        UploadReports();
        return;
    case Command::Refresh:
        m_socket->ListFiles(myPath, false);
        return;
    case Command::UploadFile:
        UploadItem(false, FolderItem());
        return;
    case Command::UploadFolder:
        UploadItem(true, FolderItem());
        return;
    case Command::Download:
        DownloadFiles();
        return;
    case Command::Rename:
        RenameFile();
        return;
    case Command::Delete:
        DeleteSelectedItemsFromServer();
        return;
    case Command::NewFolder:
        CreateFolderOnServer();
        return;
    }
}

void ccFTP::FileList_ConstructContextualMenu(QMenu* base, int, int, bool* show)
{
    // The contextual menu holds the same rows, with the same enabling, as the action button's
    // menu.
    MenuConstructAction(*base);
    *show = true;
}

void ccFTP::FileList_ContextualMenuAction(QAction* hitItem, bool*)
{
    // A dismissed menu gives no action, and nothing runs.
    if (hitItem)
        MenuHitItemAction(hitItem->text());
}

void ccFTP::cSetButton_MouseDown()
{
    // The button stays drawn pressed while the menu runs; cSetButton_MouseUp restores its normal
    // look.
    m_cSetButton->DrawPressed();
    QMenu menu(this);
    MenuConstructAction(menu);
    // 5 pixels below the button's lower left corner.
    const QPoint at = m_cSetButton->mapToGlobal(QPoint(0, m_cSetButton->height() + 5));
    // This blocks until the menu closes. It returns null when the menu is dismissed without a
    // choice.
    QAction* chosen = ModalRun::execMenu(menu, at);
    if (chosen)
        MenuHitItemAction(chosen->text());
}

void ccFTP::cSetButton_MouseUp()
{
    m_cSetButton->update();
    m_cSetButton->DrawIt();
}

// ---- Commands ------------------------------------------------------------------------------------

void ccFTP::UploadItem(bool isFolder, FolderItem item)
{
    // Dialogs open on the pool window's dialog parent when the page is bound, and otherwise on the
    // page's own top window.
    QWidget* parent = w ? w->dialogParent() : window();
    // An item with an empty path means none was given, and isFolder picks which dialog asks for
    // it.
    if (item.filePath().isEmpty()) {
        if (isFolder) {
            FolderDialog dialog;
            dialog.parent = parent;
            dialog.prompt = QStringLiteral("Select Folder to Upload");
            dialog.actionCaption = QStringLiteral("Upload");
            dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
            item = FolderDialogSeam::choose(dialog);
        } else {
            OpenFileDialog dialog;
            dialog.parent = parent;
            dialog.title = QStringLiteral("Select File to Upload");
            dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
            item = OpenFileSeam::choose(dialog);
        }
    }
    // A cancelled dialog leaves the path empty, and nothing is uploaded. The item goes into myPath
    // under its local file name.
    if (item.filePath().isEmpty())
        return;
    // The item's own kind decides.
    if (item.isDir())
        m_socket->UploadFolder(item, myPath, item.fileName(), false, true);
    else
        m_socket->UploadFile(item, myPath, item.fileName(), false, true);
}

void ccFTP::DownloadFiles()
{
    FolderDialog dialog;
    dialog.parent = w ? w->dialogParent() : window();
    dialog.prompt = QStringLiteral("Download the selected files to...");
    dialog.actionCaption = QStringLiteral("Download");
    const FolderItem folder = FolderDialogSeam::choose(dialog);
    if (folder.filePath().isEmpty())
        return;
    // The type menu's text sets both flags. "Automatic" gives custom false and text false, "Text"
    // gives custom true and text true, and any other entry, such as "Binary", gives custom true
    // and text false.
    const QString mode = m_TypeMenu->currentText();
    const bool custom = mode.compare(QLatin1String("Automatic"), Qt::CaseInsensitive) != 0;
    const bool text = mode.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0;

    // All selected rows go into one queue, so a single Perform runs the whole download.
    auto queue = std::make_shared<FTPQueue>();
    QStringList refused;
    const QDir target(folder.absoluteFilePath());
    for (int row = 0; row < m_FileList->ListCount(); ++row) {
        if (!m_FileList->Selected(row))
            continue;
        const std::shared_ptr<FTPListItem> item = ItemOfRow(row);
        if (!item)
            continue;
        // A remote name names a local file only as one safe component.
        if (!item->IsSafeName()) {
            // Refused names are gathered and reported together in one sheet, while the other
            // selected rows are still downloaded.
            refused.append(item->Name());
            continue;
        }
        // The local path is the chosen folder joined with the remote name; for a folder "/www/img"
        // named "img", that is <chosen>/img.
        const FolderItem local(target.filePath(item->Name()));
        if (item->IsFile())
            queue->DownloadFile(item->Path(), local, custom, text);
        else
            queue->DownloadDirectory(item->Path(), local, custom, text);
    }
    if (!refused.isEmpty())
        ShowError(QStringLiteral("Download Refused"),
                  QStringLiteral("These remote names cannot name a local file: ") +
                      refused.join(QStringLiteral(", ")));
    // A queue left empty, because nothing was selected or every name was refused, is not
    // performed.
    if (queue->Count() > 0)
        m_socket->Perform(queue);
}

void ccFTP::CreateFolderOnServer()
{
    QWidget* parent = w ? w->dialogParent() : window();
    // A remote folder is made by uploading an empty local folder of the typed name.
    const std::optional<QString> name =
        wPromptForName::Ask(parent, QStringLiteral("Enter Folder Name:"), QStringLiteral("NewFolder"));
    if (!name)
        return;
    if (!FtpPageRules::IsOneName(*name)) {
        ShowError(
            QStringLiteral("Invalid Name"),
            QStringLiteral("A folder name must not be empty, \".\" or \"..\", nor hold \"/\" or \"\\\"."));
        return;
    }
    // The empty folder lives in a private temporary folder, so no typed name reaches another.
    auto holder = std::make_shared<QTemporaryDir>();
    // If the temporary folder or the empty folder inside it cannot be made, the command ends
    // without a message.
    if (!holder->isValid() || !QDir(holder->path()).mkdir(*name))
        return;
    // The holder is kept in a member so the temporary folder outlives this call while the upload
    // runs. The next new folder replaces it, and QTemporaryDir removes the old one when it is
    // destroyed.
    m_newFolderHolder = holder;
    m_socket->UploadFolder(FolderItem(QDir(holder->path()).filePath(*name)), myPath, *name, false, true);
}

void ccFTP::RenameFile()
{
    // Only the current row is renamed; with no row, ItemOfRow gives null and nothing happens.
    const std::shared_ptr<FTPListItem> item = ItemOfRow(m_FileList->ListIndex());
    if (!item)
        return;
    QWidget* parent = w ? w->dialogParent() : window();
    const std::optional<QString> name =
        wPromptForName::Ask(parent, QStringLiteral("Enter New Name:"), item->Name());
    if (!name)
        return;
    if (!FtpPageRules::IsOneName(*name)) {
        ShowError(QStringLiteral("Invalid Name"),
                  QStringLiteral("A new name must not be empty, \".\" or \"..\", nor hold \"/\" or \"\\\"."));
        return;
    }
    // The new remote path is built from the item's path and the typed name.
    m_socket->Rename(item->Path(), FtpPageRules::RenamedPath(item->Path(), *name));
}

void ccFTP::DeleteSelectedItemsFromServer()
{
    // Nothing is deleted unless the page is bound and the pool's confirmation is accepted.
    if (!w || !pool().ConfirmDelete(QStringLiteral("Item(s)")))
        return;
    auto queue = std::make_shared<FTPQueue>();
    for (int row = 0; row < m_FileList->ListCount(); ++row) {
        if (!m_FileList->Selected(row))
            continue;
        // The item's directory flag is passed, so the queue deletes directories as directories.
        if (const std::shared_ptr<FTPListItem> item = ItemOfRow(row))
            queue->Delete(item->Path(), item->IsDirectory());
    }
    m_socket->Perform(queue);
}
