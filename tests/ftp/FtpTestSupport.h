#pragma once
// What the FTP client's wire tests share: a listener that writes the socket's events into a log,
// an action that sends one command and keeps the replies it is handed, and a fixture with a
// scripted server and a socket logged in to it.

#include "ChildGuard.h"
#include "ScriptedFtpServer.h"
#include "ftp/FTPAction.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPSocket.h"
#include "ftp/FTPSocketListener.h"
#include "ftp/FTPTransfer.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The events as lines: "LoggedIn", "ProtocolError 550 No such file", "OperationCompleted LIST"...
// Progress goes to lists of its own.
// How long a test waits on a server (the scripted one, pyftpdlib, vsftpd) and the socket: only
// a hung exchange reaches it, however loaded the machine. The wait ends as soon as the event
// arrives.
constexpr int kServerWait = ChildGuard::kMilliseconds;

class EventLog : public FTPSocketListener
{
public:
    QStringList events;
    QStringList tasks;      // the task text of every ProgressChange
    QStringList steps;      // the step text of every ProgressChange
    QList<qint64> progress; // the bytes done of every TransferProgress
    std::shared_ptr<FTPListing> listing;
    std::shared_ptr<FTPResponse> failure; // of ProtocolError or LoginFailed
    QByteArray data;                      // of the last FileComplete
    int filesUpdated = 0;                 // FileUpdated events

    // Waits until an event begins with the text.
    bool WaitFor(const QString& event, int milliseconds = kServerWait);
    bool Has(const QString& event) const;
    void Clear();

    void TCPError(int code) override;
    void ProtocolError(const std::shared_ptr<FTPResponse>& reply) override;
    void OperationCompleted(const std::shared_ptr<FTPObject>& operation) override;
    void LoggedIn() override;
    void LoginFailed(const std::shared_ptr<FTPResponse>& reply) override;
    void ProgressChange(const QString& task, const QString& step) override;
    void TransferProgress(qint64 bytesDone, qint64 bytesTotal, qint64 bytesThisTime) override;
    void TimedOut(const std::shared_ptr<FTPCommand>& command,
                  const std::shared_ptr<FTPResponse>& reply) override;
    void AbortSuccess() override;
    void CustomSuccess(const std::shared_ptr<FTPCommand>& command,
                       const std::shared_ptr<FTPResponse>& reply) override;
    void ChangedDirectory(const QString& directory, bool toParent) override;
    void ListReceived(const std::shared_ptr<FTPListing>& listing, bool allFiles) override;
    void FileComplete(const QString& path, const FolderItem& file, const QByteArray& data, bool customMode,
                      bool isText, bool upload, bool resumed) override;
    bool FileUpdated(const QString& path, const FolderItem& file, bool customMode, bool isText,
                     bool resumed) override;
    void GotDirectory(const QString& directory) override;
    void DirectoryCreated(const QString& path) override;
    void RenameSuccess(const QString& oldPath, const QString& newPath) override;
    void DeleteSuccess(const QString& path, bool isDirectory) override;
    void DirectoryComplete(const QString& path, const FolderItem& folder, bool customMode, bool isText,
                           bool upload) override;
    void QueueCompleted(const std::shared_ptr<FTPQueue>& queue) override;
    void PermissionsChanged(const QString& path, const QString& permissions) override;
};

// Sends its command and ends at the first reply it is handed, failed unless the code is accepted.
class ProbeAction : public FTPAction
{
public:
    ProbeAction(const QString& name, std::shared_ptr<FTPCommand> command,
                QList<int> accepted = {200, 226, 250});

    // A download ("RETR") into memory, or into the file when one is given, as text or binary.
    static std::shared_ptr<ProbeAction> Download(const QString& remote, bool text, const QString& file = {});
    // An upload ("STOR") of the data, as text or binary.
    static std::shared_ptr<ProbeAction> Upload(const QString& remote, const QByteArray& data, bool text);

    QList<std::shared_ptr<FTPResponse>> replies;

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    QString myKind;
    std::shared_ptr<FTPCommand> myFirst;
    QList<int> myAccepted;
};

// The whole local file; "(missing)" when it cannot be read.
QByteArray FileContents(const QString& path);
// Makes the local file hold the bytes; fails the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);

// The commands without the connection's own bookkeeping around them: "TYPE", "PASV", "PORT", the
// "SIZE" asked before a data connection and the "PWD" after a change of directory.
QStringList WithoutBookkeeping(const QStringList& commands);

class FtpWire : public ::testing::Test
{
protected:
    FtpWire() { socket.SetListener(&log); }

    // Logs in as bob and forgets what the login said and did.
    void LogIn();
    // Clears the log, performs the action and waits for the end of the operation.
    bool Run(const std::shared_ptr<FTPAction>& action);
    // Clears the log, starts an operation with the call and waits for its end.
    bool Do(const std::function<void()>& start);

    ScriptedFtpServer server;
    EventLog log;
    FTPSocket socket;
};
