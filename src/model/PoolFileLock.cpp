#include "model/PoolFileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace {

// A save lock older than this is one a copy on another machine left when it ended in the middle
// of a save; a live save takes seconds. An open lock never ages: a pool may stay open for days.
constexpr std::chrono::minutes kStaleSave{10};

} // namespace

PoolFileLock::PoolFileLock(const FolderItem& poolFile, Purpose purpose) : m_lock(LockPath(poolFile, purpose))
{
    m_lock.setStaleLockTime(purpose == Purpose::Save ? std::chrono::milliseconds(kStaleSave).count() : 0);
}

PoolFileLock::Outcome PoolFileLock::lock(std::chrono::milliseconds wait)
{
    if (m_lock.isLocked())
        return Outcome::Locked;
    if (m_lock.tryLock(int(wait.count())))
        return Outcome::Locked;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    qint64 pid = 0;
    QString host;
    QString application;
    // Gone between the attempt and this look: nobody holds it now.
    if (!m_lock.getLockInfo(&pid, &host, &application))
        return m_lock.tryLock(0) ? Outcome::Locked : Outcome::HeldElsewhere;
    return pid == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName()
               ? Outcome::Unavailable
               : Outcome::HeldElsewhere;
}

void PoolFileLock::unlock()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

QString PoolFileLock::LockPath(const FolderItem& poolFile, Purpose purpose)
{
    const QFileInfo pool(poolFile.absoluteFilePath());
    const QString suffix = purpose == Purpose::Open ? QStringLiteral(".open") : QStringLiteral(".saving");
    return QDir(pool.absolutePath()).filePath(QLatin1Char('.') + pool.fileName() + suffix);
}
