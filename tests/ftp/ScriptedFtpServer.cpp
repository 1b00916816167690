/*
 * Acts as an FTP server on the loopback address for wire tests, and runs entirely on the test
 * thread's Qt event loop. Control lines come in through ReadCommands and are split at CR LF in
 * HandleCommands. Each line is answered by a line script, then a per-verb queue, then Default, in
 * that order. A data verb stores itself in myPendingTransfer, which holds back later commands
 * until Complete clears it. The transfer starts once both the command and a data connection (from
 * the PASV listener or the PORT socket) exist, and FinishSending sets the order of the data close
 * and the final reply.
 */
#include "ScriptedFtpServer.h"

#include <QHostAddress>
#include <QTest>
#include <QTimer>

namespace {
// Fixed replies for verbs that Default answers with one line and no change of state.
const QHash<QString, QString> kSimpleAnswers = {
    {QStringLiteral("DELE"), QStringLiteral("250 Deleted")},
    {QStringLiteral("RMD"), QStringLiteral("250 Removed")},
    {QStringLiteral("RNFR"), QStringLiteral("350 Ready")},
    {QStringLiteral("RNTO"), QStringLiteral("250 Renamed")},
    {QStringLiteral("REST"), QStringLiteral("350 Restarting")},
    {QStringLiteral("SITE"), QStringLiteral("200 Done")},
};
// Verbs that open a data transfer: each sends the opening reply and holds the commands after it
// until Complete.
const QStringList kDataVerbs = {QStringLiteral("LIST"), QStringLiteral("RETR"), QStringLiteral("STOR"),
                                QStringLiteral("APPE")};
// Gives the client time to read what came before, so the order of the two ends is the one asked for.
constexpr int kEndGapMilliseconds = 100;

// A path as a 257 reply quotes it: each quote inside doubled.
QString quoted(QString path)
{
    // For example, a"b becomes a""b, which the 257 reply then wraps in its own quotes.
    return path.replace(QLatin1Char('"'), QLatin1String("\"\""));
}
} // namespace

ScriptedFtpServer::ScriptedFtpServer(const QByteArray& greeting) : myGreeting(greeting)
{
    // Port 0 lets the system pick a free port, which Port() reads back.
    myServer.listen(QHostAddress::LocalHost, 0);
    connect(&myServer, &QTcpServer::newConnection, this, &ScriptedFtpServer::NewConnection);
    // Passive data connections reach DataConnected the same way active ones do.
    connect(&myDataServer, &QTcpServer::newConnection, this, [this] {
        if (QTcpSocket* data = myDataServer.nextPendingConnection())
            DataConnected(data);
    });
}

ScriptedFtpServer::~ScriptedFtpServer()
{
    // The sockets close as their owners go; their handlers must not reach this server by then.
    for (const QObject* owner : {static_cast<QObject*>(this), static_cast<QObject*>(&myServer),
                                 static_cast<QObject*>(&myDataServer)})
        for (QTcpSocket* socket : owner->findChildren<QTcpSocket*>())
            socket->disconnect(this);
}

void ScriptedFtpServer::Answer(const QString& verb, const QStringList& lines)
{
    // Upper-cased to match HandleCommands, which upper-cases each verb before lookup; each call
    // queues one more answer at the back of that verb's list.
    myAnswers[verb.toUpper()].append(lines);
}

void ScriptedFtpServer::Raw(const QByteArray& bytes)
{
    // Before any client has connected there is no socket, and the bytes are dropped.
    if (myControl) {
        myControl->write(bytes);
        myControl->flush();
    }
}

bool ScriptedFtpServer::WaitForCommands(int count, int milliseconds)
{
    // qWaitFor keeps processing events while it waits, so this server's slots run meanwhile; the
    // result is false on timeout.
    return QTest::qWaitFor([&] { return myCommands.size() >= count; }, milliseconds);
}

bool ScriptedFtpServer::WaitForDataConnection(int milliseconds)
{
    return QTest::qWaitFor(
        [&] { return myDataSocket && myDataSocket->state() == QAbstractSocket::ConnectedState; },
        milliseconds);
}

void ScriptedFtpServer::SendData(const QByteArray& data)
{
    if (myDataSocket) {
        myDataSocket->write(data);
        myDataSocket->flush();
    }
}

void ScriptedFtpServer::EndData()
{
    FinishSending();
}

void ScriptedFtpServer::NewConnection()
{
    // Drains every pending connection; the newest becomes myControl, the target of Raw and of
    // replies when no current connection is left.
    while (QTcpSocket* control = myServer.nextPendingConnection()) {
        myControl = control;
        connect(control, &QIODevice::readyRead, this, &ScriptedFtpServer::ReadCommands);
        // Dropping the buffered input also keeps Complete from visiting this connection again.
        connect(control, &QAbstractSocket::disconnected, this, [this, control] {
            myInput.remove(control);
            control->deleteLater();
        });
        if (!myGreeting.isEmpty())
            Raw(myGreeting + "\r\n");
    }
}

void ScriptedFtpServer::ReadCommands()
{
    auto* control = qobject_cast<QTcpSocket*>(sender());
    // Buffered per connection, because a command line can arrive split across reads.
    myInput[control] += control->readAll();
    HandleCommands(control);
}

// Like a real server, it answers the commands in turn: while a transfer still owes its final
// reply, the commands after it wait.
void ScriptedFtpServer::HandleCommands(QTcpSocket* control)
{
    QByteArray& input = myInput[control];
    qsizetype end;
    // Stops at an incomplete line, which stays in input for the next read, or as soon as a data
    // verb sets myPendingTransfer; Complete calls back in here to resume.
    while (myPendingTransfer.isEmpty() && (end = input.indexOf("\r\n")) >= 0) {
        const QString line = QString::fromUtf8(input.left(end));
        input.remove(0, end + 2);
        // Set before replying, so Reply answers on the connection the line came from.
        myCurrent = control;
        myCommands << line;
        // "USER bob smith" gives verb "USER" and parameter "bob smith"; a line with no space gives
        // an empty parameter.
        const QString verb = line.section(QLatin1Char(' '), 0, 0).toUpper();
        const QString parameter = line.section(QLatin1Char(' '), 1);
        auto scripted = myAnswers.find(verb);
        // An exact line match wins over the verb queue, and the line answer is never used up.
        if (myLineAnswers.contains(line))
            Reply({myLineAnswers.value(line)});
        else if (scripted != myAnswers.end() && !scripted->isEmpty())
            Reply(scripted->takeFirst());
        else
            Default(verb, parameter);
    }
}

void ScriptedFtpServer::Reply(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // Falls back to the newest control connection once the current one's socket is gone.
    QTcpSocket* control = myCurrent ? myCurrent.data() : myControl.data();
    if (!bytes.isEmpty() && control) {
        control->write(bytes);
        control->flush();
    }
}

void ScriptedFtpServer::Default(const QString& verb, const QString& parameter)
{
    if (verb == QLatin1String("USER")) {
        Reply({QStringLiteral("331 Password required")});
    } else if (verb == QLatin1String("PASS")) {
        Reply({QStringLiteral("230 Logged in")});
    } else if (verb == QLatin1String("PWD") || verb == QLatin1String("XPWD")) {
        Reply({QStringLiteral("257 \"%1\" is the current directory").arg(quoted(myDirectory))});
    } else if (verb == QLatin1String("CWD")) {
        // A relative path leaves the directory unchanged but still gets 250.
        if (parameter.startsWith(QLatin1Char('/')))
            myDirectory = parameter;
        Reply({QStringLiteral("250 Directory changed")});
    } else if (verb == QLatin1String("TYPE")) {
        Reply({QStringLiteral("200 Type set")});
    } else if (verb == QLatin1String("PASV")) {
        StartPassive();
    } else if (verb == QLatin1String("PORT")) {
        StartActive(parameter);
    } else if (verb == QLatin1String("CDUP")) {
        // "/a/b" becomes "/a"; "/a" gives index 0, raised to 1, so it becomes "/".
        myDirectory = myDirectory.left(qMax(1, int(myDirectory.lastIndexOf(QLatin1Char('/')))));
        Reply({QStringLiteral("250 Directory changed")});
    } else if (verb == QLatin1String("MKD")) {
        // "MKD New" in "/site" answers 257 "/site/New" created.
        Reply({QStringLiteral("257 \"%1\" created").arg(quoted(Absolute(parameter)))});
    } else if (kSimpleAnswers.contains(verb)) {
        Reply({kSimpleAnswers.value(verb)});
    } else if (kDataVerbs.contains(verb)) {
        // LIST ignores its parameter and lists the current directory.
        const QString source = verb == QLatin1String("LIST") ? myDirectory : Absolute(parameter);
        // Per-path content is looked up by absolute path; without an entry, the common data is
        // sent.
        myOutgoing = myContent.value(source, myData);
        Reply({myOpeningReply});
        myPendingTransfer = verb;
        TryStartTransfer();
        // An upload whose data connection closed before this command arrived can complete now.
        if (myDataClosed)
            FinishReceiving();
    } else if (verb == QLatin1String("REIN")) {
        Reply({QStringLiteral("220 Service ready for a new user")});
    } else if (verb == QLatin1String("QUIT")) {
        Reply({QStringLiteral("221 Goodbye")});
        if (myCurrent)
            myCurrent->disconnectFromHost();
    } else {
        Reply({QStringLiteral("502 Not scripted")});
    }
}

void ScriptedFtpServer::StartPassive()
{
    // Forgets the previous data socket, so a late close of it fails the check in DataConnected's
    // handler.
    myDataSocket = nullptr;
    myDataClosed = false;
    // Closing first frees the old listener before a new port is chosen.
    myDataServer.close();
    myDataServer.listen(QHostAddress::LocalHost, 0);
    const quint16 port = myDataServer.serverPort();
    // Port 50000 gives ",195,80", since 195 * 256 + 80 = 50000; the address part comes from
    // myPassiveAddress.
    Reply({QStringLiteral("227 Entering Passive Mode (%1,%2,%3)")
               .arg(myPassiveAddress)
               .arg(port / 256)
               .arg(port % 256)});
}

void ScriptedFtpServer::StartActive(const QString& parameter)
{
    const QStringList numbers = parameter.split(QLatin1Char(','));
    // Never anywhere but the loopback address.
    if (numbers.size() != 6 || numbers.mid(0, 4).join(QLatin1Char('.')) != QLatin1String("127.0.0.1")) {
        Reply({QStringLiteral("501 Only 127.0.0.1 is served")});
        return;
    }
    myDataSocket = nullptr;
    myDataClosed = false;
    auto* data = new QTcpSocket(this);
    // "127,0,0,1,4,1" gives port 4 * 256 + 1 = 1025.
    data->connectToHost(QHostAddress::LocalHost, quint16(numbers[4].toInt() * 256 + numbers[5].toInt()));
    // The data socket counts only once connected, so TryStartTransfer waits for the connection.
    connect(data, &QAbstractSocket::connected, this, [this, data] { DataConnected(data); });
    Reply({QStringLiteral("200 PORT command successful")});
}

void ScriptedFtpServer::DataConnected(QTcpSocket* data)
{
    myDataSocket = data;
    myDataClosed = false;
    // Each data connection starts a fresh record of uploaded bytes.
    myReceived.clear();
    connect(data, &QIODevice::readyRead, this, [this, data] { myReceived += data->readAll(); });
    connect(data, &QAbstractSocket::disconnected, this, [this, data] {
        myReceived += data->readAll();
        data->deleteLater();
        // A socket replaced by a later PASV or PORT only removes itself and never ends the current
        // transfer.
        if (data != myDataSocket)
            return;
        myDataClosed = true;
        FinishReceiving();
    });
    TryStartTransfer();
}

// An upload ends when the client has closed the data connection and the command has come, in
// either order.
void ScriptedFtpServer::FinishReceiving()
{
    // Only uploads end here; downloads end through FinishSending.
    if (myPendingTransfer == QLatin1String("STOR") || myPendingTransfer == QLatin1String("APPE"))
        Complete();
}

QString ScriptedFtpServer::Absolute(const QString& path) const
{
    if (path.startsWith(QLatin1Char('/')))
        return path;
    // "/site" with "New" gives "/site/New"; "/" with "New" gives "/New".
    return myDirectory.endsWith(QLatin1Char('/')) ? myDirectory + path
                                                  : myDirectory + QLatin1Char('/') + path;
}

void ScriptedFtpServer::Complete()
{
    // Cleared first, so the HandleCommands calls below are no longer held back.
    myPendingTransfer.clear();
    // Owed on a connection the client has closed: no other connection gets it.
    if (myCurrent) {
        Reply({myTransferReply});
        // Resumes the commands that queued behind the transfer on this same connection.
        HandleCommands(myCurrent);
    }
    // A new connection may have come while the transfer ran (a login after a failed download).
    for (QTcpSocket* control : myInput.keys())
        if (control != myCurrent)
            HandleCommands(control);
}

void ScriptedFtpServer::TryStartTransfer()
{
    // Needs both a data socket and a download; for uploads the server only collects bytes.
    if (!myDataSocket ||
        (myPendingTransfer != QLatin1String("LIST") && myPendingTransfer != QLatin1String("RETR")))
        return;
    // In manual mode the test drives the transfer itself through SendData and EndData.
    if (myManualData)
        return;
    SendData(myOutgoing);
    FinishSending();
}

void ScriptedFtpServer::FinishSending()
{
    // "sent" is neither a download nor an upload verb, so TryStartTransfer cannot send again and
    // FinishReceiving cannot complete, while HandleCommands still waits.
    myPendingTransfer = QStringLiteral("sent");
    // Guarded so the delayed close skips a socket deleted in the meantime.
    QPointer<QTcpSocket> data = myDataSocket;
    const auto close = [data] {
        if (data)
            data->disconnectFromHost();
    };
    // Reply first: 226 now, close after the gap; otherwise close now and send 226 after the gap.
    if (myReplyFirst) {
        Complete();
        QTimer::singleShot(kEndGapMilliseconds, this, close);
    } else {
        close();
        QTimer::singleShot(kEndGapMilliseconds, this, &ScriptedFtpServer::Complete);
    }
}
