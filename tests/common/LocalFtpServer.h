#pragma once
// A local FTP server from pyftpdlib (ftp_server.py beside this file) on 127.0.0.1, serving a
// folder to the user "bob" with the password "secret", started for one test and ended with it;
// it records each command line it receives. With TLS it makes its own test CA and tells whether
// each data connection resumed the control connection's TLS session.

#include "LocalScriptServer.h"

#include <QFileInfo>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

class LocalFtpServer
{
public:
    // options: the script's own ("--tls", certificate folder, "--signer", "other"...).
    explicit LocalFtpServer(const QString& root, const QStringList& options = {})
        : m_server(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/ftp_server.py"),
                   QStringList{root} + options)
    {}

    // 0 when the server did not start; its error output says why.
    int port() const { return m_server.port(); }
    QString errors() { return m_server.errors(); }

    // The command lines received so far ("PASS ****" for the password).
    QStringList commands() { return values(QStringLiteral("command")); }
    // "resumed" or "new" for each TLS data connection so far.
    QStringList dataSessions() { return values(QStringLiteral("data")); }

    // The test CA a TLS server made in its certificate folder.
    static QList<QSslCertificate> authority(const QString& folder)
    {
        return QSslCertificate::fromPath(folder + QStringLiteral("/ca.pem"));
    }

private:
    QStringList values(const QString& key)
    {
        QStringList found;
        for (const QJsonObject& record : m_server.records())
            if (record.contains(key))
                found << record.value(key).toString();
        return found;
    }

    LocalScriptServer m_server;
};
