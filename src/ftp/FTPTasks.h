#pragma once
// FTPTasks: the FTP task calls shared by the control connection, which performs each at once, and
// the action queue, which appends it: each call makes one action or recursive directory queue and
// hands it to Perform. Transfer calls take the caller's mode choice: with customMode, isText
// chooses text or binary; without it, the file name's extension does.

#include "model/FileClass.h"

#include <QByteArray>
#include <QString>

#include <memory>

class FTPAction;
class FTPCommand;
class FTPSequence;

class FTPTasks
{
public:
    virtual ~FTPTasks() = default;

    virtual void Perform(const std::shared_ptr<FTPAction>& action) = 0;
    virtual void Perform(const std::shared_ptr<FTPSequence>& sequence) = 0;

    // An empty path lists the current directory; allFiles adds the hidden entries.
    void ListFiles(const QString& path, bool allFiles);
    void ListFiles(bool allFiles);
    // A command as it is; none does nothing. An empty task or step text takes a default.
    void SendCommand(const std::shared_ptr<FTPCommand>& command, const QString& task, const QString& step);
    // The line split at its first blank into verb and parameter; a blank line does nothing.
    void SendCommand(const QString& commandLine, const QString& task, const QString& step);
    void GetDirectory();
    void ChangeToParent();
    void CreateDirectory(const QString& path);
    void Rename(const QString& oldPath, const QString& newPath);
    // A directory goes with everything in it.
    void Delete(const QString& path, bool isDirectory);
    void ChangePermissions(const QString& path, const QString& permissions);

    // The local file is replaced only when the download has succeeded.
    void DownloadFile(const QString& remotePath, const FolderItem& file, bool customMode, bool isText);
    // Appends to the local file from the remote byte its length gives.
    void ResumeDownload(const QString& remotePath, const FolderItem& file, bool customMode, bool isText);
    // Into memory, from the remote byte offset on.
    void ResumeDownload(const QString& remotePath, qint64 offset, bool customMode, bool isText);
    // The local folder is created when missing.
    void DownloadDirectory(const QString& remotePath, const FolderItem& folder, bool customMode, bool isText);

    // A remote path given as directory and name is the name alone when it begins with "/".
    void UploadFile(const FolderItem& file, const QString& remotePath, bool customMode, bool isText);
    void UploadFile(const FolderItem& file, const QString& directory, const QString& name, bool customMode,
                    bool isText);
    void UploadFile(const QByteArray& data, const QString& remotePath, bool customMode, bool isText);
    void UploadFile(const QByteArray& data, const QString& directory, const QString& name, bool customMode,
                    bool isText);
    // Appends to the remote file from the byte where it ends.
    void ResumeUpload(const FolderItem& file, const QString& remotePath, bool customMode, bool isText);
    void ResumeUpload(const FolderItem& file, const QString& directory, const QString& name, bool customMode,
                      bool isText);
    void ResumeUpload(const QByteArray& data, const QString& remotePath, bool customMode, bool isText);
    void ResumeUpload(const QByteArray& data, const QString& directory, const QString& name, bool customMode,
                      bool isText);
    // Creates the remote directory and uploads the folder's visible, readable items into it.
    void UploadFolder(const FolderItem& folder, const QString& remotePath, bool customMode, bool isText);
    void UploadFolder(const FolderItem& folder, const QString& directory, const QString& name,
                      bool customMode, bool isText);
};
