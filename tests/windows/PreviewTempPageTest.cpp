// The preview window's temporary page.
#include "windows/PreviewTempPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(PreviewTempPage, LivesInAPrivateFolderThatGoesWithIt)
{
    QString folder;
    {
        // The block ends the page's lifetime, so the check after it sees whether the folder was
        // removed along with the page.
        PreviewTempPage page;
        ASSERT_TRUE(page.exists());
        folder = page.folder();
        EXPECT_EQ(QFileInfo(page.path()).fileName(), "Harborvale Temp.htm");
        EXPECT_EQ(QFileInfo(page.path()).absolutePath(), QDir(folder).absolutePath());
        QFile file(page.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "\n");
        const QFile::Permissions others = QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther |
                                          QFile::WriteGroup | QFile::ExeOther | QFile::ExeGroup;
        // Masking the group and other bits must leave nothing: only the owner may use the folder.
        EXPECT_EQ(QFileInfo(folder).permissions() & others, QFile::Permissions());
        EXPECT_NE(QDir(folder).absolutePath(), QDir::tempPath());
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(PreviewTempPage, AFolderThatCannotBeMadeGivesNoPage)
{
    const QByteArray old = qgetenv("TMPDIR");
    // No folder can be made under this TMPDIR, so exists() must answer false.
    qputenv("TMPDIR", "/proc"); // a folder nobody can make anything in
    {
        PreviewTempPage page;
        EXPECT_FALSE(page.exists());
    }
    // Restores the earlier TMPDIR, or removes it if none was set, so later tests see the usual
    // temp folder.
    if (old.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", old);
}
