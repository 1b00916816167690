#pragma once
// A local stand-in for the data server (data_server.py beside this file) on 127.0.0.1, started
// for one test and ended with it; it records each request, and each form posted to it.

#include "LocalScriptServer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

class LocalDataServer
{
public:
    // The answer to one path.
    struct Fixture
    {
        QString body;
        int status = 200;
        bool stall = false; // no answer at all
    };
    using Fixtures = QMap<QString, Fixture>;

    // mode: "answer" (with the reply text), "error" (HTTP 500) or "silent" (no answer), for every
    // path without a fixture.
    explicit LocalDataServer(const QString& mode, const QString& reply = QStringLiteral("Results updated"),
                             const Fixtures& fixtures = {})
        : m_server(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data_server.py"),
                   {mode, reply, writeFixtures(fixtures)}, 10000)
    {}
    // Fixtures only; any other path is answered with an HTTP 500.
    explicit LocalDataServer(const Fixtures& fixtures)
        : LocalDataServer(QStringLiteral("error"), QStringLiteral("no such page"), fixtures)
    {}

    int port() const { return m_server.port(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    // The requests so far, each {method, path, contentType, form: {field: [values]} for a POST}.
    QList<QJsonObject> requests() { return m_server.records(); }
    // The same, by its older name: most exchanges are forms posted.
    QList<QJsonObject> posts() { return requests(); }

private:
    QString writeFixtures(const Fixtures& fixtures)
    {
        if (fixtures.isEmpty() || !m_folder.isValid())
            return QString();
        QJsonObject all;
        for (auto it = fixtures.cbegin(); it != fixtures.cend(); ++it)
            all.insert(it.key(), QJsonObject{{"body", it->body}, {"status", it->status}, {"stall", it->stall}});
        const QString path = m_folder.filePath(QStringLiteral("fixtures.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(all).toJson());
        return path;
    }

    QTemporaryDir m_folder;
    LocalScriptServer m_server;
};
