#pragma once
// A local stand-in for the data server (data_server.py beside this file) on 127.0.0.1, started
// for one test and ended with it; it records each form posted to it.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

class LocalDataServer
{
public:
    // mode: "answer" (with the reply text), "error" (HTTP 500) or "silent" (no answer).
    explicit LocalDataServer(const QString& mode, const QString& reply = QStringLiteral("Results updated"))
    {
        const QString script =
            QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data_server.py");
        QString python = QStringLiteral("/usr/bin/python3");
        if (!QFileInfo::exists(python))
            python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        m_process.start(python, {script, mode, reply});
        if (m_process.waitForStarted(5000) && waitForLine(10000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~LocalDataServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    LocalDataServer(const LocalDataServer&) = delete;
    LocalDataServer& operator=(const LocalDataServer&) = delete;

    int port() const { return m_port; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // The forms posted so far, each {path, contentType, form: {field: [values]}}.
    QList<QJsonObject> posts()
    {
        waitForLine(200);
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (!line.isEmpty())
                m_posts.append(QJsonDocument::fromJson(line).object());
        }
        return m_posts;
    }

private:
    // A line may arrive in pieces: waits until a whole one is there, at most that long.
    bool waitForLine(int milliseconds)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!m_process.canReadLine() && !deadline.hasExpired())
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        return m_process.canReadLine();
    }

    QProcess m_process;
    int m_port = 0;
    QList<QJsonObject> m_posts;
};
