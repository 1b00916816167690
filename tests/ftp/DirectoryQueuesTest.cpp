// The recursive directory queues on the wire: a tree deleted, uploaded and downloaded depth-first
// with the change back at the end, the first failure stopping every enclosing queue, and remote
// names that must not become local paths.
#include "FtpTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray listing(const QStringList& lines)
{
    // Each line ends in CRLF, as LIST output does on the wire.
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    return text;
}

QString file(const QString& name)
{
    // A Unix-style long listing line whose last field is the name; the leading 'd' or 'l' in the
    // helpers below marks a directory or a link.
    return QStringLiteral("-rw-r--r--   1 bob  staff  4 Jan 10  2023 ") + name;
}

QString directory(const QString& name)
{
    return QStringLiteral("drwxr-xr-x   2 bob  staff  512 Jan 10  2023 ") + name;
}

QString link(const QString& name)
{
    // The name is followed by " -> a". The delete test removes such an entry with DELE like a
    // file, and the download test skips it.
    return QStringLiteral("lrwxrwxrwx   1 bob  staff  4 Jan 10  2023 ") + name + QStringLiteral(" -> a");
}

// Every entry under the folder, hidden ones too, as relative paths in order.
QStringList tree(const QString& folder)
{
    QStringList found;
    const QDir root(folder);
    // Entries come sorted by name at each level, including hidden and system ones, so the expected
    // lists below are in name order.
    for (const QFileInfo& item : root.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        found << item.fileName();
        // A folder reached through a symbolic link is listed but not entered, so a link back to a
        // parent cannot recurse without end.
        if (item.isDir() && !item.isSymLink())
            for (const QString& inner : tree(item.filePath()))
                found << item.fileName() + QLatin1Char('/') + inner;
    }
    return found;
}

class Directories : public FtpWire
{
protected:
    // /t holds the file a, the directory s (holding the file c) and the link l.
    void ServeTree()
    {
        server.SetContent(QStringLiteral("/t"), listing({file("a"), directory("s"), link("l")}));
        server.SetContent(QStringLiteral("/t/s"), listing({file("c")}));
    }

    QTemporaryDir local;
};
} // namespace

TEST_F(Directories, ADeleteWalksTheTreeDepthFirstAndChangesBack)
{
    server.SetDirectory(QStringLiteral("/home"));
    ServeTree();
    LogIn();
    ASSERT_TRUE(Do([&] { socket.Delete(QStringLiteral("/t"), true); }));
    // The walk saves its place with PWD, enters the directory, lists it and deletes its files by
    // full path. It then recurses into s with another PWD. After RMD /t/s it changes back to /t to
    // go on with l, which follows s in the listing. After RMD /t it returns to /home.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "CWD /t", "LIST", "DELE /t/a", "PWD", "CWD /t/s", "LIST", "DELE /t/s/c",
                           "RMD /t/s", "CWD /t", "DELE /t/l", "RMD /t", "CWD /home"}));
    // A single DeleteSuccess names the top directory; the inner deletions report nothing of their
    // own.
    EXPECT_EQ(log.events, (QStringList{"DeleteSuccess /t directory", "OperationCompleted sequence DELETE"}));
    EXPECT_EQ(socket.CurrentDirectory(), QStringLiteral("/home"));
}

TEST_F(Directories, AFailureDeepInTheTreeStopsEveryQueueAndChangesBackOnce)
{
    server.SetDirectory(QStringLiteral("/home"));
    ServeTree();
    // The answers are used in order: the first DELE (of /t/a) succeeds and the second (of /t/s/c)
    // is refused.
    server.Answer(QStringLiteral("DELE"), {QStringLiteral("250 Deleted")});
    server.Answer(QStringLiteral("DELE"), {QStringLiteral("550 Busy")});
    LogIn();
    ASSERT_TRUE(Do([&] { socket.Delete(QStringLiteral("/t"), true); }));
    // After the refusal no RMD and no CWD /t follow. Both the inner and outer queues stop, and the
    // one CWD /home restores the starting directory.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "CWD /t", "LIST", "DELE /t/a", "PWD", "CWD /t/s", "LIST", "DELE /t/s/c",
                           "CWD /home"}));
    // The failing reply is reported as it came, and the operation still completes once.
    EXPECT_EQ(log.events, (QStringList{"ProtocolError 550 Busy", "OperationCompleted sequence DELETE"}));
}

TEST_F(Directories, ADeleteChangesOnlyWhenItMust)
{
    struct Case
    {
        const char* name;
        QString start;
        QString target;
        QByteArray entries;
        QStringList commands;
    };
    const Case cases[] = {
        // The session leaves the directory for its parent before removing it.
        {"the current directory",
         "/t",
         "/t",
         listing({file("a")}),
         {"PWD", "LIST", "DELE /t/a", "CWD /", "RMD /t"}},
        {"an empty directory", "/home", "/e", QByteArray(), {"PWD", "CWD /e", "LIST", "RMD /e", "CWD /home"}},
    };
    // In the first case the list ends at RMD /t, with no CWD back to /t, which no longer exists.
    // In the second case an empty listing leads to no DELE at all.
    for (const Case& c : cases) {
        server.SetDirectory(c.start);
        server.SetContent(c.target, c.entries);
        // Each case logs in again, so the session starts in that case's start directory.
        LogIn();
        ASSERT_TRUE(Do([&] { socket.Delete(c.target, true); })) << c.name;
        EXPECT_EQ(WithoutBookkeeping(server.Commands()), c.commands) << c.name;
        // value(0) yields an empty string when no event came, so a missing event fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(log.events.value(0), "DeleteSuccess " + c.target + " directory") << c.name;
    }
}

TEST_F(Directories, AnUploadCreatesTheTreeAndFollowsNoLinkToAFolder)
{
    // L holds x, a link y to x, the folder z holding w, a link zz back to L itself, and a hidden file.
    QDir(local.path()).mkpath(QStringLiteral("L/z"));
    WriteFile(local.filePath(QStringLiteral("L/x")), "x");
    WriteFile(local.filePath(QStringLiteral("L/z/w")), "w");
    WriteFile(local.filePath(QStringLiteral("L/.hidden")), "h");
    ASSERT_TRUE(QFile::link(QStringLiteral("x"), local.filePath(QStringLiteral("L/y"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("."), local.filePath(QStringLiteral("L/zz"))));

    server.SetDirectory(QStringLiteral("/site"));
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.UploadFolder(FolderItem(local.filePath("L")), "/site", "L", false, false); }));
    // MKD takes the full path, and files are stored by bare name after CWD. y, a link to a file,
    // goes up as a file, while .hidden and zz, the link to L itself, send nothing. Subfolder z
    // gets its own PWD, MKD and CWD, then the walk returns to /site/L and finally to /site.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "MKD /site/L", "CWD /site/L", "STOR x", "STOR y", "PWD", "MKD /site/L/z",
                           "CWD /site/L/z", "STOR w", "CWD /site/L", "CWD /site"}));
    EXPECT_EQ(log.events,
              (QStringList{"DirectoryComplete up /site/L", "OperationCompleted sequence UPLOAD"}));
}

TEST_F(Directories, AnEmptyFolderMakesANewRemoteDirectoryAtTheServersPath)
{
    QDir(local.path()).mkdir(QStringLiteral("New"));
    server.SetDirectory(QStringLiteral("/site"));
    // The 257 reply names the created path. The CWD after the relative MKD New uses that /site/New
    // rather than a path built by the client.
    server.Answer(QStringLiteral("MKD"), {QStringLiteral("257 \"/site/New\" created")});
    LogIn();
    ASSERT_TRUE(Do([&] { socket.UploadFolder(FolderItem(local.filePath("New")), "New", false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "MKD New", "CWD /site/New", "CWD /site"}));
    EXPECT_EQ(log.events,
              (QStringList{"DirectoryComplete up /site/New", "OperationCompleted sequence UPLOAD"}));
}

TEST_F(Directories, AnUploadIntoAnExistingDirectoryFailsBeforeAnyTransfer)
{
    QDir(local.path()).mkdir(QStringLiteral("L"));
    WriteFile(local.filePath(QStringLiteral("L/x")), "x");
    server.SetDirectory(QStringLiteral("/site"));
    server.Answer(QStringLiteral("MKD"), {QStringLiteral("550 Exists")});
    LogIn();
    ASSERT_TRUE(Do([&] { socket.UploadFolder(FolderItem(local.filePath("L")), "/site/L", false, false); }));
    // The full, unfiltered command list stops at the refused MKD: no CWD and no STOR follow.
    EXPECT_EQ(server.Commands(), (QStringList{"PWD", "MKD /site/L"}));
    EXPECT_EQ(log.events, (QStringList{"ProtocolError 550 Exists", "OperationCompleted sequence UPLOAD"}));
}

TEST_F(Directories, ADownloadCopiesVisibleFilesAndFoldersAndReusesALocalFolder)
{
    server.SetContent(QStringLiteral("/d"),
                      listing({file(".hidden"), file("f.txt"), link("link"), directory("sub")}));
    server.SetContent(QStringLiteral("/d/sub"), listing({file("g.bin")}));
    server.SetContent(QStringLiteral("/d/f.txt"), "F");
    server.SetContent(QStringLiteral("/d/sub/g.bin"), "G");
    // copy/sub already exists with a file in it; the download must reuse that folder and leave
    // marker in place.
    QDir(local.path()).mkpath(QStringLiteral("copy/sub"));
    WriteFile(local.filePath(QStringLiteral("copy/sub/marker")), "kept");
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.DownloadDirectory("/d", FolderItem(local.filePath("copy")), false, false); }));
    // .hidden and link are never retrieved. sub is entered with its own PWD and CWD, the walk
    // returns to /d, and the closing CWD / comes only after the whole tree is done.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "CWD /d", "LIST", "RETR f.txt", "PWD", "CWD /d/sub", "LIST", "RETR g.bin",
                           "CWD /d", "CWD /"}));
    EXPECT_EQ(log.events, (QStringList{"DirectoryComplete down /d", "OperationCompleted sequence DOWNLOAD"}));
    // Only the visible file and folder arrive, and sub keeps its marker next to g.bin.
    EXPECT_EQ(tree(local.filePath("copy")), (QStringList{"f.txt", "sub", "sub/g.bin", "sub/marker"}));
    EXPECT_EQ(FileContents(local.filePath("copy/sub/g.bin")), QByteArray("G"));
}

TEST_F(Directories, AFailedDownloadKeepsTheFilesFetchedBeforeIt)
{
    server.SetContent(QStringLiteral("/d"), listing({file("a.txt"), file("b.txt")}));
    server.SetContent(QStringLiteral("/d/a.txt"), "A");
    // AnswerLine answers only this exact command, so RETR a.txt still succeeds.
    server.AnswerLine(QStringLiteral("RETR b.txt"), QStringLiteral("550 Gone"));
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.DownloadDirectory("/d", FolderItem(local.filePath("copy")), false, false); }));
    // mid(3) skips PWD, CWD /d and LIST; after the refused RETR b.txt only the change back
    // follows.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()).mid(3),
              (QStringList{"RETR a.txt", "RETR b.txt", "CWD /"}));
    EXPECT_EQ(log.events, (QStringList{"ProtocolError 550 Gone", "OperationCompleted sequence DOWNLOAD"}));
    // a.txt, already complete, stays; b.txt leaves no file behind.
    EXPECT_EQ(tree(local.filePath("copy")), QStringList{"a.txt"});
}

TEST_F(Directories, ANameThatIsNotOneLocalNameIsSkippedAndFailsTheDownload)
{
    server.SetContent(QStringLiteral("/h"), listing({file("a/b"), file("good.txt"), file("x\\y"),
                                                     directory(".."), directory("up/..")}));
    server.SetContent(QStringLiteral("/h/good.txt"), "good");
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.DownloadDirectory("/h", FolderItem(local.filePath("copy")), false, false); }));
    // Only good.txt is retrieved, and no directory among the bad names is entered.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "CWD /h", "LIST", "RETR good.txt", "CWD /"}));
    // Every name left out is told, one a line.
    ASSERT_EQ(log.events.size(), 2);
    // ".." is dropped without a line. The other three are reported in listing order inside a
    // single ProtocolError, one per line.
    EXPECT_EQ(log.events[0], QStringLiteral("ProtocolError \"/h/a/b\" was not downloaded: its name cannot be "
                                            "used for a local item.\n"
                                            "\"/h/x\\y\" was not downloaded: its name cannot be used for a "
                                            "local item.\n"
                                            "\"/h/up/..\" was not downloaded: its name cannot be used for a "
                                            "local item."));
    // Nothing beside the folder, nothing in it but the safe file.
    EXPECT_EQ(tree(local.path()), (QStringList{"copy", "copy/good.txt"}));
}

TEST_F(Directories, NamesLeftOutAcrossTheTreeAreToldTogetherAndTheWalkGoesOn)
{
    // A bad name in /d and in its subdirectory, with files after the subdirectory in both.
    server.SetContent(QStringLiteral("/d"), listing({file("a\\b"), directory("sub"), file("z.txt")}));
    server.SetContent(QStringLiteral("/d/sub"), listing({file("c/d"), file("g.txt"), file("e\\f")}));
    server.SetContent(QStringLiteral("/d/z.txt"), "Z");
    server.SetContent(QStringLiteral("/d/sub/g.txt"), "G");
    LogIn();
    Do([&] { socket.DownloadDirectory("/d", FolderItem(local.filePath("copy")), false, false); });
    // The bad name a\b is skipped. The walk enters sub and fetches g.txt, then, back in /d, goes
    // on to z.txt after the subdirectory.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "CWD /d", "LIST", "PWD", "CWD /d/sub", "LIST", "RETR g.txt", "CWD /d",
                           "RETR z.txt", "CWD /"}));
    EXPECT_EQ(tree(local.filePath("copy")), (QStringList{"sub", "sub/g.txt", "z.txt"}));
    const QString unusable = QStringLiteral(" was not downloaded: its name cannot be used for a local item.");
    // Names from both levels are gathered in walk order into one ProtocolError rather than one
    // error per directory.
    EXPECT_EQ(log.events, (QStringList{"ProtocolError \"/d/a\\b\"" + unusable + "\n\"/d/sub/c/d\"" +
                                           unusable + "\n\"/d/sub/e\\f\"" + unusable,
                                       "OperationCompleted sequence DOWNLOAD"}));
}

TEST_F(Directories, AFailureAfterNamesLeftOutIsToldWithThem)
{
    server.SetContent(QStringLiteral("/d"), listing({file("a/b"), file("f.txt"), file("g.txt")}));
    server.AnswerLine(QStringLiteral("RETR f.txt"), QStringLiteral("550 Gone"));
    LogIn();
    Do([&] { socket.DownloadDirectory("/d", FolderItem(local.filePath("copy")), false, false); });
    // The failure stops the download; what it says comes first.
    EXPECT_EQ(WithoutBookkeeping(server.Commands()).mid(3), (QStringList{"RETR f.txt", "CWD /"}));
    // The refusing reply leads, followed on new lines by the names skipped before it.
    EXPECT_EQ(log.events,
              (QStringList{"ProtocolError 550 Gone\n\"/d/a/b\" was not downloaded: its name cannot "
                           "be used for a local item.",
                           "OperationCompleted sequence DOWNLOAD"}));
}

TEST_F(Directories, ANameBeginningWithAColonIsCopiedIntoTheFolder)
{
    // Qt reads a path beginning with ':' as a resource, yet these names must still become ordinary
    // entries inside copy.
    server.SetContent(QStringLiteral("/d"), listing({file(":notes.txt"), directory(":sub")}));
    server.SetContent(QStringLiteral("/d/:sub"), listing({file("g")}));
    server.SetContent(QStringLiteral("/d/:notes.txt"), "N");
    server.SetContent(QStringLiteral("/d/:sub/g"), "G");
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.DownloadDirectory("/d", FolderItem(local.filePath("copy")), false, false); }));
    EXPECT_EQ(log.events, (QStringList{"DirectoryComplete down /d", "OperationCompleted sequence DOWNLOAD"}));
    EXPECT_EQ(tree(local.filePath("copy")), (QStringList{":notes.txt", ":sub", ":sub/g"}));
    EXPECT_EQ(FileContents(local.filePath("copy/:notes.txt")), QByteArray("N"));
}

TEST_F(Directories, AQuotedFolderNameIsReadWholeAndOnlyThatFolderIsTouched)
{
    // /upq/r"y beside /upq/r: a 257 reply doubles the quote inside the path.
    const QString folder = QStringLiteral("/upq/r\"y");
    server.SetDirectory(QStringLiteral("/upq"));
    server.SetContent(folder, listing({file("f")}));
    server.SetContent(folder + QStringLiteral("/f"), "F");
    LogIn();

    ASSERT_TRUE(
        Do([&] { socket.DownloadDirectory(folder, FolderItem(local.filePath("copy")), false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "CWD /upq/r\"y", "LIST", "RETR f", "CWD /upq"}));
    EXPECT_EQ(FileContents(local.filePath("copy/f")), QByteArray("F"));

    server.ClearCommands();
    ASSERT_TRUE(Do([&] { socket.Delete(folder, true); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "CWD /upq/r\"y", "LIST", "DELE /upq/r\"y/f", "RMD /upq/r\"y", "CWD /upq"}));
    EXPECT_EQ(log.events,
              (QStringList{"DeleteSuccess /upq/r\"y directory", "OperationCompleted sequence DELETE"}));

    QDir(local.path()).mkdir(QStringLiteral("r\"y"));
    WriteFile(local.filePath(QStringLiteral("r\"y/g")), "G");
    server.ClearCommands();
    // In the 257 reply the inner quote is doubled as "", and the client has to read it back as
    // /upq/r"y for the CWD that follows.
    server.Answer(QStringLiteral("MKD"), {QStringLiteral("257 \"/upq/r\"\"y\" created")});
    ASSERT_TRUE(
        Do([&] { socket.UploadFolder(FolderItem(local.filePath("r\"y")), "/upq", "r\"y", false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()),
              (QStringList{"PWD", "MKD /upq/r\"y", "CWD /upq/r\"y", "STOR g", "CWD /upq"}));
    EXPECT_EQ(log.events,
              (QStringList{"DirectoryComplete up /upq/r\"y", "OperationCompleted sequence UPLOAD"}));
}
