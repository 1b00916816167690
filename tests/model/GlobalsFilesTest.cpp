// Deleting folders, the file-error check before a save, names without extensions, and reading
// the files a user names.
#include "model/Globals.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/stat.h>

using namespace Globals;

namespace {

// Each test builds its tree inside its own temporary folder, and helpers take paths relative to
// it.
class Folders : public ::testing::Test
{
protected:
    QString at(const QString& relative) const { return temp.filePath(relative); }
    void file(const QString& relative) const
    {
        // Parent folders are made first, so one call can create a file deep in a new tree. The
        // single byte "x" lets later reads check the content.
        QDir().mkpath(QFileInfo(at(relative)).absolutePath());
        QFile out(at(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    void folder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(at(relative))); }
    void link(const QString& target, const QString& relative) const
    {
        ASSERT_TRUE(QFile::link(target, at(relative)));
    }
    // The ImmutableItem stays alive until the fixture ends, so the attribute holds for the whole
    // test. The result tells whether the attribute could be set at all.
    bool lock(const QString& relative)
    {
        m_locked.push_back(std::make_unique<ImmutableItem>(at(relative)));
        return m_locked.back()->locked();
    }
    bool present(const QString& relative) const
    {
        const QFileInfo item(at(relative));
        // exists() follows links and is false for a dangling one. isSymLink makes such a leftover
        // link still count as present.
        return item.exists() || item.isSymLink();
    }
    QStringList presentOf(const QStringList& relatives) const
    {
        QStringList found;
        for (const QString& relative : relatives) {
            if (present(relative))
                found.append(relative);
        }
        return found;
    }

    QTemporaryDir temp;

private:
    // This member is declared after temp, so it is destroyed first. Locked items are released
    // before the temporary folder is removed.
    std::vector<std::unique_ptr<ImmutableItem>> m_locked;
};

// Tests skip rather than fail where this process may not set the attribute. The macro expands to
// an if with no braces, so it must stand as a whole statement.
#define LOCK_OR_SKIP(relative)                                                                               \
    if (!lock(relative))                                                                                     \
    GTEST_SKIP() << "the file system does not let this process set the immutable attribute"

} // namespace

TEST_F(Folders, DeletesAWholeTreeButNeverFollowsLinks)
{
    // A missing path and an empty QFileInfo both return 0, the same as a successful deletion.
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(at("missing")), false), 0);
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(), false), 0);

    folder("empty");
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(at("empty")), false), 0);
    EXPECT_FALSE(present("empty"));

    file("outside/keep.txt");
    file("site/index.html");
    file("site/.hidden");
    file("site/pages/a/b/deep.html");
    folder("site/pages/empty");
    link(at("outside"), "site/pages/linked folder");
    link(at("outside/keep.txt"), "site/linked file");
    link(at("nowhere"), "site/dangling");
    // The tree holds a hidden file, an empty folder and links to a folder, a file and nothing. All
    // are removed, while the folder and file outside that the links point at stay.
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(at("site")), true), 0);
    EXPECT_FALSE(present("site"));
    EXPECT_TRUE(present("outside/keep.txt"));

    // A link given as the folder is removed as a link.
    link(at("outside"), "shortcut");
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(at("shortcut")), false), 0);
    EXPECT_FALSE(present("shortcut"));
    EXPECT_TRUE(present("outside/keep.txt"));
}

TEST_F(Folders, FirstFailureStopsTheDeletion)
{
    for (const char* name : {"f/a", "f/b", "f/c", "f/sub/d"})
        file(name);
    LOCK_OR_SKIP("f/b");
    // Without continueing on error, the walk stops at the locked "b". "a" is already gone, while
    // "c" and "sub/d" are never reached. The code of that failure is returned.
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(at("f")), false), kFileAccessDenied);
    EXPECT_EQ(presentOf({"f", "f/a", "f/b", "f/c", "f/sub/d"}), QStringList({"f", "f/b", "f/c", "f/sub/d"}));
}

TEST_F(Folders, ContinueOnErrorDeletesAllElseAndKeepsTheFirstCode)
{
    for (const char* name : {"f/a", "f/b", "f/c", "f/d", "f/s1/e", "f/s1/locked", "f/s2/g"})
        file(name);
    LOCK_OR_SKIP("f/b");
    LOCK_OR_SKIP("f/d");
    LOCK_OR_SKIP("f/s1/locked");
    // All three locked files stay, along with "f" and "s1", which are not empty. Everything else
    // goes, including all of "s2". The return value is the code of the first failure.
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(at("f")), true), kFileAccessDenied);
    EXPECT_EQ(presentOf({"f", "f/a", "f/b", "f/c", "f/d", "f/s1", "f/s1/e", "f/s1/locked", "f/s2"}),
              QStringList({"f", "f/b", "f/d", "f/s1", "f/s1/locked"}));
}

TEST_F(Folders, FailureInsideASubfolderCountsForTheOuterFolder)
{
    for (const char* name : {"f/s1/x/locked", "f/s2/y"})
        file(name);
    LOCK_OR_SKIP("f/s1/x/locked");
    // The failure deep in "s1" ends the outer walk too. "s2/y" is left, and so is the now
    // empty-looking chain up to "s1/x".
    EXPECT_EQ(DeleteEntireFolder(QFileInfo(at("f")), false), kFileAccessDenied);
    EXPECT_EQ(presentOf({"f", "f/s1/x", "f/s1/x/locked", "f/s2/y"}),
              QStringList({"f", "f/s1/x", "f/s1/x/locked", "f/s2/y"}));
}

TEST_F(Folders, EmptyingKeepsTheFolderAndSkipsFailures)
{
    for (const char* name :
         {"outside/keep.txt", "tmp/a.html", "tmp/.b", "tmp/s/t/c.css", "tmp/u/locked", "tmp/u/v"})
        file(name);
    link(at("outside"), "tmp/s/linked");
    // DeleteFilesFromFolder empties the folder but keeps it. A link inside is removed without
    // touching its target outside.
    DeleteFilesFromFolder(QFileInfo(at("tmp")));
    EXPECT_TRUE(QFileInfo(at("tmp")).isDir());
    EXPECT_TRUE(
        QDir(at("tmp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(present("outside/keep.txt"));

    for (const char* name : {"tmp/u/locked", "tmp/u/v", "tmp/w"})
        file(name);
    LOCK_OR_SKIP("tmp/u/locked");
    // A locked file keeps itself and its folder "u". Its siblings "v" and "w" are still removed,
    // so failures here do not stop the walk.
    DeleteFilesFromFolder(QFileInfo(at("tmp")));
    EXPECT_EQ(presentOf({"tmp", "tmp/u", "tmp/u/locked", "tmp/u/v", "tmp/w"}),
              QStringList({"tmp", "tmp/u", "tmp/u/locked"}));
}

TEST_F(Folders, ErrorCheckBeforeASave)
{
    struct Case
    {
        int code;
        bool valid;
        // An empty title means the case expects no dialog at all.
        QString title; // empty: no dialog
        QString text;
    };
    const QList<Case> cases = {
        {0, true, "", ""},
        {101, true, "", ""},
        {100, false, " DestDoesNotExistError",
         "100  DestDoesNotExistError  Destination does not exist. You will get this error only on CopyFileTo "
         "and "
         "MoveFileTo."},
        {102, false, "AccessDenied", "102  AccessDenied  Access was denied."},
        {103, false, "NotEnoughMemory", "103  NotEnoughMemory  You ran out of memory."},
        {104, false, "FileInUse", "104  FileInUse  The file is in use."},
        {105, false, "InvalidName", "105  InvalidName  You used an Invalid name."},
        {32, false, "ERROR_SHARING_VIOLATION",
         "32  ERROR_LOCK_VIOLATION  The process cannot access the file because it is being used by another "
         "process."},
        {7, true, "Unknown Error", "7  Unknown Error"},
    };
    const QFileInfo pool(at("My Pool.hvl"));
    for (const auto& [code, valid, title, text] : cases) {
        // A fresh ScriptedMessages for each case keeps shown() to that case's dialogs alone.
        ScriptedMessages messages;
        EXPECT_EQ(LastErrorCodeIsValid(pool, code), valid) << code;
        if (title.isEmpty()) {
            EXPECT_TRUE(messages.shown().isEmpty()) << code;
            continue;
        }
        ASSERT_EQ(messages.shown().size(), 1) << code;
        const MessageDialog& dialog = messages.shown().first();
        EXPECT_EQ(dialog.message, title);
        // The explanation is the error text, a blank line, then the file's absolute path.
        EXPECT_EQ(dialog.explanation, text + "\n\n" + pool.absoluteFilePath());
        EXPECT_EQ(dialog.icon, MessageDialog::Icon::Caution);
        EXPECT_EQ(dialog.actionCaption, "OK");
        EXPECT_TRUE(dialog.cancelCaption.isEmpty() && dialog.alternateCaption.isEmpty());
    }
}

TEST_F(Folders, CodeOfAWriteAboutToHappen)
{
    file("old.hvl");
    // The code describes what a write to this path would meet. An existing file gives no error,
    // and a new name in an existing folder gives not found. A missing folder gives the destination
    // code.
    EXPECT_EQ(LastErrorCode(QFileInfo(at("old.hvl"))), kFileNoError);
    EXPECT_EQ(LastErrorCode(QFileInfo(at("new.hvl"))), kFileNotFound);
    EXPECT_EQ(LastErrorCode(QFileInfo(at("gone/new.hvl"))), kFileDestDoesNotExist);

    ScriptedMessages messages;
    // Of these two, only the missing folder fails the check and shows a dialog. A not-found file
    // is accepted without one.
    EXPECT_TRUE(LastErrorCodeIsValid(QFileInfo(at("new.hvl"))));
    EXPECT_FALSE(LastErrorCodeIsValid(QFileInfo(at("gone/new.hvl"))));
    EXPECT_EQ(messages.messages(), QStringList{" DestDoesNotExistError"});
}

// A failed write keeps the old file and tells why it failed, whether it waits for the disk or
// leaves that to one sync of the folder.
TEST_F(Folders, AnAtomicWriteTellsWhyItFailed)
{
    // Each pass uses its own folder. A null PendingSync makes the write wait for the disk itself,
    // while a given one leaves that to its Sync.
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "synced later" : "synced at once");
        const QString name = later ? QStringLiteral("later") : QStringLiteral("now");
        PendingSync pending;
        PendingSync* const sync = later ? &pending : nullptr;
        folder(name);
        const QString file = at(name + QStringLiteral("/pool.hvl"));
        // Starting from Other shows that a successful write sets the failure to None.
        WriteFailure failure = WriteFailure::Other;
        ASSERT_TRUE(Globals::WriteFileAtomically(file, "old", &failure, sync));
        EXPECT_EQ(failure, WriteFailure::None);

        {
            // The limit lasts only for this block. Writing past 2 bytes must report DiskFull.
            FileSizeLimit diskFull(2);
            EXPECT_FALSE(Globals::WriteFileAtomically(file, "new content", &failure, sync));
            EXPECT_EQ(failure, WriteFailure::DiskFull);
        }
        {
            ImmutableItem locked(file);
            if (!locked.locked())
                GTEST_SKIP() << "the file system does not let this process lock a file";
            EXPECT_FALSE(Globals::WriteFileAtomically(file, "new content", &failure, sync));
            EXPECT_EQ(failure, WriteFailure::FileNotWritable);
        }
        {
            // With the folder read-only and the file itself not locked, the failure must be
            // FolderNotWritable rather than FileNotWritable.
            ImmutableItem readOnly(at(name));
            EXPECT_FALSE(Globals::WriteFileAtomically(file, "new content", &failure, sync));
            EXPECT_EQ(failure, WriteFailure::FolderNotWritable);
        }
        // A 300-character name must report NameTooLong rather than a general failure.
        EXPECT_FALSE(Globals::WriteFileAtomically(at(name + QLatin1Char('/') + QString(300, 'W') + ".htm"), "page",
                                                  &failure, sync));
        EXPECT_EQ(failure, WriteFailure::NameTooLong);
        EXPECT_FALSE(Globals::WriteFileAtomically(at(QStringLiteral("gone/pool.hvl")), "new", &failure, sync));
        EXPECT_EQ(failure, WriteFailure::FolderMissing);
        // After every failed write the file still holds "old", so no failure touched it.
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
        // Nothing is left beside the file by the failed writes.
        EXPECT_EQ(QDir(at(name)).entryList(QDir::Files | QDir::Hidden), QStringList{"pool.hvl"});
    }
}

// A write left to a later sync replaces the file whole, keeps an existing file's permissions and
// gives a new one the usual ones; the sync then answers whether the files reached the disk.
TEST_F(Folders, AWriteSyncedLaterReplacesTheFileAndTheSyncAnswersForItsFiles)
{
    folder(QStringLiteral("site"));
    const QString page = at(QStringLiteral("site/bracket1.htm"));
    PendingSync pending;
    // A null failure pointer is accepted when the caller does not need the reason.
    ASSERT_TRUE(Globals::WriteFileAtomically(page, "first", nullptr, &pending));
    const QFileDevice::Permissions usual = QFileInfo(page).permissions();
    EXPECT_TRUE(usual & QFileDevice::ReadOwner);
    EXPECT_TRUE(usual & QFileDevice::WriteOwner);
    // A set unlike the defaults makes the next write show it carries the old permissions over.
    ASSERT_TRUE(QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser));
    const QFileDevice::Permissions chosen = QFileInfo(page).permissions();

    ASSERT_TRUE(Globals::WriteFileAtomically(page, "second, longer", nullptr, &pending));
    QFile read(page);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("second, longer"));
    EXPECT_EQ(QFileInfo(page).permissions(), chosen);
    EXPECT_EQ(QDir(at(QStringLiteral("site"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"bracket1.htm"});

    WriteFailure failure = WriteFailure::Other;
    // Sync reports None when every pending file reached the disk.
    EXPECT_TRUE(pending.Sync(&failure));
    EXPECT_EQ(failure, WriteFailure::None);
    // The folder that should hold a page has gone: the page is not on disk. A sync after it has
    // nothing left to fail on.
    folder(QStringLiteral("gone"));
    ASSERT_TRUE(Globals::WriteFileAtomically(at(QStringLiteral("gone/bracket2.htm")), "page", nullptr, &pending));
    ASSERT_TRUE(QDir(at(QStringLiteral("gone"))).removeRecursively());
    // Removing the folder after the write makes this Sync fail with a reason other than None.
    EXPECT_FALSE(pending.Sync(&failure));
    EXPECT_NE(failure, WriteFailure::None);
    // The failed entry is not kept, so a second Sync with nothing new succeeds.
    EXPECT_TRUE(pending.Sync(&failure));
    EXPECT_EQ(failure, WriteFailure::None);
}

// What another program did to a written page before the sync is no failure of the job and never
// stops it: a page removed, or one replaced by a pipe (which would block a plain open) or a link.
// Many pages are waited for a few at a time as they are written.
TEST_F(Folders, ASyncPassesOverPagesOthersReplacedOrRemoved)
{
    folder(QStringLiteral("site"));
    PendingSync pending;
    // Writing 300 pages makes waiting happen during the writes as well as at Sync.
    for (int page = 0; page < 300; ++page) {
        ASSERT_TRUE(Globals::WriteFileAtomically(at(QStringLiteral("site/bracket%1.htm").arg(page)),
                                                 QByteArray::number(page), nullptr, &pending));
    }
    for (const char* name : {"removed.htm", "pipe.htm", "link.htm", "kept.htm"})
        ASSERT_TRUE(Globals::WriteFileAtomically(at(QStringLiteral("site/") + QLatin1String(name)), "page", nullptr,
                                                 &pending));
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("site/removed.htm"))));
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("site/pipe.htm"))));
    // The FIFO takes the place of a written page. A sync that opened it plainly would block with
    // no writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("site/pipe.htm"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("site/link.htm"))));
    link(at(QStringLiteral("site/kept.htm")), QStringLiteral("site/link.htm"));

    WriteFailure failure = WriteFailure::Other;
    EXPECT_TRUE(pending.Sync(&failure));
    EXPECT_EQ(failure, WriteFailure::None);
    // 303 counts the 300 numbered pages plus the pipe, the link and "kept.htm". QDir::System is
    // needed so that the pipe is listed.
    EXPECT_EQ(QDir(at(QStringLiteral("site"))).entryList(QDir::Files | QDir::System).size(), 303);
    QFile last(at(QStringLiteral("site/bracket299.htm")));
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    // The last page holding its own number shows the batched writes did not mix contents.
    EXPECT_EQ(last.readAll(), QByteArray("299"));
}

// A file a user names is read only when it is a regular file, links followed, and never past the
// limit: a pipe is not waited on, a device not read, and a file that tells a size smaller than
// it holds is cut off at the limit all the same.
TEST_F(Folders, OnlyRegularFilesAreReadAndNeverPastTheLimit)
{
    file("plain.txt");
    folder("folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0600), 0);
    link(at("plain.txt"), "to-plain");
    link("/dev/zero", "to-zero");
    link(at("pipe"), "to-pipe");
    link(at("gone"), "dangling");
    const struct
    {
        QString path;
        ReadRefusal why;
    } cases[] = {
        {at("plain.txt"), ReadRefusal::None},   {at("to-plain"), ReadRefusal::None},
        {at("folder"), ReadRefusal::NotAFile},  {at("pipe"), ReadRefusal::NotAFile},
        {at("to-zero"), ReadRefusal::NotAFile}, {at("to-pipe"), ReadRefusal::NotAFile},
        {"/dev/zero", ReadRefusal::NotAFile},   {at("gone"), ReadRefusal::Missing},
        {at("dangling"), ReadRefusal::Missing}, {QString(), ReadRefusal::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QFileInfo item(c.path);
        EXPECT_EQ(RefusalOf(item), c.why);
        // The buffer starts as "kept", so each case shows a refusal leaves it untouched. A
        // successful read replaces it with the file's single byte.
        QByteArray bytes = "kept";
        EXPECT_EQ(ReadWholeFile(item, bytes), c.why);
        EXPECT_EQ(bytes, c.why == ReadRefusal::None ? QByteArray("x") : QByteArray("kept"));
    }

    // A file larger than the limit is refused by its size, unread; one at the limit is read.
    QFile sized(at("sized"));
    ASSERT_TRUE(sized.open(QIODevice::WriteOnly));
    ASSERT_EQ(sized.write("0123456789"), 10);
    sized.close();
    QByteArray bytes;
    // The file holds 10 bytes, so a limit of 9 is refused from its size alone and a limit of 10
    // reads it.
    EXPECT_EQ(RefusalOf(QFileInfo(at("sized")), 9), ReadRefusal::TooLarge);
    EXPECT_EQ(ReadWholeFile(QFileInfo(at("sized")), bytes, 9), ReadRefusal::TooLarge);
    EXPECT_EQ(ReadWholeFile(QFileInfo(at("sized")), bytes, 10), ReadRefusal::None);
    EXPECT_EQ(bytes, "0123456789");

    // The system's own files tell the size 0 and hold more: read to their end, or to the limit.
    const QFileInfo status(QStringLiteral("/proc/self/status"));
    // Linux reports size 0 for files under /proc. A check by size alone would pass them, so the
    // reading itself must stop at the limit.
    ASSERT_EQ(status.size(), 0);
    EXPECT_EQ(ReadWholeFile(status, bytes), ReadRefusal::None);
    EXPECT_TRUE(bytes.startsWith("Name:")) << bytes.left(40).toStdString();
    const qint64 held = bytes.size();
    // A limit of half what the file held ends the read with TooLarge.
    EXPECT_EQ(ReadWholeFile(status, bytes, held / 2), ReadRefusal::TooLarge);

    // Read from where an opened file stands, the limit counts from its start.
    QFile in;
    ASSERT_EQ(OpenForReading(QFileInfo(at("sized")), in, 10), ReadRefusal::None);
    ASSERT_EQ(in.read(4), "0123");
    // Four bytes were already read, and the rest brings the total to 10. The limit counts from the
    // file's start, so 10 still fits.
    EXPECT_EQ(ReadRest(in, bytes, 10), ReadRefusal::None);
    EXPECT_EQ(bytes, "456789");
    in.close();
    ASSERT_EQ(OpenForReading(QFileInfo(status.filePath()), in, held / 2), ReadRefusal::None);
    ASSERT_EQ(in.read(4), "Name");
    // Here the limit is half of what the file held, counted from its start, so the rest after
    // "Name" goes past it.
    EXPECT_EQ(ReadRest(in, bytes, held / 2), ReadRefusal::TooLarge);

    // What the user is told names the file and says why.
    EXPECT_EQ(
        ImportRefusalMessage(ReadRefusal::NotAFile, QFileInfo(at("pipe"))),
        QStringLiteral("\u201Cpipe\u201D is not a file an import can read: an import reads ordinary files "
                       "only, not folders, devices, pipes or sockets."));
    EXPECT_EQ(
        OpenRefusalMessage(ReadRefusal::TooLarge, QFileInfo(at("big.hvl"))),
        QStringLiteral("The file \u201Cbig.hvl\u201D is too large to open: Harborvale opens files of up to "
                       "256 MB."));
    // Unreadable has no import message, so a caller gets empty text for it.
    EXPECT_TRUE(ImportRefusalMessage(ReadRefusal::Unreadable, QFileInfo(at("pipe"))).isEmpty());
}

TEST(GlobalsFileNames, NameWithoutExtension)
{
    // Only the last suffix is dropped, so "Office.2016.hvl" keeps "Office.2016". A trailing dot
    // goes, and a name that is only a suffix, ".hvl", gives empty text.
    const QList<std::pair<QString, QString>> cases = {
        {"/pools/Office.hvl", "Office"}, {"/pools/Office.2016.hvl", "Office.2016"},
        {"/pools/Office.", "Office"},    {"/pools/.hvl", ""},
        {"/pools/Office", "Office"},     {"relative/My Pool.hv9", "My Pool"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(nameWithoutExtension(QFileInfo(path)), expected) << path.toStdString();
}
