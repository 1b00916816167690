#pragma once
// Headless Chromium for the tests that open generated pages. One browser process serves all of a
// test's pages: it is driven over its DevTools pipe, each page opens in a tab of its own, and a
// page's scripts run on virtual time (timers fire at once, never while a file is still loading),
// so a page costs the same on a busy machine as on an idle one. What a test page reports goes into
// its <pre id="result"> element (percent-encoded JSON, so that the DOM carries it unchanged).

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace HeadlessChromium {

// Empty when chromium is not installed.
QString executable();

// Virtual milliseconds a page's scripts get once it has loaded, and a harness that opens a site's
// pages in frames one after the other.
constexpr int kPageBudget = 5000;
constexpr int kHarnessBudget = 60000;

class Browser
{
public:
    struct Options
    {
        // Pages opened from files may read other files (a harness reading the frames it opens).
        bool fileAccessAcrossFiles = false;
    };

    // Starts chromium with a private profile in the folder.
    Browser(const QString& chromium, const QString& profile, Options options);
    Browser(const QString& chromium, const QString& profile) : Browser(chromium, profile, Options()) {}
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // The page's DOM once it has loaded and its scripts have had the budget; empty (after a test
    // failure) when the browser does not answer.
    QByteArray dumpDom(const QUrl& page, int budget = kPageBudget);
    // Opens the page in a window of the size and writes what the window shows to the file (PNG).
    bool screenshot(const QUrl& page, const QSize& size, const QString& file);

    // What the page at the address wrote into its #result element once loaded.
    QJsonObject reportedResult(const QUrl& page);
    // Writes the page to the file, opens it (with the query, if any) and gives what it reported.
    QJsonObject pageResult(const QString& file, const QString& text, const QString& query = QString());
    // A test page that opens a site's pages in frames: written to the file (beside the pages, so it
    // may read them with fileAccessAcrossFiles), opened, and what it reported.
    QJsonDocument harnessResult(const QString& file, const QString& harness);

private:
    struct Tab
    {
        QString target;
        QString session;
    };

    bool open(Tab& tab, const QUrl& page, int budget, const QSize& size);
    void close(const Tab& tab);
    // Sends a command and waits for its answer; an empty object (after a test failure) when there
    // is none or it is an error.
    QJsonObject call(const QString& method, const QJsonObject& params = {}, const QString& session = {});
    bool awaitEvent(const QString& method, const QString& session);
    bool readMessage(QJsonObject& message);
    void fail(const QString& what);

    QString m_profile;
    QProcess m_process;
    int m_socket = -1;
    int m_nextId = 0;
    QByteArray m_buffer;
    QList<QJsonObject> m_events;
    bool m_failed = false;
};

// What a page wrote into its #result element, from its DOM.
QJsonDocument resultIn(const QByteArray& dom);

// A test fixture that opens pages in the browser: skipped where chromium is not installed. A
// SetUp of its own checks IsSkipped() after calling this one. The browser starts on first use.
template <class Fixture>
class InBrowser : public Fixture
{
protected:
    void SetUp() override
    {
        chromium = executable();
        if (chromium.isEmpty())
            GTEST_SKIP() << "chromium is not installed on this machine: the pages were not opened in a browser";
        Fixture::SetUp();
    }

    Browser& browser()
    {
        if (!m_browser)
            m_browser = std::make_unique<Browser>(chromium, profile.path(), browserOptions);
        return *m_browser;
    }

    QString chromium;
    QTemporaryDir profile;
    // Set before the first use of browser().
    Browser::Options browserOptions;

private:
    std::unique_ptr<Browser> m_browser;
};

} // namespace HeadlessChromium
