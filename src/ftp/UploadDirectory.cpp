/*
 * Copies a local folder into a newly created remote directory through the queue's callbacks.
 * Initialize creates the remote directory, and DirectoryCreated records the server's path and
 * changes into it. ChangedDirectory then queues one upload per item before the change back.
 * myFinished is set before anything is queued, so the ChangedDirectory that follows the change
 * back does nothing.
 */
#include "ftp/UploadDirectory.h"

#include "ftp/FTPModule.h"

#include <QDir>

UploadDirectory::UploadDirectory(const QString& remotePath, const FolderItem& localFolder, bool custom,
                                 bool text)
    : FTPDirectoryQueue(remotePath), myFolder(localFolder), myCustom(custom), myText(text)
{
    EnsureInitialized();
}

void UploadDirectory::Initialize()
{
    SetName(QStringLiteral("UPLOAD"));
    GetDirectory();
    // A directory that exists already is refused, and the upload fails before anything is sent.
    CreateDirectory(RemotePath());
}

void UploadDirectory::DirectoryCreated(const QString& path)
{
    // The server's absolute path from here on.
    SetRemotePath(path);
    ChangeDirectory(path);
}

void UploadDirectory::ChangedDirectory(const QString&, bool)
{
    // A stopped queue queues no items.
    if (myFinished || Stopped())
        return;
    ProcessFolder();
}

void UploadDirectory::ProcessFolder()
{
    myFinished = true;
    const QDir folder(myFolder.filePath());
    if (!folder.exists() || !QFileInfo(folder.path()).isReadable()) {
        // Code 0 marks a failure that has no server reply behind it.
        ReportFailure(std::make_shared<FTPResponse>(
            0, QStringLiteral("The local folder \"%1\" could not be read.").arg(folder.path()), false));
        return;
    }
    // Hidden items are left out by the filter.
    const QFileInfoList items =
        folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& item : items) {
        if (!item.isReadable())
            continue;
        // Each target is the server's absolute path joined with the item's name, so it does not
        // depend on the directory the connection is in when the item runs.
        const QString remote = FTPModule::RelativeToAbsolute(RemotePath(), item.fileName());
        if (item.isDir()) {
            if (!item.isSymLink())
                UploadFolder(item, remote, myCustom, myText);
        } else if (item.isFile()) {
            UploadFile(item, remote, myCustom, myText);
        }
    }
    ChangeBack();
}
