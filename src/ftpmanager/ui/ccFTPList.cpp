// ccFTP: the remote list and the moves between remote directories.
#include "ftpmanager/ui/ccFTP.h"

#include "controls/ui/Listbox.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/FtpPageRules.h"
#include "mainwindow/PoolWindowServices.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>

namespace {

// The tint of the even rows that are not selected.
const QColor kRowTint(0xED, 0xF3, 0xFE);

QString modifiedText(const QDateTime& modified)
{
    // The date in the locale's long format and the time in its short format, joined by one space.
    const QLocale locale;
    return locale.toString(modified.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(modified.time(), QLocale::ShortFormat);
}

} // namespace

void ccFTP::ShowListing(const FTPListing& listing)
{
    // Only the visible entries become rows; the full listing, with hidden entries, stays in
    // m_listing.
    const FTPListing visible = listing.VisibleFiles();
    // The path label joins host and path as they are; host "files" and path "/www" show
    // "files/www".
    m_stPath->setText(m_host + listing.Path());
    myPath = listing.Path();
    LoadPopupPath(m_pmListPath, myPath);

    Listbox* list = m_FileList;
    // The old rows go first, and the new rows are added in one call.
    list->DeleteAllRows();
    QList<QStringList> rows;
    rows.reserve(visible.Count());
    for (int index = 0; index < visible.Count(); ++index) {
        const std::shared_ptr<FTPListItem> item = visible.Item(index);
        rows.append({item->Name(), FTPModule::FormatBytes(item->Size()), modifiedText(item->LastModified()),
                     item->Type()});
    }
    list->AddRows(rows);
    // A second pass styles cell 0 and tags it with the item once the rows exist. Row n holds
    // visible item n, which ItemOfRow and every command rely on.
    for (int row = 0; row < visible.Count(); ++row) {
        const std::shared_ptr<FTPListItem> item = visible.Item(row);
        if (item->IsDirectory())
            list->setCellBold(row, 0, true);
        else if (item->IsLink())
            list->setCellItalic(row, 0, true);
        list->setCellTag(row, 0, QVariant::fromValue(item));
    }
    list->viewport()->update();
}

void ccFTP::LoadPopupPath(QComboBox* menu, const QString& path)
{
    const QStringList rows = FtpPageRules::PopupRows(path);
    // A path that yields no rows leaves the pop-up as it was.
    if (rows.isEmpty())
        return;
    // The flag makes pmListPath_Change ignore the change signals that clear, addItems and
    // setCurrentIndex send.
    LoadingPopup = true;
    menu->clear();
    menu->addItems(rows);
    menu->setCurrentIndex(0);
    LoadingPopup = false;
}

std::shared_ptr<FTPListItem> ccFTP::ItemOfRow(int row) const
{
    // Out-of-range rows give null, including the -1 that ListIndex returns with no selection.
    if (row < 0 || row >= m_FileList->ListCount())
        return nullptr;
    return m_FileList->CellTag(row, 0).value<std::shared_ptr<FTPListItem>>();
}

QString ccFTP::DesktopFolder()
{
    // The Desktop is tried first and the downloads folder second; each must be known and exist. If
    // neither qualifies, the home folder is used.
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DownloadLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QDir(folder).exists())
            return folder;
    }
    return QDir::homePath();
}

void ccFTP::TakeAction(const std::shared_ptr<FTPListItem>& item)
{
    if (!item)
        return;
    // This uses the same mode rule as DownloadFiles: "Automatic" turns custom off, and only "Text"
    // sets text.
    const QString mode = m_TypeMenu->currentText();
    const bool custom = mode.compare(QLatin1String("Automatic"), Qt::CaseInsensitive) != 0;
    const bool text = mode.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0;
    // Anything that is not a file, such as a directory or a link, is listed rather than
    // downloaded.
    if (!item->IsFile()) {
        m_socket->ListFiles(item->Path(), true);
        return;
    }
    // A name from the server becomes a local file name only when it is one safe component.
    if (!item->IsSafeName()) {
        ShowError(QStringLiteral("Download Refused"),
                  QStringLiteral("The remote name \"%1\" cannot name a local file.").arg(item->Name()));
        return;
    }
    m_socket->DownloadFile(item->Path(), FolderItem(QDir(DesktopFolder()).filePath(item->Name())), custom,
                           text);
}

void ccFTP::FileList_DropObject(const QStringList& paths)
{
    // An empty drop does nothing. Otherwise the dropped item goes into myPath under its local
    // name, as a folder or a file by its own kind.
    if (paths.isEmpty())
        return;
    // Only the first item of a drag goes up.
    const FolderItem item(paths.first());
    if (item.isDir())
        m_socket->UploadFolder(item, myPath, item.fileName(), false, true);
    else
        m_socket->UploadFile(item, myPath, item.fileName(), false, true);
}

void ccFTP::FileList_KeyDown(const QString& key, bool*)
{
    // Only the key's first character counts, and an empty key gives 0. Character 13 (carriage
    // return) or 3 opens the row, and only when exactly one row is selected.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if ((code == 13 || code == 3) && m_FileList->SelCount() == 1)
        TakeAction(ItemOfRow(m_FileList->ListIndex()));
}

void ccFTP::FileList_DoubleClick()
{
    // A double click with no current row does nothing.
    if (m_FileList->ListIndex() >= 0)
        TakeAction(ItemOfRow(m_FileList->ListIndex()));
}

void ccFTP::FileList_CellBackgroundPaint(QPainter* g, int row, int, bool* handled)
{
    // Only unselected even rows (0, 2, 4, …) are tinted. Odd rows and selected rows keep the
    // list's own painting.
    if (m_FileList->Selected(row) || row % 2 != 0)
        return;
    g->fillRect(g->window(), kRowTint);
    *handled = true;
}

void ccFTP::pmListPath_Change()
{
    // Changes made while disconnected, or during a refill, start no listing.
    if (!Connected() || LoadingPopup)
        return;
    // The pop-up's rows are copied, so PathOfRow can build the directory path of the chosen row
    // from them.
    QStringList rows;
    for (int index = 0; index < m_pmListPath->count(); ++index)
        rows.append(m_pmListPath->itemText(index));
    m_socket->ListFiles(FtpPageRules::PathOfRow(rows, m_pmListPath->currentIndex()), false);
}

void ccFTP::bSetPath_Action()
{
    // The path field takes the current remote directory only while connected. A bound pool is told
    // of the change in either case.
    if (Connected())
        m_PathField->setText(myPath);
    if (w)
        pool().WindowStateChanged();
}

void ccFTP::UpLevelButton_Action()
{
    // The parent is worked out from myPath with "/" as the separator.
    if (Connected())
        m_socket->ListFiles(FTPModule::ParentDirectory(myPath, QStringLiteral("/")), false);
}

void ccFTP::RootButton_Action()
{
    // The root is listed without checking the connection first.
    m_socket->ListFiles(QStringLiteral("/"), false);
}
