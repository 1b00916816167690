// The reply time-out, abort and disconnect of the control connection, the hand-over of a final
// reply to the current action, and the state every connection starts with.
#include "ftp/FTPSocket.h"
#include "ftp/FTPSocketListener.h"
#include "ftp/FTPTimer.h"
#include "ftp/TransferSocket.h"

#include <QSslSocket>
#include <QTimer>

#include <utility>

namespace {
// How long a closing control connection may take to send what it still holds.
constexpr int kClosingMilliseconds = 5000;
} // namespace

void FTPSocket::StartTiming()
{
    myTimer->Start(myTimeout > 0 ? myTimeout : kDefaultTimeout);
}

void FTPSocket::StopTiming()
{
    myTimer->Stop();
}

void FTPSocket::ResetTimer()
{
    StartTiming();
}

void FTPSocket::TimesUp()
{
    if (myAborted) {
        AbortCompleted();
        return;
    }
    if (!myBusy)
        return;
    const std::shared_ptr<FTPCommand> command = myCommand;
    const std::shared_ptr<FTPResponse> reply = myResponse;
    Disconnect();
    Events().TimedOut(command, reply);
}

void FTPSocket::Abort(bool clearSequence)
{
    if (!myBusy) {
        Events().AbortSuccess();
        return;
    }
    myAborted = true;
    // The server's reply about the closed data connection completes the abort; any other reply
    // still owed is dropped when it comes.
    const bool awaitingTransferReply = mySocket && myTransfer && myCommand == myTransfer && !myWaiting;
    // The data connection goes before the action fails, so what it still holds cannot reach a
    // file the failure removes.
    ForgetTransfer();
    const std::shared_ptr<FTPAction> aborted = std::exchange(myAction, nullptr);
    if (aborted)
        aborted->Fail(std::make_shared<FTPResponse>(0, QStringLiteral("The operation was aborted."), false));
    // An aborted action of a sequence that goes on counts as failed there.
    myAbortedAction = !clearSequence && mySequence ? aborted : nullptr;
    if (clearSequence)
        mySequence.reset();
    if (!awaitingTransferReply)
        AbortCompleted();
}

void FTPSocket::AbortCompleted()
{
    myAborted = false;
    myDropReplies = myUnanswered;
    const std::shared_ptr<FTPSequence> sequence = mySequence;
    const std::shared_ptr<FTPAction> aborted = std::exchange(myAbortedAction, nullptr);
    myBusy = sequence != nullptr;
    Events().AbortSuccess();
    if (sequence && sequence == mySequence && aborted && !myAction) {
        myAction = aborted;
        NextAction();
    }
}

void FTPSocket::ProcessResponse(const std::shared_ptr<FTPResponse>& reply)
{
    if (!myAction || !reply)
        return;
    const std::shared_ptr<FTPAction> action = myAction;
    std::shared_ptr<FTPCommand> next;
    QString step;
    if (action->ProcessResponse(myStatus, reply, next, step) && next) {
        Events().ProgressChange(action->Task(), step);
        if (myAction == action)
            Send(next, false);
        return;
    }
    NextAction();
}

void FTPSocket::Disconnect()
{
    StopTiming();
    // A failing write reports its error at once; the connection is being dropped anyway.
    if (myControl)
        myControl->disconnect(this);
    if (IsConnected()) {
        myControl->write("QUIT\r\n");
        myControl->flush();
    }
    Close();
}

void FTPSocket::Close()
{
    ClearProperties();
}

void FTPSocket::Initialize()
{
    ClearProperties();
    if (myTimeout <= 0)
        myTimeout = kDefaultTimeout;
    if (myBufferSize <= 0)
        myBufferSize = kDefaultBufferSize;
    if (!myEncoding)
        myEncoding = QStringConverter::Latin1;
}

void FTPSocket::ClearProperties()
{
    if (QSslSocket* control = std::exchange(myControl, nullptr)) {
        control->disconnect(this);
        if (control->state() == QAbstractSocket::ConnectedState) {
            // Lets "QUIT" and the TLS close go out before the socket goes.
            connect(control, &QAbstractSocket::disconnected, control, &QObject::deleteLater);
            QTimer::singleShot(kClosingMilliseconds, control, [control] {
                control->abort();
                control->deleteLater();
            });
            control->disconnectFromHost();
        } else {
            control->abort();
            control->deleteLater();
        }
    }
    // The data connection goes first; then an operation that was running has failed, so that a
    // download removes its new file.
    DropDataConnection();
    if (myBusy && myAction)
        myAction->Fail(std::make_shared<FTPResponse>(0, QStringLiteral("The connection was closed."), false));
    myAction.reset();
    mySequence.reset();
    myAbortedAction.reset();
    myStatus = FTPStatus();
    myCommand.reset();
    myTransfer.reset();
    myResponse.reset();
    cachedResponse.reset();
    StopTiming();
    myLoggedIn = false;
    myReached = false;
    myBusy = false;
    myAborted = false;
    myCompleted = false;
    myWaiting = false;
    triedSize = false;
    mySize = 0;
    myAnnouncedSize = myAnnouncedCount = -1;
    myOffset = 0;
    myProgressMark = 0;
    myType.clear();
    myData.clear();
    myDataEncoding.reset();
    myUser.clear();
    myPass.clear();
    myReader.Clear();
    myDataTLS = false;
    myTlsErrors.clear();
    myUnanswered = 0;
    myDropReplies = 0;
}
