#pragma once
// FTPAction: the base of every FTP operation that is one dialogue of commands and replies (log
// in, list, download, rename...). The control connection asks it for its first command and feeds
// it the replies; a subclass supplies the protocol by handling the events below.

#include "ftp/FTPCommand.h"
#include "ftp/FTPObject.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPStatus.h"

#include <QString>
#include <QVariant>

#include <memory>

class FTPAction : public FTPObject
{
public:
    // Raises SendCommand and returns the first command (none: wait for a reply, as a login waits
    // for the greeting), with the step text that describes it.
    std::shared_ptr<FTPCommand> GetCommand(FTPStatus& status, QString& step);
    // Raises GotResponse with the reply. True with a next command goes on; false, or true without
    // a command, ends the action. On false the caller's arguments are left as they were.
    bool ProcessResponse(FTPStatus& status, const std::shared_ptr<FTPResponse>& reply,
                         std::shared_ptr<FTPCommand>& nextCommand, QString& step);

    // The kind word by which the connection chooses the completion event ("LOGIN", "LIST"...).
    const QString& Name() const { return myName; }
    void SetName(const QString& name) { myName = name; }
    // Free text of the subclass for the step it is in ("USER", "RETR", "INIT").
    const QString& State() const { return myState; }
    void SetState(const QString& state) { myState = state; }
    // The title of progress reports ("Logging In...").
    const QString& Task() const { return myTask; }
    void SetTask(const QString& task) { myTask = task; }
    bool Failed() const { return myFailed; }
    // Clearing the flag also forgets the reply that failed the action.
    void SetFailed(bool failed);
    // Marks the action failed by this reply (one of this side, with code 0, or the server's),
    // unless it has already failed. The connection calls it for a failure on its side, an abort
    // or a lost connection, once the data connection is gone.
    virtual void Fail(const std::shared_ptr<FTPResponse>& reply);
    // The reply that failed the action: the one given to Fail, or the one the action was handed
    // when it marked itself failed; otherwise the last reply. A change back to the starting
    // directory after a failure does not replace it.
    std::shared_ptr<FTPResponse> FailureResponse() const { return myFailure ? myFailure : myResponse; }

    std::shared_ptr<FTPCommand> LastCommand() const { return myCommand; }
    std::shared_ptr<FTPResponse> LastResponse() const { return myResponse; }
    // The outcome: a listing, a new directory's path...; invalid while there is none.
    const QVariant& Result() const { return myResult; }
    bool HasResult() const { return myResult.isValid(); }

protected:
    FTPAction() = default;
    void SetResult(const QVariant& result) { myResult = result; }
    // Raises Initialize now when it has not been raised; a subclass constructor calls it so that
    // Name and Task are set from the start.
    void EnsureInitialized();

    // The events. Each is raised synchronously; the defaults stand for a subclass without a
    // handler. Initialize comes once, before the first of the others: a base constructor cannot
    // reach a subclass, so it is raised by the first GetCommand or ProcessResponse.
    virtual void Initialize() {}
    virtual std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step);
    virtual bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                             const std::shared_ptr<FTPResponse>& reply,
                             std::shared_ptr<FTPCommand>& nextCommand, QString& step);

private:
    bool myFailed = false;
    std::shared_ptr<FTPCommand> myCommand;
    QString myState;
    bool myInitialized = false;
    QString myName;
    std::shared_ptr<FTPResponse> myResponse;
    QString myTask;
    QVariant myResult;
    std::shared_ptr<FTPResponse> myFailure;
};
