#pragma once
// DownloadAction: the "DOWNLOAD" action that fetches one remote file ("RETR") into a local file or
// into memory, optionally from a restart offset ("TYPE", "REST"). A download into a file is written to a
// new file beside it that replaces it only once the server has confirmed the transfer, so a
// download that fails or never runs leaves the local file as it was; a resumed download appends
// to the file itself.

#include "ftp/FileTransferAction.h"
#include "model/FileClass.h"

#include <QByteArray>
#include <QString>

class DownloadAction : public FileTransferAction
{
public:
    // No file (an empty path): the bytes are kept in Data. Without custom the remote name's
    // extension chooses text or binary mode.
    DownloadAction(const QString& path, const FolderItem& file, bool custom, bool text, bool resume,
                   qint64 offset);
    // Removes the new file of a download that did not succeed.
    ~DownloadAction() override;

    const FolderItem& File() const { return myFile; }
    const QString& Path() const { return RemoteFilePath(); }
    bool Resumed() const { return myResume; }
    bool CustomMode() const { return myCustom; }
    bool IsText() const { return myText; }
    // What an in-memory download received; empty for a download into a file.
    const QByteArray& Data() const { return myData; }
    qint64 Offset() const { return myOffset; }
    // Also removes the new file.
    void Fail(const std::shared_ptr<FTPResponse>& reply) override;

protected:
    void Initialize() override;
    // "TYPE" (then "REST") when resuming, else "RETR".
    std::shared_ptr<FTPCommand> FirstInPlace(QString& step) override;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    std::shared_ptr<FTPCommand> Retrieve(QString& step);
    // Where the data connection writes: none, the file itself when resuming, or a new file beside it.
    FolderItem Destination();
    // Puts the new file in place of the local file; a local failure fails the action.
    void ReplaceLocalFile();
    void RemoveTemporary();

    FolderItem myFile;
    bool myResume;
    bool myCustom;
    bool myText;
    QByteArray myData;
    qint64 myOffset;
    QString myTemporary;
};
