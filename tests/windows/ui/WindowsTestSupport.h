#pragma once
// Helpers for the auxiliary windows' tests: screenshots kept in the build folder, waiting for the
// HTML engine, reading a page's text, and a small HTTP server on 127.0.0.1 that serves fixed pages
// from inside the test process.

#include "ChildGuard.h"

#include "windows/ui/HTMLView.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include <functional>
#include <memory>

// Saves what the window shows under artifacts/windows/ in the working folder (the build folder
// under ctest); false when it could not be saved.
inline bool keepScreenshot(QWidget& window, const QString& name)
{
    QDir folder = QDir::current();
    if (!folder.mkpath(QStringLiteral("artifacts/windows")))
        return false;
    return window.grab().save(folder.filePath(QStringLiteral("artifacts/windows/") + name + ".png"));
}

// Runs the event loop until done() holds or the time is up; answers done(). QTest::qWaitFor
// sleeps between its rounds of events, which slows the HTML engine down to seconds per page. The
// engine runs in processes of its own: a wait on it is the child guard's.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = ChildGuard::kMilliseconds)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    const QDeadlineTimer deadline(milliseconds);
    bool asking = false; // done() may run an event loop of its own
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired()) {
            loop.quit();
            return;
        }
        if (asking)
            return;
        asking = true;
        if (done())
            loop.quit();
        asking = false;
    });
    poll.start(5);
    loop.exec();
    return done();
}

// Lets the event loop run for the time given.
inline void Pause(int milliseconds)
{
    WaitUntil([] { return false; }, milliseconds);
}

// What the view's page looks like at the view's size: the engine prints it on one page of that
// size, which poppler's pdftoppm turns into a picture. A null image when either fails.
inline QImage PageImage(HTMLView& view)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir folder;
    if (pdftoppm.isEmpty() || !folder.isValid())
        return {};
    // CSS pixels are 1/96 inch: a page of the view's width in points at 96 dpi lays out and
    // renders at the view's width in pixels.
    const QSizeF points = QSizeF(view.size()) * 72.0 / 96.0;
    const QPageLayout layout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF());
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    bool printed = false;
    QObject::connect(&view, &QWebEngineView::pdfPrintingFinished, &view,
                     [&](const QString&, bool ok) { printed = ok; });
    view.printToPdf(pdf, layout);
    if (!WaitUntil([&] { return printed; }))
        return {};
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                            QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    if (!ChildGuard::Finished(render, pdftoppm))
        return {};
    return QImage(folder.filePath(QStringLiteral("page.png")));
}

// Like keepScreenshot, with the view's page painted where the view stands: offscreen, the engine
// draws nothing into a grab of the window.
inline bool keepScreenshotWithPage(QWidget& window, HTMLView& view, const QString& name)
{
    QDir folder = QDir::current();
    if (!folder.mkpath(QStringLiteral("artifacts/windows")))
        return false;
    QImage shot = window.grab().toImage();
    const QImage page = PageImage(view);
    if (page.isNull())
        return false;
    QPainter painter(&shot);
    painter.drawImage(QRect(view.mapTo(&window, QPoint(0, 0)), view.size()), page);
    painter.end();
    return shot.save(folder.filePath(QStringLiteral("artifacts/windows/") + name + ".png"));
}

// The text the view shows now ("" when the engine does not answer in time).
inline QString PlainText(HTMLView& view)
{
    QString text;
    bool done = false;
    view.page()->toPlainText([&](const QString& shown) {
        text = shown;
        done = true;
    });
    WaitUntil([&] { return done; });
    return text;
}

// Waits until the view reports a finished page; false after the time-out.
inline bool WaitForDocument(QSignalSpy& documentComplete, int count = 1)
{
    return WaitUntil([&] { return documentComplete.count() >= count; });
}

// A port on 127.0.0.1 that nothing listens on: found free, then let go.
inline quint16 ClosedLocalPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Serves the given pages by path; every other path gets 404. Records the paths asked for.
class LocalHttpServer
{
public:
    explicit LocalHttpServer(QHash<QString, QByteArray> pages) : m_pages(std::move(pages))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QStringList& requested() const { return m_requested; }

private:
    void serve(QTcpSocket* socket)
    {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            const QString path = words.size() > 1 ? QString::fromUtf8(words.at(1)) : QString();
            m_requested.append(path);
            const bool found = m_pages.contains(path);
            const QByteArray body =
                found ? m_pages.value(path) : QByteArray("<html><body>missing</body></html>");
            socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                          QByteArray("Content-Type: text/html; charset=utf-8\r\nConnection: close\r\n") +
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
            request->clear();
        });
    }

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QStringList m_requested;
};
