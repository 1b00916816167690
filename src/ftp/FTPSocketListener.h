#pragma once
// FTPSocketListener: the events of the FTP control connection, which the owner of an FTPSocket
// implements to learn how its operations end. Each is raised synchronously on the event thread;
// the socket is idle before an operation's completion events, so a handler may start the next
// operation. An event the owner does not override is skipped. A queue raises those of its items'
// outcomes to itself under the same names.

#include "model/FileClass.h"

#include <QByteArray>
#include <QString>

#include <memory>

class FTPCommand;
class FTPListing;
class FTPObject;
class FTPQueue;
class FTPResponse;

class FTPSocketListener
{
public:
    virtual ~FTPSocketListener() = default;

    // The connection was dropped on a socket error (QAbstractSocket's error number), on a lost
    // connection, a 421 reply or, while idle, a reply past its limit (102). The socket's ErrorText
    // says why in words.
    virtual void TCPError(int code) {}
    // An operation other than the login failed, with the reply that failed it.
    virtual void ProtocolError(const std::shared_ptr<FTPResponse>& reply) {}
    // Every operation ends with this, after its own event.
    virtual void OperationCompleted(const std::shared_ptr<FTPObject>& operation) {}
    virtual void LoggedIn() {}
    // The login failed; the connection is already closed.
    virtual void LoginFailed(const std::shared_ptr<FTPResponse>& reply) {}
    virtual void ProgressChange(const QString& task, const QString& step) {}
    virtual void TransferProgress(qint64 bytesDone, qint64 bytesTotal, qint64 bytesThisTime) {}
    // No reply came in time while an operation ran; the connection is already closed.
    virtual void TimedOut(const std::shared_ptr<FTPCommand>& command,
                          const std::shared_ptr<FTPResponse>& reply)
    {}
    virtual void FileComplete(const QString& path, const FolderItem& file, const QByteArray& data,
                              bool customMode, bool isText, bool upload, bool resumed)
    {}
    // Part of a download was written to its local file; true: the handler took care of the file.
    virtual bool FileUpdated(const QString& path, const FolderItem& file, bool customMode, bool isText,
                             bool resumed)
    {
        return false;
    }
    virtual void AbortSuccess() {}
    virtual void CustomSuccess(const std::shared_ptr<FTPCommand>& command,
                               const std::shared_ptr<FTPResponse>& reply)
    {}
    virtual void ChangedDirectory(const QString& directory, bool toParent) {}
    virtual void GotDirectory(const QString& directory) {}
    virtual void ListReceived(const std::shared_ptr<FTPListing>& listing, bool allFiles) {}
    virtual void DirectoryCreated(const QString& path) {}
    virtual void RenameSuccess(const QString& oldPath, const QString& newPath) {}
    virtual void DeleteSuccess(const QString& path, bool isDirectory) {}
    virtual void DirectoryComplete(const QString& path, const FolderItem& folder, bool customMode,
                                   bool isText, bool upload)
    {}
    virtual void QueueCompleted(const std::shared_ptr<FTPQueue>& queue) {}
    virtual void PermissionsChanged(const QString& path, const QString& permissions) {}
};
