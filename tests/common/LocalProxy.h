#pragma once
// A local HTTP proxy (Debian's tinyproxy) on 127.0.0.1 for one test: started on a free port with
// a configuration of its own (no upstream proxy, clients from 127.0.0.1 only), ended with the
// test. Its log tells which requests went through it. Its start is awaited for up to the child guard.

#include "ChildGuard.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

class LocalProxy
{
public:
    LocalProxy()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
        if (program.isEmpty() || !m_folder.isValid())
            return;
        m_port = freePort();
        QFile config(m_folder.filePath(QStringLiteral("tinyproxy.conf")));
        if (m_port == 0 || !config.open(QIODevice::WriteOnly))
            return;
        // No connection is dropped for idling while a loaded machine starves the test.
        config.write(QStringLiteral("Port %1\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout %3\nMaxClients 5\n"
                                    "LogLevel Connect\nLogFile \"%2\"\n")
                         .arg(m_port)
                         .arg(logPath())
                         .arg(ChildGuard::kSeconds)
                         .toUtf8());
        config.close();
        m_process.start(program, {QStringLiteral("-d"), QStringLiteral("-c"), config.fileName()});
        if (!m_process.waitForStarted(ChildGuard::kMilliseconds) || !waitUntilListening(ChildGuard::kMilliseconds))
            m_port = 0;
    }
    ~LocalProxy()
    {
        m_process.kill();
        m_process.waitForFinished(ChildGuard::kMilliseconds);
    }
    LocalProxy(const LocalProxy&) = delete;
    LocalProxy& operator=(const LocalProxy&) = delete;

    // 0 when the proxy did not start.
    int port() const { return m_port; }
    // The proxy's log so far: a line "Request ... POST <address> HTTP/1.1" for each request.
    QString log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString logPath() const { return m_folder.filePath(QStringLiteral("tinyproxy.log")); }

    static int freePort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    bool waitUntilListening(int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(m_port));
            if (probe.waitForConnected(200))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};
