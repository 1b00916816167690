#pragma once
// Headless Chromium for the tests that open generated pages: a private profile, the page's DOM
// once its scripts have run, and what a test page reported in its <pre id="result"> element
// (percent-encoded JSON, so that the dumped DOM carries it unchanged).

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace HeadlessChromium {

// Empty when chromium is not installed.
inline QString executable()
{
    return QStandardPaths::findExecutable("chromium");
}

inline QStringList arguments(const QString& profile)
{
    return {"--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--no-first-run",
            "--hide-scrollbars",
            "--user-data-dir=" + profile,
            "--virtual-time-budget=5000"};
}

// Runs chromium with the arguments and the extra ones; its standard output, or empty (after a
// test failure) when it does not finish.
inline QByteArray run(const QString& chromium, const QString& profile, const QStringList& extra)
{
    QProcess browser;
    browser.start(chromium, arguments(profile) + extra);
    if (!browser.waitForFinished(90000)) {
        browser.kill();
        browser.waitForFinished();
        ADD_FAILURE() << "chromium did not finish";
        return {};
    }
    return browser.readAllStandardOutput();
}

// What a page wrote into its #result element, from the dumped DOM.
inline QJsonDocument resultIn(const QByteArray& dumpedDom)
{
    const auto match = QRegularExpression(R"(<pre id="result">([^<]*)</pre>)").match(QString::fromUtf8(dumpedDom));
    EXPECT_TRUE(match.hasMatch()) << "the page reported nothing";
    return QJsonDocument::fromJson(QUrl::fromPercentEncoding(match.captured(1).toUtf8()).toUtf8());
}

// What the page at the address wrote into its #result element once loaded.
inline QJsonObject reportedResult(const QString& chromium, const QString& profile, const QUrl& page)
{
    return resultIn(run(chromium, profile, {"--dump-dom", page.toString()})).object();
}

// Writes the page to the file, opens it (with the query, if any) and gives what it reported.
inline QJsonObject pageResult(const QString& chromium, const QString& profile, const QString& file,
                              const QString& text, const QString& query = QString())
{
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    out.close();
    QUrl url = QUrl::fromLocalFile(file);
    if (!query.isEmpty())
        url.setQuery(query);
    return reportedResult(chromium, profile, url);
}

// A test page that opens a site's pages in frames: written to the file (beside the pages, so it
// may read them), opened once every frame had time to load, and what it reported.
inline QJsonDocument harnessResult(const QString& chromium, const QString& profile, const QString& file,
                                   const QString& harness)
{
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(harness.toUtf8());
    out.close();
    return resultIn(run(chromium, profile,
                        {"--allow-file-access-from-files", "--virtual-time-budget=60000", "--dump-dom",
                         QUrl::fromLocalFile(file).toString()}));
}

// A test fixture that opens pages in the browser: skipped where chromium is not installed. A
// SetUp of its own checks IsSkipped() after calling this one.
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

    QString chromium;
    QTemporaryDir profile;
};

} // namespace HeadlessChromium
