// The Open Recent list: order, one entry per file, at most 15, Clear, the submenu kept in step,
// and the recent-items file it writes and reads.
#include "app/RecentFilesMgr.h"
#include "app/AppDataFolder.h"
#include "app/Menu.h"
#include "app/MenuCommands.h"
#include "app/MenuItems.h"
#include "app/RecentItemsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// Each test runs with XDG_DATA_HOME set to its own temporary folder and with the list emptied
// before and after it, because RecentFilesMgr::Items is static and would otherwise carry entries
// from one test into the next.
class RecentFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This is set first, so every later call in the test sees m_home as XDG_DATA_HOME.
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        RecentFilesMgr::Clear();
        flush();
    }
    void TearDown() override
    {
        RecentFilesMgr::Clear();
        flush();
        qunsetenv("XDG_DATA_HOME");
    }

    // Delivers pending deferred deletions, so objects handed to deleteLater, such as entries taken
    // out of a menu, are destroyed now and not during a later test.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Creates an empty file under m_files and returns it as a FolderItem; opening for writing
    // creates the file, and only its existence matters to the tests.
    FolderItem pool(const QString& name)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return FolderItem(path);
    }

    static QStringList listed()
    {
        QStringList names;
        for (RecentMenuItem* item : RecentFilesMgr::Items)
            names.append(item->File.fileName());
        return names;
    }

    // The submenu's captions; checks on the way that entry i is Items(i).
    static QStringList submenu()
    {
        MenuItem* holder = MenuItems::FileOpenRecent();
        QStringList captions;
        for (int i = 0; i < holder->Count(); ++i) {
            // Only the first Items.size() rows are list entries; the rows after them are the fixed
            // separator and Clear Menu, which are only captioned.
            if (i < RecentFilesMgr::Items.size()) {
                EXPECT_EQ(holder->Item(i), RecentFilesMgr::Items.at(i)) << i;
            }
            captions.append(holder->Item(i)->Text());
        }
        return captions;
    }

    static void writeRecentFile(const QByteArray& bytes)
    {
        // A fresh XDG_DATA_HOME has no data folder yet, so it is made before the file is written;
        // these ASSERTs end only this helper, not the calling test.
        ASSERT_TRUE(AppDataFolder::Create());
        QFile file(AppDataFolder::RecentItemsFile().filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_home;
    QTemporaryDir m_files;
};

} // namespace

TEST_F(RecentFilesTest, NewestComesFirstAndAFileStandsOnce)
{
    const FolderItem a = pool("a.hvl"), b = pool("b.hvl"), c = pool("c.hvl");
    RecentFilesMgr::Add(a);
    RecentFilesMgr::Add(b);
    RecentFilesMgr::Add(c);
    // Adding a file that is already listed moves it to the front instead of listing it twice: a,
    // b, c, a gives a, c, b, and the submenu follows with its fixed tail.
    RecentFilesMgr::Add(a);
    EXPECT_EQ(listed(), QStringList({"a.hvl", "c.hvl", "b.hvl"}));
    EXPECT_EQ(submenu(), QStringList({"a.hvl", "c.hvl", "b.hvl", "-", "Clear Menu"}));

    // The same file by another path (a "..", a link) is the same entry.
    RecentFilesMgr::Add(FolderItem(m_files.filePath("sub/../b.hvl")));
    QFile::link(c.absoluteFilePath(), m_files.filePath("link.hvl"));
    // After the sub/../b.hvl add the order is b, a, c; adding c through the link moves c's entry
    // to the front under the link's name, and the count stays 3.
    RecentFilesMgr::Add(FolderItem(m_files.filePath("link.hvl")));
    EXPECT_EQ(RecentFilesMgr::Items.size(), 3);
    EXPECT_EQ(listed().first(), "link.hvl");
}

TEST_F(RecentFilesTest, NamesDifferingInCaseAreDifferentFilesHere)
{
    // pool makes two separate files whose names differ only in case, so each gets its own entry,
    // with the later one first.
    RecentFilesMgr::Add(pool("Pool.hvl"));
    RecentFilesMgr::Add(pool("pool.hvl"));
    EXPECT_EQ(listed(), QStringList({"pool.hvl", "Pool.hvl"}));
}

TEST_F(RecentFilesTest, TheSixteenthAdditionDropsTheOldest)
{
    for (int i = 1; i <= 16; ++i)
        RecentFilesMgr::Add(pool(QStringLiteral("%1.hvl").arg(i)));
    // The 16th Add trims the list to 15 by dropping 1.hvl, the oldest; the submenu holds those 15
    // plus the separator and Clear Menu, which makes 17 rows.
    ASSERT_EQ(RecentFilesMgr::Items.size(), 15);
    EXPECT_EQ(listed().first(), "16.hvl");
    EXPECT_EQ(listed().last(), "2.hvl");
    EXPECT_EQ(submenu().size(), 17);
}

TEST_F(RecentFilesTest, ClearLeavesTheFixedPartAndTheFileUntilSaved)
{
    RecentFilesMgr::Add(pool("a.hvl"));
    RecentFilesMgr::Add(pool("b.hvl"));
    RecentFilesMgr::Save();
    const QString path = AppDataFolder::RecentItemsFile().filePath();
    const qint64 saved = QFileInfo(path).size();
    EXPECT_GT(saved, 0);

    // Clear empties the list and the list part of the submenu but leaves the saved file alone;
    // only the next Save rewrites it, here as 0 bytes.
    RecentFilesMgr::Clear();
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
    EXPECT_EQ(submenu(), QStringList({"-", "Clear Menu"}));
    EXPECT_EQ(QFileInfo(path).size(), saved);
    RecentFilesMgr::Save();
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(RecentFilesTest, SavesOldestFirstAndLoadsInTheSameOrder)
{
    const FolderItem a = pool("a.hvl"), b = pool("Ünïcode b.hvl"), c = pool("c.hvl");
    for (const FolderItem& file : {a, b, c})
        RecentFilesMgr::Add(file);
    RecentFilesMgr::Save();

    QFile file(AppDataFolder::RecentItemsFile().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Records run oldest first: a, then b, then c.
    QByteArray expected;
    // Each expected record is a one-byte name length, the UTF-8 name, the reference length as 4
    // bytes with the high byte first, and then the UTF-8 absolute path; a single char can hold the
    // length because these names are short.
    for (const FolderItem& item : {a, b, c}) {
        const QByteArray name = item.fileName().toUtf8(), reference = item.absoluteFilePath().toUtf8();
        const auto length = quint32(reference.size());
        expected += char(name.size()) + name;
        const char lengthBytes[] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        expected += QByteArray(lengthBytes, 4);
        expected += reference;
    }
    EXPECT_EQ(bytes, expected);

    RecentFilesMgr::Clear();
    RecentFilesMgr::Load();
    // Read back, the list is newest first again, the reverse of the file's order.
    EXPECT_EQ(listed(), QStringList({"c.hvl", "Ünïcode b.hvl", "a.hvl"}));
    EXPECT_EQ(submenu(), QStringList({"c.hvl", "Ünïcode b.hvl", "a.hvl", "-", "Clear Menu"}));
}

TEST_F(RecentFilesTest, LoadKeepsEveryExistingFileAndTheNextAddCutsTo15)
{
    QList<FolderItem> files;
    for (int i = 0; i < 20; ++i)
        files.append(pool(QStringLiteral("%1.hvl").arg(i)));
    QList<FolderItem> written = files;
    // gone.hvl is never created and the folder inserted below is not a file; Load drops both but
    // keeps all 20 pool files, more than 15, with 19.hvl (written last) first.
    written.insert(5, FolderItem(m_files.filePath("gone.hvl")));
    written.insert(9, FolderItem(m_files.path())); // a folder is no pool
    writeRecentFile(RecentItemsFile::Encode(written));

    RecentFilesMgr::Load();
    EXPECT_EQ(RecentFilesMgr::Items.size(), 20);
    EXPECT_EQ(listed().first(), "19.hvl");
    RecentFilesMgr::Add(pool("new.hvl"));
    // The next Add cuts the list to 15: new.hvl followed by 19.hvl down to 6.hvl.
    EXPECT_EQ(RecentFilesMgr::Items.size(), 15);
    EXPECT_EQ(listed().last(), "6.hvl");
}

TEST_F(RecentFilesTest, NoFileOrAnEmptyFileGivesAnEmptyList)
{
    RecentFilesMgr::Load();
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
    writeRecentFile({});
    RecentFilesMgr::Load();
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
}

TEST_F(RecentFilesTest, DamagedFilesLoadWhatTheyCan)
{
    const FolderItem a = pool("a.hvl");
    const QByteArray valid = RecentItemsFile::Encode({a, a, a});
    // The fixed seed gives the same damaged files on every run. Each round changes up to two
    // bytes, cuts the file at a random length and loads it; three records of one file cap the list
    // at 3, and every entry must still name an existing file.
    std::mt19937 random(42);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = valid;
        for (int flips = int(random() % 3); flips > 0; --flips)
            bytes[qsizetype(random() % bytes.size())] = char(random());
        bytes.truncate(qsizetype(random() % (bytes.size() + 1)));
        writeRecentFile(bytes);
        RecentFilesMgr::Load();
        EXPECT_LE(RecentFilesMgr::Items.size(), 3);
        for (RecentMenuItem* item : RecentFilesMgr::Items)
            EXPECT_TRUE(item->File.isFile());
        // Called for its check that each list entry sits at its own row in the submenu.
        submenu();
        RecentFilesMgr::Clear();
        flush();
    }
}

TEST_F(RecentFilesTest, AnEntryOfAVanishedFileLeavesAtTheNextMenuRefresh)
{
    const FolderItem a = pool("a.hvl"), b = pool("b.hvl");
    RecentFilesMgr::Add(a);
    RecentFilesMgr::Add(b);
    MenuCommands::Refresh({&Menu::Instance()}, {});
    EXPECT_TRUE(RecentFilesMgr::Items.at(0)->isEnabled());

    QFile::remove(a.absoluteFilePath());
    // Once a.hvl is deleted, the next refresh takes its entry out of both the list and the
    // submenu.
    MenuCommands::Refresh({&Menu::Instance()}, {});
    EXPECT_EQ(listed(), QStringList({"b.hvl"}));
    EXPECT_EQ(submenu(), QStringList({"b.hvl", "-", "Clear Menu"}));
}

TEST_F(RecentFilesTest, ChoosingAnEntryAsksTheApplicationToOpenItsFile)
{
    const FolderItem a = pool("a.hvl");
    RecentFilesMgr::Add(a);
    struct Catcher : QObject
    {
        QStringList opened;
        // Records each file-open request that reaches the application and returns false, so the
        // event still goes on to its receiver.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::FileOpen)
                opened.append(static_cast<QFileOpenEvent*>(event)->file());
            return false;
        }
    } catcher;
    QCoreApplication::instance()->installEventFilter(&catcher);
    RecentFilesMgr::Items.first()->trigger();
    // Delivers any event that trigger posted, so a posted request also reaches the filter before
    // the check.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::instance()->removeEventFilter(&catcher);
    EXPECT_EQ(catcher.opened, QStringList({a.absoluteFilePath()}));
    EXPECT_EQ(listed(), QStringList({"a.hvl"}));
}
