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
#include <QProcess>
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
        // How the body goes out (data_server.py says more): in chunks of this many bytes (0:
        // with a Content-Length, kUnframed: with neither, ended by the connection's end), this
        // many times (0: without end), cut after this many bytes (-1: whole), with this
        // Content-Length announced (-1: the true one).
        int chunk = 0;
        int repeat = 1;
        qint64 cut = -1;
        qint64 announce = -1;
        // Then: one more byte every this many seconds without end (0: none); a reset in place of
        // an orderly close; the status line's HTTP version (empty: HTTP/1.1); further header
        // fields (a Transfer-Encoding names a chunked body's codings); header fields without end.
        double trickle = 0;
        bool reset = false;
        QString version = QString();
        QMap<QString, QString> headers = {};
        bool endlessHead = false;
        // Over HTTPS: the TLS session's close_notify after what is sent, the connection closed
        // only once the client has hung up.
        bool closeNotify = false;
    };
    static constexpr int kUnframed = -1;
    using Fixtures = QMap<QString, Fixture>;

    // mode: "answer" (with the reply text), "error" (HTTP 500) or "silent" (no answer), for every
    // path without a fixture. With a certificate chain (test_certificates.py's server.pem) it
    // speaks HTTPS.
    explicit LocalDataServer(const QString& mode, const QString& reply = QStringLiteral("Results updated"),
                             const Fixtures& fixtures = {}, const QString& certificateChain = {})
        : m_server(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data_server.py"),
                   {mode, reply, writeFixtures(fixtures), certificateChain})
    {}
    // Fixtures only; any other path is answered with an HTTP 500.
    explicit LocalDataServer(const Fixtures& fixtures)
        : LocalDataServer(QStringLiteral("error"), QStringLiteral("no such page"), fixtures)
    {}

    // A test CA (folder/ca.pem) and a certificate for "localhost" signed by it, or by a CA
    // unrelated to it (signer "other"); answers the certificate chain to serve HTTPS with.
    static QString MakeCertificates(const QString& folder, const QString& signer = QStringLiteral("own"))
    {
        const QString maker = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/test_certificates.py");
        QProcess::execute(QStringLiteral("/usr/bin/python3"), {maker, folder, QStringLiteral("--signer"), signer});
        return folder + QStringLiteral("/server.pem");
    }

    int port() const { return m_server.port(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    // The requests so far, each {method, path, contentType, form: {field: [values]} for a POST}.
    QList<QJsonObject> requests() { return recordsWith(QStringLiteral("method")); }
    // Each body sent more than once or with a length announced, once the client has taken it
    // all or hung up: {path, sent (bytes), secondsPast4MB}.
    QList<QJsonObject> streamed() { return recordsWith(QStringLiteral("sent")); }
    // The same, by its older name: most exchanges are forms posted.
    QList<QJsonObject> posts() { return requests(); }

private:
    QList<QJsonObject> recordsWith(const QString& key)
    {
        QList<QJsonObject> found;
        for (const QJsonObject& record : m_server.records()) {
            if (record.contains(key))
                found.append(record);
        }
        return found;
    }

    QString writeFixtures(const Fixtures& fixtures)
    {
        if (fixtures.isEmpty() || !m_folder.isValid())
            return QString();
        QJsonObject all;
        for (auto it = fixtures.cbegin(); it != fixtures.cend(); ++it) {
            QJsonObject fixture{{"body", it->body}, {"status", it->status}, {"stall", it->stall}};
            if (it->chunk > 0) {
                fixture.insert(QStringLiteral("chunked"), true);
                fixture.insert(QStringLiteral("chunk"), it->chunk);
            }
            if (it->chunk == kUnframed)
                fixture.insert(QStringLiteral("unframed"), true);
            if (it->repeat != 1)
                fixture.insert(QStringLiteral("repeat"), it->repeat);
            if (it->cut >= 0)
                fixture.insert(QStringLiteral("cut"), it->cut);
            if (it->announce >= 0)
                fixture.insert(QStringLiteral("announce"), it->announce);
            if (it->trickle > 0)
                fixture.insert(QStringLiteral("trickle"), it->trickle);
            if (it->reset)
                fixture.insert(QStringLiteral("reset"), true);
            if (it->closeNotify)
                fixture.insert(QStringLiteral("closeNotify"), true);
            if (!it->version.isEmpty())
                fixture.insert(QStringLiteral("version"), it->version);
            if (!it->headers.isEmpty()) {
                QJsonObject headers;
                for (auto header = it->headers.cbegin(); header != it->headers.cend(); ++header)
                    headers.insert(header.key(), header.value());
                fixture.insert(QStringLiteral("headers"), headers);
            }
            if (it->endlessHead)
                fixture.insert(QStringLiteral("endlessHead"), true);
            all.insert(it.key(), fixture);
        }
        const QString path = m_folder.filePath(QStringLiteral("fixtures.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(all).toJson());
        return path;
    }

    QTemporaryDir m_folder;
    LocalScriptServer m_server;
};
