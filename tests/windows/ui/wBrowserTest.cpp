// The documentation browser against a small documentation site on 127.0.0.1.
#include "windows/ui/wBrowser.h"

#include "WindowsTestSupport.h"

#include "ScriptedChoosers.h"
#include "app/DocumentOpener.h"
#include "app/Menu.h"
#include "app/RecentFilesMgr.h"
#include "app/ui/AppClass.h"
#include "app/ui/WindowMenuItem.h"
#include "model/AppPrefKeys.h"
#include "model/HarborvaleGlobals.h"
#include "windows/DocumentationSite.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray docPage(const QByteArray& title, const QByteArray& links)
{
    return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>" + links +
           "</body></html>";
}

// Points the documentation address at the server for the life of the object.
class LocalDocumentation
{
public:
    explicit LocalDocumentation(const QString& startPage)
    {
        HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DocumentationAddress, startPage);
    }
    ~LocalDocumentation() { HarborvaleGlobals::Prefs().DeletePref(AppPrefKeys::DocumentationAddress); }
};

// Records what the shell asked of the pool windows.
class RecordingOpener : public DocumentOpener
{
public:
    explicit RecordingOpener(QStringList* log) : m_log(log) {}
    void NewPoolWindow() override { m_log->append("new"); }
    void OpenPoolWindow(const FolderItem& file, bool) override { m_log->append("open " + file.fileName()); }

private:
    QStringList* m_log;
};

// The entries of the main bar a user can choose now: enabled, neither a separator, a menu title
// nor a submenu holder; named, or captioned when added at run time.
QStringList enabledCommands()
{
    QStringList names;
    MenuItem& bar = Menu::Instance();
    for (MenuItem* item : bar.AllItems()) {
        if (item == &bar || item->Parent() == &bar || item->isSeparator() || item->Count() > 0 ||
            !item->isEnabled())
            continue;
        names.append(item->Name().isEmpty() ? item->Text() : item->Name());
    }
    return names;
}

// Answers the next file dialog with Cancel; tells its title.
QString cancelNextFileDialog(MenuItem& command)
{
    ScriptedChoosers choosers;
    command.trigger();
    return choosers.openDialogs.isEmpty() ? QString() : choosers.openDialogs.first().title;
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(wBrowser, AnUnreachablePageShowsANoticeInTheApplicationsWords)
{
    const QString start =
        QStringLiteral("http://127.0.0.1:%1/documentation/intro.htm").arg(ClosedLocalPort());
    LocalDocumentation documentation(start);
    QPointer<wBrowser> browser = wBrowser::OpenDocumentation();
    ASSERT_TRUE(browser);
    const QString notice = "The documentation at " + start + " could not be reached: connection refused";
    ASSERT_TRUE(WaitUntil([&] { return PlainText(*browser->hViewer()).trimmed() == notice; }))
        << PlainText(*browser->hViewer()).toStdString();
    // The notice is no navigation of the user's: the history holds the page asked for.
    EXPECT_EQ(browser->URLhistory().historyList(), QStringList({start}));
    EXPECT_FALSE(browser->bBack()->isEnabled());
    // The buttons show their pictures.
    for (QPushButton* button : {browser->bBack(), browser->bForward(), browser->bHome()}) {
        ASSERT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
        EXPECT_TRUE(hasInk(button->icon().pixmap(16).toImage())) << button->toolTip().toStdString();
    }
    EXPECT_TRUE(keepScreenshotWithPage(*browser, *browser->hViewer(), "browser-offline"));

    // A page the server answers with an error is reached: it shows as the server sent it.
    LocalHttpServer server({});
    browser->hViewer()->LoadURL(server.base() + "/documentation/gone.htm");
    EXPECT_TRUE(WaitUntil([&] { return PlainText(*browser->hViewer()).trimmed() == "missing"; }));
    delete browser;
}

TEST(wBrowser, EveryCommandOfferedInTheBrowserActs)
{
    LocalHttpServer server({{"/documentation/intro.htm", docPage("Introduction", "")}});
    LocalDocumentation documentation(server.base() + "/documentation/intro.htm");
    QStringList opened;
    App()->SetDocumentOpener(std::make_unique<RecordingOpener>(&opened));
    const std::shared_ptr<void> noOpenerAfter(nullptr, [](void*) { App()->SetDocumentOpener(nullptr); });
    QPointer<wBrowser> browser = wBrowser::OpenDocumentation();
    ASSERT_TRUE(browser);
    ASSERT_TRUE(WaitUntil([&] { return PlainText(*browser->hViewer()).startsWith("Introduction"); }));
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
    browser->hViewer()->setFocus();
    App()->RefreshMenus();

    // Print, Export, Show Fonts and the pool's commands serve no browser: they are not offered.
    EXPECT_EQ(enabledCommands(),
              QStringList({"FileNew", "FileOpen", "OpenRecentClearMenu", "FileOpenPreviousVersions",
                           "FileClose", "FileQuit", "EditSelectAll", "WindowMinimize",
                           "WindowBringAlltoFront", "Documentation Browser"}));
    MenuItem& bar = Menu::Instance();
    auto command = [&](const char* name) -> MenuItem& { return *bar.FindItem(QLatin1String(name)); };

    // Each of the rest acts, in turn; Quit and Bring All to Front act on every window alike, and
    // the shell's own tests show them.
    command("EditSelectAll").trigger();
    QString selection;
    EXPECT_TRUE(WaitUntil([&] {
        bool answered = false;
        browser->hViewer()->page()->runJavaScript("window.getSelection().toString()",
                                                  [&](const QVariant& text) {
                                                      selection = text.toString();
                                                      answered = true;
                                                  });
        WaitUntil([&] { return answered; });
        return selection.startsWith("Introduction");
    }));

    command("FileNew").trigger();
    EXPECT_EQ(opened, QStringList({"new"}));
    EXPECT_EQ(cancelNextFileDialog(command("FileOpen")), "Select a File to Open");
    EXPECT_EQ(cancelNextFileDialog(command("FileOpenPreviousVersions")), "Select an Harborvale file");

    QTemporaryDir folder;
    QFile recent(folder.filePath("recent.hvl"));
    ASSERT_TRUE(recent.open(QIODevice::WriteOnly));
    recent.close();
    RecentFilesMgr::Add(FolderItem(recent.fileName()));
    command("OpenRecentClearMenu").trigger();
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());

    // The dialogs have closed: the browser comes to the front again.
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
    command("WindowMinimize").trigger();
    EXPECT_TRUE(WaitUntil([&] { return browser->isMinimized(); }));
    WindowMenuItem* entry = nullptr;
    for (MenuItem* item : bar.AllItems()) {
        if (auto* windowEntry = qobject_cast<WindowMenuItem*>(item);
            windowEntry && windowEntry->mWindow == browser)
            entry = windowEntry;
    }
    ASSERT_TRUE(entry);
    entry->trigger();
    EXPECT_TRUE(WaitUntil([&] { return !browser->isMinimized(); }));

    ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
    QTest::keyClick(browser, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(browser.isNull());
}

TEST(wBrowser, BrowsesTheLocalDocumentationAndRefusesOtherHosts)
{
    LocalHttpServer server({
        {"/documentation/intro.htm", docPage("Introduction", "<a id='next' href='scoring.htm'>Scoring</a>")},
        {"/documentation/scoring.htm", docPage("Scoring", "<a id='next' href='reports.htm'>Reports</a>")},
        {"/documentation/reports.htm", docPage("Reports", "<a id='next' href='intro.htm'>Start</a>")},
    });
    // Another host, served by the same server, so a navigation that got through would show.
    const QString otherHost = server.base().replace("127.0.0.1", "localhost") + "/documentation/intro.htm";
    const QString start = server.base() + "/documentation/intro.htm";
    LocalDocumentation documentation(start);

    QPointer<wBrowser> browser = wBrowser::OpenDocumentation();
    ASSERT_TRUE(browser);
    QSignalSpy complete(browser->hViewer(), &HTMLView::DocumentComplete);
    auto shows = [&](const QString& title) {
        return WaitUntil([&] { return PlainText(*browser->hViewer()).startsWith(title); });
    };
    auto follow = [&] {
        browser->hViewer()->page()->runJavaScript("document.getElementById('next').click()");
    };

    ASSERT_TRUE(shows("Introduction"));
    EXPECT_EQ(browser->windowTitle(), "Documentation Browser");
    EXPECT_FALSE(browser->efUrl()->isVisible());
    EXPECT_FALSE(browser->bGo()->isVisible());
    EXPECT_EQ(browser->homepage, start);
    EXPECT_FALSE(browser->bBack()->isEnabled());
    EXPECT_FALSE(browser->bForward()->isEnabled());
    EXPECT_TRUE(keepScreenshotWithPage(*browser, *browser->hViewer(), "browser"));

    follow();
    ASSERT_TRUE(shows("Scoring"));
    follow();
    ASSERT_TRUE(shows("Reports"));
    EXPECT_TRUE(browser->bBack()->isEnabled());
    browser->bBack()->click();
    ASSERT_TRUE(shows("Scoring"));
    EXPECT_TRUE(browser->bForward()->isEnabled());
    browser->bForward()->click();
    ASSERT_TRUE(shows("Reports"));
    EXPECT_FALSE(browser->bForward()->isEnabled());

    // The link to another host does nothing.
    const QStringList requestedBefore = server.requested();
    browser->hViewer()->page()->runJavaScript(
        QStringLiteral("var a = document.getElementById('next'); a.href = '%1'; a.click()").arg(otherHost));
    Pause(500);
    EXPECT_TRUE(PlainText(*browser->hViewer()).startsWith("Reports"));
    EXPECT_EQ(server.requested(), requestedBefore);
    EXPECT_EQ(browser->URLhistory().historyList().size(), 3);

    browser->bHome()->click();
    ASSERT_TRUE(shows("Introduction"));
    EXPECT_EQ(browser->URLhistory().historyList(),
              QStringList({start, server.base() + "/documentation/scoring.htm",
                           server.base() + "/documentation/reports.htm", start}));
    // The window keeps its own title whatever the page's.
    EXPECT_EQ(browser->windowTitle(), "Documentation Browser");

    browser->close();
    Pause(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(browser.isNull());
}

TEST(wBrowser, TwoDocumentationWindowsKeepTheirOwnHistories)
{
    // No server: the start page's host refuses connections, which leaves each history one entry.
    LocalDocumentation documentation("http://127.0.0.1:9/documentation/intro.htm");
    QPointer<wBrowser> first = wBrowser::OpenDocumentation();
    QPointer<wBrowser> second = wBrowser::OpenDocumentation();
    EXPECT_NE(first, second);
    ASSERT_TRUE(WaitUntil([&] { return second->URLhistory().historyList().size() == 1; }));
    first->bHome()->click();
    EXPECT_TRUE(WaitUntil([&] { return first->URLhistory().historyList().size() == 2; }));
    EXPECT_EQ(second->URLhistory().historyList().size(), 1);
    EXPECT_FALSE(first->windowFlags() & Qt::WindowMaximizeButtonHint);
    delete first;
    delete second;
}

TEST(wBrowser, TheAddressFieldLoadsOnReturnOnlyWhenItHoldsText)
{
    wBrowser browser("127.0.0.1");
    browser.show();
    browser.efUrl()->setFocus();
    // Back and Forward on a new history change nothing.
    browser.bBack()->click();
    browser.bForward()->click();
    QTest::keyClick(browser.efUrl(), Qt::Key_Return);
    Pause(500);
    EXPECT_TRUE(browser.URLhistory().historyList().isEmpty());
    EXPECT_FALSE(browser.bBack()->isEnabled());

    const QString page = "http://127.0.0.1:9/documentation/a.htm";
    browser.efUrl()->setText(page);
    QTest::keyClick(browser.efUrl(), Qt::Key_Enter);
    EXPECT_TRUE(WaitUntil([&] { return !browser.URLhistory().historyList().isEmpty(); }));
    EXPECT_EQ(browser.URLhistory().historyList(), QStringList({page}));
    // Go loads whatever the field holds; this one the filter refuses.
    browser.efUrl()->setText("https://elsewhere.net/");
    browser.bGo()->click();
    Pause(500);
    EXPECT_EQ(browser.URLhistory().historyList(), QStringList({page}));
}
