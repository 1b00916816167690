/*
 * Runs the FTP control connection. Login creates the QSslSocket and starts a LoginAction, and
 * commands go out through Send, which checks and encodes them. ReadReplies feeds the incoming
 * bytes through FTPReplyReader, and HandleReply takes each whole reply. HandleResponse and
 * HandleInternal intercept the replies the socket itself tracks (421, preliminary replies, AUTH,
 * SIZE, TYPE, PROT, directory changes and its internal PORT, PASV, PWD and ABOR); the rest go to
 * ProcessResponse. myCommand, myTransfer and the unanswered and dropped-reply counters are shared
 * across these methods, so Send must record a command before its reply arrives.
 */
#include "ftp/FTPSocket.h"

#include "ftp/DirectoryAction.h"
#include "ftp/FTPLimits.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPSocketListener.h"
#include "ftp/FTPTimer.h"
#include "ftp/LoginAction.h"
#include "ftp/TransferSocket.h"

#include <QRegularExpression>
#include <QSslSocket>
#include <QStringEncoder>

#include <algorithm>
#include <utility>

namespace {
const QString kAnonymous = QStringLiteral("anonymous");
const QString kAnonymousPassword = QStringLiteral("guest@example.com");
// The standard FTP control port, used by the shorter Login overloads.
constexpr int kDefaultPort = 21;
} // namespace

using FTPModule::SameWord;

FTPSocket::FTPSocket(QObject* parent) : QObject(parent), myTimer(new FTPTimer(this))
{
    Initialize();
}

FTPSocket::~FTPSocket()
{
    // Unset first, so that no event reaches the listener during the teardown.
    myListener = nullptr;
    ClearProperties();
}

void FTPSocket::Login(const QString& host, int port, const QString& user, const QString& password)
{
    // An open connection is closed (with QUIT) before the reset below.
    if (IsConnected())
        Disconnect();
    Initialize();
    myUser = user;
    myPass = password;
    // An empty user replaces the password too, so a password given without a user is dropped.
    if (user.isEmpty()) {
        myUser = kAnonymous;
        myPass = kAnonymousPassword;
    }
    myHost = host;
    myServerPort = port;
    myErrorText.clear();
    const auto login = std::make_shared<LoginAction>(myUser, myPass, myExplicitTLS);
    myAction = login;
    // A Perform during the login would replace it, and the time-out acts only while busy.
    myBusy = true;
    StartTiming();
    Events().ProgressChange(QStringLiteral("Logging In..."), QStringLiteral("Opening Connection"));
    // A handler of the progress event that started something else has replaced myAction; this
    // login then stops before any socket is made.
    if (myAction != login)
        return;

    // The socket starts plain; TLS begins only after "AUTH TLS" is answered 234 (StartEncryption).
    myControl = new QSslSocket(this);
    myControl->setSslConfiguration(TlsConfiguration());
    myControl->setPeerVerifyName(host);
    connect(myControl, &QAbstractSocket::connected, this, &FTPSocket::Connected);
    connect(myControl, &QIODevice::readyRead, this, &FTPSocket::ReadReplies);
    connect(myControl, &QAbstractSocket::errorOccurred, this, &FTPSocket::ControlError);
    // Gathered so that a failed handshake in ControlError can name the certificate errors.
    connect(myControl, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            myTlsErrors << error.errorString();
    });
    // "PORT" and "PASV" have no IPv6 form.
    myControl->connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void FTPSocket::Login(const QString& host)
{
    Login(host, kDefaultPort, QString(), QString());
}

void FTPSocket::Login(const QString& host, const QString& user, const QString& password)
{
    Login(host, kDefaultPort, user, password);
}

void FTPSocket::Perform(const std::shared_ptr<FTPAction>& action)
{
    if (myBusy || !IsConnected() || !action)
        return;
    // A plain action drops any sequence, so later replies do not continue the old one.
    mySequence.reset();
    myBusy = true;
    myAction = action;
    SendFirstCommand(action);
}

void FTPSocket::Perform(const std::shared_ptr<FTPSequence>& sequence)
{
    if (myBusy || !IsConnected() || !sequence)
        return;
    myAction.reset();
    myBusy = true;
    mySequence = sequence;
    const std::shared_ptr<FTPAction> action = sequence->GetAction(myStatus);
    myAction = action;
    // A sequence with nothing to run ends at once, with no event, leaving the socket idle.
    if (!action) {
        myBusy = false;
        mySequence.reset();
        return;
    }
    SendFirstCommand(action);
}

void FTPSocket::ChangeDirectory(const QString& path)
{
    if (FTPModule::MatchDirectory(path, CurrentDirectory()))
        Events().ChangedDirectory(path, false);
    else
        Perform(std::make_shared<DirectoryAction>(path));
}

void FTPSocket::SendFirstCommand(const std::shared_ptr<FTPAction>& action)
{
    QString step;
    // The step is told only when the command went out; a refused command has already failed the
    // action.
    if (Send(action->GetCommand(myStatus, step), false))
        Events().ProgressChange(action->Task(), step);
}

bool FTPSocket::IsConnected() const
{
    return myControl && myControl->state() == QAbstractSocket::ConnectedState;
}

void FTPSocket::SetEncoding(std::optional<QStringConverter::Encoding> encoding)
{
    myEncoding = encoding == QStringConverter::Utf8 ? QStringConverter::Utf8 : QStringConverter::Latin1;
}

QString FTPSocket::CurrentDirectory()
{
    return myStatus.CurrentDirectory();
}

QString FTPSocket::PortParameter(const QHostAddress& address, quint16 port)
{
    const QString dotted = QHostAddress(address.toIPv4Address()).toString();
    return QString(dotted).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(",%1,%2").arg(port / 256).arg(port % 256);
}

quint16 FTPSocket::PassivePort(const QString& message)
{
    // Example: "Entering Passive Mode (10,0,0,1,19,137)" gives port 5001; the four address fields
    // are not used here.
    const QString numbers =
        FTPModule::GetBefore(FTPModule::GetAfter(message, QStringLiteral("(")), QStringLiteral(")"));
    const QStringList fields = numbers.split(QLatin1Char(','));
    if (fields.size() < 6)
        return 0;
    const qint64 high = FTPModule::LeadingNumber(fields[4]);
    const qint64 low = FTPModule::LeadingNumber(fields[5]);
    // A field outside 0..255 gives 0 instead of a wrapped port.
    if (high < 0 || high > 255 || low < 0 || low > 255)
        return 0;
    return quint16(high * 256 + low);
}

void FTPSocket::Connected()
{
    // From here on, an error reads as a lost connection rather than a failed connect.
    myReached = true;
    ResetTimer();
}

void FTPSocket::ReadReplies()
{
    // A handler that waits in an event loop must not start a second pass over the same lines;
    // the pass under way reads what arrived meanwhile.
    if (myReading)
        return;
    myReading = true;
    // Checked on each pass because a handled reply (a 421, an error) can disconnect; reading
    // inside the loop also picks up bytes that arrived while a handler ran.
    while (myControl) {
        myReader.Append(myControl->readAll());
        if (const std::shared_ptr<FTPResponse> reply = myReader.Next(Encoding())) {
            HandleReply(reply);
            continue;
        }
        // Next returns nothing both for an unfinished line and past the limit; only the flag tells
        // these apart.
        if (myReader.OverLimit())
            DropOverLimit(QStringLiteral("The server's reply ran past %1: the connection was closed.")
                              .arg(FTPModule::FormatBytes(FTPLimits::kReplyBytes)));
        break;
    }
    myReading = false;
}

void FTPSocket::HandleReply(const std::shared_ptr<FTPResponse>& reply)
{
    // A preliminary reply is no sign of progress: a server repeating one would hold the operation
    // for ever.
    const bool preliminary = reply->Code() / 100 == 1;
    if (!preliminary) {
        // Only final replies settle a written command, and the counter never drops below 0.
        if (myUnanswered > 0)
            --myUnanswered;
        ResetTimer();
    }
    // Owed for an action that has already ended: it must not pass as the answer to a later command.
    if (myDropReplies > 0 && !preliminary && reply->Code() != 421) {
        --myDropReplies;
        return;
    }
    // Data gathered by the data connection is attached to the next reply handled, the one that
    // closes the transfer.
    if (!myData.isEmpty()) {
        reply->SetData(myData, myDataEncoding);
        myData.clear();
    }
    myResponse = reply;
    if (HandleResponse(reply))
        return;
    // After an abort, the reply completes the abort instead of reaching the action.
    if (myAborted)
        AbortCompleted();
    else
        ProcessResponse(reply);
}

bool FTPSocket::HandleResponse(const std::shared_ptr<FTPResponse>& reply)
{
    const int code = reply->Code();
    if (code == 421) {
        // Set before Disconnect so that a TCPError listener can read it; 102 is the number
        // ControlError gives for a remote close.
        myErrorText = QStringLiteral("The server closed the connection: ") + reply->Text();
        Disconnect();
        Events().TCPError(102);
        return true;
    }
    // Preliminary replies are always consumed here; only the running transfer's own reply starts
    // the data stream.
    if (code == 125 || code == 150) {
        if (mySocket && myCommand && myCommand == myTransfer) {
            // Example: "150 Opening (1024 bytes)" sets myAnnouncedCount to 1024.
            static const QRegularExpression count(QStringLiteral("\\((\\d+) bytes\\)"),
                                                  QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch match = count.match(reply->Message());
            if (match.hasMatch())
                myAnnouncedCount = FTPModule::LeadingNumber(match.capturedView(1));
            mySocket->Start();
        }
        return true;
    }
    if (!myCommand)
        return false; // the greeting

    const QString verb = myCommand->Command();
    if (SameWord(verb, "AUTH") && code == 234) {
        StartEncryption();
    } else if (SameWord(verb, "SIZE") && code == 213) {
        bool numeric = false;
        const qint64 size = reply->Message().trimmed().toLongLong(&numeric);
        // A size that is not a plain non-negative number leaves the earlier values as they were.
        if (numeric && size >= 0)
            mySize = myAnnouncedSize = size;
    } else if (SameWord(verb, "TYPE") && code == 200) {
        // Keeps only the type's letter, for example "A" from "A N".
        myType = myCommand->Parameter().left(1);
    } else if (SameWord(verb, "PROT") && code == 200) {
        myDataTLS = SameWord(myCommand->Parameter(), "P");
    }

    // Example: "CWD /pub" answered 250, or "CDUP" answered 200, sends an internal PWD; its 257
    // reply records the directory before the held reply reaches the action.
    const bool changed = ((SameWord(verb, "CWD") || SameWord(verb, "XCWD")) && code == 250) ||
                         (SameWord(verb, "CDUP") && (code == 200 || code == 250));
    if (changed) {
        // The action gets the reply once the new directory is known.
        cachedResponse = reply;
        Send(std::make_shared<FTPCommand>(QStringLiteral("PWD"), true), false);
        return true;
    }
    if ((SameWord(verb, "PWD") || SameWord(verb, "XPWD")) && code == 257)
        UpdateDirectory(FTPModule::DirectoryFromResponse(reply->Message()));

    if (myCommand->Internal())
        return HandleInternal(reply);
    // Only final replies of the transfer command reach this point, since preliminary ones returned
    // above.
    if (myTransfer && myCommand == myTransfer && code >= 200) {
        if (FTPModule::TransferComplete(code) && !myCompleted) {
            // Parked until the data stream has ended.
            myWaiting = true;
            return true;
        }
        // Refused or failed: nothing more of the data may reach the action's local file.
        if (!FTPModule::TransferComplete(code))
            ForgetTransfer();
    }
    return false;
}

bool FTPSocket::HandleInternal(const std::shared_ptr<FTPResponse>& reply)
{
    const QString verb = myCommand->Command();
    const int code = reply->Code();
    // Accepted set-up replies send the held transfer with prepared true, so Send does not prepare
    // it again.
    if (SameWord(verb, "PORT")) {
        if (code == 200)
            Send(myTransfer, true);
        else
            FailAction(reply);
    } else if (SameWord(verb, "PASV")) {
        if (code != 227)
            FailAction(reply);
        else if (PassiveConnect(reply))
            Send(myTransfer, true);
    } else if (SameWord(verb, "TYPE")) {
        // Sending it again would only be refused again.
        if (code == 200)
            PrepareTransfer();
        else
            FailAction(reply);
    } else if (SameWord(verb, "SIZE")) {
        // A refused SIZE does not stop the transfer; PrepareTransfer goes on either way.
        PrepareTransfer();
    } else if (SameWord(verb, "PWD")) {
        // The reply held from the directory change reaches the action only now, after the new
        // directory is recorded.
        const std::shared_ptr<FTPResponse> held = std::exchange(cachedResponse, nullptr);
        if (held)
            ProcessResponse(held);
    } else if (SameWord(verb, "ABOR")) {
        // Other ABOR replies, such as a 426 before the 226, are consumed while the abort keeps
        // waiting.
        if (code == 225 || code == 226)
            AbortCompleted();
    } else {
        // An internal command not listed here goes the normal way.
        return false;
    }
    return true;
}

bool FTPSocket::Send(const std::shared_ptr<FTPCommand>& command, bool prepared)
{
    // No command counts as sent, so a caller with nothing to send goes on.
    if (!command)
        return true;
    if (command->HasLineBreak()) {
        // Whitespace runs are folded and NULs removed so that the message stays on one line.
        const QString verb = command->Command().simplified().remove(QChar(0));
        FailAction(
            QStringLiteral("\"%1\" was not sent: its text holds a line break or a NUL character.").arg(verb));
        return false;
    }
    // Sent with "?" in its place, a name would reach another file, or two names the same one.
    if (!Encodable(command->Text())) {
        // A password is never shown.
        const QString what = SameWord(command->Command(), "PASS") ? QStringLiteral("the password")
                                                                  : FTPModule::Quote(command->Parameter());
        const QString encoding =
            Encoding() == QStringConverter::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Latin-1");
        FailAction(
            QStringLiteral("\"%1\" was not sent: %2 cannot be written in %3, the connection's encoding.")
                .arg(command->Command(), what, encoding));
        return false;
    }
    myCommand = command;
    // The restart offset is recorded as the command goes out, for the transfer that follows.
    if (SameWord(command->Command(), "REST") && command->HasParameter())
        myOffset = command->Numeric();
    // An unprepared transfer is held back while PrepareTransfer sends the set-up commands it
    // needs; the set-up replies later send it with prepared true.
    if (!prepared) {
        if (auto transfer = std::dynamic_pointer_cast<FTPTransfer>(command)) {
            myTransfer = transfer;
            // The end of an earlier transfer of the action (a refused "APPE" whose data went out)
            // must not pass for this one's.
            myCompleted = false;
            myWaiting = false;
            myData.clear();
            myDataEncoding.reset();
            myAnnouncedSize = myAnnouncedCount = -1;
            return PrepareTransfer();
        }
    }
    Write(command->Text());
    return true;
}

bool FTPSocket::Encodable(const QString& line) const
{
    // Qt's Latin-1 encoder reports no error for what it replaces.
    if (Encoding() == QStringConverter::Utf8)
        return line.isValidUtf16();
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

void FTPSocket::Write(const QString& line)
{
    if (!myControl)
        return;
    ResetTimer();
    QStringEncoder encoder(Encoding());
    // Example: "NOOP" goes out as its four bytes plus CR LF, and each write counts one more
    // unanswered command.
    myControl->write(QByteArray(encoder.encode(line)) + "\r\n");
    ++myUnanswered;
}

void FTPSocket::ControlError(QAbstractSocket::SocketError error)
{
    if (!myControl)
        return;
    // A failed handshake during an action fails only that action, naming the certificate errors
    // when there are any, instead of reporting a TCP error.
    if (error == QAbstractSocket::SslHandshakeFailedError && myAction) {
        const QString reason =
            myTlsErrors.isEmpty()
                ? QStringLiteral("The secure connection could not be set up: ") + myControl->errorString()
                : QStringLiteral("The server's certificate was refused: ") +
                      myTlsErrors.join(QStringLiteral("; "));
        FailAction(reason);
        return;
    }
    // A remote close reports 102, like a 421; other errors report Qt's error number.
    const int code = error == QAbstractSocket::RemoteHostClosedError ? 102 : int(error);
    QString reason = myControl->errorString();
    // Trailing dots are cut so that the sentence built below ends with exactly one.
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    myErrorText = (myReached ? QStringLiteral("The connection to %1:%2 was lost: %3.")
                             : QStringLiteral("Could not connect to %1:%2: %3."))
                      .arg(myHost)
                      .arg(myServerPort)
                      .arg(reason);
    Disconnect();
    Events().TCPError(code);
}

void FTPSocket::StartEncryption()
{
    // Errors from an earlier handshake are cleared so that ControlError reports only this one's.
    myTlsErrors.clear();
    myControl->startClientEncryption();
}

QSslConfiguration FTPSocket::TlsConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Added CAs extend the system's set instead of replacing it.
    if (!myCaCertificates.isEmpty())
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + myCaCertificates);
    // The data connections resume the control connection's session; servers may insist on it.
    configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    return configuration;
}

void FTPSocket::UpdateDirectory(const QString& path)
{
    myStatus.SetCurrentDirectory(FTPModule::RelativeToAbsolute(myStatus.CurrentDirectory(), path));
}
