#include "model/PoolFileLock.h"

#include "model/Globals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

// A save lock of another machine older than this is one a copy there left when it ended in the
// middle of a save; a live save takes seconds. An open lock of another machine never ages: a
// pool may stay open for days.
constexpr std::chrono::minutes kStaleForeignSave{10};
// A lock that names no owner was left half made (by an earlier version, which wrote the details
// into the lock after making it) or is no lock at all; a live one names its owner at once.
constexpr std::chrono::seconds kStaleOwnerless{5};

// The owner's details as Qt's lock files give them, one a line: process, program, host name,
// machine id, boot id. Copies of earlier versions of the program read and write them so.
struct LockOwner
{
    qint64 pid = 0;
    QByteArray program;
    QByteArray host;
    QByteArray machine;
    QByteArray boot;
};

std::optional<LockOwner> readLockOwner(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    // The process line must be whole: a lock cut off inside it names nobody.
    if (lines.size() < 2)
        return std::nullopt;
    bool number = false;
    LockOwner owner;
    owner.pid = lines[0].toLongLong(&number);
    if (!number || owner.pid <= 0 || owner.pid > INT_MAX)
        return std::nullopt;
    owner.program = lines.value(1);
    owner.host = lines.value(2);
    owner.machine = lines.value(3);
    owner.boot = lines.value(4);
    return owner;
}

// The file name of the program a process runs, as Qt names it in its lock files; empty where
// this system does not tell.
QByteArray programOfProcess(qint64 pid)
{
#ifdef Q_OS_LINUX
    char target[PATH_MAX];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t size = ::readlink(link.constData(), target, sizeof target);
    if (size <= 0)
        return {};
    QByteArray path(target, size);
    // A program replaced on disk while it runs.
    const QByteArray deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path.mid(path.lastIndexOf('/') + 1);
#else
    Q_UNUSED(pid);
    return {};
#endif
}

QByteArray programOfThisCopy()
{
    const QByteArray program = programOfProcess(QCoreApplication::applicationPid());
    return program.isEmpty()
               ? QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
               : program;
}

QByteArray detailsOfThisCopy()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programOfThisCopy() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

bool onThisMachine(const LockOwner& owner)
{
    return (owner.host.isEmpty() || owner.host == QSysInfo::machineHostName().toUtf8()) &&
           (owner.machine.isEmpty() || owner.machine == QSysInfo::machineUniqueId());
}

// Whether the owner on this machine still runs: its process, running the same program, since the
// machine last started.
bool ownerRuns(const LockOwner& owner)
{
    if (!owner.boot.isEmpty() && owner.boot != QSysInfo::bootUniqueId())
        return false;
    if (::kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH)
        return false;
    // The process number taken again by another program.
    const QByteArray program = programOfProcess(owner.pid);
    return program.isEmpty() || owner.program.isEmpty() || program == owner.program;
}

bool writeWholly(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool sameItem(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray lookOf(const struct stat& item, const QByteArray& text)
{
    return QByteArray::number(qulonglong(item.st_dev)) + ':' + QByteArray::number(qulonglong(item.st_ino)) +
           ':' + QByteArray::number(qlonglong(item.st_size)) + ':' +
           QByteArray::number(qlonglong(item.st_mtime)) + '\n' + text;
}

// A lock file or side file as found: opened neither through a link nor waiting on a pipe, and its
// details read when it is a regular file.
class FoundFile
{
public:
    explicit FoundFile(const QByteArray& path)
    {
        m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (m_fd >= 0) {
            if (::fstat(m_fd, &item) == 0 && S_ISREG(item.st_mode)) {
                text.resize(4096);
                const ssize_t n = ::read(m_fd, text.data(), size_t(text.size()));
                text.resize(std::max<ssize_t>(n, 0));
                readable = n >= 0;
            }
        } else if (errno == ENOENT) {
            gone = true;
        } else if (::lstat(path.constData(), &item) != 0) {
            gone = errno == ENOENT;
            unknown = !gone;
        }
    }
    ~FoundFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FoundFile(const FoundFile&) = delete;
    FoundFile& operator=(const FoundFile&) = delete;

    enum class Removal { Removed, Gone, Kept };
    // Removes the file only while it is still the one found and no copy keeps it flocked: a live
    // owner does, wherever the file system shares flocks.
    Removal removeUnheld(const QByteArray& path) const
    {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return Removal::Kept;
        struct stat there
        {
        };
        if (::lstat(path.constData(), &there) != 0)
            return Removal::Gone;
        if (!sameItem(item, there))
            return Removal::Kept;
        if (::unlink(path.constData()) != 0 && errno != ENOENT)
            return Removal::Kept;
        return Removal::Removed;
    }

    struct stat item
    {
    };
    QByteArray text;
    bool readable = false; // a regular file whose details were read
    bool gone = false;     // nothing there
    bool unknown = false;  // something there that cannot be looked at

private:
    int m_fd = -1;
};

// How old a file is by its date at the time given; nothing when its date lies ahead.
milliseconds ageAt(const struct stat& item, const QDateTime& now)
{
    const QDateTime made = QDateTime::fromSecsSinceEpoch(qint64(item.st_mtime), Qt::UTC);
    return made <= now ? milliseconds(made.msecsTo(now)) : milliseconds(0);
}

// The side files' names, under which a lock's details are written before they are linked into
// place: the prefix and a number, never a "." (which every lock's name holds).
const QString kSidePrefix = QStringLiteral(".hvlock-");

bool isSideFileName(const QString& name)
{
    return name.startsWith(kSidePrefix) && name.indexOf(QLatin1Char('.'), kSidePrefix.size()) < 0;
}

PoolFileLock::PlacingHook& placingHook()
{
    static PoolFileLock::PlacingHook hook;
    return hook;
}

} // namespace

PoolFileLock::PoolFileLock(const FolderItem& poolFile, Purpose purpose, Sightings& seen, Clock clock)
    : m_path(LockPath(poolFile, purpose)), m_purpose(purpose), m_seen(seen), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTimeUtc(); };
}

PoolFileLock::~PoolFileLock()
{
    unlock();
}

PoolFileLock::Outcome PoolFileLock::lock(milliseconds wait)
{
    if (isLocked())
        return Outcome::Locked;
    removeLapsedSideFiles();
    const QDeadlineTimer deadline(wait);
    int pause = 20;
    for (;;) {
        switch (place()) {
        case Placed::Yes:
            return Outcome::Locked;
        case Placed::NameTooLong:
            return Outcome::NameTooLong;
        case Placed::Failed:
            // A folder that takes no new lock may still hold another copy's.
            if (!QFileInfo(m_path).exists() && !QFileInfo(m_path).isSymLink())
                return Outcome::Unavailable;
            break;
        case Placed::Taken:
            break;
        }
        switch (judge()) {
        case Holder::ThisCopy:
            return Outcome::Unavailable;
        case Holder::Gone:
        case Holder::Removed:
            continue;
        case Holder::Live:
            break;
        }
        if (deadline.hasExpired())
            return Outcome::HeldElsewhere;
        QThread::msleep(ulong(std::min<qint64>(pause, deadline.remainingTime())));
        pause = std::min(pause * 2, 500);
    }
}

void PoolFileLock::unlock()
{
    if (m_handle < 0)
        return;
    // Removed only while it is still this copy's: one that found it stale may have put its own in
    // its place.
    struct stat mine
    {
    };
    struct stat there
    {
    };
    const QByteArray path = QFile::encodeName(m_path);
    if (::fstat(m_handle, &mine) == 0 && ::lstat(path.constData(), &there) == 0 && sameItem(mine, there))
        ::unlink(path.constData());
    ::close(m_handle);
    m_handle = -1;
}

PoolFileLock::Placed PoolFileLock::place()
{
    const QByteArray path = QFile::encodeName(m_path);
    // A short name of its own, whatever the pool's name: only the lock's own name may be too long.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    QByteArray staged;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        staged = folder + '/' + QFile::encodeName(kSidePrefix) +
                 QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        // Readable by others as the user's file mask allows: other copies judge the lock by its details.
        fd = ::open(staged.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return errno == ENAMETOOLONG ? Placed::NameTooLong : Placed::Failed;
    const QByteArray written = detailsOfThisCopy();
    const bool whole = writeWholly(fd, written);
    // Flocked for its life, so that no copy removes it as stale while this one runs.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (whole && placingHook())
        placingHook()(m_purpose);
    const int linked = !whole ? -1 : ::link(staged.constData(), path.constData()) == 0 ? 0 : errno;
    ::unlink(staged.constData());
    if (linked == 0) {
        m_handle = fd;
        m_seen.m_seen.remove(m_path);
        return Placed::Yes;
    }
    ::close(fd);
    switch (linked) {
    case EEXIST:
        return Placed::Taken;
    case ENAMETOOLONG:
        return Placed::NameTooLong;
    case EPERM:
    case EOPNOTSUPP:
        return placeWithoutLink(written);
    default:
        return Placed::Failed;
    }
}

// A file system without hard links: the lock is made and then written, its owner missing for a
// moment, as the few seconds' grace for a lock without one allows.
PoolFileLock::Placed PoolFileLock::placeWithoutLink(const QByteArray& details)
{
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? Placed::Taken : errno == ENAMETOOLONG ? Placed::NameTooLong : Placed::Failed;
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (!writeWholly(fd, details)) {
        ::unlink(path.constData());
        ::close(fd);
        return Placed::Failed;
    }
    m_handle = fd;
    m_seen.m_seen.remove(m_path);
    return Placed::Yes;
}

PoolFileLock::Holder PoolFileLock::judge()
{
    const QByteArray path = QFile::encodeName(m_path);
    // Neither a link nor a pipe is followed or waited on: such a lock is judged as found.
    const FoundFile found(path);
    if (found.gone)
        return Holder::Gone;
    if (found.unknown)
        return Holder::Live;

    const QDateTime now = m_clock();
    const milliseconds seen = seenFor(m_path, lookOf(found.item, found.text), now);
    const std::optional<LockOwner> owner = readLockOwner(found.text);
    bool stale = false;
    if (owner && onThisMachine(*owner)) {
        if (owner->pid == QCoreApplication::applicationPid() && ownerRuns(*owner))
            return Holder::ThisCopy;
        stale = !ownerRuns(*owner);
    } else if (owner || !found.readable) {
        // Another machine's, or one this user may not read: its clock and its date say nothing
        // here, only how long this copy has seen it as it is.
        stale = m_purpose == Purpose::Save && seen >= kStaleForeignSave;
    } else {
        stale = std::max(seen, ageAt(found.item, now)) >= kStaleOwnerless;
    }
    if (!stale)
        return Holder::Live;

    switch (found.removeUnheld(path)) {
    case FoundFile::Removal::Kept:
        return Holder::Live;
    case FoundFile::Removal::Gone:
        return Holder::Gone;
    case FoundFile::Removal::Removed:
        break;
    }
    m_seen.m_seen.remove(m_path);
    return Holder::Removed;
}

// How long this copy has seen the file look as it looks now: one that changes, or is made anew,
// starts again from nothing.
milliseconds PoolFileLock::seenFor(const QString& path, const QByteArray& look, const QDateTime& now)
{
    Sightings::Sighting& sighting = m_seen.m_seen[path];
    if (sighting.look != look || !sighting.since.isValid())
        sighting = {look, now};
    return milliseconds(std::max<qint64>(0, sighting.since.msecsTo(now)));
}

// A copy that ends between writing its details and linking them into place leaves their side
// file behind, which no later lock would ever take; the lock's folder is cleared of those whose
// owner is gone by the rules of the locks: a copy on this machine that no longer runs, or details
// that name no owner and have lapsed. Another machine's, or one this user may not read, stays.
void PoolFileLock::removeLapsedSideFiles()
{
    const QDir folder = QFileInfo(m_path).absoluteDir();
    const QStringList names = folder.entryList({kSidePrefix + QLatin1Char('*')},
                                               QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    QSet<QString> ownerless;
    for (const QString& name : names) {
        if (!isSideFileName(name))
            continue;
        const QString side = folder.filePath(name);
        const QByteArray path = QFile::encodeName(side);
        const FoundFile found(path);
        if (!found.readable)
            continue;
        const std::optional<LockOwner> owner = readLockOwner(found.text);
        bool lapsed = false;
        if (owner) {
            lapsed = onThisMachine(*owner) && !ownerRuns(*owner);
        } else {
            // One just made names its owner a moment later.
            const QDateTime now = m_clock();
            const milliseconds seen = seenFor(side, lookOf(found.item, found.text), now);
            lapsed = std::max(seen, ageAt(found.item, now)) >= kStaleOwnerless;
            if (!lapsed)
                ownerless.insert(side);
        }
        if (lapsed)
            found.removeUnheld(path);
    }
    // Only the side files still waiting to name an owner are kept in sight.
    for (auto it = m_seen.m_seen.begin(); it != m_seen.m_seen.end();) {
        const QFileInfo sighted(it.key());
        if (sighted.path() == folder.path() && isSideFileName(sighted.fileName()) &&
            !ownerless.contains(it.key()))
            it = m_seen.m_seen.erase(it);
        else
            ++it;
    }
}

QString PoolFileLock::LockPath(const FolderItem& poolFile, Purpose purpose)
{
    // The file a save writes: the end of the links, in its folder's real path, so that every way
    // of reaching the pool names one lock.
    const QFileInfo file = Globals::EndOfLinks(poolFile);
    const QString canonicalFolder = QDir(file.absolutePath()).canonicalPath();
    const QDir folder(canonicalFolder.isEmpty() ? QDir::cleanPath(file.absolutePath()) : canonicalFolder);
    const QString suffix = purpose == Purpose::Open ? QStringLiteral(".open") : QStringLiteral(".saving");
    return folder.filePath(QLatin1Char('.') + file.fileName() + suffix);
}

PoolFileLock::PlacingHook PoolFileLock::installPlacingHook(PlacingHook hook)
{
    return std::exchange(placingHook(), std::move(hook));
}
