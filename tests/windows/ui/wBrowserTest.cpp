// The documentation browser against a small documentation site on 127.0.0.1.
#include "windows/ui/wBrowser.h"

#include "WindowsTestSupport.h"

#include "model/HarborvaleGlobals.h"
#include "windows/DocumentationSite.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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
        HarborvaleGlobals::Prefs().SetString(DocumentationSite::kAddressKey, startPage);
    }
    ~LocalDocumentation() { HarborvaleGlobals::Prefs().DeletePref(DocumentationSite::kAddressKey); }
};

} // namespace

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
        return WaitUntil([&] { return PlainText(*browser->hViewer()).startsWith(title); }, 15000);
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
    EXPECT_TRUE(keepScreenshot(*browser, "browser"));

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
    ASSERT_TRUE(WaitUntil([&] { return second->URLhistory().historyList().size() == 1; }, 10000));
    first->bHome()->click();
    EXPECT_TRUE(WaitUntil([&] { return first->URLhistory().historyList().size() == 2; }, 10000));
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
    EXPECT_TRUE(WaitUntil([&] { return !browser.URLhistory().historyList().isEmpty(); }, 10000));
    EXPECT_EQ(browser.URLhistory().historyList(), QStringList({page}));
    // Go loads whatever the field holds; this one the filter refuses.
    browser.efUrl()->setText("https://elsewhere.net/");
    browser.bGo()->click();
    Pause(500);
    EXPECT_EQ(browser.URLhistory().historyList(), QStringList({page}));
}
