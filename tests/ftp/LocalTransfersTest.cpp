// Transfers against a real FTP server (pyftpdlib on 127.0.0.1): every byte arrives in both
// directions, resumes continue at the right byte, and a folder tree goes up, comes back and is
// deleted.
#include "FtpTestSupport.h"
#include "LocalFtpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// The socket's buffer size in the fixture; test sizes sit on and off multiples of it, e.g. 3 *
// 4096 = 12288 fills exactly three chunks while 2 * 4096 + 123 = 8315 ends with a short one.
constexpr qint64 kBuffer = 4096;

// Byte i is (7i + i/256) mod 256, so the pattern does not repeat every 256 bytes: byte 0 is 0 but
// byte 256 is (1792 + 1) mod 256 = 1, and a block taken from the wrong offset does not match the
// right one.
QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, 0);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 256) % 256);
    return bytes;
}

QByteArray digest(const QByteArray& bytes)
{
    // Hex text, so digests compare and print as strings and can be joined into the tree lines.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    // "(missing)" can never equal a hex digest, so an absent file fails every comparison instead
    // of passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? digest(file.readAll()) : QByteArray("(missing)");
}

// Every entry under the folder, hidden ones too, as relative paths in order, each file with its
// digest.
QStringList tree(const QString& folder)
{
    QStringList found;
    const QDir root(folder);
    for (const QFileInfo& item : root.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        // A folder adds "name/" and then its own entries prefixed with the same "name/", so
        // "site/" comes before "site/img/" and "site/img/logo.bin ...".
        if (item.isDir()) {
            found << item.fileName() + QLatin1Char('/');
            for (const QString& inner : tree(item.filePath()))
                found << item.fileName() + QLatin1Char('/') + inner;
        } else {
            // Reading through QFile follows a link, so a link to a file shows its target's digest.
            found << item.fileName() + QLatin1Char(' ') + QString::fromLatin1(fileDigest(item.filePath()));
        }
    }
    return found;
}

class LocalTransfers : public ::testing::Test
{
protected:
    // root is declared before server, so the folder exists by the time the server is built on its
    // path.
    LocalTransfers() : server(root.path())
    {
        socket.SetListener(&log);
        // A small buffer makes the larger test files span several chunks.
        socket.SetBufferSize(kBuffer);
    }

    void LogIn()
    {
        ASSERT_NE(server.port(), 0) << server.errors().toStdString();
        socket.Login(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("bob"),
                     QStringLiteral("secret"));
        ASSERT_TRUE(log.WaitFor(QStringLiteral("OperationCompleted"), kServerWait))
            << server.errors().toStdString();
        // OperationCompleted also ends a failed login, so the login state itself is checked.
        ASSERT_TRUE(socket.LoggedIn()) << log.events.join('\n').toStdString();
    }

    // Starts an operation and waits for its end; true when it ended without a failure.
    bool Do(const std::function<void()>& start)
    {
        // Clearing first keeps an earlier OperationCompleted from ending this wait at once; any
        // ProtocolError logged during the operation counts as failure.
        log.Clear();
        start();
        return log.WaitFor(QStringLiteral("OperationCompleted"), kServerWait) &&
               !log.Has(QStringLiteral("ProtocolError"));
    }

    // Remote names a path in the served folder on disk, so tests can seed and inspect the server's
    // side without the client.
    QString Remote(const QString& name) const { return root.filePath(name); }
    QString Local(const QString& name) const { return local.filePath(name); }

    QTemporaryDir root;
    QTemporaryDir local;
    LocalFtpServer server;
    EventLog log;
    FTPSocket socket;
};
} // namespace

TEST_F(LocalTransfers, UploadsAndDownloadsKeepEveryByte)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool fromMemory;
    };
    // An empty file, an exact multiple of the buffer, and a short last chunk uploaded from memory
    // instead of from a file.
    const Case cases[] = {
        {"empty.bin", QByteArray(), false},
        {"pieces.bin", pattern(3 * kBuffer), false},
        {"memory.bin", pattern(2 * kBuffer + 123), true},
    };
    LogIn();
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        WriteFile(Local(name), c.bytes);
        ASSERT_TRUE(Do([&] {
            if (c.fromMemory)
                socket.UploadFile(c.bytes, QStringLiteral("/"), name, true, false);
            else
                socket.UploadFile(FolderItem(Local(name)), QStringLiteral("/"), name, true, false);
        })) << c.name
            << log.events.join('\n').toStdString();
        EXPECT_EQ(fileDigest(Remote(name)), digest(c.bytes)) << c.name;

        // Back over a local file that holds something else.
        const QString back = Local(name + QStringLiteral(".back"));
        // "stale" is 5 bytes, so for the empty file the download must cut the local file to zero
        // bytes rather than write over its start.
        WriteFile(back, "stale");
        ASSERT_TRUE(Do([&] {
            socket.DownloadFile(QStringLiteral("/") + name, FolderItem(back), true, false);
        })) << c.name;
        EXPECT_EQ(fileDigest(back), digest(c.bytes)) << c.name;
    }
}

TEST_F(LocalTransfers, ResumedTransfersContinueAtTheRightByte)
{
    // whole is 5 * 4096 + 77 = 20557 bytes; the download must resume at byte 7000 and add 13557,
    // and the upload must append the last 11557 bytes to the server's 9000. Neither offset is a
    // multiple of the buffer.
    const QByteArray whole = pattern(5 * kBuffer + 77);
    WriteFile(Remote(QStringLiteral("down.bin")), whole);
    WriteFile(Local(QStringLiteral("down.bin")), whole.left(7000));
    WriteFile(Remote(QStringLiteral("up.bin")), whole.left(9000));
    WriteFile(Local(QStringLiteral("up.bin")), whole);
    LogIn();

    ASSERT_TRUE(Do([&] { socket.ResumeDownload("/down.bin", FolderItem(Local("down.bin")), true, false); }));
    EXPECT_EQ(fileDigest(Local(QStringLiteral("down.bin"))), digest(whole));
    ASSERT_TRUE(Do([&] { socket.ResumeUpload(FolderItem(Local("up.bin")), "/up.bin", true, false); }));
    EXPECT_EQ(fileDigest(Remote(QStringLiteral("up.bin"))), digest(whole));

    const QStringList commands = server.commands();
    // REST 7000 shows the download asked for the rest from the local size; APPE without STOR shows
    // the upload appended rather than rewriting the file.
    EXPECT_TRUE(commands.contains(QStringLiteral("REST 7000")));
    EXPECT_TRUE(commands.contains(QStringLiteral("APPE up.bin")));
    EXPECT_FALSE(commands.contains(QStringLiteral("STOR up.bin")));
}

TEST_F(LocalTransfers, AFolderTreeGoesUpComesBackAndIsDeleted)
{
    // site: index.html, a hidden file, img/logo.bin with a hidden file beside it, a link to
    // index.html and a link back to site itself.
    const QString site = Local(QStringLiteral("site"));
    QDir(local.path()).mkpath(QStringLiteral("site/img"));
    WriteFile(site + QStringLiteral("/index.html"), "<html>\n<body>home</body>\n</html>\n");
    WriteFile(site + QStringLiteral("/.htaccess"), "deny\n");
    WriteFile(site + QStringLiteral("/img/logo.bin"), pattern(kBuffer + 5));
    WriteFile(site + QStringLiteral("/img/.secret"), "s");
    ASSERT_TRUE(QFile::link(QStringLiteral("index.html"), site + QStringLiteral("/link.html")));
    ASSERT_TRUE(QFile::link(QStringLiteral("."), site + QStringLiteral("/loop")));
    LogIn();

    ASSERT_TRUE(Do([&] {
        socket.UploadFolder(FolderItem(site), QStringLiteral("/"), QStringLiteral("site"), false, false);
    })) << log.events.join('\n').toStdString();
    EXPECT_EQ(log.events.value(0), QStringLiteral("DirectoryComplete up /site"));
    // Hidden files and the "loop" link to the folder itself do not reach the server, while
    // link.html arrives as a plain file holding index.html's bytes. The order follows QDir::Name:
    // "img", then "index.html", then "link.html".
    const QStringList expected = {
        QStringLiteral("site/"),
        QStringLiteral("site/img/"),
        QStringLiteral("site/img/logo.bin ") + QString::fromLatin1(digest(pattern(kBuffer + 5))),
        QStringLiteral("site/index.html ") +
            QString::fromLatin1(fileDigest(site + QStringLiteral("/index.html"))),
        QStringLiteral("site/link.html ") +
            QString::fromLatin1(fileDigest(site + QStringLiteral("/index.html"))),
    };
    EXPECT_EQ(tree(root.path()), expected);

    // A separate folder, so the downloaded tree is compared with the same expected list.
    QTemporaryDir copy;
    ASSERT_TRUE(Do([&] {
        socket.DownloadDirectory(QStringLiteral("/site"), FolderItem(copy.filePath("site")), false, false);
    })) << log.events.join('\n').toStdString();
    EXPECT_EQ(log.events.value(0), QStringLiteral("DirectoryComplete down /site"));
    EXPECT_EQ(tree(copy.path()), expected);

    ASSERT_TRUE(Do([&] { socket.Delete(QStringLiteral("/site"), true); }))
        << log.events.join('\n').toStdString();
    EXPECT_EQ(log.events.value(0), QStringLiteral("DeleteSuccess /site directory"));
    EXPECT_TRUE(tree(root.path()).isEmpty());
    // After deleting /site the session stands in "/".
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/"));
}

TEST_F(LocalTransfers, AFolderWhoseNameHoldsAQuoteIsTheOnlyOneTouched)
{
    // r"y beside r, each with a file of its own.
    QDir(root.path()).mkpath(QStringLiteral("r"));
    // "r" is exactly the part of r"y before the quote, so an operation that cut the name there
    // would reach r and change sibling.
    QDir(root.path()).mkpath(QStringLiteral("r\"y"));
    WriteFile(Remote(QStringLiteral("r/keep.txt")), "keep\n");
    WriteFile(Remote(QStringLiteral("r\"y/old.bin")), pattern(kBuffer + 3));
    const QStringList sibling = {QStringLiteral("r/"),
                                 QStringLiteral("r/keep.txt ") + QString::fromLatin1(digest("keep\n"))};
    LogIn();

    QTemporaryDir copy;
    ASSERT_TRUE(Do([&] {
        socket.DownloadDirectory(QStringLiteral("/r\"y"), FolderItem(copy.filePath("r\"y")), false, false);
    })) << log.events.join('\n').toStdString();
    EXPECT_EQ(tree(copy.path()),
              (QStringList{"r\"y/", "r\"y/old.bin " + QString::fromLatin1(digest(pattern(kBuffer + 3)))}));

    ASSERT_TRUE(Do([&] { socket.Delete(QStringLiteral("/r\"y"), true); }))
        << log.events.join('\n').toStdString();
    EXPECT_EQ(log.events.value(0), QStringLiteral("DeleteSuccess /r\"y directory"));
    EXPECT_EQ(tree(root.path()), sibling);

    const QString upload = Local(QStringLiteral("r\"y"));
    QDir(local.path()).mkpath(QStringLiteral("r\"y"));
    WriteFile(upload + QStringLiteral("/new.bin"), "new");
    // This call gives the whole remote path instead of a parent folder and a name.
    ASSERT_TRUE(Do([&] { socket.UploadFolder(FolderItem(upload), QStringLiteral("/r\"y"), false, false); }))
        << log.events.join('\n').toStdString();
    EXPECT_EQ(log.events.value(0), QStringLiteral("DirectoryComplete up /r\"y"));
    EXPECT_EQ(tree(root.path()),
              sibling + (QStringList{"r\"y/", "r\"y/new.bin " + QString::fromLatin1(digest("new"))}));
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/"));
}

TEST_F(LocalTransfers, ADownloadSkipsANameWithALineBreakAndGoesOn)
{
    // The names sort with the broken one between the others, so the walk must pass it.
    QDir(root.path()).mkpath(QStringLiteral("d/sub"));
    WriteFile(Remote(QStringLiteral("d/a.txt")), "a\n");
    // A line feed here and a carriage return next, so both kinds of break must be skipped.
    WriteFile(Remote(QStringLiteral("d/b\nc.txt")), "broken\n");
    WriteFile(Remote(QStringLiteral("d/b\rd.txt")), "broken\n");
    WriteFile(Remote(QStringLiteral("d/e.txt")), "e\n");
    WriteFile(Remote(QStringLiteral("d/sub/f.txt")), "f\n");
    LogIn();

    QTemporaryDir copy;
    // Do's result is not asserted; completion alone is required, and the skips are checked through
    // log.failure below.
    Do([&] { socket.DownloadDirectory(QStringLiteral("/d"), FolderItem(copy.filePath("d")), false, false); });
    ASSERT_TRUE(log.Has(QStringLiteral("OperationCompleted"))) << log.events.join('\n').toStdString();
    // Every other item came, and the skip is told.
    EXPECT_EQ(tree(copy.path()), (QStringList{"d/", "d/a.txt " + QString::fromLatin1(digest("a\n")),
                                              "d/e.txt " + QString::fromLatin1(digest("e\n")), "d/sub/",
                                              "d/sub/f.txt " + QString::fromLatin1(digest("f\n"))}));
    // Both broken names are told, each on a line of its own with its break shown.
    ASSERT_TRUE(log.failure);
    QStringList told = log.failure->Message().split(QLatin1Char('\n'));
    // One line per skipped name, sorted because the order of the two is not fixed here; in each
    // line the break appears as the two characters "\n" or "\r".
    told.sort();
    EXPECT_EQ(told, (QStringList{"\"/d/b\\nc.txt\" was not downloaded: its name holds a line break.",
                                 "\"/d/b\\rd.txt\" was not downloaded: its name holds a line break."}));
    // No RETR of a name starting with "b" means neither broken file was requested.
    for (const QString& command : server.commands())
        EXPECT_FALSE(command.startsWith(QStringLiteral("RETR b"))) << command.toStdString();
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/"));
}

TEST_F(LocalTransfers, TheListingKeepsANameWithALineBreakWhole)
{
    QDir(root.path()).mkpath(QStringLiteral("d"));
    WriteFile(Remote(QStringLiteral("d/b\nc.txt")), "broken\n");
    WriteFile(Remote(QStringLiteral("d/z.txt")), "z\n");
    LogIn();
    ASSERT_TRUE(Do([&] { socket.ListFiles(QStringLiteral("/d"), false); }));
    ASSERT_TRUE(log.listing);
    // The broken name stays one entry, so the count is 2 and not 3.
    ASSERT_EQ(log.listing->Count(), 2) << log.listing->Text().toStdString();
    EXPECT_EQ(log.listing->Item(0)->Name(), QStringLiteral("b\nc.txt"));
    EXPECT_TRUE(log.listing->Item(0)->HasLineBreak());
    EXPECT_FALSE(log.listing->Item(0)->IsSafeName());
    EXPECT_EQ(log.listing->Item(1)->Name(), QStringLiteral("z.txt"));
}

TEST_F(LocalTransfers, DeletingTheFolderTheSessionStandsInLeavesItInTheParent)
{
    // Standing in /t/s, then in /t itself: each delete removes the folder the session is in.
    for (const QString& start : {QStringLiteral("/t/s"), QStringLiteral("/t")}) {
        // Each pass rebuilds t/s with a file in each folder, reconnects and logs in again, so the
        // second pass starts from the same state as the first.
        QDir(root.path()).mkpath(QStringLiteral("t/s"));
        WriteFile(Remote(QStringLiteral("t/s/c.txt")), "c\n");
        WriteFile(Remote(QStringLiteral("t/a.txt")), "a\n");
        WriteFile(Local(QStringLiteral("up.txt")), "up\n");
        socket.Disconnect();
        log.Clear();
        LogIn();
        // Listing a folder moves the session into it, as the next assertion checks.
        ASSERT_TRUE(Do([&] { socket.ListFiles(start, false); }));
        ASSERT_EQ(socket.CurrentDirectory(), start);

        ASSERT_TRUE(Do([&] { socket.Delete(QStringLiteral("/t"), true); }))
            << start.toStdString() << '\n'
            << log.events.join('\n').toStdString();
        EXPECT_EQ(log.events.value(0), QStringLiteral("DeleteSuccess /t directory"));
        EXPECT_TRUE(tree(root.path()).isEmpty());
        // Removing the folder the session was in leaves it at "/", the parent of /t.
        EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/"));

        // The next operation is judged by what it did, not by a folder that is gone.
        ASSERT_TRUE(Do([&] { socket.UploadFile(FolderItem(Local("up.txt")), "/up.txt", false, false); }))
            << start.toStdString() << '\n'
            << log.events.join('\n').toStdString();
        EXPECT_EQ(fileDigest(Remote(QStringLiteral("up.txt"))), digest("up\n"));
        ASSERT_TRUE(Do([&] { socket.ListFiles(QString(), false); })) << log.events.join('\n').toStdString();
        // Removed so the next pass's empty-tree check holds.
        QFile::remove(Remote(QStringLiteral("up.txt")));
    }
}
