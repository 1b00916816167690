// The HTML preview window and the opening protocol every opener follows.
#include "windows/ui/wViewer.h"

#include "WindowsTestSupport.h"

#include "StoreSettings.h"
#include "TestSupport.h"
#include "model/FileClass.h"
#include "windows/PreviewTempPage.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Builds a small page whose heading text is "Scoring" and whose only link, id 'away', points at
// the given address; tests read the heading back and click the link by that id.
QString page(const QString& away = "https://www.harborvale.com/")
{
    return "<html><head><title>Scoring help</title></head><body><h1>Scoring</h1><p>Points per round.</p>"
           "<a id='away' href='" +
           away + "'>elsewhere</a></body></html>";
}

// Returns the first visible wViewer among the top-level widgets, or null when none is shown; tests
// call it after ShowPage returns to check that the window has gone.
wViewer* shownViewer()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<wViewer*>(widget); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

// Runs the action on the viewer once it shows its completed page, from inside the modal run. A
// polling timer, not a wait of its own: the engine does not start up inside a nested event loop.
// A page that never completes closes the viewer, so the test fails instead of hanging.
void whenPageShown(std::function<void(wViewer&)> action)
{
    // The timer has no parent and deletes itself on its last tick, whether the page came ready or
    // the deadline ran out.
    auto* poll = new QTimer;
    // Captured by value, so every tick measures against the one start time; the limit comes from
    // ChildGuard::kMilliseconds.
    const QDeadlineTimer deadline(ChildGuard::kMilliseconds);
    QObject::connect(poll, &QTimer::timeout, [poll, action, deadline] {
        wViewer* viewer = shownViewer();
        // A visible viewer with CancelLoadingPage set is what this helper takes as the completed
        // page.
        const bool ready = viewer && viewer->CancelLoadingPage;
        if (!ready && !deadline.hasExpired())
            return;
        // Stopped before the action runs, so the waits inside the action cannot let this callback
        // fire again within itself.
        poll->stop();
        poll->deleteLater();
        // On a timeout, clicking Done dismisses a viewer that never got ready, so ShowPage
        // returns; with no viewer shown there is nothing to dismiss.
        if (ready)
            action(*viewer);
        else if (viewer)
            viewer->bDone()->click();
    });
    // Checks every 5 ms; the ticks run once the caller's ShowPage enters its modal run.
    poll->start(5);
}

} // namespace

TEST(wViewer, ShowsThePageFollowsNothingFurtherAndKeepsItsBounds)
{
    // Pages that would load at once if the window let them.
    LocalHttpServer server(
        {{"/away.htm", "<html><body>away</body></html>"}, {"/other.htm", "<html><body>other</body></html>"}});
    FileClass fc;
    QString pageFile;
    QStringList refused;
    QString shownAfterLink;
    QString shownAfterLoad;
    bool hiddenByFirstClose = false;
    // Inside the modal run: records the temporary page's path, wraps the load predicate so each
    // address it refuses is logged, then tries a link click and a direct load.
    whenPageShown([&](wViewer& viewer) {
        pageFile = viewer.htmlPreview()->url().toLocalFile();
        keepScreenshot(viewer, "preview");
        const auto lock = viewer.htmlPreview()->CancelLoad;
        // The wrapper returns the original decision unchanged and only logs the addresses it
        // refuses.
        viewer.htmlPreview()->CancelLoad = [&refused, lock](const QString& address) {
            if (lock(address))
                refused.append(address);
            return lock(address);
        };
        viewer.htmlPreview()->page()->runJavaScript("document.getElementById('away').click()");
        // Waits for the refusal, then pauses so that a navigation that got through would have time
        // to replace the text read next.
        WaitUntil([&] { return refused.size() == 1; });
        Pause(200);
        shownAfterLink = PlainText(*viewer.htmlPreview());
        // A direct LoadURL goes through the same predicate as a clicked link, giving the second
        // refusal.
        viewer.htmlPreview()->LoadURL(server.base() + "/other.htm");
        WaitUntil([&] { return refused.size() == 2; });
        Pause(200);
        shownAfterLoad = PlainText(*viewer.htmlPreview());
        // Moved by (7, 5) so the geometry stored on close differs from the window's first
        // placement.
        viewer.setGeometry(viewer.geometry().translated(7, 5));
        // The first close request is refused and only hides the window; that dismissal is what
        // lets ShowPage return here.
        hiddenByFirstClose = !viewer.close() && viewer.isHidden();
    });
    // ShowPage returns only after the window is dismissed, so every capture above is filled by the
    // time the checks run.
    ASSERT_TRUE(wViewer::ShowPage(settingsIn(fc), page(server.base() + "/away.htm")));

    EXPECT_EQ(QFileInfo(pageFile).fileName(), "Harborvale Temp.htm");
    // Once ShowPage has returned, both the temporary page and the folder it was written in are
    // gone.
    EXPECT_FALSE(QFileInfo::exists(pageFile));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(pageFile).absolutePath()));
    EXPECT_EQ(refused, QStringList({server.base() + "/away.htm", server.base() + "/other.htm"}));
    // No request reached the server, so both refusals came before any fetch.
    EXPECT_TRUE(server.requested().isEmpty());
    EXPECT_TRUE(shownAfterLink.startsWith("Scoring\n")) << qPrintable(shownAfterLink);
    EXPECT_EQ(shownAfterLoad, shownAfterLink);
    EXPECT_TRUE(hiddenByFirstClose);
    EXPECT_TRUE(fc.HasKey("HTML Viewer Window"));
    EXPECT_EQ(shownViewer(), nullptr);

    // The next showing starts where this one was left.
    const QStringList stored = fc.GetString("HTML Viewer Window", "").split(',');
    QRect restored;
    whenPageShown([&](wViewer& viewer) {
        restored = viewer.geometry();
        viewer.bDone()->click();
    });
    ASSERT_TRUE(wViewer::ShowPage(settingsIn(fc), page()));
    EXPECT_EQ(restored, QRect(stored[0].toInt(), stored[1].toInt(), stored[2].toInt(), stored[3].toInt()));
}

TEST(wViewer, DismissingHidesAndTheNextCloseRequestCloses)
{
    {
        // Each block builds a viewer directly, without ShowPage, and dismisses it a different way:
        // Done, close(), the FileClose menu handler, and Print, which must neither hide it nor set
        // CloseMe.
        wViewer viewer;
        viewer.show();
        viewer.bDone()->click();
        EXPECT_TRUE(viewer.isHidden());
        EXPECT_TRUE(viewer.CloseMe);
        // Once CloseMe is set, a close request is accepted.
        EXPECT_TRUE(viewer.close());
    }
    {
        wViewer viewer;
        viewer.show();
        EXPECT_FALSE(viewer.close());
        EXPECT_TRUE(viewer.isHidden());
        EXPECT_TRUE(viewer.CloseMe);
        EXPECT_TRUE(viewer.close());
    }
    {
        wViewer viewer;
        viewer.show();
        EXPECT_TRUE(viewer.RunMenuHandler("FileClose"));
        EXPECT_TRUE(viewer.isHidden());
        EXPECT_TRUE(viewer.CloseMe);
    }
    {
        wViewer viewer;
        viewer.show();
        viewer.bPrint()->click();
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_FALSE(viewer.CloseMe);
    }
}

TEST(wViewer, AStoredPlaceOffTheScreenIsIgnored)
{
    // The stored x lies 400 pixels past the right edge of the available area, so the saved 600 x
    // 500 rectangle is ignored and the central widget takes 540 x 480.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FileClass fc;
    fc.SetString("HTML Viewer Window",
                 QStringLiteral("%1,%2,600,500").arg(screen.right() + 400).arg(screen.y()));
    QSize shownSize;
    whenPageShown([&](wViewer& viewer) {
        shownSize = viewer.centralWidget()->size();
        viewer.bDone()->click();
    });
    ASSERT_TRUE(wViewer::ShowPage(settingsIn(fc), page()));
    EXPECT_EQ(shownSize, QSize(540, 480));
}

TEST(wViewer, APageThatCannotBeWrittenShowsNoWindow)
{
    ScriptedMessages messages;
    FileClass fc;
    // Writing the page text fails past this size, as on a full disk.
    FileSizeLimit limit(1024);
    // The page plus 4096 padding characters goes past the 1024-byte limit, so writing the
    // temporary page fails.
    const bool shown = wViewer::ShowPage(settingsIn(fc), page() + QString(4096, QChar('x')));
    EXPECT_FALSE(shown);
    // ScriptedMessages collects the message texts, so the check sees exactly one failure message
    // and no window.
    EXPECT_EQ(messages.messages(), QStringList({"The HTML Viewer could not be launched. "}));
    EXPECT_EQ(shownViewer(), nullptr);
}

TEST(wViewer, NoTemporaryPageNoWindow)
{
    ScriptedMessages messages;
    const QByteArray old = qgetenv("TMPDIR");
    // The old TMPDIR is restored before any check, because a failing ASSERT below returns from the
    // test early.
    qputenv("TMPDIR", "/proc"); // a folder nobody can make anything in
    FileClass fc;
    const bool shown = wViewer::ShowPage(settingsIn(fc), page());
    if (old.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", old);
    EXPECT_FALSE(shown);
    EXPECT_EQ(messages.messages(), QStringList({"The HTML Viewer could not be launched. "}));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().actionCaption, "OK");
    // No window was shown, so no geometry was stored.
    EXPECT_FALSE(fc.HasKey("HTML Viewer Window"));
}
