#include "ftp/FTPDirectoryQueue.h"

void FTPDirectoryQueue::GotDirectory(const QString& directory)
{
    myInitial = directory;
}

// Raised for the queue's own failed items, for every failure inside its nested queues, and for a
// nested queue that failed: only the first stops the queue.
void FTPDirectoryQueue::ProtocolError(const std::shared_ptr<FTPResponse>& reply)
{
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

void FTPDirectoryQueue::NoteFailure(const std::shared_ptr<FTPResponse>& reply)
{
    AddError(reply);
    if (Failed())
        return;
    SetFailed(true);
    SetResult(QVariant::fromValue(reply));
}
