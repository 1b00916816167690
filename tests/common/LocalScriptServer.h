#pragma once
// A local server written in Python for one test: started with Debian's interpreter (which has
// the packages the scripts need), it prints its port on its first line and then one JSON record
// per line for what it received; it is ended with the test.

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
    LocalScriptServer(const QString& script, const QStringList& arguments, int startMilliseconds)
    {
        QString python = QStringLiteral("/usr/bin/python3");
        if (!QFileInfo::exists(python))
            python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        m_process.start(python, QStringList{script} + arguments);
        if (m_process.waitForStarted(5000) && waitForLine(startMilliseconds))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~LocalScriptServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    LocalScriptServer(const LocalScriptServer&) = delete;
    LocalScriptServer& operator=(const LocalScriptServer&) = delete;

    // 0 when the server did not start; its error output says why.
    int port() const { return m_port; }
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

    // Every record so far, after a short wait for one still on its way.
    QList<QJsonObject> records()
    {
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
        while (!m_process.canReadLine() && !deadline.hasExpired())
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        return m_process.canReadLine();
    }

    QProcess m_process;
    int m_port = 0;
    QList<QJsonObject> m_records;
};
