/*
 * Drives one upload through the server's replies, keyed on the state each command sets. The first
 * command is "STOR", or "APPE" when resuming, sent to myRemoteName with the whole local source.
 * GotResponse moves from a "CWD" reply to that first transfer, and from a refused "APPE" through
 * "SIZE" and "REST" to a "STOR" that starts at the remote size. Each transfer command is an
 * FTPTransfer carrying the local file or the in-memory data, the text mode and the byte offset.
 */
#include "ftp/UploadAction.h"

#include "ftp/FTPModule.h"
#include "ftp/FTPTransfer.h"

UploadAction::UploadAction(const QString& path, const FolderItem& file, const QByteArray& data, bool custom,
                           bool text, bool resume)
    : FileTransferAction(path), myFile(file), myResume(resume), myCustom(custom), myData(data)
{
    EnsureInitialized();
    if (custom)
        myText = text;
    else
        myText = !file.filePath().isEmpty() && FTPModule::IsTextFile(file.fileName());
}

void UploadAction::Initialize()
{
    SetName(QStringLiteral("UPLOAD"));
    SetTask(QStringLiteral("Uploading File..."));
}

std::shared_ptr<FTPCommand> UploadAction::FirstInPlace(QString& step)
{
    myRemoteName = FileName();
    return FirstTransfer(step);
}

// Dispatches on the state the last command set; any state not named here returns false.
bool UploadAction::GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>&,
                               const std::shared_ptr<FTPResponse>& reply,
                               std::shared_ptr<FTPCommand>& nextCommand, QString& step)
{
    const QString state = State();
    const int code = reply->Code();
    if (FTPModule::SameWord(state, "CWD")) {
        // Refused: the whole path reaches the file from wherever the connection is.
        if (code == 250) {
            // Accepted (250): the connection now stands in the file's directory, so the bare name
            // reaches it.
            myRemoteName = FileName();
        } else {
            myRemoteName = RemoteFilePath();
            ForgetWayBack();
        }
        nextCommand = FirstTransfer(step);
        return true;
    }
    if (FTPModule::SameWord(state, "APPE")) {
        if (FTPModule::TransferComplete(code))
            return WayBack(status, nextCommand);
        // Any reply but a completed transfer, not only a refusal, falls back to asking the remote
        // size.
        SetState(QStringLiteral("SIZE"));
        nextCommand = std::make_shared<FTPCommand>(QStringLiteral("SIZE"), myRemoteName);
        return true;
    }
    if (FTPModule::SameWord(state, "SIZE")) {
        bool numeric = false;
        const qint64 size = reply->Message().trimmed().toLongLong(&numeric);
        // A 213 reply whose trimmed message reads 4096 sets the offset to 4096 and sends "REST
        // 4096". A message that is no number, or a negative one, fails the action instead.
        if (code == 213 && numeric && size >= 0) {
            myOffset = size;
            SetState(QStringLiteral("REST"));
            nextCommand = std::make_shared<FTPCommand>(QStringLiteral("REST"), myOffset);
            return true;
        }
        return FailAndGoBack(status, nextCommand);
    }
    if (FTPModule::SameWord(state, "REST")) {
        // A 350 reply accepts the restart point, so the "STOR" carries myOffset and starts that
        // far into the local source.
        if (code == 350) {
            SetState(QStringLiteral("STOR"));
            nextCommand = Transfer(QStringLiteral("STOR"), myOffset);
            return true;
        }
        return FailAndGoBack(status, nextCommand);
    }
    if (FTPModule::SameWord(state, "STOR")) {
        // A failed "STOR" is marked failed but goes back the same way a completed one does.
        if (!FTPModule::TransferComplete(code))
            SetFailed(true);
        return WayBack(status, nextCommand);
    }
    return false;
}

std::shared_ptr<FTPCommand> UploadAction::FirstTransfer(QString& step)
{
    // The step shows the local file's name when there is a file, else the remote file name, for
    // in-memory data.
    step = TransferStep(myFile.filePath().isEmpty() ? FileName() : myFile.fileName());
    const QString verb = myResume ? QStringLiteral("APPE") : QStringLiteral("STOR");
    SetState(verb);
    // Offset 0: "STOR" sends from the start, and "APPE" appends the whole source.
    return Transfer(verb, 0);
}

std::shared_ptr<FTPCommand> UploadAction::Transfer(const QString& verb, qint64 offset)
{
    auto transfer = std::make_shared<FTPTransfer>(verb, myRemoteName);
    // The mode first, so the file and the data do not change it.
    transfer->SetIsText(myText);
    transfer->SetUpload(true);
    transfer->SetFile(myFile);
    transfer->SetData(myData);
    transfer->SetOffset(offset);
    return transfer;
}
