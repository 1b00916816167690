/*
 * Drives a headless chromium over its DevTools pipe rather than a network port. The constructor
 * starts the browser with one end of a socket pair mapped to its descriptors 3 and 4. call sends
 * one NUL-ended JSON command and reads messages until the answer with that id arrives, keeping any
 * events it meets for awaitEvent. open makes a tab, attaches a flat session, navigates under
 * paused virtual time and waits for the budget to run out; dumpDom and screenshot build on it and
 * close the tab afterwards. A broken pipe or a fired guard sets m_failed, after which call answers
 * empty at once.
 */
#include "HeadlessChromium.h"

#include "ChildGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace HeadlessChromium {

// Answers an empty string when no chromium is on the executable search path.
QString executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

namespace {

// The browser's DevTools pipe: it reads commands on descriptor 3 and writes answers and events on
// descriptor 4, each message JSON ended by a NUL.
constexpr int kReadDescriptor = 3;
constexpr int kWriteDescriptor = 4;

// The browser's standard error goes here, inside its profile folder, so that fail can quote its
// last output.
QString logFile(const QString& profile)
{
    return profile + QStringLiteral("/chromium.log");
}

} // namespace

Browser::Browser(const QString& chromium, const QString& profile, Options options) : m_profile(profile)
{
    QDir().mkpath(profile);
    int ends[2];
    // SOCK_CLOEXEC keeps both ends out of the child by default; the child's end reaches the
    // browser only through the modifier's F_DUPFD and dup2 copies, which do not carry that flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        fail(QStringLiteral("no socket pair for the browser: %1").arg(qt_error_string(errno)));
        return;
    }
    // A stream socket carries both directions, so the parent uses ends[0] for sending and
    // receiving, and the child's single end serves as both its read and its write descriptor.
    m_socket = ends[0];
    const int child = ends[1];
    QStringList arguments{"--headless",
                          "--no-sandbox",
                          "--disable-gpu",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--disable-sync",
                          "--no-first-run",
                          "--hide-scrollbars",
                          "--remote-debugging-pipe",
                          "--user-data-dir=" + profile};
    if (options.fileAccessAcrossFiles)
        arguments << QStringLiteral("--allow-file-access-from-files");
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(logFile(profile));
    // The modifier runs in the child between fork and exec.
    m_process.setChildProcessModifier([child] {
        // Above the two descriptors first, so that neither copy closes the other.
        const int high = ::fcntl(child, F_DUPFD, 10);
        ::dup2(high, kReadDescriptor);
        ::dup2(high, kWriteDescriptor);
        ::close(high);
    });
    // Once started, the parent closes its copy of the child's end, so the browser exiting shows up
    // as end of file on m_socket.
    m_process.start(chromium, arguments);
    ::close(child);
    if (!ChildGuard::Started(m_process, QStringLiteral("chromium"))) {
        fail(QStringLiteral("chromium did not start: %1").arg(m_process.errorString()));
        return;
    }
    // A first round trip: a browser that started but does not answer on the pipe fails here and
    // sets m_failed.
    call(QStringLiteral("Browser.getVersion"));
}

Browser::~Browser()
{
    // Browser.close is sent only while the pipe still works; a browser that does not exit within
    // the guard is killed.
    if (m_process.state() != QProcess::NotRunning) {
        if (!m_failed)
            call(QStringLiteral("Browser.close"));
        if (!m_process.waitForFinished(ChildGuard::kMilliseconds)) {
            m_process.kill();
            m_process.waitForFinished(ChildGuard::kMilliseconds);
        }
    }
    if (m_socket >= 0)
        ::close(m_socket);
}

// Answers an empty array when the tab cannot be opened. With returnByValue the HTML comes back as
// a string in result.value.
QByteArray Browser::dumpDom(const QUrl& page, int budget)
{
    Tab tab;
    if (!open(tab, page, budget, QSize()))
        return {};
    const QJsonObject answer = call(QStringLiteral("Runtime.evaluate"),
                                    {{"expression", "document.documentElement.outerHTML"}, {"returnByValue", true}},
                                    tab.session);
    close(tab);
    return answer["result"].toObject()["value"].toString().toUtf8();
}

bool Browser::screenshot(const QUrl& page, const QSize& size, const QString& file)
{
    Tab tab;
    if (!open(tab, page, kPageBudget, size))
        return false;
    const QJsonObject answer = call(QStringLiteral("Page.captureScreenshot"), {{"format", "png"}}, tab.session);
    close(tab);
    // The PNG arrives base64-encoded in data. A refused call answers {}, decodes to nothing, and
    // so counts as a failure.
    const QByteArray png = QByteArray::fromBase64(answer["data"].toString().toLatin1());
    QFile out(file);
    return !png.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(png) == png.size();
}

QJsonObject Browser::reportedResult(const QUrl& page)
{
    return resultIn(dumpDom(page)).object();
}

QJsonObject Browser::pageResult(const QString& file, const QString& text, const QString& query)
{
    QFile out(file);
    // A file that cannot be written is recorded as a failure, but the browser is still asked, so
    // the missing result is also reported by resultIn.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    out.close();
    QUrl url = QUrl::fromLocalFile(file);
    if (!query.isEmpty())
        url.setQuery(query);
    return reportedResult(url);
}

QJsonDocument Browser::harnessResult(const QString& file, const QString& harness)
{
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(harness.toUtf8());
    out.close();
    // Harness pages get kHarnessBudget of virtual time instead of kPageBudget.
    return resultIn(dumpDom(QUrl::fromLocalFile(file), kHarnessBudget));
}

bool Browser::open(Tab& tab, const QUrl& page, int budget, const QSize& size)
{
    // Each page gets its own blank target, so one page's state and events do not reach the next;
    // an empty id means the call failed.
    tab.target = call(QStringLiteral("Target.createTarget"), {{"url", "about:blank"}})["targetId"].toString();
    if (tab.target.isEmpty())
        return false;
    // With flatten, the session's messages travel on the same pipe tagged with sessionId, which is
    // what call and awaitEvent match on.
    tab.session = call(QStringLiteral("Target.attachToTarget"), {{"targetId", tab.target}, {"flatten", true}})
                      ["sessionId"]
                          .toString();
    if (tab.session.isEmpty())
        return false;
    // An invalid size, as dumpDom passes, keeps the default viewport.
    if (size.isValid()) {
        call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
             {{"width", size.width()}, {"height", size.height()}, {"deviceScaleFactor", 1}, {"mobile", false}},
             tab.session);
    }
    // Virtual time stands still until the page is on its way, then runs only while nothing is
    // loading, until the budget is spent.
    call(QStringLiteral("Emulation.setVirtualTimePolicy"), {{"policy", "pause"}}, tab.session);
    const QJsonObject navigated = call(QStringLiteral("Page.navigate"), {{"url", page.toString(QUrl::FullyEncoded)}},
                                       tab.session);
    // A navigation failure comes back in the result's errorText, not as a protocol error.
    if (navigated.contains("errorText")) {
        ADD_FAILURE() << "chromium could not open " << page.toString().toStdString() << ": "
                      << navigated["errorText"].toString().toStdString();
        close(tab);
        return false;
    }
    call(QStringLiteral("Emulation.setVirtualTimePolicy"),
         {{"policy", "pauseIfNetworkFetchesPending"}, {"budget", budget}}, tab.session);
    // Ending the budget is what lets the page run its scripts. The answer is false only when the
    // pipe fails or the guard fires.
    if (!awaitEvent(QStringLiteral("Emulation.virtualTimeBudgetExpired"), tab.session)) {
        close(tab);
        return false;
    }
    return true;
}

void Browser::close(const Tab& tab)
{
    if (!tab.target.isEmpty() && !m_failed)
        call(QStringLiteral("Target.closeTarget"), {{"targetId", tab.target}});
    // Kept events of the closed session are dropped so that they do not pile up in m_events.
    m_events.removeIf([&tab](const QJsonObject& event) { return event["sessionId"].toString() == tab.session; });
}

QJsonObject Browser::call(const QString& method, const QJsonObject& params, const QString& session)
{
    if (m_failed)
        return {};
    // Ids start at 1 and rise, so each answer matches exactly one command.
    const int id = ++m_nextId;
    QJsonObject command{{"id", id}, {"method", method}, {"params", params}};
    if (!session.isEmpty())
        command["sessionId"] = session;
    const QByteArray bytes = QJsonDocument(command).toJson(QJsonDocument::Compact) + '\0';
    // Partial sends are resumed where they stopped. MSG_NOSIGNAL turns a closed pipe into an error
    // instead of a SIGPIPE that would end the test run.
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(m_socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(QStringLiteral("chromium stopped taking commands (%1)").arg(method));
            return {};
        }
        sent += n;
    }
    QJsonObject message;
    // Messages read before the answer are handled by kind: events are kept for awaitEvent, and
    // answers to other ids are dropped.
    while (readMessage(message)) {
        if (message["id"].toInt() != id) {
            if (message.contains("method"))
                m_events.append(message);
            continue;
        }
        // A refusal is recorded as a test failure but does not set m_failed, so later calls still
        // go through.
        if (message.contains("error")) {
            ADD_FAILURE() << "chromium refused " << method.toStdString() << ": "
                          << QJsonDocument(message["error"].toObject()).toJson(QJsonDocument::Compact).toStdString();
            return {};
        }
        return message["result"].toObject();
    }
    // readMessage gave up because the pipe failed or the guard fired; either has already been
    // recorded.
    return {};
}

bool Browser::awaitEvent(const QString& method, const QString& session)
{
    // Events already kept are searched first, in order of arrival.
    for (qsizetype i = 0; i < m_events.size(); ++i) {
        if (m_events[i]["method"].toString() == method && m_events[i]["sessionId"].toString() == session) {
            m_events.removeAt(i);
            return true;
        }
    }
    QJsonObject message;
    while (readMessage(message)) {
        if (message["method"].toString() == method && message["sessionId"].toString() == session)
            return true;
        if (message.contains("method"))
            m_events.append(message);
    }
    return false;
}

bool Browser::readMessage(QJsonObject& message)
{
    // One guard spans the whole read of a message, however many chunks it takes; each poll waits
    // at most a second, so the guard is checked at least that often.
    const QDeadlineTimer guard(ChildGuard::kMilliseconds);
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\0');
        if (end >= 0) {
            message = QJsonDocument::fromJson(m_buffer.left(end)).object();
            // Bytes past the NUL stay in m_buffer as the start of the next message.
            m_buffer.remove(0, end + 1);
            return true;
        }
        // After a failure, complete messages already buffered are still handed out, but nothing
        // more is read.
        if (m_failed)
            return false;
        pollfd ready{m_socket, POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(qMin<qint64>(guard.remainingTime(), 1000)));
        if (polled < 0 && errno != EINTR) {
            fail(QStringLiteral("the pipe to chromium failed: %1").arg(qt_error_string(errno)));
            return false;
        }
        if (polled > 0) {
            char chunk[65536];
            const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
            if (n > 0) {
                m_buffer.append(chunk, n);
                continue;
            }
            // n of 0 is end of file. A recv interrupted by a signal falls through to the guard
            // check and polls again.
            if (n == 0 || errno != EINTR) {
                fail(QStringLiteral("chromium closed its pipe"));
                return false;
            }
        }
        if (guard.hasExpired()) {
            m_process.kill();
            m_process.waitForFinished(ChildGuard::kMilliseconds);
            m_failed = true;
            ADD_FAILURE() << ChildGuard::TimedOut(QStringLiteral("chromium")).toStdString();
            return false;
        }
    }
}

void Browser::fail(const QString& what)
{
    m_failed = true;
    QFile log(logFile(m_profile));
    // Only the last 2000 bytes of the log are quoted.
    const QString said = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : QString();
    ADD_FAILURE() << what.toStdString() << (said.isEmpty() ? "" : "; it said:\n") << said.toStdString();
}

QJsonDocument resultIn(const QByteArray& dom)
{
    // The page writes its result as percent-encoded JSON inside a pre element with id result. The
    // encoding keeps out the <, & and > that outerHTML would escape. A page without that element
    // gives a recorded failure and an empty document.
    const auto match = QRegularExpression(R"(<pre id="result">([^<]*)</pre>)").match(QString::fromUtf8(dom));
    EXPECT_TRUE(match.hasMatch()) << "the page reported nothing";
    return QJsonDocument::fromJson(QUrl::fromPercentEncoding(match.captured(1).toUtf8()).toUtf8());
}

} // namespace HeadlessChromium
