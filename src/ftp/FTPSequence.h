#pragma once
// FTPSequence: the base of every FTP operation made of several actions run one after another on
// one connection (a queue, a recursive folder transfer). The connection asks it for its first
// action and for the next one each time an action ends; a subclass handles the events below.

#include "ftp/FTPAction.h"
#include "ftp/FTPObject.h"
#include "ftp/FTPStatus.h"

#include <QString>
#include <QVariant>

#include <memory>

class FTPSequence : public FTPObject
{
public:
    // Raises StartSequence and returns the first action; none leaves nothing to run.
    std::shared_ptr<FTPAction> GetAction(FTPStatus& status);
    // Raises ActionCompleted for the action that has ended. True with a next action goes on;
    // otherwise the sequence has ended and the caller's argument is left as it was.
    bool ProcessAction(FTPStatus& status, const std::shared_ptr<FTPAction>& ended,
                       std::shared_ptr<FTPAction>& nextAction);

    // "QUEUE" for a plain queue; "DELETE", "DOWNLOAD" or "UPLOAD" for the recursive ones.
    const QString& Name() const { return myName; }
    void SetName(const QString& name) { myName = name; }
    const QString& State() const { return myState; }
    void SetState(const QString& state) { myState = state; }
    bool Failed() const { return myFailed; }
    void SetFailed(bool failed) { myFailed = failed; }

    std::shared_ptr<FTPAction> LastAction() const { return myAction; }
    // The outcome; for a failed sequence the FTPResponse that failed it.
    const QVariant& Result() const { return myResult; }
    bool HasResult() const { return myResult.isValid(); }
    // GetAction has been called: a queue holding this sequence goes on with ProcessAction.
    bool HasStarted() const { return myStarted; }

protected:
    FTPSequence() = default;
    void SetResult(const QVariant& result) { myResult = result; }
    // Raises Initialize now when it has not been raised; a subclass constructor calls it so that
    // its name is set and its first items are queued from the start.
    void EnsureInitialized();

    // The events, raised synchronously; the defaults stand for a subclass without a handler.
    // Initialize comes once, raised by the first GetAction or ProcessAction.
    virtual void Initialize() {}
    virtual std::shared_ptr<FTPAction> StartSequence(FTPStatus& status);
    virtual bool ActionCompleted(FTPStatus& status, const std::shared_ptr<FTPAction>& ended,
                                 std::shared_ptr<FTPAction>& nextAction);

private:
    std::shared_ptr<FTPAction> myAction;
    bool myInitialized = false;
    QVariant myResult;
    bool myFailed = false;
    QString myName;
    QString myState;
    bool myStarted = false;
};
