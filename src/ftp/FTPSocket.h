#pragma once
// FTPSocket: the FTP control connection and the one class through which the program uses the FTP
// library. It logs in (plainly or with explicit TLS), writes commands, reads and joins replies,
// takes care of the replies that concern its own bookkeeping, runs one action or sequence at a
// time and reports every outcome to its listener. Its task calls (FTPTasks) perform at once.

#include "ftp/FTPAction.h"
#include "ftp/FTPCommand.h"
#include "ftp/FTPReplyReader.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPSequence.h"
#include "ftp/FTPStatus.h"
#include "ftp/FTPTasks.h"
#include "ftp/FTPTransfer.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QStringConverter>

#include <memory>
#include <optional>

class FTPSocketListener;
class FTPTimer;
class QSslSocket;
class TransferSocket;

class FTPSocket : public QObject, public FTPTasks
{
    Q_OBJECT
public:
    explicit FTPSocket(QObject* parent = nullptr);
    ~FTPSocket() override;

    // Receives the events; none skips them. The listener must outlive the socket or be unset.
    void SetListener(FTPSocketListener* listener) { myListener = listener; }

    // Closes an open connection, resets the connection state, connects and logs in. An empty user
    // logs in as "anonymous" with the default anonymous password. The outcome arrives as
    // LoggedIn or LoginFailed (or TCPError, TimedOut).
    void Login(const QString& host, int port, const QString& user, const QString& password);
    // Port 21, anonymous.
    void Login(const QString& host);
    // Port 21.
    void Login(const QString& host, const QString& user, const QString& password);

    // Explicit TLS: the login secures the control connection after "AUTH TLS", and the data
    // connections after "PROT P". The server's certificate must be valid for the host name given
    // to Login and signed by a CA of the system or one added here.
    bool ExplicitTLS() const { return myExplicitTLS; }
    void SetExplicitTLS(bool secure) { myExplicitTLS = secure; }
    void AddCaCertificates(const QList<QSslCertificate>& certificates) { myCaCertificates += certificates; }

    // Starts one operation; ignored, without any event, while busy, while not connected, or for
    // none.
    void Perform(const std::shared_ptr<FTPAction>& action) override;
    void Perform(const std::shared_ptr<FTPSequence>& sequence) override;
    // A path that names the current directory (one trailing "/" and letter case aside) raises
    // ChangedDirectory with it at once and sends nothing, whatever the state of the connection.
    void ChangeDirectory(const QString& path);

    // An operation runs (the login counts as one).
    bool IsBusy() const { return myBusy; }
    bool IsIdle() const { return !myBusy; }
    bool IsConnected() const;
    bool UsingSequence() const { return mySequence != nullptr; }
    std::shared_ptr<FTPSequence> CurrentSequence() const { return mySequence; }
    // The current action; the last one stays until the next operation or the reset.
    std::shared_ptr<FTPAction> CurrentAction() const { return myAction; }

    // Settings; they survive logins and disconnects. Timeout and BufferSize of 0 become their
    // defaults (30 seconds, 102,400 bytes) at every login.
    bool UsePassive() const { return !myPort; }
    void SetUsePassive(bool passive) { myPort = !passive; }
    qint64 BufferSize() const { return myBufferSize; }
    void SetBufferSize(qint64 bytes) { myBufferSize = bytes; }
    int Timeout() const { return myTimeout; }
    void SetTimeout(int seconds) { myTimeout = seconds; }
    // Commands and reply lines are Latin-1 unless set to UTF-8; none, or any other, is Latin-1.
    QStringConverter::Encoding Encoding() const { return myEncoding.value_or(QStringConverter::Latin1); }
    void SetEncoding(std::optional<QStringConverter::Encoding> encoding);

    // The current remote directory as the server last reported it.
    QString CurrentDirectory();
    // The login succeeded on this connection.
    bool LoggedIn() const { return myLoggedIn; }
    // Why the connection was last dropped on an error (the cause TCPError's number stands for):
    // "Could not connect to host:port: reason." when it was never made. Empty from each login
    // until an error.
    const QString& ErrorText() const { return myErrorText; }

    // Cancels the running action (and its sequence when asked) and its data connection;
    // AbortSuccess follows when it is complete, at once when idle.
    void Abort(bool clearSequence);
    // Stops the time-out, says "QUIT" while connected, closes and resets the connection.
    void Disconnect();
    void DisconnectFromServer() { Disconnect(); }
    // Closes and resets the connection without a word to the server.
    void Close();

    // Called by the data connection.
    void UpdateTransfer(qint64 bytesDone, qint64 bytesThisTime);
    // A download has written part of its data to the local file.
    void UpdateFile();
    void TransferCompleted(const QByteArray& data);
    // The local side of the transfer failed (a file that cannot be read or written): the action
    // fails with the reason.
    void TransferFailed(const QString& reason);
    // Called by the reply timer.
    void TimesUp();

    // The parameter of "PORT": the IPv4 address with "," for ".", then the port's high and low byte.
    static QString PortParameter(const QHostAddress& address, quint16 port);
    // The port a 227 reply names between its parentheses; 0 when it names none.
    static quint16 PassivePort(const QString& message);

private:
    static constexpr int kDefaultTimeout = 30;
    static constexpr qint64 kDefaultBufferSize = 102400;

    // Reading and sending (FTPSocket.cpp).
    void Connected();
    void ReadReplies();
    void ControlError(QAbstractSocket::SocketError error);
    void HandleReply(const std::shared_ptr<FTPResponse>& reply);
    bool HandleResponse(const std::shared_ptr<FTPResponse>& reply);
    bool HandleInternal(const std::shared_ptr<FTPResponse>& reply);
    // False when the command was refused or its preparation failed: the action has ended then.
    bool Send(const std::shared_ptr<FTPCommand>& command, bool prepared);
    // Sends the action's first command, then tells its step.
    void SendFirstCommand(const std::shared_ptr<FTPAction>& action);
    // Every character of the line has a form in the connection's encoding.
    bool Encodable(const QString& line) const;
    void Write(const QString& line);
    void StartEncryption();
    QSslConfiguration TlsConfiguration() const;
    void UpdateDirectory(const QString& path);

    // The end of an action (FTPSocketCompletion.cpp).
    void NextAction();
    void RaiseActionEvent(const std::shared_ptr<FTPAction>& action);
    // Ends the current action as failed with the reply, and drops the replies its commands still owe.
    void FailAction(const std::shared_ptr<FTPResponse>& reply);
    // The same for a failure on this side, with a reply that says why.
    void FailAction(const QString& reason);
    // The server sent more than a limit allows: the connection is dropped, and the operation fails
    // with a reply that says why (an idle connection reports a lost connection).
    void DropOverLimit(const QString& reason);
    FTPSocketListener& Events();

    // The data connection (FTPSocketTransfer.cpp).
    bool PrepareTransfer();
    bool PassiveConnect(const std::shared_ptr<FTPResponse>& reply);
    // The most bytes the running binary download may bring by what the server announced; -1 when
    // it announced nothing.
    qint64 AnnouncedBytes() const;
    void ForgetTransfer();
    void DropDataConnection();
    TransferSocket* NewDataConnection();
    QSslConfiguration DataTlsConfiguration() const;

    // Time-out, abort and reset (FTPSocketTimeout.cpp).
    void StartTiming();
    void StopTiming();
    void ResetTimer();
    void AbortCompleted();
    void ProcessResponse(const std::shared_ptr<FTPResponse>& reply);
    void Initialize();
    void ClearProperties();

    FTPSocketListener* myListener = nullptr;
    QSslSocket* myControl = nullptr;
    QString myHost;
    int myServerPort = 0;
    // The control connection was made: an error afterwards loses it rather than failing to make it.
    bool myReached = false;
    QString myErrorText;
    bool myExplicitTLS = false;
    QList<QSslCertificate> myCaCertificates;
    // "PROT P" was accepted: the data connections run TLS too.
    bool myDataTLS = false;
    QStringList myTlsErrors;

    std::shared_ptr<FTPAction> myAction;
    std::shared_ptr<FTPSequence> mySequence;
    FTPReplyReader myReader;
    bool myReading = false;
    FTPStatus myStatus;
    QString myUser;
    QString myPass;
    bool myBusy = false;
    std::shared_ptr<FTPCommand> myCommand;
    TransferSocket* mySocket = nullptr;
    std::shared_ptr<FTPTransfer> myTransfer;
    bool myPort = false;
    qint64 mySize = 0;
    // What the server announced of the file a download fetches: its size by "SIZE", and the byte
    // count its 125 or 150 reply gave; -1 for none.
    qint64 myAnnouncedSize = -1;
    qint64 myAnnouncedCount = -1;
    qint64 myOffset = 0;
    // The bytes the running transfer had moved when its data last restarted the time-out.
    qint64 myProgressMark = 0;
    QString myType;
    qint64 myBufferSize = 0;
    QByteArray myData;
    std::optional<QStringConverter::Encoding> myDataEncoding;
    FTPTimer* myTimer = nullptr;
    int myTimeout = 0;
    std::shared_ptr<FTPResponse> myResponse;
    bool triedSize = false;
    bool myAborted = false;
    // Kept while an abort is pending so that the sequence can go on after it.
    std::shared_ptr<FTPAction> myAbortedAction;
    bool myCompleted = false;
    bool myWaiting = false;
    bool myLoggedIn = false;
    std::shared_ptr<FTPResponse> cachedResponse;
    std::optional<QStringConverter::Encoding> myEncoding;
    // Commands written whose final reply has not come yet, and how many of the replies still
    // owed belong to actions that have ended (an abort, a local failure) and are to be dropped.
    int myUnanswered = 0;
    int myDropReplies = 0;
};
