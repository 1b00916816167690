// The FTP page's sheets: the transfer progress sheet, the error sheet and the name prompt.
#include "FtpPageFixture.h"

#include "ftpmanager/ui/wPromptForName.h"

#include <QHelpEvent>
#include <QLocale>
#include <QProgressBar>

namespace {

// Adds nothing to FtpPageTest; the tests use its root folder, page, choosers and modals helpers
// under their own suite name.
class FtpSheetsTest : public FtpPageTest
{
};

TEST_F(FtpSheetsTest, TheProgressSheetShowsByteCounts)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgressWin sheet;
    struct Case
    {
        qint64 done;
        qint64 total;
        const char* details;
        int maximum;
    };
    // A total of 0 with bytes done shows "transferred" and leaves the bar's maximum at 0. 1048576
    // is 1024 * 1024 and shows as "1.0MB". 1023 stays in bytes while 1024 becomes "1K". The
    // maximum always follows the total.
    const Case cases[] = {{0, 0, "0B of 0B", 0},
                          {5120, 0, "5K transferred", 0},
                          {5120, 5120, "5K of 5K", 5120},
                          {1048576, 1048576, "1.0MB of 1.0MB", 1048576},
                          {1023, 1024, "1,023B of 1K", 1024}};
    for (const Case& c : cases) {
        // Hiding first means the visibility check proves that Transfer itself brings the sheet up.
        sheet.Hide();
        sheet.Transfer(c.done, c.total, 0);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.TransferDetails()->text(), QString::fromLatin1(c.details));
        // Streaming the byte count names the failing case.
        EXPECT_EQ(sheet.TransferBar()->maximum(), c.maximum) << c.done;
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(FtpSheetsTest, HidingResetsTheProgressSheetAndAbortAsksOnce)
{
    ProgressWin sheet;
    int aborts = 0;
    // The callback counts how often the sheet asks to abort.
    sheet.abortRequested = [&aborts] { ++aborts; };
    sheet.Update(QStringLiteral("Listing..."), QStringLiteral("Step"));
    sheet.Transfer(10, 20, 10);
    sheet.AbortButton()->click();
    // The first click disables the button, so the request can be made only once; that is why the
    // count stays at 1.
    EXPECT_FALSE(sheet.AbortButton()->isEnabled());
    EXPECT_EQ(aborts, 1);
    sheet.Hide();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(sheet.AbortButton()->isEnabled());
    // Joining the three fields checks that Hide cleared every one of them.
    EXPECT_EQ(sheet.TaskField()->text() + sheet.ProgressField()->text() + sheet.TransferDetails()->text(),
              QString());
    // Even an update with empty texts shows the sheet again.
    sheet.Update(QString(), QString());
    EXPECT_TRUE(sheet.isVisible()) << "an update shows it again";
}

TEST_F(FtpSheetsTest, AbortDuringADownloadStopsItAndHidesTheSheet)
{
    {
        // The file is 400 MiB so the download lasts long enough to be aborted. The inner scope
        // closes the file before the server serves it.
        QFile big(QDir(root.path()).filePath(QStringLiteral("big.bin")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64(400) * 1024 * 1024));
    }
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(openPage());
    ASSERT_TRUE(connectTo(server));
    page->FileList()->setListIndex(rowOf(QStringLiteral("big.bin")));
    QTemporaryDir target;
    choosers.folderAnswers = {target.path()};
    page->DownloadFiles();
    // The transfer details become non-empty once the download has started moving bytes.
    ASSERT_TRUE(waitFor(
        [this] { return page->myProgress && !page->myProgress->TransferDetails()->text().isEmpty(); }));
    // On a fast machine the download can finish before the click, and then there is nothing left
    // to abort.
    if (idle())
        GTEST_SKIP() << "the download ended before it could be aborted";
    page->myProgress->AbortButton()->click();
    ASSERT_TRUE(waitFor([this] { return idle() && !page->myProgress->isVisible(); }));
    EXPECT_FALSE(QFileInfo::exists(QDir(target.path()).filePath(QStringLiteral("big.bin"))))
        << "an aborted download leaves no file";
    // Aborting the transfer keeps the session connected.
    EXPECT_TRUE(page->mySocket()->IsConnected());
}

TEST_F(FtpSheetsTest, TheErrorSheetClosesWithOkReturnOrEscape)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QWidget parent;
        QPointer<ErrorWin> sheet = new ErrorWin(&parent);
        // The window title stays "Error" whatever title is passed.
        sheet->Set(&parent, QStringLiteral("Title"), QString());
        ASSERT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Error"));
        QTest::keyClick(sheet, key);
        // This flushes pending deleteLater calls so that a self-deleting sheet is really gone
        // before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!sheet || !sheet->isVisible()) << key;
    }
}

TEST_F(FtpSheetsTest, TheErrorSheetShowsAReasonWholeOrCutWithAllOfItAtHand)
{
    QStringList files;
    for (int file = 1; file <= 10; ++file)
        files.append(QStringLiteral("Report%1.htm: 550 Report%1.htm: Forbidden filename").arg(file));
    struct Case
    {
        const char* what;
        QString message;
        bool whole;
    };
    // There are three cases: a one-line reason, a report of 12 lines that still fits, and 200
    // repeats of a 20-character sentence (4000 characters) that must be cut.
    const Case cases[] = {
        {"a refused connection", QStringLiteral("Could not connect to 127.0.0.1:21022: Connection refused."),
         true},
        {"an upload report",
         QStringLiteral(
             "10 of 12 files could not be uploaded, so the site on the server was left as it was.\n\n") +
             files.join(QLatin1Char('\n')),
         true},
        {"a server that never stops",
         QStringLiteral("550 ") + QStringLiteral("Forbidden filename. ").repeated(200), false},
    };
    for (const Case& c : cases) {
        QWidget parent;
        // The parent is larger than the sheet's 600 x 450 limits, so those limits come from the
        // sheet and not from its parent.
        parent.resize(900, 700);
        QPointer<ErrorWin> sheet = new ErrorWin(&parent);
        sheet->Set(&parent, QStringLiteral("Upload Failed"), c.message);
        cElidedLabel* message = sheet->MessageField();
        EXPECT_EQ(message->text(), c.message) << c.what;
        // Shown whole: the label has the height its wrapped text needs.
        EXPECT_EQ(message->heightForWidth(message->width()) <= message->height(), c.whole) << c.what;
        EXPECT_EQ(message->Elided(), !c.whole) << c.what;
        // The sheet stays a sheet, and its button stays below the text.
        EXPECT_LE(sheet->width(), 600) << c.what;
        EXPECT_LE(sheet->height(), 450) << c.what;
        EXPECT_GE(sheet->OKButton()->y(), message->geometry().bottom()) << c.what;
        if (!c.whole) {
            EXPECT_TRUE(message->ShownText().endsWith(QChar(0x2026))) << c.what;
            // A tooltip event at (1, 1) makes the label supply its full text as the tooltip.
            QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), message->mapToGlobal(QPoint(1, 1)));
            QCoreApplication::sendEvent(message, &hover);
            EXPECT_EQ(message->toolTip(), c.message) << c.what;
        }
        sheet->close();
    }
}

TEST_F(FtpSheetsTest, AServersReplyThatLooksLikeMarkupShowsAsPlainText)
{
    // The reply holds tags, a link and an entity; plain-text format keeps them shown as characters
    // rather than rendered.
    const QString reply =
        QStringLiteral("550 <b>Gone</b> <a href=\"http://example.com/\">here</a> &amp; <i>x</i>");
    // The server refuses LIST with this reply, so the listing that follows the login fails with
    // it.
    LocalFtpServer server(
        root.path(), {QStringLiteral("--refuse"), QStringLiteral("LIST"), QStringLiteral("--reply"), reply});
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    ASSERT_TRUE(openPage());
    fillServer(server);
    page->bConnect()->click();
    ASSERT_TRUE(waitFor([] { return !errorSheets().isEmpty(); }));
    ErrorWin* sheet = errorSheets().first();
    EXPECT_EQ(sheet->TitleField()->text(), QStringLiteral("Protocol Error"));
    EXPECT_EQ(sheet->MessageField()->text(), reply);
    EXPECT_EQ(sheet->MessageField()->textFormat(), Qt::PlainText);
    EXPECT_EQ(sheet->TitleField()->textFormat(), Qt::PlainText);
}

TEST_F(FtpSheetsTest, TheNamePromptTakesReturnIgnoresEscapeAndProposesItsText)
{
    struct Case
    {
        QString typed;
        bool useEscapeFirst;
    };
    // In the first case Escape is pressed and then "Renamed" is typed. In the second the field is
    // cleared, which shows that an empty answer still counts as an answer.
    for (const Case& c : {Case{QStringLiteral("Renamed"), true}, Case{QString(), false}}) {
        // The handler is registered before Ask because Ask does not return until the prompt has
        // closed.
        modals.then<wPromptForName>([&c](wPromptForName& prompt) {
            EXPECT_EQ(prompt.stCaption()->text(), QStringLiteral("Enter Folder Name:"));
            // The proposed name starts fully selected, so typing replaces it.
            EXPECT_EQ(prompt.efName()->selectedText(), QStringLiteral("NewFolder"));
            EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Save"));
            if (c.useEscapeFirst) {
                QTest::keyClick(&prompt, Qt::Key_Escape);
                EXPECT_TRUE(prompt.isVisible()) << "Escape does not dismiss it";
            }
            prompt.efName()->setText(c.typed);
            QTest::keyClick(prompt.efName(), Qt::Key_Return);
        });
        const std::optional<QString> answer =
            wPromptForName::Ask(nullptr, QStringLiteral("Enter Folder Name:"), QStringLiteral("NewFolder"));
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.typed);
    }
    // Cancel gives no value at all, unlike Return on an empty field.
    modals.then<wPromptForName>([](wPromptForName& prompt) { prompt.bCancel()->click(); });
    EXPECT_FALSE(wPromptForName::Ask(nullptr, QStringLiteral("Q"), QStringLiteral("x")).has_value());
}

} // namespace
