// The upload queue of a built site: every file is stored under its temporary name before any page
// of the site is touched, then each takes its place; what it deletes comes only from the listing
// of the directory it uploads to. The queue is driven here with each action answered as the test
// says, as the connection would answer it.
#include "ftpmanager/SiteUpload.h"
#include "ftp/DeleteAction.h"
#include "ftp/DeleteDirectory.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPResponse.h"
#include "ftp/RenameAction.h"
#include "ftp/UploadAction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// "store /x", "rename /a to /b", "delete file /x", "delete directory /x"; nested queues show as
// one line and are not run.
QString describe(const FTPObject& item)
{
    if (const auto* upload = dynamic_cast<const UploadAction*>(&item))
        return QStringLiteral("store ") + upload->RemotePath();
    if (const auto* rename = dynamic_cast<const RenameAction*>(&item))
        return QStringLiteral("rename %1 to %2").arg(rename->RenameFrom(), rename->RenameTo());
    if (const auto* remove = dynamic_cast<const DeleteAction*>(&item))
        return QStringLiteral("delete file ") + remove->RemotePath();
    if (const auto* tree = dynamic_cast<const DeleteDirectory*>(&item))
        return QStringLiteral("delete directory ") + tree->RemotePath();
    return QStringLiteral("other");
}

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

    // Runs the queue to its end. Each action passes unless refuse says otherwise for its line;
    // a refused rename is refused at "RNTO" (the server took the old name); a refusal has the
    // code given. A nested directory delete is one line, ended at its first step. Answers every
    // line run, in order.
    QStringList run(SiteUpload& queue, const std::function<bool(const QString&)>& refuse = {}, int code = 550)
    {
        QStringList lines;
        FTPStatus status;
        status.SetCurrentDirectory(QStringLiteral("/site"));
        std::shared_ptr<FTPAction> action = queue.GetAction(status);
        while (action) {
            QString line = describe(*action);
            bool nested = false;
            // A nested queue runs at the front of the queue once it has started.
            const auto tree =
                queue.Count() > 0 ? std::dynamic_pointer_cast<DeleteDirectory>(queue.Item(0)) : nullptr;
            if (tree && tree->HasStarted()) {
                line = describe(*tree);
                nested = true;
            }
            lines.append(line);
            if (nested) {
                action->Fail(std::make_shared<FTPResponse>(0, QStringLiteral("Not run here."), false));
            } else if (refuse && refuse(line)) {
                if (dynamic_cast<RenameAction*>(action.get()))
                    action->SetState(QStringLiteral("RNTO"));
                action->Fail(std::make_shared<FTPResponse>(code, QStringLiteral("Refused."), false));
            }
            std::shared_ptr<FTPAction> next;
            if (!queue.ProcessAction(status, action, next))
                break;
            action = next;
        }
        return lines;
    }

    QTemporaryDir built;
};

const QString kSiteListing = QStringLiteral("-rw-r--r-- 1 bob staff 10 Jan 9 2019 A.HTM\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 b.css\r\n"
                                            "-rw-r--r-- 1 bob staff 10 Jan 9 2019 c.js\r\n"
                                            "-rw-r--r-- 1 bob staff 10 Jan 9 2019 other.htm\r\n");

TEST_F(SiteUploadTest, EveryFileIsStoredBeforeAnyPageIsTouched)
{
    SiteUpload queue(SiteUpload::BuiltFiles(built.path()), FTPListing(QStringLiteral("/site"), kSiteListing),
                     QStringLiteral("/site"));
    EXPECT_EQ(queue.FileCount(), 3);
    // A.HTM is another file than a.htm; the directory b.css goes once every file is stored, and
    // only then; the build's folder is not uploaded; other.htm is left alone.
    const QStringList lines = run(queue);
    EXPECT_EQ(lines, (QStringList{"store /site/.a.htm.new", "store /site/.b.css.new", "store /site/.c.js.new",
                                  "rename /site/.a.htm.new to /site/a.htm", "delete directory /site/b.css",
                                  "rename /site/.b.css.new to /site/b.css",
                                  "rename /site/.c.js.new to /site/c.js"}));
    EXPECT_TRUE(queue.Succeeded());
    EXPECT_EQ(queue.Report(), QString());
}

TEST_F(SiteUploadTest, ARefusedUploadLeavesEveryPageAsItWas)
{
    SiteUpload queue(SiteUpload::BuiltFiles(built.path()), FTPListing(QStringLiteral("/site"), kSiteListing),
                     QStringLiteral("/site"));
    const QStringList lines =
        run(queue, [](const QString& line) { return line == QStringLiteral("store /site/.b.css.new"); });
    // Only the temporary files that were stored are removed; no page of the site is touched.
    EXPECT_EQ(lines, (QStringList{"store /site/.a.htm.new", "store /site/.b.css.new", "store /site/.c.js.new",
                                  "delete file /site/.a.htm.new", "delete file /site/.c.js.new"}));
    EXPECT_FALSE(queue.Succeeded());
    EXPECT_EQ(
        queue.Summary(),
        QStringLiteral("1 of 3 files could not be uploaded, so the site on the server was left as it was."));
    EXPECT_TRUE(queue.Report().contains(QStringLiteral("b.css: 550 Refused.")));
}

TEST_F(SiteUploadTest, APageTheServerWillNotRenameOverStepsAsideForItsReplacement)
{
    SiteUpload queue(SiteUpload::BuiltFiles(built.path()), FTPListing(QStringLiteral("/site"), kSiteListing),
                     QStringLiteral("/site"));
    // The first rename over c.js is refused; the page then steps aside and goes once replaced.
    bool refused = false;
    const QStringList lines = run(queue, [&refused](const QString& line) {
        if (refused || line != QStringLiteral("rename /site/.c.js.new to /site/c.js"))
            return false;
        return refused = true;
    });
    EXPECT_EQ(lines.mid(7),
              (QStringList{"rename /site/c.js to /site/.c.js.old", "rename /site/.c.js.new to /site/c.js",
                           "delete file /site/.c.js.old"}));
    EXPECT_TRUE(queue.Succeeded());

    // When the replacement cannot take the name even then, the old page comes back.
    SiteUpload again(SiteUpload::BuiltFiles(built.path()), FTPListing(QStringLiteral("/site"), kSiteListing),
                     QStringLiteral("/site"));
    const QStringList back = run(again, [](const QString& line) {
        return line == QStringLiteral("rename /site/.c.js.new to /site/c.js");
    });
    EXPECT_EQ(back.mid(7),
              (QStringList{"rename /site/c.js to /site/.c.js.old", "rename /site/.c.js.new to /site/c.js",
                           "rename /site/.c.js.old to /site/c.js", "delete file /site/.c.js.new"}));
    EXPECT_FALSE(again.Succeeded());
    EXPECT_EQ(again.Summary(),
              QStringLiteral("1 of 3 files could not take the place of their pages on the server."));
    for (const QString& line : back)
        EXPECT_FALSE(line == QStringLiteral("delete file /site/c.js")) << "a page is never deleted";
}

TEST_F(SiteUploadTest, AServerThatRefusesHiddenNamesGetsVisibleOnesForTheWholeUpload)
{
    // As a host that denies every name starting with "." refuses it: at the store or the rename.
    const auto hidden = [](const QString& line) {
        return line.section(QLatin1Char(' '), -1).section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.'));
    };
    SiteUpload queue(SiteUpload::BuiltFiles(built.path()), FTPListing(QStringLiteral("/site"), kSiteListing),
                     QStringLiteral("/site"));
    EXPECT_EQ(run(queue, hidden),
              (QStringList{"store /site/.a.htm.new", "store /site/a.htm.hvnew", "store /site/b.css.hvnew",
                           "store /site/c.js.hvnew", "rename /site/a.htm.hvnew to /site/a.htm",
                           "delete directory /site/b.css", "rename /site/b.css.hvnew to /site/b.css",
                           "rename /site/c.js.hvnew to /site/c.js"}));
    EXPECT_TRUE(queue.VisibleNames());
    EXPECT_TRUE(queue.Succeeded());

    // A page that must step aside does so under a visible name too.
    SiteUpload aside(SiteUpload::BuiltFiles(built.path()), FTPListing(QStringLiteral("/site"), kSiteListing),
                     QStringLiteral("/site"));
    bool refused = false;
    const QStringList lines = run(aside, [&](const QString& line) {
        if (hidden(line))
            return true;
        if (refused || line != QStringLiteral("rename /site/c.js.hvnew to /site/c.js"))
            return false;
        return refused = true;
    });
    EXPECT_EQ(lines.mid(8),
              (QStringList{"rename /site/c.js to /site/c.js.hvold", "rename /site/c.js.hvnew to /site/c.js",
                           "delete file /site/c.js.hvold"}));
    EXPECT_TRUE(aside.Succeeded());
}

TEST_F(SiteUploadTest, OnlyARefusalOfTheFirstHiddenNamesTurnsToVisibleOnes)
{
    struct Case
    {
        const char* refused; // the store refused
        int code;
        bool visible;
    };
    // A refusal after a hidden name was taken, or one that is not final, is the file's own failure.
    for (const Case& c :
         {Case{"store /site/.b.css.new", 550, false}, Case{"store /site/.a.htm.new", 451, false},
          Case{"store /site/.a.htm.new", 553, true}}) {
        SiteUpload queue(SiteUpload::BuiltFiles(built.path()),
                         FTPListing(QStringLiteral("/site"), kSiteListing), QStringLiteral("/site"));
        const QStringList lines = run(
            queue, [&c](const QString& line) { return line == QLatin1String(c.refused); }, c.code);
        const QStringList stores = lines.filter(QRegularExpression(QStringLiteral("^store ")));
        EXPECT_EQ(queue.VisibleNames(), c.visible) << c.refused << ' ' << c.code;
        EXPECT_EQ(queue.Succeeded(), c.visible) << c.refused << ' ' << c.code;
        EXPECT_EQ(stores.size(), c.visible ? 4 : 3) << stores.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(SiteUploadTest, AListingOfAnotherDirectoryReplacesNothing)
{
    SiteUpload queue(SiteUpload::BuiltFiles(built.path()),
                     FTPListing(QStringLiteral("/elsewhere"), kSiteListing), QStringLiteral("/site"));
    for (const QString& line : run(queue))
        EXPECT_FALSE(line.startsWith(QStringLiteral("delete"))) << line.toStdString();
}

TEST_F(SiteUploadTest, UnsafeNamesInTheListingAreNeverMatched)
{
    // A built name that a server could read as a path: the same name in the listing is not taken
    // for it.
    {
        QFile file(QDir(built.path()).filePath(QStringLiteral("d\\e.htm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Each names a built file by its last part, or the directory itself; none lies in the
    // directory as one item, so none may be deleted, nor taken for the page it seems to name.
    const FTPListing listing(QStringLiteral("/site/"),
                             QStringLiteral("drwxr-xr-x 2 bob staff 4096 Jan 9 2019 ../a.htm\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 ../C.JS\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 d\\e.htm\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 x/../../b.css\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 sub/c.js\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 ..\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 .\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 a.htm\\\r\n"
                                            "drwxr-xr-x 2 bob staff 4096 Jan 9 2019 c.js\nx\r\n"));
    SiteUpload queue(SiteUpload::BuiltFiles(built.path()), listing, QStringLiteral("/site"));
    bool refusedOnce = false;
    // A refused rename shows whether the queue took a listed name for the page: it must not.
    const QStringList lines = run(queue, [&refusedOnce](const QString& line) {
        if (refusedOnce || !line.startsWith(QStringLiteral("rename /site/.a.htm.new")))
            return false;
        return refusedOnce = true;
    });
    ASSERT_TRUE(refusedOnce);
    for (const QString& line : lines) {
        // Only the refused page's own temporary file is removed again.
        EXPECT_FALSE(line.startsWith(QStringLiteral("delete")) &&
                     line != QStringLiteral("delete file /site/.a.htm.new"))
            << line.toStdString();
        EXPECT_FALSE(line.endsWith(QStringLiteral(".old"))) << line.toStdString();
    }
}

TEST_F(SiteUploadTest, AnEmptySiteIsDoneAtOnce)
{
    QTemporaryDir empty;
    SiteUpload queue(SiteUpload::BuiltFiles(empty.path()), FTPListing(QStringLiteral("/site"), kSiteListing),
                     QStringLiteral("/site"));
    EXPECT_TRUE(run(queue).isEmpty());
    EXPECT_TRUE(queue.Succeeded());
}

} // namespace
