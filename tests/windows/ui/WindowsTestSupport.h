#pragma once
// Helpers for the auxiliary windows' tests: screenshots kept in the build folder, waiting for the
// HTML engine, reading a page's text, and a small HTTP server on 127.0.0.1 that serves fixed pages
// from inside the test process.

#include "windows/ui/HTMLView.h"

#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QSignalSpy>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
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
// sleeps between its rounds of events, which slows the HTML engine down to seconds per page.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 15000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    bool asking = false; // done() may run an event loop of its own
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (asking)
            return;
        asking = true;
        if (done())
            loop.quit();
        asking = false;
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    poll.start(5);
    loop.exec();
    return done();
}

// Lets the event loop run for the time given.
inline void Pause(int milliseconds)
{
    WaitUntil([] { return false; }, milliseconds);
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
    WaitUntil([&] { return done; }, 10000);
    return text;
}

// Waits until the view reports a finished page; false after the time-out.
inline bool WaitForDocument(QSignalSpy& documentComplete, int count = 1)
{
    return WaitUntil([&] { return documentComplete.count() >= count; });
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
