#pragma once
// A local stand-in for the data server (data_server.py beside this file) on 127.0.0.1, started
// for one test and ended with it; it records each form posted to it.

#include "LocalScriptServer.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QList>
#include <QString>

class LocalDataServer
{
public:
    // mode: "answer" (with the reply text), "error" (HTTP 500) or "silent" (no answer).
    explicit LocalDataServer(const QString& mode, const QString& reply = QStringLiteral("Results updated"))
        : m_server(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data_server.py"),
                   {mode, reply}, 10000)
    {}

    int port() const { return m_server.port(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    // The forms posted so far, each {path, contentType, form: {field: [values]}}.
    QList<QJsonObject> posts() { return m_server.records(); }

private:
    LocalScriptServer m_server;
};
