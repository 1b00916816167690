#pragma once
// FTPEvents: the events that tell how an FTP operation ended, chosen by the operation's name and
// class. The control connection raises them to its listener for the operations it runs, a queue to
// itself for its own items.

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

// The reply that failed a recursive directory sequence; none for one that did not fail and for
// any other sequence.
std::shared_ptr<FTPResponse> SequenceFailure(const FTPSequence& sequence);
// The event of a sequence that did not fail: DeleteSuccess or DirectoryComplete for the
// directory sequences, QueueCompleted for any other queue.
void RaiseSequenceEvent(FTPSocketListener& events, const std::shared_ptr<FTPSequence>& sequence);

} // namespace FTPEvents
