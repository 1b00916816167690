#pragma once
// The e-mail tests' SMTP server: tests/mail/smtp_server.py (aiosmtpd) on 127.0.0.1, started for
// one test with its options; each message it received comes back parsed by Python's email module.
// The TLS servers use the FTP tests' certificate maker: a test CA the transport is told to trust.

#include "LocalScriptServer.h"

#include "mail/SmtpTransport.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

class SmtpTestServer
{
public:
    enum class Tls { None, StartTls, Implicit };

    explicit SmtpTestServer(Tls tls = Tls::None, const QStringList& options = {})
    {
        QStringList arguments = options;
        if (tls != Tls::None) {
            const QString maker = here() + QStringLiteral("/../common/test_certificates.py");
            QProcess::execute(QStringLiteral("/usr/bin/python3"), {maker, m_certificates.path()});
            SmtpTransport::TrustCertificateAuthority(m_certificates.filePath(QStringLiteral("ca.pem")));
            arguments << QStringLiteral("--tls") << m_certificates.filePath(QStringLiteral("server.pem"));
            if (tls == Tls::Implicit)
                arguments << QStringLiteral("--implicit");
        }
        m_server = std::make_unique<LocalScriptServer>(here() + QStringLiteral("/smtp_server.py"),
                                                       arguments);
    }
    ~SmtpTestServer() { SmtpTransport::TrustCertificateAuthority(QString()); }

    int port() const { return m_server->port(); }
    QString errors() { return m_server->errors(); }
    // The messages received so far.
    QList<QJsonObject> messages()
    {
        QList<QJsonObject> found;
        for (const QJsonObject& record : m_server->records()) {
            if (record.contains(QStringLiteral("rcpt_tos")))
                found.append(record);
        }
        return found;
    }
    // The senders of every MAIL command so far, in order: each message the client tried.
    QStringList mailCommands()
    {
        QStringList senders;
        for (const QJsonObject& record : m_server->records()) {
            if (record.contains(QStringLiteral("mail_command")))
                senders.append(record[QStringLiteral("mail_command")].toString());
        }
        return senders;
    }
    // The AUTH attempts so far.
    QList<QJsonObject> logins()
    {
        QList<QJsonObject> found;
        for (const QJsonObject& record : m_server->records()) {
            if (record.contains(QStringLiteral("auth")))
                found.append(record);
        }
        return found;
    }

    static QStringList strings(const QJsonValue& list)
    {
        QStringList texts;
        for (const QJsonValue& value : list.toArray())
            texts.append(value.toString());
        return texts;
    }

private:
    static QString here() { return QFileInfo(QStringLiteral(__FILE__)).absolutePath(); }

    QTemporaryDir m_certificates;
    std::unique_ptr<LocalScriptServer> m_server;
};
