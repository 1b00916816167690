// The lock files through which copies of the program learn of each other: how a lock is named and
// put in place, and when another copy's lock counts for nothing. Time is the test's own clock.
#include "model/PoolFileLock.h"

#include "ChildGuard.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <memory>
#include <optional>

namespace {

using Purpose = PoolFileLock::Purpose;
using Outcome = PoolFileLock::Outcome;
using namespace std::chrono_literals;

const QDateTime kStart(QDate(2016, 3, 15), QTime(20, 0), Qt::UTC);

// The details a copy on another machine writes into its lock.
QByteArray otherMachine(int pid = 4242)
{
    return QByteArray::number(pid) + "\nhv\nscorekeepers-imac.example\n" + QByteArray(32, 'f') + '\n' +
           QByteArray(36, 'e') + '\n';
}

// The details a copy of this program on this machine writes, naming the process given.
QByteArray thisMachine(qint64 pid)
{
    return QByteArray::number(pid) + '\n' +
           QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// No process has this number: the copy that had it has ended.
constexpr qint64 kGonePid = INT_MAX;

// A running process of another program, until it is dropped.
class OtherProgram
{
public:
    OtherProgram()
    {
        m_process.start(QStringLiteral("cat"), {});
        ChildGuard::Started(m_process, QStringLiteral("cat"));
    }
    ~OtherProgram()
    {
        m_process.closeWriteChannel();
        ChildGuard::Finished(m_process, QStringLiteral("cat"));
    }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

class PoolFileLockTest : public ::testing::Test
{
protected:
    QString path(const QString& relative) const { return folder.filePath(relative); }

    // A pool file; its name is new to the test, so no lock of it has been seen before.
    FolderItem pool(const QString& name)
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("pool");
        return FolderItem(file);
    }

    // Another copy's lock as it lies beside the pool, dated as given.
    static void placeForeign(const QString& lock, const QByteArray& details, const QDateTime& modified)
    {
        QFile out(lock);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(details), details.size());
        // Written out first: a later flush would date it now.
        ASSERT_TRUE(out.flush());
        ASSERT_TRUE(out.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    // One attempt of this copy, with no wait, at the time given.
    Outcome lockAt(const FolderItem& file, Purpose purpose, const QDateTime& now,
                   std::optional<PoolFileLock>* kept = nullptr)
    {
        const auto clock = [now] { return now; };
        if (kept) {
            kept->emplace(file, purpose, seen, clock);
            return (*kept)->lock(0ms);
        }
        PoolFileLock lock(file, purpose, seen, clock);
        return lock.lock(0ms);
    }

    static QByteArray contentOf(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // What this copy has seen of the locks, over the attempts of a test.
    PoolFileLock::Sightings seen;
};

// Its clock, not the date on its lock, tells how long another machine's save has held it: this
// copy counts from when it first saw the lock as it is.
TEST_F(PoolFileLockTest, AnotherMachinesSaveLockLapsesTenMinutesAfterThisCopyFirstSawIt)
{
    const struct
    {
        const char* dated;
        qint64 secondsFromStart;
    } rows[] = {{"20 minutes ahead", 20 * 60},
                {"now", 0},
                {"9 minutes back", -9 * 60},
                {"11 minutes back", -11 * 60},
                {"two days back", -2 * 24 * 3600}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dated);
        const FolderItem file = pool(QStringLiteral("dated %1.hvl").arg(row.secondsFromStart));
        const QString lock = PoolFileLock::LockPath(file, Purpose::Save);
        placeForeign(lock, otherMachine(), kStart.addSecs(row.secondsFromStart));

        EXPECT_EQ(lockAt(file, Purpose::Save, kStart), Outcome::HeldElsewhere);
        EXPECT_EQ(lockAt(file, Purpose::Save, kStart.addSecs(9 * 60)), Outcome::HeldElsewhere);
        std::optional<PoolFileLock> taken;
        EXPECT_EQ(lockAt(file, Purpose::Save, kStart.addSecs(11 * 60), &taken), Outcome::Locked);
        EXPECT_TRUE(
            contentOf(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }
}

TEST_F(PoolFileLockTest, AForeignLockThatChangesCountsFromItsChange)
{
    const FolderItem file = pool(QStringLiteral("changing.hvl"));
    const QString lock = PoolFileLock::LockPath(file, Purpose::Save);
    placeForeign(lock, otherMachine(4242), kStart);
    EXPECT_EQ(lockAt(file, Purpose::Save, kStart), Outcome::HeldElsewhere);

    // That machine's next save, nine minutes on.
    placeForeign(lock, otherMachine(4343), kStart.addSecs(9 * 60));
    EXPECT_EQ(lockAt(file, Purpose::Save, kStart.addSecs(9 * 60)), Outcome::HeldElsewhere);
    EXPECT_EQ(lockAt(file, Purpose::Save, kStart.addSecs(18 * 60)), Outcome::HeldElsewhere);
    EXPECT_EQ(lockAt(file, Purpose::Save, kStart.addSecs(20 * 60)), Outcome::Locked);
}

TEST_F(PoolFileLockTest, AnotherMachinesOpenLockNeverLapses)
{
    const FolderItem file = pool(QStringLiteral("open for days.hvl"));
    placeForeign(PoolFileLock::LockPath(file, Purpose::Open), otherMachine(), kStart.addDays(-3));
    EXPECT_EQ(lockAt(file, Purpose::Open, kStart), Outcome::HeldElsewhere);
    EXPECT_EQ(lockAt(file, Purpose::Open, kStart.addDays(30)), Outcome::HeldElsewhere);
}

// A lock that names no owner was left half made; it lapses once it is a few seconds old, by its
// date or, where its date lies ahead, by how long this copy has seen it.
TEST_F(PoolFileLockTest, ALockThatNamesNoOwnerLapsesAfterAFewSeconds)
{
    const struct
    {
        const char* kind;
        QByteArray content;
    } rows[] = {{"empty", ""},
                {"cut inside the process line", "12"},
                {"no process", "\nhv\nhost\n"},
                {"not a number", "Harborvale\n"}};
    int n = 0;
    for (const auto& row : rows) {
        for (const Purpose purpose : {Purpose::Open, Purpose::Save}) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(row.kind)
                             .arg(purpose == Purpose::Open ? "open" : "save")
                             .toStdString());
            const FolderItem file = pool(QStringLiteral("ownerless %1.hvl").arg(++n));
            const QString lock = PoolFileLock::LockPath(file, purpose);
            placeForeign(lock, row.content, kStart);
            EXPECT_EQ(lockAt(file, purpose, kStart.addSecs(1)), Outcome::HeldElsewhere);
            EXPECT_EQ(lockAt(file, purpose, kStart.addSecs(6)), Outcome::Locked);
        }
    }

    const FolderItem ahead = pool(QStringLiteral("dated ahead.hvl"));
    placeForeign(PoolFileLock::LockPath(ahead, Purpose::Save), {}, kStart.addSecs(3600));
    EXPECT_EQ(lockAt(ahead, Purpose::Save, kStart), Outcome::HeldElsewhere);
    EXPECT_EQ(lockAt(ahead, Purpose::Save, kStart.addSecs(4)), Outcome::HeldElsewhere);
    EXPECT_EQ(lockAt(ahead, Purpose::Save, kStart.addSecs(6)), Outcome::Locked);
}

// Whatever it says, a lock that a running copy keeps flocked is that copy's: it is not removed.
TEST_F(PoolFileLockTest, ALockItsOwnerStillKeepsIsNotRemoved)
{
    const FolderItem file = pool(QStringLiteral("kept.hvl"));
    const QString lock = PoolFileLock::LockPath(file, Purpose::Save);
    placeForeign(lock, {}, kStart);
    QFile owner(lock);
    ASSERT_TRUE(owner.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(owner.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(lockAt(file, Purpose::Save, kStart.addSecs(60)), Outcome::HeldElsewhere);
    EXPECT_TRUE(QFile::exists(lock));
    owner.close();
    EXPECT_EQ(lockAt(file, Purpose::Save, kStart.addSecs(60)), Outcome::Locked);
}

// The details are written under a name of their own and linked into place: the lock is never
// there without them, and it is removed only while it is still this copy's.
TEST_F(PoolFileLockTest, ALockAppearsWholeAndGoesOnlyAsItsOwners)
{
    const FolderItem file = pool(QStringLiteral("whole.hvl"));
    const QString lockPath = PoolFileLock::LockPath(file, Purpose::Save);
    int placing = 0;
    const auto previous = PoolFileLock::installPlacingHook([&](Purpose purpose) {
        ++placing;
        EXPECT_EQ(purpose, Purpose::Save);
        EXPECT_FALSE(QFileInfo(lockPath).exists() || QFileInfo(lockPath).isSymLink());
    });
    PoolFileLock lock(file, Purpose::Save, seen);
    EXPECT_EQ(lock.lock(0ms), Outcome::Locked);
    PoolFileLock::installPlacingHook(previous);
    EXPECT_EQ(placing, 1);
    const QList<QByteArray> details = contentOf(lockPath).split('\n');
    ASSERT_GE(details.size(), 4);
    EXPECT_EQ(details[0], QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(details[2], QSysInfo::machineHostName().toUtf8());
    // Nothing else is left beside the pool.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".whole.hvl.saving"), QStringLiteral("whole.hvl")}));

    // This copy holds it already.
    PoolFileLock again(file, Purpose::Save, seen);
    EXPECT_EQ(again.lock(0ms), Outcome::Unavailable);

    // Another copy found it stale and put its own in place: that one stays.
    ASSERT_TRUE(QFile::remove(lockPath));
    placeForeign(lockPath, otherMachine(), kStart);
    lock.unlock();
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(contentOf(lockPath), otherMachine());
}

// However the pool is reached, through a link to it or to its folder, its lock is the one beside
// the file a save writes.
TEST_F(PoolFileLockTest, ALockIsNamedAfterTheFileItself)
{
    const FolderItem real = pool(QStringLiteral("real/pool.hvl"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("other"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../real/pool.hvl"), path(QStringLiteral("other/mine.hvl"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("other/mine.hvl")), path(QStringLiteral("other/chain.hvl"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real")), path(QStringLiteral("linked folder"))));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../real/not yet.hvl"), path(QStringLiteral("other/dangling.hvl"))));

    const QString realFolder = QDir(path(QStringLiteral("real"))).canonicalPath();
    for (const QString& reached :
         {real.absoluteFilePath(), path(QStringLiteral("other/mine.hvl")),
          path(QStringLiteral("other/chain.hvl")), path(QStringLiteral("linked folder/pool.hvl")),
          path(QStringLiteral("other/../real/./pool.hvl"))}) {
        SCOPED_TRACE(reached.toStdString());
        EXPECT_EQ(PoolFileLock::LockPath(FolderItem(reached), Purpose::Save),
                  realFolder + "/.pool.hvl.saving");
        EXPECT_EQ(PoolFileLock::LockPath(FolderItem(reached), Purpose::Open), realFolder + "/.pool.hvl.open");
    }
    // A link to a file not yet written: the save writes the file it leads to.
    EXPECT_EQ(PoolFileLock::LockPath(FolderItem(path(QStringLiteral("other/dangling.hvl"))), Purpose::Save),
              realFolder + "/.not yet.hvl.saving");
    EXPECT_EQ(
        PoolFileLock::LockPath(FolderItem(path(QStringLiteral("linked folder/new.hvl"))), Purpose::Save),
        realFolder + "/.new.hvl.saving");
}

// A lock whose process number another program has taken since its copy ended counts for nothing.
TEST_F(PoolFileLockTest, ALockNamingALiveProcessOfAnotherProgramCountsForNothing)
{
    const OtherProgram other;
    ASSERT_GT(other.pid(), 0);
    for (const Purpose purpose : {Purpose::Open, Purpose::Save}) {
        SCOPED_TRACE(purpose == Purpose::Open ? "open" : "save");
        const FolderItem file = pool(purpose == Purpose::Open ? QStringLiteral("reused open.hvl")
                                                              : QStringLiteral("reused save.hvl"));
        const QString lock = PoolFileLock::LockPath(file, purpose);
        placeForeign(lock, thisMachine(other.pid()), kStart);
        std::optional<PoolFileLock> taken;
        EXPECT_EQ(lockAt(file, purpose, kStart, &taken), Outcome::Locked);
        EXPECT_TRUE(
            contentOf(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }
}

// The lock in place is the file its holder keeps flocked, so that no copy that misjudges its
// details removes it while it is held.
TEST_F(PoolFileLockTest, TheLockPlacedIsTheOneKeptFlocked)
{
    const FolderItem file = pool(QStringLiteral("flocked.hvl"));
    const QString lockPath = PoolFileLock::LockPath(file, Purpose::Save);
    {
        PoolFileLock lock(file, Purpose::Save, seen);
        ASSERT_EQ(lock.lock(0ms), Outcome::Locked);
        QFile placed(lockPath);
        ASSERT_TRUE(placed.open(QIODevice::ReadOnly));
        const int flocked = ::flock(placed.handle(), LOCK_EX | LOCK_NB);
        const int why = errno;
        EXPECT_EQ(flocked, -1);
        EXPECT_EQ(why, EWOULDBLOCK);
    }
    EXPECT_FALSE(QFile::exists(lockPath));
}

// A copy that ended while it put a lock in place left the side file it wrote its details into;
// the next lock taken in that folder removes it. A live copy's side file, one of another
// machine's copy and one too new to name its owner yet stay.
TEST_F(PoolFileLockTest, SideFilesOfCopiesThatAreGoneAreRemovedByTheNextLock)
{
    const OtherProgram other;
    ASSERT_GT(other.pid(), 0);
    const struct
    {
        const char* name;
        QByteArray details;
        qint64 secondsOld;
        bool flocked;
        bool stays;
    } rows[] = {
        {".hvlock-ended", thisMachine(kGonePid), 3600, false, false},
        {".hvlock-reused", thisMachine(other.pid()), 0, false, false},
        {".hvlock-ownerless", "", 6, false, false},
        {".hvlock-cut", "12", 6, false, false},
        {".hvlock-live", thisMachine(QCoreApplication::applicationPid()), 3600, false, true},
        {".hvlock-flocked", thisMachine(kGonePid), 3600, true, true},
        {".hvlock-foreign", otherMachine(), 3600, false, true},
        {".hvlock-new", "", 1, false, true},
    };
    const FolderItem file = pool(QStringLiteral("pools/sides.hvl"));
    const QDir pools(path(QStringLiteral("pools")));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("elsewhere"))));
    const QString elsewhere = path(QStringLiteral("elsewhere/.hvlock-ended"));
    placeForeign(elsewhere, thisMachine(kGonePid), kStart.addSecs(-3600));
    std::vector<std::unique_ptr<QFile>> holders;
    QStringList staying;
    for (const auto& row : rows) {
        const QString side = pools.filePath(QLatin1String(row.name));
        placeForeign(side, row.details, kStart.addSecs(-row.secondsOld));
        if (row.flocked) {
            holders.push_back(std::make_unique<QFile>(side));
            ASSERT_TRUE(holders.back()->open(QIODevice::ReadOnly));
            ASSERT_EQ(::flock(holders.back()->handle(), LOCK_EX | LOCK_NB), 0);
        }
        if (row.stays)
            staying.append(QLatin1String(row.name));
    }
    staying.sort();
    const auto sidesLeft = [&pools] {
        return pools.entryList({QStringLiteral(".hvlock-*")}, QDir::Files | QDir::Hidden, QDir::Name)
            .join(QLatin1Char(' '))
            .toStdString();
    };

    std::optional<PoolFileLock> open;
    EXPECT_EQ(lockAt(file, Purpose::Open, kStart, &open), Outcome::Locked);
    EXPECT_EQ(sidesLeft(), staying.join(QLatin1Char(' ')).toStdString());
    EXPECT_TRUE(QFile::exists(elsewhere));

    // Six seconds on, the one that still names no owner has lapsed too.
    PoolFileLock save(file, Purpose::Save, seen, [] { return kStart.addSecs(6); });
    EXPECT_EQ(save.lock(0ms), Outcome::Locked);
    staying.removeOne(QStringLiteral(".hvlock-new"));
    EXPECT_EQ(sidesLeft(), staying.join(QLatin1Char(' ')).toStdString());
}

// A pool whose name leaves no room for its lock's: that is said, and nothing is left behind.
TEST_F(PoolFileLockTest, ALockWhoseNameIsTooLongIsNotMade)
{
    const FolderItem file = pool(QString(244, QLatin1Char('a')) + QStringLiteral(".hvl"));
    ASSERT_EQ(QFile::encodeName(file.fileName()).size(), 248);
    PoolFileLock saving(file, Purpose::Save, seen);
    EXPECT_EQ(saving.lock(0ms), Outcome::NameTooLong);
    EXPECT_FALSE(saving.isLocked());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file.fileName()});
    // The open lock's name is one byte shorter, and fits.
    PoolFileLock open(file, Purpose::Open, seen);
    EXPECT_EQ(open.lock(0ms), Outcome::Locked);
}

} // namespace
