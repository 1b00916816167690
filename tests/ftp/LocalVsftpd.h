#pragma once
// A vsftpd server on 127.0.0.1 for one test, an FTP server of another make than the Python one.
// The test starts it as root with a configuration written here: a writable folder served to any
// user name and password (all mapped to the system's "ftp" account through a PAM service of the
// test's own, removed again at the end), "SITE CHMOD" allowed, a log of the protocol, and on
// request explicit TLS with a test CA on the control and data connections.

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

class LocalVsftpd
{
public:
    explicit LocalVsftpd(bool tls);
    ~LocalVsftpd();
    LocalVsftpd(const LocalVsftpd&) = delete;
    LocalVsftpd& operator=(const LocalVsftpd&) = delete;

    // Why the server does not run here (not root, not installed...); empty when it runs.
    const QString& Problem() const { return myProblem; }
    int Port() const { return myPort; }
    // The folder the server serves as "/".
    QString Root() const { return myFolder.filePath(QStringLiteral("root")); }
    // The test CA of a TLS server.
    QList<QSslCertificate> Authority() const;
    // The protocol log so far: each command and reply.
    QString Log() const;

private:
    bool Prepare(bool tls);
    bool WriteFile(const QString& path, const QByteArray& bytes);
    bool WaitUntilListening();

    QTemporaryDir myFolder;
    QProcess myProcess;
    QString myPamService;
    QString myProblem;
    int myPort = 0;
};
