#pragma once
// FTPDirectoryQueue: the base of the recursive directory queues (delete, download, upload). Each
// first asks the working directory, so that it can change back to it at the end, and stops at its
// first failure: it keeps the failing reply as its Result, drops its waiting items and changes back.

#include "ftp/FTPQueue.h"

#include <QString>

class FTPDirectoryQueue : public FTPQueue
{
public:
    const QString& RemotePath() const { return myPath; }

protected:
    explicit FTPDirectoryQueue(const QString& path) : myPath(path) {}
    void SetRemotePath(const QString& path) { myPath = path; }

    void GotDirectory(const QString& directory) override;
    void ProtocolError(const std::shared_ptr<FTPResponse>& reply) override;

    // The working directory when the queue started; empty until its "PWD" has been answered.
    const QString& Initial() const { return myInitial; }
    // Appends a change to the starting directory when the current one differs.
    void ChangeBack();
    // Fails the queue with the reply but lets it go on: the item it concerns is only skipped.
    void NoteFailure(const std::shared_ptr<FTPResponse>& reply);
    // A failure has stopped the queue.
    bool Stopped() const { return myStopped; }

private:
    QString myPath;
    QString myInitial;
    bool myStopped = false;
};
