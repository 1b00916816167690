// The FTP page's remote list, its navigation and its commands on a real pool window, against the
// local server: the path pop-up, up-level, opening rows, drops, the row tint, both menus, and the
// download, new-folder, rename and delete commands.
#include "FtpPageFixture.h"

#include "ftpmanager/ui/wPromptForName.h"

#include <QMenu>
#include <QMimeData>

namespace {

// Reads a whole file so its bytes can be compared; a file that cannot be opened reads as
// "(missing)", so a download that never arrived shows up in the failure message as a named value
// instead of an empty array.
QByteArray FileContents(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
}

// Each list test starts from the same served tree: site/pages/p.htm, site/a.htm, site/b.css and
// site/old/inner.txt under root. It also has a local server on that tree and a shown pool window
// on the FTP page, not yet connected.
class FtpListTest : public FtpPageTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first because it checks that root is valid, and every serve call
        // below writes into root.path().
        FtpPageTest::SetUp();
        serve(QStringLiteral("site/pages/p.htm"), "page");
        serve(QStringLiteral("site/a.htm"), "a");
        serve(QStringLiteral("site/b.css"), "b");
        serve(QStringLiteral("site/old/inner.txt"), "inner");
        server = std::make_unique<LocalFtpServer>(root.path());
        // A port of zero or less means the server did not start, and its error text is printed. A
        // fatal failure in SetUp stops the test before its body runs against a dead server.
        ASSERT_GT(server->port(), 0) << server->errors().toStdString();
        ASSERT_TRUE(openPage());
    }

    // A listing of path counts as done once the socket is idle and myPath equals path exactly. For
    // example, "/site" does not match "/site/", so each caller gives the form the page stores.
    bool listingOf(const QString& path)
    {
        return waitFor([this, path] { return idle() && page->myPath == path; });
    }
    void selectRows(const QStringList& names)
    {
        // Clearing with index -1 first makes the named rows the only selection, whatever an
        // earlier step or test left selected.
        page->FileList()->setListIndex(-1);
        for (const QString& name : names)
            page->FileList()->setSelected(rowOf(name), true);
    }

    // Created in SetUp only after the tree is served, and kept for the whole test so every command
    // it receives can be read back.
    std::unique_ptr<LocalFtpServer> server;
};

TEST_F(FtpListTest, ThePathPopupListsTheDirectoryOfItsRows)
{
    // For "/site/pages/" the pop-up lists the components innermost first, so "pages" is at 0 and
    // "site" is at 1. The current entry is the directory shown.
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site/pages/")));
    EXPECT_EQ(page->pmListPath()->count(), 2);
    EXPECT_EQ(page->pmListPath()->itemText(0), QStringLiteral("pages"));
    EXPECT_EQ(page->pmListPath()->itemText(1), QStringLiteral("site"));
    EXPECT_EQ(page->pmListPath()->currentIndex(), 0);
    page->pmListPath()->setCurrentIndex(1);
    ASSERT_TRUE(listingOf(QStringLiteral("/site")));
    EXPECT_TRUE(rowNames().contains(QStringLiteral("a.htm")));

    page->UpLevelButton()->Action();
    ASSERT_TRUE(listingOf(QStringLiteral("/")));
    page->UpLevelButton()->Action();
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->myPath, QStringLiteral("/"));
    EXPECT_EQ(page->stPath()->text(), QStringLiteral("127.0.0.1/"));
}

TEST_F(FtpListTest, ReturnOpensOneSelectedDirectoryRowOnly)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    // A directory row and a file row are selected together, so Return has two rows and must open
    // neither.
    selectRows({QStringLiteral("old"), QStringLiteral("a.htm")});
    QTest::keyClick(page->FileList(), Qt::Key_Return);
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->myPath, QStringLiteral("/site")) << "two rows: nothing opens";
    selectRows({QStringLiteral("old")});
    QTest::keyClick(page->FileList(), Qt::Key_Return);
    ASSERT_TRUE(listingOf(QStringLiteral("/site/old")));
    EXPECT_EQ(rowNames(), QStringList{"inner.txt"});
}

TEST_F(FtpListTest, ADropUploadsItsFirstFileOnly)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    QList<QUrl> urls;
    // Each local file holds its own name as its bytes. All three URLs are put in one drop.
    for (const char* name : {"one.txt", "two.txt", "three.txt"}) {
        QFile out(path(QString::fromLatin1(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(name);
        urls.append(QUrl::fromLocalFile(out.fileName()));
    }
    QMimeData data;
    data.setUrls(urls);
    // The drag-enter goes to the list's viewport before the drop, in the order a real drag
    // delivers them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page->FileList()->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page->FileList()->viewport(), &drop);
    // The new row appearing after the relist marks the upload as finished. After that the served
    // folder itself is checked: one.txt is there and two.txt never was.
    ASSERT_TRUE(waitFor([this] { return idle() && rowOf(QStringLiteral("one.txt")) >= 0; }));
    EXPECT_TRUE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("site/one.txt"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("site/two.txt"))));
}

TEST_F(FtpListTest, EvenRowsAreTintedUnlessSelected)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    // /site lists pages, a.htm, b.css and old, so index 2 exists.
    ASSERT_GE(page->FileList()->ListCount(), 3);
    page->FileList()->setListIndex(2);
    // One grab after row 2 is selected, so every sampled colour comes from the same picture.
    const QImage shot = page->FileList()->viewport()->grab().toImage();
    auto colourOf = [&](int row) {
        const QRect cell = page->FileList()->visualRect(page->FileList()->table()->index(row, 3));
        // Samples two pixels inside the right edge of the column-3 cell, at its vertical centre,
        // away from the text at the cell's left.
        return shot.pixelColor(cell.right() - 2, cell.center().y());
    };
    // Row 0 counts as even and carries the tint, and row 1 does not. Row 2 is even too, but being
    // selected it shows the selection colour instead.
    EXPECT_EQ(colourOf(0), QColor(0xED, 0xF3, 0xFE));
    EXPECT_NE(colourOf(1), QColor(0xED, 0xF3, 0xFE));
    EXPECT_NE(colourOf(2), QColor(0xED, 0xF3, 0xFE)) << "a selected row shows the selection";
}

TEST_F(FtpListTest, MenusAreEnabledByConnectionAndSelection)
{
    struct Case
    {
        bool connected;
        bool row;
    };
    // The cases run in this order: disconnected with no row, disconnected with a row, connected
    // with no row, connected with a row. The connection is made in the third case and kept for the
    // fourth.
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        if (c.connected && !page->mySocket()->IsConnected()) {
            ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
        }
        // In the second case the page has never listed anything, so ListCount is 0 and the else
        // branch puts one row in by hand.
        if (!c.row)
            page->FileList()->setListIndex(-1);
        else if (page->FileList()->ListCount() > 0)
            page->FileList()->setListIndex(0);
        else {
            // Rows stay from a listing while the page is not connected.
            FTPListing listing(QStringLiteral("/x"),
                               QStringLiteral("-rw-r--r-- 1 bob staff 1 Jan 9 2019 f.txt\r\n"));
            page->ShowListing(listing);
            page->FileList()->setListIndex(0);
        }
        // Recomputes the menu bar's enabled states for this window before any item is read.
        // Without it the states from the previous case would be checked.
        enablingPass();
        EXPECT_TRUE(enabled("FTPShowFTP"));
        // These five items follow the connection alone, and FTPShowFTP stays enabled in all four
        // cases.
        for (const char* item :
             {"FTPUploadReports", "FTPRefresh", "FTPUploadFile", "FTPUploadFolder", "FTPCreateNewFolder"})
            EXPECT_EQ(enabled(item), c.connected) << item << c.connected << c.row;
        for (const char* item : {"FTPDownload", "FTPRenameItem", "FTPDelete"})
            EXPECT_EQ(enabled(item), c.row) << item << c.connected << c.row;

        QMenu menu;
        // The action menu is built fresh in each case, so it reflects the current connection and
        // selection. Its 12 entries include separators, which is why the row indices skip 1.
        page->MenuConstructAction(menu);
        const QList<QAction*> rows = menu.actions();
        ASSERT_EQ(rows.size(), 12);
        EXPECT_EQ(rows.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
        EXPECT_TRUE(rows.at(1)->isSeparator());
        for (int row : {0, 2, 3, 4, 11})
            EXPECT_EQ(rows.at(row)->isEnabled(), c.connected) << row;
        for (int row : {6, 8, 9})
            EXPECT_EQ(rows.at(row)->isEnabled(), c.row) << row;
    }
}

TEST_F(FtpListTest, TheActionButtonsMenuRunsTheChosenRow)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    // later.htm is served after the first listing, so only the Refresh chosen from the menu can
    // make it appear as a row.
    serve(QStringLiteral("site/later.htm"), "later");
    // The scripted menu picks the entry titled "Refresh" when the page shows its pop-up.
    // menusShown records each menu's entry titles.
    modals.menuChoice = QStringLiteral("Refresh");
    page->cSetButton_MouseDown();
    ASSERT_EQ(modals.menusShown.size(), 1);
    EXPECT_EQ(modals.menusShown.first().first(), QStringLiteral("Upload Reports"));
    ASSERT_TRUE(waitFor([this] { return idle() && rowOf(QStringLiteral("later.htm")) >= 0; }));
}

TEST_F(FtpListTest, DeleteAsksOnceAndDeletesTheSelectedRowsInOrder)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    selectRows({QStringLiteral("a.htm"), QStringLiteral("b.css"), QStringLiteral("old")});
    // The first question is answered with Cancel, so the lower-case "delete" reaches the same
    // question and then sends no DELE.
    messages.answer(MessageDialog::Button::Cancel);
    page->MenuHitItemAction(QStringLiteral("delete"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().message,
              QStringLiteral("Are you sure you want to delete the selected Item(s)?"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(received(*server, QStringLiteral("DELE")).isEmpty());

    messages.clear();
    // This time the question lets the deletion go ahead, and the page still asks only once for
    // three rows.
    page->MenuHitItemAction(QStringLiteral("Delete"));
    EXPECT_EQ(messages.shown().size(), 1);
    // old is the last selected row, so its row leaving the list marks the end of the whole run.
    ASSERT_TRUE(waitFor([this] { return idle() && rowOf(QStringLiteral("old")) < 0; }));
    // All DELE lines come before all RMD lines in this joined list. So the check covers the order
    // within each verb: the two files, then old's content before old itself. site/pages, which was
    // not selected, must survive.
    const QStringList removals =
        received(*server, QStringLiteral("DELE")) + received(*server, QStringLiteral("RMD"));
    EXPECT_EQ(removals, (QStringList{"DELE /site/a.htm", "DELE /site/b.css", "DELE /site/old/inner.txt",
                                     "RMD /site/old"}))
        << server->commands().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("site/old"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("site/pages"))));
}

TEST_F(FtpListTest, NewFolderTakesOneNameOnly)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    // A parent reference, a name with a slash and an empty name are each refused with exactly one
    // error sheet.
    for (const char* bad : {"..", "a/b", ""}) {
        // The handler runs on the next name prompt shown: it types the name and presses the action
        // button.
        modals.then<wPromptForName>([bad](wPromptForName& prompt) {
            prompt.efName()->setText(QString::fromLatin1(bad));
            prompt.bAction()->click();
        });
        page->MenuHitItemAction(QStringLiteral("New Folder"));
        ASSERT_TRUE(settle());
        EXPECT_EQ(errorSheets().size(), 1) << bad;
        // Each sheet is closed so the next name's count starts from zero.
        for (ErrorWin* sheet : errorSheets())
            sheet->close();
    }
    EXPECT_TRUE(received(*server, QStringLiteral("MKD")).isEmpty());

    // The prompt proposes "NewFolder", and accepting it unchanged creates it under the current
    // path.
    modals.then<wPromptForName>([](wPromptForName& prompt) {
        EXPECT_EQ(prompt.efName()->text(), QStringLiteral("NewFolder"));
        prompt.bAction()->click();
    });
    page->MenuHitItemAction(QStringLiteral("New Folder"));
    ASSERT_TRUE(waitFor([this] { return idle() && rowOf(QStringLiteral("NewFolder")) >= 0; }));
    EXPECT_EQ(received(*server, QStringLiteral("MKD")), QStringList{"MKD /site/NewFolder"});
}

TEST_F(FtpListTest, RenameSendsFullPathsAndTheListKeepsTheOldNameUntilRefresh)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    selectRows({QStringLiteral("a.htm")});
    modals.then<wPromptForName>([](wPromptForName& prompt) {
        // The prompt opens with the current name selected, so typing would replace it.
        EXPECT_EQ(prompt.efName()->selectedText(), QStringLiteral("a.htm"));
        prompt.efName()->setText(QStringLiteral("renamed.htm"));
        prompt.bAction()->click();
    });
    page->MenuHitItemAction(QStringLiteral("Rename..."));
    ASSERT_TRUE(settle());
    // Both rename commands carry full paths built from myPath and the name.
    EXPECT_EQ(received(*server, QStringLiteral("RNFR")), QStringList{"RNFR /site/a.htm"});
    EXPECT_EQ(received(*server, QStringLiteral("RNTO")), QStringList{"RNTO /site/renamed.htm"});
    // The list is not rebuilt after a rename, so the old row stays until the Refresh below.
    EXPECT_GE(rowOf(QStringLiteral("a.htm")), 0);
    page->MenuHitItemAction(QStringLiteral("Refresh"));
    ASSERT_TRUE(waitFor([this] { return idle() && rowOf(QStringLiteral("renamed.htm")) >= 0; }));
}

TEST_F(FtpListTest, DownloadFetchesFilesAndFoldersButNoHostileName)
{
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    // A file row and a directory row together; the folder chooser answers with target.
    selectRows({QStringLiteral("b.css"), QStringLiteral("old")});
    QTemporaryDir target;
    choosers.folderAnswers = {target.path()};
    page->MenuHitItemAction(QStringLiteral("Download..."));
    // old/inner.txt appearing shows the folder was fetched with its content under its own name in
    // target.
    ASSERT_TRUE(waitFor([&] {
        return idle() && QFileInfo::exists(QDir(target.path()).filePath(QStringLiteral("old/inner.txt")));
    }));
    EXPECT_EQ(FileContents(QDir(target.path()).filePath(QStringLiteral("b.css"))), QByteArray("b"));

    // A listing whose row names a path outside the chosen folder.
    page->ShowListing(FTPListing(QStringLiteral("/site"),
                                 QStringLiteral("-rw-r--r-- 1 bob staff 1 Jan 9 2019 x/../../y\r\n")));
    page->FileList()->setListIndex(0);
    choosers.folderAnswers = {target.path()};
    page->DownloadFiles();
    ASSERT_TRUE(settle());
    EXPECT_EQ(errorSheets().size(), 1);
    ASSERT_EQ(page->FileList()->Cell(0, 0), QStringLiteral("x/../../y"));
    EXPECT_FALSE(QFileInfo::exists(QDir(target.path()).filePath(QStringLiteral("../y"))));
    // Still only the two RETRs of the first download, for b.css and old/inner.txt; the refused
    // name sent none.
    EXPECT_TRUE(received(*server, QStringLiteral("RETR")).size() == 2);
}

TEST_F(FtpListTest, AFolderDownloadNamesEveryItemItLeavesOut)
{
    // Two names with a line break, one in a subfolder, beside files that do come.
    serve(QStringLiteral("site/old/b\nc.txt"), "broken");
    serve(QStringLiteral("site/old/deeper/d\re.txt"), "broken");
    serve(QStringLiteral("site/old/deeper/f.txt"), "f");
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));
    selectRows({QStringLiteral("old")});
    QTemporaryDir target;
    choosers.folderAnswers = {target.path()};
    page->DownloadFiles();
    // The error sheet may appear before the last transfer ends, so the idle wait follows it before
    // files are read.
    ASSERT_TRUE(waitFor([] { return !errorSheets().isEmpty(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(FileContents(QDir(target.path()).filePath(QStringLiteral("old/inner.txt"))),
              QByteArray("inner"));
    EXPECT_EQ(FileContents(QDir(target.path()).filePath(QStringLiteral("old/deeper/f.txt"))),
              QByteArray("f"));
    ASSERT_EQ(errorSheets().size(), 1);
    const QString told = errorSheets().first()->MessageField()->text();
    // One sheet lists every left-out path in quotes, with the control characters written as
    // backslash escapes.
    EXPECT_TRUE(told.contains(QStringLiteral("\"/site/old/b\\nc.txt\" was not downloaded")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("\"/site/old/deeper/d\\re.txt\" was not downloaded")))
        << told.toStdString();
}

} // namespace

namespace {

// Points the desktop at a folder of the test for its lifetime.
class DesktopInFolder
{
public:
    // Saves HOME and XDG_CONFIG_HOME, and whether the latter was set at all, then points both into
    // home and creates its Desktop folder.
    explicit DesktopInFolder(const QString& home)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
        QDir(home).mkpath(QStringLiteral("Desktop"));
    }
    ~DesktopInFolder()
    {
        qputenv("HOME", m_home);
        // A variable that was unset before is unset again rather than left empty.
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QByteArray m_home;
    QByteArray m_config;
    // Needed because an unset variable and an empty one would otherwise both come back as an empty
    // array.
    bool m_hadConfig;
};

TEST_F(FtpListTest, ADoubleClickedFileGoesToTheDesktopButNoHostileNameLeavesIt)
{
    // x is served at the top of the tree, outside /site, so a row climbing from /site/sub/../../x
    // has a real file to name on the server.
    serve(QStringLiteral("x"), "outside");
    QTemporaryDir home;
    DesktopInFolder desktop(home.path());
    // This check confirms the desktop folder follows the redirected HOME before any file is
    // written there.
    ASSERT_EQ(ccFTP::DesktopFolder(), QDir(home.path()).filePath(QStringLiteral("Desktop")));
    ASSERT_TRUE(connectTo(*server, QStringLiteral("/site")));

    page->FileList()->setListIndex(rowOf(QStringLiteral("a.htm")));
    page->FileList_DoubleClick();
    ASSERT_TRUE(
        waitFor([&] { return idle() && QFileInfo::exists(home.filePath(QStringLiteral("Desktop/a.htm"))); }));
    EXPECT_EQ(FileContents(home.filePath(QStringLiteral("Desktop/a.htm"))), QByteArray("a"));

    // A row whose name climbs out of the directory, and out of the desktop with it (through a
    // folder the desktop holds).
    QDir(home.path()).mkpath(QStringLiteral("Desktop/sub"));
    page->ShowListing(FTPListing(QStringLiteral("/site"),
                                 QStringLiteral("-rw-r--r-- 1 bob staff 7 Jan 9 2019 sub/../../x\r\n")));
    ASSERT_EQ(rowNames(), QStringList{"sub/../../x"});
    page->FileList()->setListIndex(0);
    page->FileList_DoubleClick();
    ASSERT_TRUE(settle());
    ASSERT_EQ(errorSheets().size(), 1);
    EXPECT_EQ(errorSheets().first()->TitleField()->text(), QStringLiteral("Download Refused"));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("x"))));
    // Only one RETR: the refused row was never fetched from the server.
    EXPECT_EQ(received(*server, QStringLiteral("RETR")).size(), 1) << "only a.htm was fetched";
}

} // namespace
