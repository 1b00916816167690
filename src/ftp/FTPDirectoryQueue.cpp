#include "ftp/FTPDirectoryQueue.h"

FTPDirectoryQueue::FTPDirectoryQueue(const QString& path) : myPath(path)
{}

void FTPDirectoryQueue::GotDirectory(const QString& directory)
{
    myInitial = directory;
}

// Raised for the queue's own failed items, for every failure inside its nested queues, and for a
// nested queue that failed: only the first stops the queue. Items a nested queue left out stop
// nothing.
void FTPDirectoryQueue::ProtocolError(const std::shared_ptr<FTPResponse>& reply)
{
    if (reply == Skipped()) {
        NoteFailure(reply);
        return;
    }
    if (myStopped)
        return;
    myStopped = true;
    NoteFailure(reply);
    Clear();
    ChangeBack();
}

void FTPDirectoryQueue::ChangeBack()
{
    // Unknown when the first "PWD" failed: better stay than guess.
    if (myInitial.isEmpty() || CurrentDirectory().compare(myInitial, Qt::CaseInsensitive) == 0)
        return;
    ChangeDirectory(myInitial);
}

void FTPDirectoryQueue::Skip(const QString& line)
{
    SkippedItems& skipped = *mySkipped;
    if (++skipped.count <= kMostSkippedNamed)
        skipped.named += (skipped.named.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    const int unnamed = skipped.count - kMostSkippedNamed;
    skipped.reply->SetMessage(unnamed > 0 ? skipped.named + QStringLiteral("\n... and %1 more.").arg(unnamed)
                                          : skipped.named);
    AddError(skipped.reply);
    NoteFailure(skipped.reply);
}

void FTPDirectoryQueue::NoteFailure(const std::shared_ptr<FTPResponse>& reply)
{
    // The failure that stopped the queue is its result, also when items were left out before it.
    if (Failed() && (reply == Skipped() || Result().value<std::shared_ptr<FTPResponse>>() != Skipped()))
        return;
    SetFailed(true);
    SetResult(QVariant::fromValue(reply));
}
