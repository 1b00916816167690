/*
 * Runs vsftpd as a child process for a single test. Prepare checks that the test runs as root and
 * that the program and an "ftp" account with a home folder exist. It then builds the folders
 * inside a temporary folder, picks a port, writes a PAM service and the configuration, and for TLS
 * makes certificates; any failing step stores a message in myProblem and stops. The constructor
 * then starts the process and polls the port until it accepts connections. The destructor kills a
 * process that is still running and removes the PAM file.
 */
#include "LocalVsftpd.h"

#include "ChildGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <pwd.h>
#include <unistd.h>

namespace {
const QString kVsftpd = QStringLiteral("/usr/sbin/vsftpd");
// Reused as the limit for starting, for listening and for the shutdown wait.
constexpr int kStartMilliseconds = ChildGuard::kMilliseconds;
} // namespace

LocalVsftpd::LocalVsftpd(bool tls)
{
    if (!Prepare(tls))
        return;
    myProcess.start(kVsftpd, {myFolder.filePath(QStringLiteral("vsftpd.conf"))});
    // waitForStarted only says the program launched; WaitUntilListening confirms the port answers.
    // On either failure the process's output becomes the problem text.
    if (!myProcess.waitForStarted(kStartMilliseconds) || !WaitUntilListening())
        myProblem = QStringLiteral("vsftpd did not start: ") +
                    QString::fromLocal8Bit(myProcess.readAllStandardError()) +
                    QString::fromLocal8Bit(myProcess.readAllStandardOutput());
}

LocalVsftpd::~LocalVsftpd()
{
    // The server is stopped in the body, before members such as the temporary folder are
    // destroyed.
    if (myProcess.state() != QProcess::NotRunning) {
        myProcess.kill();
        myProcess.waitForFinished(kStartMilliseconds);
    }
    // myPamService is cleared when the file could not be written, so only a file this object wrote
    // is removed.
    if (!myPamService.isEmpty())
        QFile::remove(QStringLiteral("/etc/pam.d/") + myPamService);
}

QList<QSslCertificate> LocalVsftpd::Authority() const
{
    return QSslCertificate::fromPath(myFolder.filePath(QStringLiteral("certificates/ca.pem")));
}

QString LocalVsftpd::Log() const
{
    QFile log(myFolder.filePath(QStringLiteral("vsftpd.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

bool LocalVsftpd::Prepare(bool tls)
{
    if (geteuid() != 0) {
        myProblem = QStringLiteral("vsftpd must be started as root, and this test does not run as root");
        return false;
    }
    if (!QFileInfo(kVsftpd).isExecutable()) {
        myProblem = QStringLiteral("vsftpd is not installed (") + kVsftpd + QLatin1Char(')');
        return false;
    }
    // The account every login is mapped to; vsftpd enters its home before the served folder.
    const passwd* account = getpwnam("ftp");
    if (!account || !QFileInfo(QString::fromLocal8Bit(account->pw_dir)).isDir()) {
        myProblem = QStringLiteral("the system has no \"ftp\" account with a home folder");
        return false;
    }

    // The served folder is the ftp account's to write; the sessions reach it through the
    // temporary folder, which is root's.
    const QDir folder(myFolder.path());
    // The owner gets full access and group and others execute only: sessions can pass through to
    // the served folder without listing the temporary folder, and the served folder is handed to
    // the ftp account so uploads can write.
    if (!folder.mkdir(QStringLiteral("root")) || !folder.mkdir(QStringLiteral("empty")) ||
        !folder.mkdir(QStringLiteral("certificates")) ||
        !QFile::setPermissions(myFolder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                    QFileDevice::ExeOther) ||
        chown(QFile::encodeName(Root()).constData(), account->pw_uid, account->pw_gid) != 0) {
        myProblem = QStringLiteral("the server's folders could not be made in ") + myFolder.path();
        return false;
    }

    QTcpServer probe;
    // Listening on port 0 lets the system pick a free port, which is then closed and handed to
    // vsftpd.
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        myProblem = QStringLiteral("no free port on 127.0.0.1");
        return false;
    }
    myPort = probe.serverPort();
    probe.close();

    // Any user name and password: the server is for this test alone.
    myPamService = QStringLiteral("harborvale-test-vsftpd-%1").arg(getpid());
    if (!WriteFile(QStringLiteral("/etc/pam.d/") + myPamService,
                   "auth required pam_permit.so\naccount required pam_permit.so\n"
                   "session required pam_permit.so\n")) {
        myPamService.clear();
        myProblem = QStringLiteral("the test's PAM service could not be written to /etc/pam.d");
        return false;
    }

    // After .arg(myPort) fills %1, the multi-argument arg fills the lowest remaining markers, %2
    // to %5, in order.
    QString conf =
        QStringLiteral("listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
                       "anonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\nchmod_enable=YES\n"
                       "local_umask=022\nguest_enable=YES\nguest_username=ftp\n"
                       "virtual_use_local_privs=YES\nlocal_root=%2\nchroot_local_user=YES\n"
                       "allow_writeable_chroot=YES\npam_service_name=%3\nsecure_chroot_dir=%4\n"
                       "seccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
                       "xferlog_enable=YES\nxferlog_std_format=NO\nlog_ftp_protocol=YES\n"
                       "vsftpd_log_file=%5\n")
            .arg(myPort)
            .arg(Root(), myPamService, myFolder.filePath(QStringLiteral("empty")),
                 myFolder.filePath(QStringLiteral("vsftpd.log")));
    if (tls) {
        const QString certificates = myFolder.filePath(QStringLiteral("certificates"));
        // Located relative to this source file, not the working folder.
        const QString script =
            QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../common/test_certificates.py");
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {script, certificates}) != 0) {
            myProblem = QStringLiteral("the test certificates could not be made");
            return false;
        }
        conf += QStringLiteral("ssl_enable=YES\nrsa_cert_file=%1/server.pem\nforce_local_logins_ssl=YES\n"
                               "force_local_data_ssl=YES\nssl_ciphers=HIGH\nrequire_ssl_reuse=YES\n")
                    .arg(certificates);
    }
    if (!WriteFile(myFolder.filePath(QStringLiteral("vsftpd.conf")), conf.toUtf8())) {
        myProblem = QStringLiteral("the configuration could not be written");
        return false;
    }
    return true;
}

bool LocalVsftpd::WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool LocalVsftpd::WaitUntilListening()
{
    // Each round tries to connect for up to 200 ms, then waits up to 100 ms for the process to
    // end; the loop stops early once the process exits.
    const QDeadlineTimer deadline(kStartMilliseconds);
    while (!deadline.hasExpired() && myProcess.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(myPort));
        if (probe.waitForConnected(200)) {
            probe.abort();
            return true;
        }
        myProcess.waitForFinished(100);
    }
    return false;
}
