#pragma once
// FileTransferAction: the base of the download and upload actions: where the remote file lies,
// the "CWD" to its directory when that is not the current one, and the change back afterwards to
// the directory the action started from.

#include "ftp/FTPAction.h"

#include <QString>

class FileTransferAction : public FTPAction
{
protected:
    explicit FileTransferAction(const QString& path) : myPath(path) {}

    // Works out the file's name and directory against the current directory: the "CWD" to its
    // directory (state "CWD") when it lies elsewhere, with the current directory kept for the way
    // back; otherwise the first command in place.
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) final;
    // The first command once in the file's directory.
    virtual std::shared_ptr<FTPCommand> FirstInPlace(QString& step) = 0;
    // The last step (state "INIT"): true with the "CWD" back when the action changed away.
    bool WayBack(FTPStatus& status, std::shared_ptr<FTPCommand>& nextCommand);
    // Marks the action failed by the reply it is handling, then the way back.
    bool FailAndGoBack(FTPStatus& status, std::shared_ptr<FTPCommand>& nextCommand);
    // A change that failed leaves nothing to go back from.
    void ForgetWayBack() { myInitial.clear(); }

    const QString& RemoteFilePath() const { return myPath; }
    // The last part of the path, known once the first command is made.
    const QString& FileName() const { return myName; }
    // The transfer step: "Transferring" and the name in quotes.
    static QString TransferStep(const QString& name);

private:
    QString myPath;
    QString myName;
    QString myDirectory;
    QString myInitial;
};
