#pragma once
// DownloadDirectory: the "DOWNLOAD" queue that copies a remote directory into a local folder: it
// lists the directory, downloads each visible file and each visible subdirectory the same way (a
// nested queue), and changes back. Links are skipped, and so is any name that cannot be one part
// of a local path, so nothing is written outside the folder; every such name is reported.

#include "ftp/FTPDirectoryQueue.h"
#include "model/FileClass.h"

class FTPListItem;

class DownloadDirectory : public FTPDirectoryQueue
{
public:
    // The local folder is created when it does not exist.
    DownloadDirectory(const QString& remotePath, const FolderItem& localFolder, bool custom, bool text);

    const FolderItem& LocalFolder() const { return myFolder; }
    bool CustomMode() const { return myCustom; }
    bool IsText() const { return myText; }

protected:
    void Initialize() override;
    void ListReceived(const std::shared_ptr<FTPListing>& listing, bool allFiles) override;

private:
    // The local folder of the subdirectory, made or reused, then its nested queue.
    void RetrieveDirectory(const FTPListItem& item, const QString& localPath);
    void Skip(const FTPListItem& item, const QString& reason);

    FolderItem myFolder;
    bool myCustom;
    bool myText;
};
