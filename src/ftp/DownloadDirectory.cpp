#include "ftp/DownloadDirectory.h"

#include "ftp/FTPListItem.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"

#include <QDir>

DownloadDirectory::DownloadDirectory(const QString& remotePath, const FolderItem& localFolder, bool custom,
                                     bool text)
    : FTPDirectoryQueue(remotePath), myFolder(localFolder), myCustom(custom), myText(text)
{
    // A folder that cannot be made fails each download into it, with the reason.
    QDir().mkpath(localFolder.filePath());
    EnsureInitialized();
}

void DownloadDirectory::Initialize()
{
    SetName(QStringLiteral("DOWNLOAD"));
    GetDirectory();
    // Stays in the directory, so its files are fetched by name.
    ListFiles(RemotePath(), false);
}

void DownloadDirectory::ListReceived(const std::shared_ptr<FTPListing>& listing, bool)
{
    const QDir folder(myFolder.filePath());
    const FTPListing visible = listing->VisibleFiles();
    for (int i = 0; i < visible.Count(); ++i) {
        const FTPListItem& item = *visible.Item(i);
        if (!item.IsFile() && !item.IsDirectory())
            continue;
        if (!item.IsSafeName()) {
            Skip(item, item.HasLineBreak() ? QStringLiteral("its name holds a line break")
                                           : QStringLiteral("its name cannot be used for a local item"));
            continue;
        }
        // Joined as text: QDir::filePath takes a name beginning with ":" for a resource path and
        // drops the folder.
        const QString localPath = FTPModule::RelativeToAbsolute(folder.path(), item.Name());
        if (item.IsFile())
            DownloadFile(item.Path(), FolderItem(localPath), myCustom, myText);
        else
            RetrieveDirectory(item, localPath);
    }
    ChangeBack();
}

void DownloadDirectory::RetrieveDirectory(const FTPListItem& item, const QString& localPath)
{
    QDir().mkdir(localPath);
    const QFileInfo local(localPath);
    // A link there could lead the download out of the folder.
    if (!local.isDir() || local.isSymLink()) {
        Skip(item, QStringLiteral("the local folder \"%1\" could not be made").arg(localPath));
        return;
    }
    auto nested = std::make_shared<DownloadDirectory>(item.Path(), local, myCustom, myText);
    nested->ShareSkipped(*this);
    Perform(nested);
}

void DownloadDirectory::Skip(const FTPListItem& item, const QString& reason)
{
    // One line for each item: a line break in its name is shown, not made.
    QString path = item.Path();
    path.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    FTPDirectoryQueue::Skip(
        QStringLiteral("\"%1\" was not downloaded: %2.").arg(FTPModule::ShownReply(path), reason));
}
