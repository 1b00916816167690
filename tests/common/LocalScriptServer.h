#pragma once
// A local server written in Python for one test: started with Debian's interpreter (which has
// the packages the scripts need), it prints its port on its first line and then one JSON record
// per line for what it received; it is ended with the test (and ends by itself when the test
// does, as its standard input closes). Its start is awaited for up to the child guard.

#include "ChildGuard.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

class LocalScriptServer
{
public:
    LocalScriptServer(const QString& script, const QStringList& arguments)
    {
        QString python = QStringLiteral("/usr/bin/python3");
        if (!QFileInfo::exists(python))
            python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        m_process.start(python, QStringList{script} + arguments);
        if (!m_process.waitForStarted(ChildGuard::kMilliseconds))
            m_problem = m_process.errorString() + QLatin1Char('\n');
        else if (waitForLine(ChildGuard::kMilliseconds))
            m_port = m_process.readLine().trimmed().toInt();
        else if (m_process.state() == QProcess::Running)
            m_problem = ChildGuard::TimedOut(script) + QLatin1Char('\n');
    }
    ~LocalScriptServer()
    {
        m_process.kill();
        m_process.waitForFinished(ChildGuard::kMilliseconds);
    }
    LocalScriptServer(const LocalScriptServer&) = delete;
    LocalScriptServer& operator=(const LocalScriptServer&) = delete;

    // 0 when the server did not start; errors() says why.
    int port() const { return m_port; }
    // Why it did not start, and its error output.
    QString errors() { return m_problem + QString::fromUtf8(m_process.readAllStandardError()); }

    // Every record so far, after a short wait for one still on its way. What the server wrote
    // before it answered the client is in the pipe by now: all of it is taken first, so a record
    // written earlier cannot stand in for it.
    QList<QJsonObject> records()
    {
        while (m_process.waitForReadyRead(0)) {
        }
        waitForLine(200);
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (!line.isEmpty())
                m_records.append(QJsonDocument::fromJson(line).object());
        }
        return m_records;
    }

private:
    // A line may arrive in pieces: waits until a whole one is there, at most that long.
    bool waitForLine(int milliseconds)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!m_process.canReadLine() && !deadline.hasExpired()) {
            // A server that has ended sends nothing more: waiting on would only spin.
            if (!m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))) &&
                m_process.state() == QProcess::NotRunning)
                break;
        }
        return m_process.canReadLine();
    }

    QProcess m_process;
    QString m_problem;
    int m_port = 0;
    QList<QJsonObject> m_records;
};
