#pragma once
// UploadAction: the "UPLOAD" action that sends one local file, or bytes held in memory, to the
// server ("STOR"), or appends them to the remote file ("APPE"); when the server refuses "APPE" it
// asks the remote size ("SIZE") and sends the rest from there ("REST", "STOR").

#include "ftp/FileTransferAction.h"
#include "model/FileClass.h"

#include <QByteArray>
#include <QString>

class UploadAction : public FileTransferAction
{
public:
    // No file (an empty path): the data is sent. Without custom a file's extension chooses text or
    // binary mode, and data goes in binary mode.
    UploadAction(const QString& path, const FolderItem& file, const QByteArray& data, bool custom, bool text,
                 bool resume);

    const QString& RemotePath() const { return RemoteFilePath(); }
    const FolderItem& LocalFile() const { return myFile; }
    bool ResumeTransfer() const { return myResume; }
    bool CustomMode() const { return myCustom; }
    bool IsText() const { return myText; }
    const QByteArray& RawData() const { return myData; }

protected:
    void Initialize() override;
    // "APPE" when resuming, else "STOR", to the file name.
    std::shared_ptr<FTPCommand> FirstInPlace(QString& step) override;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    // "APPE" when resuming, else "STOR", to the remote name.
    std::shared_ptr<FTPCommand> FirstTransfer(QString& step);
    std::shared_ptr<FTPCommand> Transfer(const QString& verb, qint64 offset);

    FolderItem myFile;
    bool myResume;
    bool myCustom;
    bool myText;
    QByteArray myData;
    // The remote size the fallback learnt: the byte of the local source the "STOR" starts at.
    qint64 myOffset = 0;
    // The name the first transfer used: the file name, or the whole path after a refused "CWD".
    // The fallback uses it too, so it writes the same file.
    QString myRemoteName;
};
