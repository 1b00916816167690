/*
 * EventLog turns each listener callback into one line of text in events. It keeps ProgressChange
 * texts and transfer byte counts in lists of their own, and holds the last failure reply, listing
 * and file data. WaitFor runs the event loop until some line starts with a given text. ProbeAction
 * sends one prepared command and ends at the first reply, failing on codes outside its accepted
 * list. FtpWire joins a scripted server, the log and a socket: LogIn waits for the LOGIN
 * operation, then clears the server's commands and the log, so each test sees only what follows.
 */
#include "FtpTestSupport.h"

#include "ftp/FTPCommand.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPSequence.h"

#include <QFile>
#include <QTest>

namespace {
QString text(const std::shared_ptr<FTPResponse>& reply)
{
    // A null reply is written as "none", so an event line keeps its shape when the socket passes
    // no reply.
    return reply ? reply->Text() : QStringLiteral("none");
}
} // namespace

bool EventLog::WaitFor(const QString& event, int milliseconds)
{
    // qWaitFor processes events between checks, so socket callbacks arrive during the wait. It
    // returns false once the milliseconds run out.
    return QTest::qWaitFor([&] { return Has(event); }, milliseconds);
}

bool EventLog::Has(const QString& event) const
{
    // This is a prefix match on any line, not just the last: "OperationCompleted" matches
    // "OperationCompleted LIST".
    for (const QString& line : events)
        if (line.startsWith(event))
            return true;
    return false;
}

void EventLog::Clear()
{
    // Everything is reset, the counter included; LogIn and Do call this before the part a test
    // checks.
    events.clear();
    tasks.clear();
    steps.clear();
    progress.clear();
    listing.reset();
    failure.reset();
    data.clear();
    filesUpdated = 0;
}

void EventLog::TCPError(int code)
{
    events << QStringLiteral("TCPError %1").arg(code);
}

void EventLog::ProtocolError(const std::shared_ptr<FTPResponse>& reply)
{
    failure = reply;
    events << QStringLiteral("ProtocolError ") + text(reply);
}

void EventLog::OperationCompleted(const std::shared_ptr<FTPObject>& operation)
{
    QString name = QStringLiteral("none");
    // Actions are tried first. A sequence's name is trimmed, so an unnamed one gives "sequence",
    // and any other object, or null, gives "none".
    if (const auto action = std::dynamic_pointer_cast<FTPAction>(operation))
        name = action->Name();
    else if (const auto sequence = std::dynamic_pointer_cast<FTPSequence>(operation))
        name = (QStringLiteral("sequence ") + sequence->Name()).trimmed();
    events << QStringLiteral("OperationCompleted ") + name;
}

void EventLog::LoggedIn()
{
    events << QStringLiteral("LoggedIn");
}

void EventLog::LoginFailed(const std::shared_ptr<FTPResponse>& reply)
{
    failure = reply;
    events << QStringLiteral("LoginFailed ") + text(reply);
}

void EventLog::ProgressChange(const QString& task, const QString& step)
{
    tasks << task;
    steps << step;
}

// Only the bytes done are kept, so tests compare progress.last() with running totals.
void EventLog::TransferProgress(qint64 bytesDone, qint64, qint64)
{
    progress << bytesDone;
}

void EventLog::TimedOut(const std::shared_ptr<FTPCommand>& command, const std::shared_ptr<FTPResponse>& reply)
{
    events << QStringLiteral("TimedOut %1 / %2")
                  .arg(command ? command->Text() : QStringLiteral("none"), text(reply));
}

void EventLog::AbortSuccess()
{
    events << QStringLiteral("AbortSuccess");
}

void EventLog::CustomSuccess(const std::shared_ptr<FTPCommand>&, const std::shared_ptr<FTPResponse>& reply)
{
    events << QStringLiteral("CustomSuccess ") + text(reply);
}

void EventLog::ChangedDirectory(const QString& directory, bool toParent)
{
    events << QStringLiteral("ChangedDirectory %1%2")
                  .arg(directory, toParent ? QStringLiteral(" parent") : QString());
}

void EventLog::ListReceived(const std::shared_ptr<FTPListing>& received, bool allFiles)
{
    listing = received;
    events << QStringLiteral("ListReceived %1%2")
                  .arg(received->Path(), allFiles ? QStringLiteral(" all") : QString());
}

void EventLog::FileComplete(const QString& path, const FolderItem&, const QByteArray& received, bool, bool,
                            bool upload, bool resumed)
{
    data = received;
    events << QStringLiteral("FileComplete %1 %2%3")
                  .arg(upload ? QStringLiteral("up") : QStringLiteral("down"), path,
                       resumed ? QStringLiteral(" resumed") : QString());
}

bool EventLog::FileUpdated(const QString&, const FolderItem&, bool, bool, bool)
{
    // Every call is counted, and the socket is always handed false.
    ++filesUpdated;
    return false;
}

void EventLog::GotDirectory(const QString& directory)
{
    events << QStringLiteral("GotDirectory ") + directory;
}

void EventLog::DirectoryCreated(const QString& path)
{
    events << QStringLiteral("DirectoryCreated ") + path;
}

void EventLog::RenameSuccess(const QString& oldPath, const QString& newPath)
{
    events << QStringLiteral("RenameSuccess %1 %2").arg(oldPath, newPath);
}

void EventLog::DeleteSuccess(const QString& path, bool isDirectory)
{
    events << QStringLiteral("DeleteSuccess %1%2")
                  .arg(path, isDirectory ? QStringLiteral(" directory") : QString());
}

void EventLog::DirectoryComplete(const QString& path, const FolderItem&, bool, bool, bool upload)
{
    events << QStringLiteral("DirectoryComplete %1 %2")
                  .arg(upload ? QStringLiteral("up") : QStringLiteral("down"), path);
}

void EventLog::QueueCompleted(const std::shared_ptr<FTPQueue>&)
{
    events << QStringLiteral("QueueCompleted");
}

void EventLog::PermissionsChanged(const QString& path, const QString& permissions)
{
    events << QStringLiteral("PermissionsChanged %1 %2").arg(path, permissions);
}

// The accepted codes default to 200, 226 and 250, as declared in the header.
ProbeAction::ProbeAction(const QString& name, std::shared_ptr<FTPCommand> command, QList<int> accepted)
    : myKind(name), myFirst(std::move(command)), myAccepted(std::move(accepted))
{}

std::shared_ptr<ProbeAction> ProbeAction::Download(const QString& remote, bool text, const QString& file)
{
    auto transfer = std::make_shared<FTPTransfer>(QStringLiteral("RETR"), remote);
    // An empty file name leaves the transfer without a file, so the download goes into memory.
    if (!file.isEmpty())
        transfer->SetFile(FolderItem(file));
    transfer->SetIsText(text);
    return std::make_shared<ProbeAction>(QStringLiteral("FETCH"), transfer);
}

std::shared_ptr<ProbeAction> ProbeAction::Upload(const QString& remote, const QByteArray& data, bool text)
{
    auto transfer = std::make_shared<FTPTransfer>(QStringLiteral("STOR"), remote);
    transfer->SetData(data);
    transfer->SetUpload(true);
    transfer->SetIsText(text);
    return std::make_shared<ProbeAction>(QStringLiteral("SEND"), transfer);
}

void ProbeAction::Initialize()
{
    // The kind given at construction, such as "FETCH", is the name OperationCompleted reports.
    SetName(myKind);
    SetTask(QStringLiteral("Probing"));
}

std::shared_ptr<FTPCommand> ProbeAction::SendCommand(FTPStatus&, QString& step)
{
    // The step text is "Sending " followed by what the command's Command() returns, and the same
    // command object goes out every time.
    step = QStringLiteral("Sending ") + myFirst->Command();
    return myFirst;
}

bool ProbeAction::GotResponse(FTPStatus&, const std::shared_ptr<FTPCommand>&,
                              const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>&,
                              QString&)
{
    // Every reply is kept, including refused ones, so tests can read its code afterwards.
    replies << reply;
    // For example, 550 marks the action failed, while 226 leaves it as it is.
    if (!myAccepted.contains(reply->Code()))
        SetFailed(true);
    // Returning false with nextCommand left unset ends the action at this first reply.
    return false;
}

void FtpWire::LogIn()
{
    socket.Login(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bob"), QStringLiteral("secret"));
    // On failure, the message shows every event so far, one per line.
    ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted LOGIN")))
        << log.events.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(socket.LoggedIn());
    // The login's own commands and events are cleared, so later comparisons start empty.
    server.ClearCommands();
    log.Clear();
}

bool FtpWire::Run(const std::shared_ptr<FTPAction>& action)
{
    return Do([&] { socket.Perform(action); });
}

bool FtpWire::Do(const std::function<void()>& start)
{
    log.Clear();
    start();
    // Any operation's end satisfies the wait. The result is false if none arrives within
    // kServerWait.
    return log.WaitFor(QStringLiteral("OperationCompleted"));
}

QByteArray FileContents(const QString& path)
{
    QFile file(path);
    // "(missing)" makes a failed comparison show a readable value rather than an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // A short write fails the test just as a failed open does.
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// For example, ["CWD /a", "PWD", "TYPE I", "SIZE f", "PASV", "RETR f"] becomes ["CWD /a", "RETR
// f"]. The PWD follows a CWD, the SIZE comes right before PASV, and TYPE and PASV are always
// dropped.
QStringList WithoutBookkeeping(const QStringList& commands)
{
    // value() returns an empty string past the end, so the last command's next verb is empty and
    // never counts as a data command.
    const auto verb = [&](qsizetype i) { return commands.value(i).section(QLatin1Char(' '), 0, 0); };
    QStringList kept;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const QString current = verb(i);
        // This looks at the previous command in the input, not in kept, so it still sees a CWD
        // that was itself kept.
        const bool afterChange =
            i > 0 && (verb(i - 1) == QLatin1String("CWD") || verb(i - 1) == QLatin1String("CDUP"));
        const bool beforeData = verb(i + 1) == QLatin1String("PASV") || verb(i + 1) == QLatin1String("PORT");
        if (current == QLatin1String("TYPE") || current == QLatin1String("PASV") ||
            current == QLatin1String("PORT") || (current == QLatin1String("PWD") && afterChange) ||
            (current == QLatin1String("SIZE") && beforeData))
            continue;
        kept << commands[i];
    }
    return kept;
}
