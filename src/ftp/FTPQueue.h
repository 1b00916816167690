#pragma once
// FTPQueue: a sequence that runs a list of actions and nested sequences one after another on one
// connection, so that a whole batch of transfers, deletions and directory operations is one
// operation. A failed item does not stop it: the failure is recorded in Errors and the queue goes
// on. The queue raises its own events (those of the connection, by the same names) for the items
// it runs directly; a subclass handles them, and may append further items from them.

#include "ftp/FTPResponse.h"
#include "ftp/FTPSequence.h"
#include "ftp/FTPSocketListener.h"
#include "ftp/FTPTasks.h"

#include <QList>
#include <QString>

#include <memory>

class FTPQueue : public FTPSequence, public FTPTasks, protected FTPSocketListener
{
public:
    FTPQueue();
    ~FTPQueue() override;

    // Appends the item, also while the queue runs; none is ignored.
    void Perform(const std::shared_ptr<FTPAction>& action) override;
    void Perform(const std::shared_ptr<FTPSequence>& sequence) override;
    // Appends a change of directory, also to the current one.
    void ChangeDirectory(const QString& path);

    // The items not yet finished: those waiting and a nested sequence that runs.
    int Count() const { return int(myQueue.size()); }
    // Throws std::out_of_range outside 0 to Count() - 1.
    std::shared_ptr<FTPObject> Item(int index) const;
    // The server's current directory as it was after the last action that ended.
    const QString& CurrentDirectory() const { return myDirectory; }

    // The replies of the failed items, each once, in the order the failures were seen.
    const QList<std::shared_ptr<FTPResponse>>& Errors() const { return myErrors; }
    bool HasErrors() const { return !myErrors.isEmpty(); }
    // Drops the waiting items and the errors; the current directory stays.
    void Clear();

protected:
    std::shared_ptr<FTPAction> StartSequence(FTPStatus& status) override;
    bool ActionCompleted(FTPStatus& status, const std::shared_ptr<FTPAction>& ended,
                         std::shared_ptr<FTPAction>& nextAction) override;

    // Records a failure not recorded before and raises ProtocolError with it.
    void ReportFailure(const std::shared_ptr<FTPResponse>& reply);
    // Records a failure without raising anything; false when it was recorded before.
    bool AddError(const std::shared_ptr<FTPResponse>& reply);

private:
    std::shared_ptr<FTPAction> NextAction(FTPStatus& status, const std::shared_ptr<FTPAction>& completed);
    // The first action of the items from the front on; nested sequences that yield none are
    // finished on the way.
    std::shared_ptr<FTPAction> TakeNext(FTPStatus& status);
    void HandleAction(const std::shared_ptr<FTPAction>& action, bool inSequence);
    void HandleSequence(const std::shared_ptr<FTPSequence>& sequence);

    QList<std::shared_ptr<FTPObject>> myQueue;
    QString myDirectory;
    QList<std::shared_ptr<FTPResponse>> myErrors;
};
