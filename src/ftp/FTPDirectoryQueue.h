#pragma once
// FTPDirectoryQueue: the base of the recursive directory queues (delete, download, upload). Each
// first asks the working directory, so that it can change back to it at the end, and stops at its
// first failure: it keeps the failing reply as its Result, drops its waiting items and changes back.
// Items it leaves out on purpose do not stop it: the whole tree names them in one reply.

#include "ftp/FTPQueue.h"

#include <QString>

class FTPDirectoryQueue : public FTPQueue
{
public:
    const QString& RemotePath() const { return myPath; }
    // One line for each item left out anywhere in the tree this queue belongs to (past
    // kMostSkippedNamed, how many more); empty when none. The reply is shared by the tree's
    // queues, so it is reported once however many queues hold it.
    static constexpr int kMostSkippedNamed = 100;
    const std::shared_ptr<FTPResponse>& Skipped() const { return mySkipped->reply; }

protected:
    explicit FTPDirectoryQueue(const QString& path);
    void SetRemotePath(const QString& path) { myPath = path; }

    void GotDirectory(const QString& directory) override;
    void ProtocolError(const std::shared_ptr<FTPResponse>& reply) override;

    // The working directory when the queue started; empty until its "PWD" has been answered.
    const QString& Initial() const { return myInitial; }
    // Appends a change to the starting directory when the current one differs.
    void ChangeBack();
    // Leaves an item out and goes on: its line joins the tree's reply of items left out, and the
    // queue ends failed.
    void Skip(const QString& line);
    // A queue made for a subdirectory names what it leaves out in its parent's reply.
    void ShareSkipped(const FTPDirectoryQueue& parent) { mySkipped = parent.mySkipped; }
    // A failure has stopped the queue.
    bool Stopped() const { return myStopped; }

private:
    struct SkippedItems
    {
        std::shared_ptr<FTPResponse> reply = std::make_shared<FTPResponse>(0, QString(), false);
        QString named;
        int count = 0;
    };

    void NoteFailure(const std::shared_ptr<FTPResponse>& reply);

    QString myPath;
    QString myInitial;
    bool myStopped = false;
    std::shared_ptr<SkippedItems> mySkipped = std::make_shared<SkippedItems>();
};
