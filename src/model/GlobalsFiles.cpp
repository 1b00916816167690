#include "model/Globals.h"

#include "model/MessageSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Globals {

namespace {

// The longest file name, in bytes, the file systems in use take.
constexpr qsizetype kLongestFileName = 255;

// Why the new copy could not be made or put in place, as far as the file system tells: a name
// too long, a folder that is gone, a target locked or read-only, a folder without rights, a full
// disk; otherwise no cause is known.
WriteFailure whyNotWritten(const QString& path)
{
    const QFileInfo info(path);
    // The new copy's name is a few characters longer than the target's.
    if (QFile::encodeName(info.fileName()).size() > kLongestFileName - 8)
        return WriteFailure::NameTooLong;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return WriteFailure::FolderMissing;
    QFile target(path);
    if (target.exists() && !target.open(QIODevice::Append))
        return WriteFailure::FileNotWritable;
    if (!folder.isWritable())
        return WriteFailure::FolderNotWritable;
    if (QStorageInfo(folder.absoluteFilePath()).bytesAvailable() == 0)
        return WriteFailure::DiskFull;
    return WriteFailure::Other;
}

bool failed(WriteFailure* failure, WriteFailure why)
{
    if (failure)
        *failure = why;
    return false;
}

WriteFailure failureOfCode(int code)
{
    const bool full = code == ENOSPC || code == EFBIG || code == EDQUOT;
    return full ? WriteFailure::DiskFull : WriteFailure::Other;
}

// The new copy beside the target, renamed over it without waiting for the disk: the caller syncs
// the folder once after many files. A target that exists keeps its permissions.
bool writeBesideUnsynced(const QString& path, const QByteArray& bytes, WriteFailure* failure)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat existing = {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    // As with a save over it, a target this process may not write is not replaced.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return failed(failure, WriteFailure::FileNotWritable);

    static std::atomic<unsigned> counter{0};
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + '.' + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(counter++);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failed(failure, whyNotWritten(path));
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);

    const auto abandon = [&](WriteFailure why) {
        ::unlink(temp.constData());
        return failed(failure, why);
    };
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return abandon(failureOfCode(code));
        }
        written += n;
    }
    if (::close(fd) != 0)
        return abandon(failureOfCode(errno));
    if (::rename(temp.constData(), target.constData()) != 0)
        return abandon(whyNotWritten(path));
    return true;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, WriteFailure* failure, WriteSync sync)
{
    if (failure)
        *failure = WriteFailure::None;
    if (sync == WriteSync::Later)
        return writeBesideUnsynced(path, bytes, failure);
    QSaveFile file(path);
    // Unbuffered, so a short write shows at once instead of vanishing in a buffered flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(failure, whyNotWritten(path));
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const int code = errno;
            file.cancelWriting();
            return failed(failure, failureOfCode(code));
        }
        written += n;
    }
    if (!file.commit())
        return failed(failure, whyNotWritten(path));
    return true;
}

bool SyncFolder(const QString& folder, WriteFailure* failure)
{
    if (failure)
        *failure = WriteFailure::None;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failed(failure, WriteFailure::FolderNotWritable);
    // One flush of the file system, then the folder's entries (the renames).
    const bool synced = ::syncfs(fd) == 0 && ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    return synced || failed(failure, failureOfCode(code));
}

namespace {

bool isRealFolder(const QFileInfo& item)
{
    return item.isDir() && !item.isSymLink();
}

// The item's direct children, symbolic links included (dangling ones too), in name order.
QFileInfoList childrenOf(const QFileInfo& folder)
{
    return QDir(folder.filePath())
        .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

int fileErrorCode(const std::error_code& error)
{
    if (!error)
        return kFileNoError;
    switch (error.value()) {
    case ENOENT:
        return kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return kFileAccessDenied;
    case ENOMEM:
        return kFileNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
        return kFileInUse;
    case ENAMETOOLONG:
    case EINVAL:
        return kFileInvalidName;
    default:
        return -error.value();
    }
}

// Deletes one file, link or empty folder; an item already gone counts as deleted.
int removeItem(const QFileInfo& item)
{
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(QFile::encodeName(item.filePath()).toStdString()), error);
    return fileErrorCode(error);
}

struct KnownFileError
{
    int code;
    const char* title;
    const char* text;
};

constexpr KnownFileError kKnownFileErrors[] = {
    {kFileDestDoesNotExist, " DestDoesNotExistError",
     "100  DestDoesNotExistError  Destination does not exist. You will get this error only on CopyFileTo and "
     "MoveFileTo."},
    {kFileAccessDenied, "AccessDenied", "102  AccessDenied  Access was denied."},
    {kFileNotEnoughMemory, "NotEnoughMemory", "103  NotEnoughMemory  You ran out of memory."},
    {kFileInUse, "FileInUse", "104  FileInUse  The file is in use."},
    {kFileInvalidName, "InvalidName", "105  InvalidName  You used an Invalid name."},
    {kFileSharingViolation, "ERROR_SHARING_VIOLATION",
     "32  ERROR_LOCK_VIOLATION  The process cannot access the file because it is being used by another "
     "process."},
};

} // namespace

int DeleteEntireFolder(const QFileInfo& folder, bool continueOnError)
{
    if (folder.filePath().isEmpty())
        return kFileNoError;
    const QFileInfo item(folder.filePath());
    if (!item.exists() && !item.isSymLink())
        return kFileNoError;

    QFileInfoList subfolders;
    QFileInfoList others;
    if (isRealFolder(item)) {
        for (const QFileInfo& child : childrenOf(item))
            (isRealFolder(child) ? subfolders : others).append(child);
    }

    int firstFailure = kFileNoError;
    // Keeps the first failure; true when it should end the deletion.
    const auto stop = [&](int code) {
        if (code == kFileNoError)
            return false;
        if (firstFailure == kFileNoError)
            firstFailure = code;
        return !continueOnError;
    };
    for (const QFileInfo& other : others) {
        if (stop(removeItem(other)))
            return firstFailure;
    }
    for (const QFileInfo& subfolder : subfolders) {
        if (stop(DeleteEntireFolder(subfolder, continueOnError)))
            return firstFailure;
    }
    return firstFailure != kFileNoError ? firstFailure : removeItem(item);
}

void DeleteFilesFromFolder(const QFileInfo& folder)
{
    if (folder.filePath().isEmpty())
        return;
    const QFileInfoList children = childrenOf(folder);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (isRealFolder(*child))
            DeleteFilesFromFolder(*child);
        removeItem(*child);
    }
}

int LastErrorCode(const QFileInfo& item)
{
    if (item.fileName().isEmpty())
        return kFileInvalidName;
    const QFileInfo current(item.absoluteFilePath());
    if (current.exists() || current.isSymLink())
        return current.isWritable() ? kFileNoError : kFileAccessDenied;
    return QFileInfo(current.absolutePath()).isDir() ? kFileNotFound : kFileDestDoesNotExist;
}

bool LastErrorCodeIsValid(const QFileInfo& item)
{
    return LastErrorCodeIsValid(item, LastErrorCode(item));
}

bool LastErrorCodeIsValid(const QFileInfo& item, int errorCode)
{
    if (errorCode == kFileNoError || errorCode == kFileNotFound)
        return true;
    const QString path = QStringLiteral("\n\n") + item.absoluteFilePath();
    MessageDialog dialog;
    dialog.icon = MessageDialog::Icon::Caution;
    for (const KnownFileError& known : kKnownFileErrors) {
        if (known.code == errorCode) {
            dialog.message = QString::fromLatin1(known.title);
            dialog.explanation = QString::fromLatin1(known.text) + path;
            MessageSeam::present(dialog);
            return false;
        }
    }
    // An unforeseen code is shown, then lets the work go on: the write itself reports a failure.
    dialog.message = QStringLiteral("Unknown Error");
    dialog.explanation = QString::number(errorCode) + QStringLiteral("  Unknown Error") + path;
    MessageSeam::present(dialog);
    return true;
}

QString nameWithoutExtension(const QFileInfo& item)
{
    const QString name = item.fileName();
    const qsizetype lastDot = name.lastIndexOf(QLatin1Char('.'));
    return lastDot < 0 ? name : name.left(lastDot);
}

bool TooLargeToImport(const QFileInfo& file)
{
    // Asked afresh: the size may have changed since the file was chosen.
    return QFileInfo(file.absoluteFilePath()).size() > kLargestImport;
}

QString TooLargeToImportMessage(const QFileInfo& file)
{
    return QStringLiteral("The file \u201C") + file.fileName() +
           QStringLiteral("\u201D is too large to import: an import reads files of up to %1 MB.")
               .arg(kLargestImport / (1024 * 1024));
}

} // namespace Globals
