// The data folder and the preferences store opened in it.
#include "app/AppDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test points XDG_DATA_HOME at a fresh temporary folder, so AppDataFolder works under it and
// never touches the real data home; TearDown removes the variable again.
class AppDataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("XDG_DATA_HOME", m_home.path().toUtf8()); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }
    QTemporaryDir m_home;
};

} // namespace

TEST_F(AppDataFolderTest, AnEmptyHomeGetsTheFolderAndAnEmptyPreferencesFile)
{
    const auto prefs = AppDataFolder::OpenPreferences();
    ASSERT_TRUE(prefs);
    // The data folder is expected to be "Harborvale 2016", directly under the data home.
    const QString folder = m_home.filePath("Harborvale 2016");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(AppDataFolder::PreferencesFile().absolutePath(), folder);
    EXPECT_EQ(AppDataFolder::RecentItemsFile().absolutePath(), folder);
    EXPECT_TRUE(QFileInfo(AppDataFolder::PreferencesFile().filePath()).isFile());
    // A newly made preferences file has zero bytes and yields an empty store flagged as created.
    EXPECT_EQ(QFileInfo(AppDataFolder::PreferencesFile().filePath()).size(), 0);
    EXPECT_EQ(prefs->Count(), 0);
    EXPECT_TRUE(prefs->Created());
}

TEST_F(AppDataFolderTest, AnExistingPreferencesFileIsRead)
{
    ASSERT_TRUE(AppDataFolder::Create());
    QFile file(AppDataFolder::PreferencesFile().filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Key and value are split at the tab; the line without a tab is skipped, which leaves exactly
    // one entry.
    file.write("Last File Opened 2016\t/pools/Office.hvl\nno tab here\n");
    file.close();
    const auto prefs = AppDataFolder::OpenPreferences();
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetString("Last File Opened 2016", ""), "/pools/Office.hvl");
    EXPECT_EQ(prefs->Count(), 1);
}

TEST_F(AppDataFolderTest, NoStoreWhenTheFolderOrTheFileCannotBeMade)
{
    // The data location is a plain file: no folder can be made in it.
    QFile blocker(m_home.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The data home now names a plain file, so no folder can be made inside it.
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
    EXPECT_FALSE(AppDataFolder::OpenPreferences());

    // The preferences file's name is taken by a folder.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    // A folder now sits where the preferences file should be, so the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(AppDataFolder::PreferencesFile().filePath()));
    EXPECT_FALSE(AppDataFolder::OpenPreferences());
}
