#pragma once
// Headless Chromium for the tests that open generated pages: a private profile, the page's DOM
// once its scripts have run, and what a test page reported in its <pre id="result"> element
// (percent-encoded JSON, so that the dumped DOM carries it unchanged).

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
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

// What the page at the address wrote into its #result element once loaded.
inline QJsonObject reportedResult(const QString& chromium, const QString& profile, const QUrl& page)
{
    const QString dom = QString::fromUtf8(run(chromium, profile, {"--dump-dom", page.toString()}));
    const auto match = QRegularExpression(R"(<pre id="result">([^<]*)</pre>)").match(dom);
    EXPECT_TRUE(match.hasMatch()) << "the page reported nothing";
    return QJsonDocument::fromJson(QUrl::fromPercentEncoding(match.captured(1).toUtf8()).toUtf8()).object();
}

} // namespace HeadlessChromium
