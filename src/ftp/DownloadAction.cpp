/*
 * Downloads one remote file with "RETR", first sending "TYPE" and then "REST" when it resumes from
 * an offset, and ends through WayBack. A fresh download writes into a new hidden ".part" file
 * beside the local target. That file is renamed over the target only after a complete transfer; a
 * resume writes into the target itself. GotResponse moves through the states CWD, TYPE, REST and
 * RETR by reply code. RemoveTemporary runs on failure, after the transfer and on destruction.
 */
#include "ftp/DownloadAction.h"

#include "ftp/FTPModule.h"
#include "ftp/FTPTransfer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {
// Bounds the search for a free name.
constexpr int kNameAttempts = 32;

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// A new, hidden file beside the target, with the target's permissions when it exists. When none
// can be made, a free name all the same: writing to it then fails with the reason.
QString newFileBeside(const QFileInfo& target)
{
    QString candidate;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // For example ".notes.txt.0a1b2c3d.part": a random 32-bit number as eight zero-padded hex
        // digits.
        candidate =
            target.dir().filePath(QStringLiteral(".%1.%2.part")
                                      .arg(target.fileName())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        QFile file(candidate);
        // NewOnly refuses an existing name, so no other file is overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (target.isFile())
                file.setPermissions(target.permissions());
            return candidate;
        }
        // The open failed on a name that is still free, so the cause is not a clash, and other
        // names would fail the same way.
        if (!file.exists())
            break;
    }
    return candidate;
}
} // namespace

DownloadAction::DownloadAction(const QString& path, const FolderItem& file, bool custom, bool text,
                               bool resume, qint64 offset)
    : FileTransferAction(path), myFile(file), myResume(resume), myCustom(custom),
      myText(custom ? text : FTPModule::IsTextFile(path)), myOffset(offset)
{
    EnsureInitialized();
}

DownloadAction::~DownloadAction()
{
    RemoveTemporary();
}

void DownloadAction::Fail(const std::shared_ptr<FTPResponse>& reply)
{
    FileTransferAction::Fail(reply);
    RemoveTemporary();
}

void DownloadAction::Initialize()
{
    SetName(QStringLiteral("DOWNLOAD"));
    SetTask(QStringLiteral("Downloading File..."));
}

bool DownloadAction::GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>&,
                                 const std::shared_ptr<FTPResponse>& reply,
                                 std::shared_ptr<FTPCommand>& nextCommand, QString& step)
{
    const QString state = State();
    const int code = reply->Code();
    if (FTPModule::SameWord(state, "CWD")) {
        // Any reply but 250 to the change of directory fails the action with no further command.
        if (code != 250) {
            SetFailed(true);
            return false;
        }
        nextCommand = FirstInPlace(step);
        return true;
    }
    if (FTPModule::SameWord(state, "TYPE")) {
        if (code == 200) {
            SetState(QStringLiteral("REST"));
            step = QStringLiteral("Resuming Transfer");
            nextCommand = std::make_shared<FTPCommand>(QStringLiteral("REST"), myOffset);
            return true;
        }
        return FailAndGoBack(status, nextCommand);
    }
    if (FTPModule::SameWord(state, "REST")) {
        if (code == 350) {
            nextCommand = Retrieve(step);
            return true;
        }
        return FailAndGoBack(status, nextCommand);
    }
    if (FTPModule::SameWord(state, "RETR")) {
        // Kept whether or not the transfer completed.
        myData = reply->Data();
        if (FTPModule::TransferComplete(code))
            ReplaceLocalFile();
        else
            SetFailed(true);
        // After a successful rename the name is empty, so this removes only a part file left by a
        // failed rename or an incomplete transfer.
        RemoveTemporary();
        return WayBack(status, nextCommand);
    }
    return false;
}

std::shared_ptr<FTPCommand> DownloadAction::FirstInPlace(QString& step)
{
    if (!myResume)
        return Retrieve(step);
    // The type before "REST": servers refuse a restart in the wrong one (many in ASCII mode), and
    // "REST" must come right before "RETR" but for the data connection's own commands.
    SetState(QStringLiteral("TYPE"));
    step = QStringLiteral("Resuming Transfer");
    return std::make_shared<FTPCommand>(QStringLiteral("TYPE"),
                                        myText ? QStringLiteral("A") : QStringLiteral("I"));
}

std::shared_ptr<FTPCommand> DownloadAction::Retrieve(QString& step)
{
    SetState(QStringLiteral("RETR"));
    step = TransferStep(FileName());
    auto transfer = std::make_shared<FTPTransfer>(QStringLiteral("RETR"), FileName());
    transfer->SetFile(Destination());
    transfer->SetIsText(myText);
    return transfer;
}

FolderItem DownloadAction::Destination()
{
    // With no local path, or when resuming, the transfer writes straight to the target.
    if (myFile.filePath().isEmpty() || myResume)
        return myFile;
    // Each call makes a new part file and records its name.
    myTemporary = newFileBeside(QFileInfo(myFile.filePath()));
    return FolderItem(myTemporary);
}

void DownloadAction::ReplaceLocalFile()
{
    if (myTemporary.isEmpty())
        return;
    std::error_code error;
    // std::filesystem::rename replaces an existing target file in one step.
    std::filesystem::rename(nativePath(myTemporary), nativePath(myFile.filePath()), error);
    if (!error) {
        myTemporary.clear();
        return;
    }
    // Code 0 with the system's reason becomes the failure; Fail also removes the part file.
    Fail(std::make_shared<FTPResponse>(0,
                                       QStringLiteral("The local file \"%1\" could not be replaced: %2")
                                           .arg(myFile.filePath(), QString::fromStdString(error.message())),
                                       false));
}

void DownloadAction::RemoveTemporary()
{
    // The name stays: the end of the action removes it once more, whatever was written since.
    if (!myTemporary.isEmpty())
        QFile::remove(myTemporary);
}
