#pragma once
// FTPEvents: the events that tell how an FTP operation ended, chosen by the operation's name and
// class. The control connection raises them to its listener for the operations it runs, a queue to
// itself for its own items.

#include <QList>
#include <QString>

#include <memory>

class FTPAction;
class FTPResponse;
class FTPSequence;
class FTPSocketListener;

namespace FTPEvents {

// The event of an action that did not fail ("LOGIN" is the connection's own): FileComplete,
// ListReceived, ChangedDirectory, GotDirectory, DirectoryCreated, RenameSuccess, CustomSuccess,
// DeleteSuccess or PermissionsChanged. directory is the current directory after the action.
void RaiseActionEvent(FTPSocketListener& events, const std::shared_ptr<FTPAction>& action,
                      const QString& directory);

// What failed a recursive directory sequence: the reply that failed it, then the reply naming the
// items it left out when that is another; none for one that did not fail and for any other
// sequence.
QList<std::shared_ptr<FTPResponse>> SequenceFailures(const FTPSequence& sequence);
// The replies as one for a single report: the client's own (code 0), each reply as it is shown
// on a line of its own.
std::shared_ptr<FTPResponse> OneReply(const QList<std::shared_ptr<FTPResponse>>& replies);
// The event of a sequence that did not fail: DeleteSuccess or DirectoryComplete for the
// directory sequences, QueueCompleted for any other queue.
void RaiseSequenceEvent(FTPSocketListener& events, const std::shared_ptr<FTPSequence>& sequence);

} // namespace FTPEvents
