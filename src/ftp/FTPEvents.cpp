/*
 * Turns the end of an action or sequence into one listener call. The operation's name picks the
 * event, and a dynamic_cast to the matching class supplies its arguments, so a name whose class
 * differs raises nothing. Failures of directory sequences are gathered as replies, which OneReply
 * can merge into one.
 */
#include "ftp/FTPEvents.h"

#include "ftp/DeleteAction.h"
#include "ftp/DeleteDirectory.h"
#include "ftp/DownloadAction.h"
#include "ftp/DownloadDirectory.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPSocketListener.h"
#include "ftp/ListAction.h"
#include "ftp/PermissionsAction.h"
#include "ftp/RenameAction.h"
#include "ftp/UploadAction.h"
#include "ftp/UploadDirectory.h"

namespace FTPEvents {

using FTPModule::SameWord;

namespace {
// The sequence as a directory sequence of its name: DeleteDirectory "DELETE", DownloadDirectory
// "DOWNLOAD" or UploadDirectory "UPLOAD".
const FTPDirectoryQueue* directorySequence(const FTPSequence& sequence)
{
    const QString& name = sequence.Name();
    // Name and class must agree. A DownloadDirectory under another name, or a "DOWNLOAD" queue of
    // another class, counts as an ordinary sequence.
    if ((SameWord(name, "DELETE") && dynamic_cast<const DeleteDirectory*>(&sequence)) ||
        (SameWord(name, "DOWNLOAD") && dynamic_cast<const DownloadDirectory*>(&sequence)) ||
        (SameWord(name, "UPLOAD") && dynamic_cast<const UploadDirectory*>(&sequence)))
        return static_cast<const FTPDirectoryQueue*>(&sequence);
    return nullptr;
}
} // namespace

void RaiseActionEvent(FTPSocketListener& events, const std::shared_ptr<FTPAction>& action,
                      const QString& directory)
{
    const QString& name = action->Name();
    const FTPAction* item = action.get();
    if (SameWord(name, "DOWNLOAD")) {
        if (const auto* download = dynamic_cast<const DownloadAction*>(item))
            events.FileComplete(download->Path(), download->File(), download->Data(), download->CustomMode(),
                                download->IsText(), false, download->Resumed());
    } else if (SameWord(name, "UPLOAD")) {
        if (const auto* upload = dynamic_cast<const UploadAction*>(item))
            events.FileComplete(upload->RemotePath(), upload->LocalFile(), upload->RawData(),
                                upload->CustomMode(), upload->IsText(), true, upload->ResumeTransfer());
    } else if (SameWord(name, "LIST")) {
        if (const auto* list = dynamic_cast<const ListAction*>(item))
            events.ListReceived(action->Result().value<std::shared_ptr<FTPListing>>(), list->AllFiles());
    } else if (SameWord(name, "DIRECTORY") || SameWord(name, "PARENT")) {
        // Both names raise one event; the second argument is true only for "PARENT".
        events.ChangedDirectory(directory, SameWord(name, "PARENT"));
    } else if (SameWord(name, "PATH")) {
        events.GotDirectory(directory);
    } else if (SameWord(name, "MAKE")) {
        // A "MAKE" result is read as text; an invalid result gives an empty string.
        events.DirectoryCreated(action->Result().toString());
    } else if (SameWord(name, "RENAME")) {
        if (const auto* rename = dynamic_cast<const RenameAction*>(item))
            events.RenameSuccess(rename->RenameFrom(), rename->RenameTo());
    } else if (SameWord(name, "RAW")) {
        events.CustomSuccess(action->LastCommand(), action->LastResponse());
    } else if (SameWord(name, "DELETE")) {
        if (const auto* remove = dynamic_cast<const DeleteAction*>(item))
            events.DeleteSuccess(remove->RemotePath(), remove->IsDirectory());
    } else if (SameWord(name, "CHMOD")) {
        if (const auto* chmod = dynamic_cast<const PermissionsAction*>(item))
            events.PermissionsChanged(chmod->RemotePath(), chmod->NewPermissions());
    }
}

QList<std::shared_ptr<FTPResponse>> SequenceFailures(const FTPSequence& sequence)
{
    const FTPDirectoryQueue* queue = directorySequence(sequence);
    // Any other sequence, or a directory sequence that did not fail, yields an empty list.
    if (!queue || !sequence.Failed())
        return {};
    auto reply = sequence.Result().value<std::shared_ptr<FTPResponse>>();
    // When the result holds no reply, a code-0 reply of the client is used instead, such as
    // "DOWNLOAD" failed.
    if (!reply)
        reply =
            std::make_shared<FTPResponse>(0, QStringLiteral("\"%1\" failed.").arg(sequence.Name()), false);
    QList<std::shared_ptr<FTPResponse>> failures{reply};
    // When items left out are what stopped the queue, the result is that same shared reply, so it
    // is listed once. An empty message means nothing was left out.
    if (queue->Skipped() != reply && !queue->Skipped()->Message().isEmpty())
        failures.append(queue->Skipped());
    return failures;
}

std::shared_ptr<FTPResponse> OneReply(const QList<std::shared_ptr<FTPResponse>>& replies)
{
    // A single reply passes through with its own code. An empty list gives a code-0 reply with an
    // empty message.
    if (replies.size() == 1)
        return replies.first();
    // The client's own report, holding each reply as it is shown.
    QStringList lines;
    for (const std::shared_ptr<FTPResponse>& reply : replies)
        lines.append(reply->ShownText());
    return std::make_shared<FTPResponse>(0, lines.join(QLatin1Char('\n')), false);
}

void RaiseSequenceEvent(FTPSocketListener& events, const std::shared_ptr<FTPSequence>& sequence)
{
    const FTPSequence* item = sequence.get();
    // A sequence that is neither a directory sequence nor an FTPQueue raises nothing.
    if (!directorySequence(*item)) {
        if (auto queue = std::dynamic_pointer_cast<FTPQueue>(sequence))
            events.QueueCompleted(queue);
    } else if (const auto* remove = dynamic_cast<const DeleteDirectory*>(item)) {
        events.DeleteSuccess(remove->RemotePath(), true);
    } else if (const auto* download = dynamic_cast<const DownloadDirectory*>(item)) {
        // Downloads and uploads share DirectoryComplete and differ only in the final flag.
        events.DirectoryComplete(download->RemotePath(), download->LocalFolder(), download->CustomMode(),
                                 download->IsText(), false);
    } else if (const auto* upload = dynamic_cast<const UploadDirectory*>(item)) {
        events.DirectoryComplete(upload->RemotePath(), upload->LocalFolder(), upload->CustomMode(),
                                 upload->IsText(), true);
    }
}

} // namespace FTPEvents
