/*
 * Turns each request of the owner into one action or directory object and hands it to Perform,
 * which runs it. The overloads that take a directory and a name join them into one remote path and
 * defer to the overload that takes the whole path. Overloads taking a FolderItem send a local
 * file, while those taking a QByteArray send bytes held in memory together with an empty
 * FolderItem. Resume variants differ from the plain ones only in the flags or offset they pass.
 */
#include "ftp/FTPTasks.h"

#include "ftp/DeleteAction.h"
#include "ftp/DeleteDirectory.h"
#include "ftp/DownloadAction.h"
#include "ftp/DownloadDirectory.h"
#include "ftp/FTPModule.h"
#include "ftp/ListAction.h"
#include "ftp/MakeAction.h"
#include "ftp/ParentAction.h"
#include "ftp/PathAction.h"
#include "ftp/PermissionsAction.h"
#include "ftp/RawAction.h"
#include "ftp/RenameAction.h"
#include "ftp/UploadAction.h"
#include "ftp/UploadDirectory.h"

#include <QFile>

namespace {
// Every upload and resume-upload overload ends here; resume is the only flag that separates
// ResumeUpload from UploadFile, and data stays empty when file names the local source.
std::shared_ptr<UploadAction> upload(const QString& path, const FolderItem& file, const QByteArray& data,
                                     bool customMode, bool isText, bool resume)
{
    return std::make_shared<UploadAction>(path, file, data, customMode, isText, resume);
}
} // namespace

void FTPTasks::ListFiles(const QString& path, bool allFiles)
{
    Perform(std::make_shared<ListAction>(path, allFiles));
}

void FTPTasks::ListFiles(bool allFiles)
{
    ListFiles(QString(), allFiles);
}

void FTPTasks::SendCommand(const std::shared_ptr<FTPCommand>& command, const QString& task,
                           const QString& step)
{
    // A null command is dropped here: no action is made and Perform is not called.
    if (command)
        Perform(std::make_shared<RawAction>(command, task, step));
}

void FTPTasks::SendCommand(const QString& commandLine, const QString& task, const QString& step)
{
    // A blank or whitespace-only line starts nothing. Any other line is parsed into a new command
    // and goes through the overload above as a RawAction carrying the given task and step.
    if (commandLine.trimmed().isEmpty())
        return;
    auto command = std::make_shared<FTPCommand>();
    command->Parse(commandLine);
    SendCommand(command, task, step);
}

void FTPTasks::GetDirectory()
{
    Perform(std::make_shared<PathAction>());
}

void FTPTasks::ChangeToParent()
{
    Perform(std::make_shared<ParentAction>());
}

void FTPTasks::CreateDirectory(const QString& path)
{
    Perform(std::make_shared<MakeAction>(path));
}

void FTPTasks::Rename(const QString& oldPath, const QString& newPath)
{
    Perform(std::make_shared<RenameAction>(oldPath, newPath));
}

void FTPTasks::Delete(const QString& path, bool isDirectory)
{
    // isDirectory alone picks the class; the DeleteAction made here always gets false as its
    // second argument.
    if (isDirectory)
        Perform(std::make_shared<DeleteDirectory>(path));
    else
        Perform(std::make_shared<DeleteAction>(path, false));
}

void FTPTasks::ChangePermissions(const QString& path, const QString& permissions)
{
    Perform(std::make_shared<PermissionsAction>(path, permissions));
}

void FTPTasks::DownloadFile(const QString& remotePath, const FolderItem& file, bool customMode, bool isText)
{
    // Passes false and 0 where ResumeDownload passes true and an offset, so the download starts at
    // the beginning.
    Perform(std::make_shared<DownloadAction>(remotePath, file, customMode, isText, false, 0));
}

void FTPTasks::ResumeDownload(const QString& remotePath, const FolderItem& file, bool customMode, bool isText)
{
    // Read now: the item may hold a length from before.
    const qint64 offset = QFile(file.filePath()).size();
    // The offset is the local file's length at this moment, for example 4096 bytes on disk resumes
    // at byte 4096; QFile::size gives 0 for a missing file, so the transfer then starts at the
    // beginning.
    Perform(std::make_shared<DownloadAction>(remotePath, file, customMode, isText, true, offset));
}

void FTPTasks::ResumeDownload(const QString& remotePath, qint64 offset, bool customMode, bool isText)
{
    // No local item is given: an empty FolderItem goes with the caller's offset, which is taken as
    // it stands and checked against no file.
    Perform(std::make_shared<DownloadAction>(remotePath, FolderItem(), customMode, isText, true, offset));
}

void FTPTasks::DownloadDirectory(const QString& remotePath, const FolderItem& folder, bool customMode,
                                 bool isText)
{
    // The leading :: names the DownloadDirectory class, which this member function of the same
    // name would otherwise hide.
    Perform(std::make_shared<::DownloadDirectory>(remotePath, folder, customMode, isText));
}

void FTPTasks::UploadFile(const FolderItem& file, const QString& remotePath, bool customMode, bool isText)
{
    Perform(upload(remotePath, file, QByteArray(), customMode, isText, false));
}

void FTPTasks::UploadFile(const FolderItem& file, const QString& directory, const QString& name,
                          bool customMode, bool isText)
{
    // RelativeToAbsolute joins the directory and the name into one remote path; each
    // directory-and-name overload below works the same way.
    UploadFile(file, FTPModule::RelativeToAbsolute(directory, name), customMode, isText);
}

void FTPTasks::UploadFile(const QByteArray& data, const QString& remotePath, bool customMode, bool isText)
{
    // The bytes go in place of a local file, so an empty FolderItem is passed.
    Perform(upload(remotePath, FolderItem(), data, customMode, isText, false));
}

void FTPTasks::UploadFile(const QByteArray& data, const QString& directory, const QString& name,
                          bool customMode, bool isText)
{
    UploadFile(data, FTPModule::RelativeToAbsolute(directory, name), customMode, isText);
}

void FTPTasks::ResumeUpload(const FolderItem& file, const QString& remotePath, bool customMode, bool isText)
{
    // Same as UploadFile from a local file except that resume is true.
    Perform(upload(remotePath, file, QByteArray(), customMode, isText, true));
}

void FTPTasks::ResumeUpload(const FolderItem& file, const QString& directory, const QString& name,
                            bool customMode, bool isText)
{
    ResumeUpload(file, FTPModule::RelativeToAbsolute(directory, name), customMode, isText);
}

void FTPTasks::ResumeUpload(const QByteArray& data, const QString& remotePath, bool customMode, bool isText)
{
    Perform(upload(remotePath, FolderItem(), data, customMode, isText, true));
}

void FTPTasks::ResumeUpload(const QByteArray& data, const QString& directory, const QString& name,
                            bool customMode, bool isText)
{
    ResumeUpload(data, FTPModule::RelativeToAbsolute(directory, name), customMode, isText);
}

void FTPTasks::UploadFolder(const FolderItem& folder, const QString& remotePath, bool customMode, bool isText)
{
    // A whole local folder becomes one UploadDirectory object; note that its constructor takes the
    // remote path before the folder.
    Perform(std::make_shared<UploadDirectory>(remotePath, folder, customMode, isText));
}

void FTPTasks::UploadFolder(const FolderItem& folder, const QString& directory, const QString& name,
                            bool customMode, bool isText)
{
    UploadFolder(folder, FTPModule::RelativeToAbsolute(directory, name), customMode, isText);
}
