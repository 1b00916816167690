// The upload queue of a built site: what it deletes and what it uploads, against the listing of
// the directory it uploads to.
#include "ftpmanager/SiteUpload.h"
#include "ftp/DeleteAction.h"
#include "ftp/DeleteDirectory.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPTasks.h"
#include "ftp/UploadAction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records the operations queued: "delete file /x", "delete directory /x", "upload /x".
class RecordingQueue : public FTPTasks
{
public:
    QStringList queued;

    void Perform(const std::shared_ptr<FTPAction>& action) override
    {
        if (auto upload = std::dynamic_pointer_cast<UploadAction>(action))
            queued.append(QStringLiteral("upload ") + upload->RemotePath());
        else if (auto remove = std::dynamic_pointer_cast<DeleteAction>(action))
            queued.append(QStringLiteral("delete file ") + remove->RemotePath());
        else
            queued.append(QStringLiteral("other"));
    }
    void Perform(const std::shared_ptr<FTPSequence>& sequence) override
    {
        if (auto remove = std::dynamic_pointer_cast<DeleteDirectory>(sequence))
            queued.append(QStringLiteral("delete directory ") + remove->RemotePath());
        else
            queued.append(QStringLiteral("other sequence"));
    }
};

class SiteUploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(built.isValid());
        for (const char* name : {"c.js", "a.htm", "b.css"}) {
            QFile file(QDir(built.path()).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        QDir(built.path()).mkdir(QStringLiteral("folder"));
    }

    QTemporaryDir built;
    RecordingQueue queue;
};

const QString kSiteListing = QStringLiteral("-rw-r--r-- 1 bob staff 10 Jan 9 2019 A.HTM\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 b.css\r\n"
                                            "-rw-r--r-- 1 bob staff 10 Jan 9 2019 other.htm\r\n");

TEST_F(SiteUploadTest, ReplacesOnlyTheSameNamedItemsOfTheDirectory)
{
    const FTPListing listing(QStringLiteral("/site"), kSiteListing);
    const int uploads =
        SiteUpload::QueueSite(queue, SiteUpload::BuiltFiles(built.path()), listing, QStringLiteral("/site"));
    EXPECT_EQ(uploads, 3);
    // A.HTM is another file than a.htm; the folder of the build is not uploaded.
    EXPECT_EQ(queue.queued, (QStringList{"upload /site/a.htm", "delete directory /site/b.css",
                                         "upload /site/b.css", "upload /site/c.js"}));
}

TEST_F(SiteUploadTest, AListingOfAnotherDirectoryDeletesNothing)
{
    const FTPListing listing(QStringLiteral("/elsewhere"), kSiteListing);
    SiteUpload::QueueSite(queue, SiteUpload::BuiltFiles(built.path()), listing, QStringLiteral("/site"));
    EXPECT_EQ(queue.queued, (QStringList{"upload /site/a.htm", "upload /site/b.css", "upload /site/c.js"}));
}

TEST_F(SiteUploadTest, AHostileNameInTheListingIsNeverMatched)
{
    const FTPListing listing(QStringLiteral("/site/"),
                             QStringLiteral("-rw-r--r-- 1 bob staff 10 Jan 9 2019 ../c.js\r\n"
                                            "-rw-r--r-- 1 bob staff 10 Jan 9 2019 c.js\r\n"));
    SiteUpload::QueueSite(queue, SiteUpload::BuiltFiles(built.path()), listing, QStringLiteral("/site"));
    EXPECT_EQ(queue.queued, (QStringList{"upload /site/a.htm", "upload /site/b.css", "delete file /site/c.js",
                                         "upload /site/c.js"}));
}

} // namespace
