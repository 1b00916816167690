#pragma once
// php-cli for the tests that run generated PHP: the linter, and a development server on
// 127.0.0.1 serving a folder, whose mail is captured into a mailbox file in that folder. Every
// wait on php is the child guard's.

#include "ChildGuard.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

// php-cli, or empty when it is not installed.
inline QString phpExecutable()
{
    return QStandardPaths::findExecutable(QStringLiteral("php"));
}

#define HV_SKIP_WITHOUT_PHP(variable)                                                              \
    variable = phpExecutable();                                                                    \
    if (variable.isEmpty())                                                                        \
    GTEST_SKIP() << "php-cli is not installed on this machine: the PHP files were not run"

// php -l on the file: empty when it passes, else what php said.
inline QString phpLint(const QString& php, const QString& file)
{
    QProcess lint;
    lint.start(php, {QStringLiteral("-l"), file});
    if (!ChildGuard::Finished(lint, QStringLiteral("php -l")))
        return QStringLiteral("php -l did not run");
    return lint.exitCode() == 0 ? QString()
                                : QString::fromUtf8(lint.readAllStandardOutput() + lint.readAllStandardError());
}

// A PHP development server on 127.0.0.1 serving the folder, its mail captured into "mbox" there
// as a mail server delivers it: each message after a "From " line, and a line of its own that
// begins with "From " (after any ">") quoted with one more ">"; with a router script, which sees
// every request first.
class PhpServer
{
public:
    PhpServer(const QString& php, const QString& root, const QString& router = {}) : m_root(root)
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return;
        const quint16 port = probe.serverPort();
        probe.close();
        const QString capture =
            QStringLiteral("(echo 'From capture@localhost'; sed 's/^\\(>*From \\)/>\\1/'; echo) >> '%1/mbox'")
                .arg(root);
        m_process.setWorkingDirectory(root);
        QStringList arguments{QStringLiteral("-d"), QStringLiteral("sendmail_path=") + capture, QStringLiteral("-d"),
                              QStringLiteral("display_errors=stderr"), QStringLiteral("-S"),
                              QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-t"), root};
        if (!router.isEmpty())
            arguments.append(router);
        m_process.start(php, arguments);
        if (!ChildGuard::Started(m_process, QStringLiteral("php -S")))
            return;
        // Ready once it accepts a connection.
        QDeadlineTimer deadline(ChildGuard::kMilliseconds);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(200)) {
                m_port = port;
                return;
            }
            QThread::msleep(50);
        }
        if (m_process.state() == QProcess::Running)
            ADD_FAILURE() << ChildGuard::TimedOut(QStringLiteral("php -S")).toStdString();
    }
    ~PhpServer()
    {
        m_process.kill();
        m_process.waitForFinished(ChildGuard::kMilliseconds);
    }
    int port() const { return m_port; }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path); }
    QString mailbox() const
    {
        QFile in(m_root + QStringLiteral("/mbox"));
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }
    // What a mail reader shows of each captured mail, read by Python's email package: the headers
    // it shows, decoded, an empty line and the decoded body, its "From " lines unquoted. The text a
    // pool manager pastes.
    QStringList visibleMails() const
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import email, email.policy, json, mailbox, re, sys\n"
                                     "box = mailbox.mbox(sys.argv[1])\n"
                                     "shown = []\n"
                                     "for key in box.keys():\n"
                                     "    raw = re.sub(rb'(?m)^>(>*From )', rb'\\1', box.get_bytes(key))\n"
                                     "    m = email.message_from_bytes(raw, policy=email.policy.default)\n"
                                     "    lines = ['%s: %s' % (n, m[n]) for n in ('From', 'To', 'Reply-To', 'Subject') if m[n] is not None]\n"
                                     "    shown.append('\\n'.join(lines) + '\\n\\n' + m.get_content())\n"
                                     "print(json.dumps(shown))\n"),
                      m_root + QStringLiteral("/mbox")});
        if (!ChildGuard::Finished(python, QStringLiteral("python3 (the mail reader)")))
            return {};
        QStringList mails;
        for (const QJsonValue& mail : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
            mails.append(mail.toString());
        return mails;
    }

    struct Answer
    {
        int status = 0;
        QString location;
        QString body;
    };
    // A GET, or a POST of the form when one is given; a status of 0 (after a test failure) when
    // php does not answer within the child guard.
    Answer fetch(const QString& path, const QByteArray& form = {}) const
    {
        QNetworkAccessManager network;
        QNetworkRequest request{QUrl(url(path))};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = nullptr;
        if (form.isNull()) {
            reply = network.get(request);
        } else {
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
            reply = network.post(request, form);
        }
        if (!reply->isFinished())
            ChildGuard::Await([reply] { return reply->isFinished(); }, QStringLiteral("php -S"));
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.location = QString::fromUtf8(reply->rawHeader("Location"));
        answer.body = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        return answer;
    }

private:
    QString m_root;
    QProcess m_process;
    int m_port = 0;
};
