#include "model/Globals.h"

#include "model/MessageSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <signal.h>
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

// What the new copies beside their targets are named with, after the target's name and before the
// process ID and a number: a mark no user would type, so that clearing a killed write's copies never
// takes a user's own dated copy ("Standings.htm.2024-01").
constexpr char kCopyMark[] = ".hvwrite-";

// The new copy beside the target, renamed over it without waiting for the disk: its data is on
// its way there, and kept is the file, still open, for the job to wait for with its other files
// (-1 when it is on disk already). A target that exists keeps its permissions.
bool writeBesideUnsynced(const QString& path, const QByteArray& bytes, WriteFailure* failure, int& kept)
{
    kept = -1;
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
        temp = target + kCopyMark + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(counter++);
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
    // The data starts for the disk now, while the job makes its next files; the file stays open
    // (a second handle, so that closing this one still reports what a close reports) until later
    // has waited for it.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    // Out of handles: the file goes to disk now instead.
    if (kept < 0 && ::fdatasync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return abandon(failureOfCode(code));
    }
    const auto letGo = [&] {
        if (kept >= 0)
            ::close(std::exchange(kept, -1));
    };
    if (::close(fd) != 0) {
        const int code = errno;
        letGo();
        return abandon(failureOfCode(code));
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        letGo();
        return abandon(whyNotWritten(path));
    }
    return true;
}

// Waits until the file's data has been written to the disk: no flush of the disk's own cache and
// no commit of the file system's journal yet, which the folder's sync then makes once for every
// file. 0, or the failure as the system told it.
int writeOutData(int fd)
{
    const unsigned all = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    int code = ::sync_file_range(fd, 0, 0, all) == 0 ? 0 : errno;
    if (::close(fd) != 0 && code == 0 && errno != EINTR)
        code = errno;
    return code;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, WriteFailure* failure, PendingSync* later)
{
    if (failure)
        *failure = WriteFailure::None;
    if (later) {
        int kept = -1;
        if (!writeBesideUnsynced(path, bytes, failure, kept))
            return false;
        if (kept >= 0)
            later->Add(kept, QFile::encodeName(QFileInfo(path).absolutePath()));
        return true;
    }
    AtomicWrite file(path);
    if (!file.Write(bytes.constData(), bytes.size()) || !file.Commit())
        return failed(failure, file.Failure());
    return true;
}

void RemoveAbandonedWrites(const QString& folder, const QStringList& targetEndings)
{
    // The names writeBesideUnsynced gives its new copies: target.hvwrite-pid-n. Only those are
    // ours: any other name is a file of the user's, whatever digits it ends in.
    static const QRegularExpression copyName(QLatin1String("^(.+)") +
                                             QRegularExpression::escape(QLatin1String(kCopyMark)) +
                                             QLatin1String("([0-9]{1,9})-[0-9]+$"));
    const QDir dir(folder);
    const qint64 own = qint64(::getpid());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted)) {
        // A site holds a page per entry: the names that cannot be copies are passed over cheaply.
        if (name.isEmpty() || !name.back().isDigit())
            continue;
        const QRegularExpressionMatch match = copyName.match(name);
        if (!match.hasMatch())
            continue;
        const QString target = match.captured(1);
        if (std::none_of(targetEndings.cbegin(), targetEndings.cend(), [&](const QString& ending) {
                return !ending.isEmpty() && target.endsWith(ending, Qt::CaseInsensitive);
            })) {
            continue;
        }
        // A copy of this program's lives only inside a write; another program's while it runs.
        const qint64 pid = match.captured(2).toLongLong();
        if (pid != own && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            continue;
        QFile::remove(dir.filePath(name));
    }
}

AtomicWrite::AtomicWrite(const QString& path) : m_path(path), m_file(std::make_unique<QSaveFile>(path))
{
    // Unbuffered, so a short write shows at once instead of vanishing in a buffered flush.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        m_failure = whyNotWritten(path);
}

AtomicWrite::~AtomicWrite() = default;

bool AtomicWrite::Write(const char* bytes, qsizetype size)
{
    if (m_failure != WriteFailure::None)
        return false;
    qint64 written = 0;
    while (written < size) {
        const qint64 n = m_file->write(bytes + written, size - written);
        if (n <= 0) {
            const int code = errno;
            m_file->cancelWriting();
            m_failure = failureOfCode(code);
            return false;
        }
        written += n;
    }
    return true;
}

bool AtomicWrite::Commit()
{
    if (m_failure != WriteFailure::None)
        return false;
    if (!m_file->commit()) {
        m_failure = whyNotWritten(m_path);
        return false;
    }
    return true;
}

namespace {

// The files whose data may still be on its way: the oldest is waited for when one more is
// written, by when its data has mostly reached the disk, so the wait at the end is short and the
// job holds few files open.
constexpr size_t kFilesOnTheirWay = 64;

} // namespace

PendingSync::~PendingSync()
{
    for (const int fd : m_open)
        ::close(fd);
}

void PendingSync::Add(int file, const QByteArray& folder)
{
    m_open.push_back(file);
    if (m_open.size() > kFilesOnTheirWay)
        WaitForOldest();
    if (std::find(m_folders.cbegin(), m_folders.cend(), folder) == m_folders.cend())
        m_folders.push_back(folder);
}

void PendingSync::WaitForOldest()
{
    const int fd = m_open.front();
    m_open.pop_front();
    if (const int code = writeOutData(fd); code != 0 && m_error == 0)
        m_error = code;
}

bool PendingSync::Sync(WriteFailure* failure)
{
    if (failure)
        *failure = WriteFailure::None;
    // A sync of each file would flush the disk's cache once per file, which costs more than
    // making the page. The files' data is written out first, then each folder's sync commits the
    // file system's journal once, which puts the folder's new names, and the sizes and places of
    // the data written before it, on disk with one flush. Other programs' data waiting in memory
    // is left to them, where a sync of the whole file system would write it out and wait for it.
    while (!m_open.empty())
        WaitForOldest();
    // The first failure is the one told; every folder is synced all the same.
    std::optional<WriteFailure> why;
    if (m_error != 0)
        why = failureOfCode(std::exchange(m_error, 0));
    for (const QByteArray& folder : std::exchange(m_folders, {})) {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            if (!why)
                why = WriteFailure::FolderNotWritable;
            continue;
        }
        if (::fsync(fd) != 0 && !why)
            why = failureOfCode(errno);
        ::close(fd);
    }
    return !why || failed(failure, *why);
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

QFileInfo EndOfLinks(const QFileInfo& item)
{
    if (item.filePath().isEmpty())
        return item;
    // Fresh, whatever the item saw of the disk before. The system's own limit ends a loop.
    QFileInfo end(item.absoluteFilePath());
    for (int depth = 0; depth < 40 && end.isSymLink(); ++depth)
        end.setFile(end.symLinkTarget());
    return end;
}

namespace {

// What a file's status refuses: another kind than a regular file, or a size past the limit.
ReadRefusal refusalByStatus(const struct stat& info, qint64 limit)
{
    if (!S_ISREG(info.st_mode))
        return ReadRefusal::NotAFile;
    return info.st_size > limit ? ReadRefusal::TooLarge : ReadRefusal::None;
}

} // namespace

ReadRefusal RefusalOf(const QFileInfo& file, qint64 limit)
{
    // stat follows links: a link to a device is a device.
    if (file.filePath().isEmpty())
        return ReadRefusal::Missing;
    struct stat info = {};
    if (::stat(QFile::encodeName(file.absoluteFilePath()).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadRefusal::Missing : ReadRefusal::Unreadable;
    return refusalByStatus(info, limit);
}

ReadRefusal OpenForReading(const QFileInfo& file, QFile& in, qint64 limit)
{
    // Checked before the open too: opening a device may do more than reading it would.
    if (const ReadRefusal before = RefusalOf(file, limit); before != ReadRefusal::None)
        return before;
    // Not blocking, so that a pipe swapped in after the check is not waited on; the opened file
    // itself is what is checked then.
    const int fd =
        ::open(QFile::encodeName(file.absoluteFilePath()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadRefusal::Missing : ReadRefusal::Unreadable;
    struct stat info = {};
    ReadRefusal why = ::fstat(fd, &info) == 0 ? refusalByStatus(info, limit) : ReadRefusal::Unreadable;
    if (why == ReadRefusal::None) {
        // A regular file: its reads wait for data as usual.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
            !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            why = ReadRefusal::Unreadable;
    }
    if (why != ReadRefusal::None)
        ::close(fd);
    return why;
}

ReadRefusal ReadRest(QFile& in, QByteArray& bytes, qint64 limit)
{
    const qint64 start = in.pos();
    // The most that may be read here, and one byte more that tells there is more.
    const qint64 most = std::max<qint64>(limit - start, 0) + 1;
    // Room for what the file tells it holds and that one byte; more only as it comes, for a file
    // may tell less than it holds (the system's own files tell 0) or grow while it is read.
    QByteArray read(qsizetype(std::clamp<qint64>(in.size() - start + 1, 1, most)), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == read.size()) {
            if (filled == most)
                return ReadRefusal::TooLarge;
            read.resize(qsizetype(std::min<qint64>(2 * qint64(read.size()), most)));
        }
        const qint64 n = in.read(read.data() + filled, read.size() - filled);
        if (n < 0)
            return ReadRefusal::Unreadable;
        if (n == 0)
            break;
        filled += qsizetype(n);
    }
    read.truncate(filled);
    bytes = std::move(read);
    return ReadRefusal::None;
}

ReadRefusal ReadWholeFile(const QFileInfo& file, QByteArray& bytes, qint64 limit)
{
    QFile in;
    const ReadRefusal opened = OpenForReading(file, in, limit);
    return opened != ReadRefusal::None ? opened : ReadRest(in, bytes, limit);
}

QByteArray ReadFileToImport(const QFileInfo& file)
{
    QByteArray bytes;
    switch (const ReadRefusal why = ReadWholeFile(file, bytes)) {
    case ReadRefusal::None:
        return bytes;
    case ReadRefusal::NotAFile:
    case ReadRefusal::TooLarge:
        throw FileRefused(why, file);
    case ReadRefusal::Missing:
    case ReadRefusal::Unreadable:
        break;
    }
    throw std::runtime_error("the file could not be read");
}

namespace {

// tooLarge ends the sentence on a file too large (with %1 for the limit in MB), notAFile starts
// the one on a file that is no regular file.
QString refusalMessage(ReadRefusal why, const QFileInfo& file, const QString& tooLarge,
                       const QString& notAFile)
{
    const QString name = QStringLiteral("\u201C") + file.fileName() + QStringLiteral("\u201D");
    switch (why) {
    case ReadRefusal::TooLarge:
        return QStringLiteral("The file ") + name + tooLarge.arg(kLargestRead / (1024 * 1024));
    case ReadRefusal::NotAFile:
        return name + notAFile +
               QStringLiteral("ordinary files only, not folders, devices, pipes or sockets.");
    case ReadRefusal::None:
    case ReadRefusal::Missing:
    case ReadRefusal::Unreadable:
        break;
    }
    return {};
}

} // namespace

QString ImportRefusalMessage(ReadRefusal why, const QFileInfo& file)
{
    return refusalMessage(why, file,
                          QStringLiteral(" is too large to import: an import reads files of up to %1 MB."),
                          QStringLiteral(" is not a file an import can read: an import reads "));
}

QString OpenRefusalMessage(ReadRefusal why, const QFileInfo& file)
{
    return refusalMessage(why, file,
                          QStringLiteral(" is too large to open: Harborvale opens files of up to %1 MB."),
                          QStringLiteral(" is not a file Harborvale can open: it opens "));
}

} // namespace Globals
