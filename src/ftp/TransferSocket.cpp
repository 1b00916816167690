#include "ftp/TransferSocket.h"

#include "ftp/FTPLimits.h"
#include "ftp/FTPSocket.h"
#include "ftp/TransferListener.h"

#include <QSslSocket>

namespace {
// Every line end of the piece (CR LF, a lone CR, a lone LF) becomes CR LF.
QByteArray networkLineEnds(const QByteArray& piece)
{
    QByteArray converted;
    converted.reserve(piece.size() + piece.size() / 16 + 2);
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char byte = piece[i];
        if (byte == '\r') {
            converted += "\r\n";
            if (i + 1 < piece.size() && piece[i + 1] == '\n')
                ++i;
        } else if (byte == '\n') {
            converted += "\r\n";
        } else {
            converted += byte;
        }
    }
    return converted;
}
} // namespace

TransferSocket::TransferSocket(std::shared_ptr<FTPTransfer> transfer, FTPSocket* socket, qint64 bufferSize)
    : QObject(socket), myTransfer(std::move(transfer)), mySocket(socket), currentOffset(myTransfer->Offset()),
      myBufferSize(bufferSize)
{}

TransferSocket::~TransferSocket()
{
    Close();
}

void TransferSocket::UseTls(const QSslConfiguration& configuration, const QString& peerName)
{
    myTls = true;
    myTlsConfiguration = configuration;
    myPeerName = peerName;
}

void TransferSocket::ConnectTo(const QHostAddress& address, quint16 port)
{
    auto* connection = new QSslSocket(this);
    Adopt(connection);
    if (myTls)
        connection->connectToHostEncrypted(address.toString(), port, myPeerName);
    else
        connection->connectToHost(address, port);
}

bool TransferSocket::Listen(const QHostAddress& localAddress, const QHostAddress& peer)
{
    myPeer = peer;
    myListener = new TransferListener(this);
    connect(myListener, &TransferListener::Incoming, this, &TransferSocket::Accept);
    return myListener->listen(localAddress, 0);
}

quint16 TransferSocket::ListeningPort() const
{
    return myListener ? myListener->serverPort() : 0;
}

void TransferSocket::Abort()
{
    // No more callbacks, the last write's included.
    myClosed = true;
    if (!myBuffer.isEmpty())
        Commit(true);
    Close();
}

void TransferSocket::Close()
{
    myClosed = true;
    if (myListener)
        myListener->close();
    if (myConnection) {
        myConnection->disconnect(this);
        myConnection->abort();
    }
    myFile.close();
}

void TransferSocket::Accept(qintptr descriptor)
{
    auto* connection = new QSslSocket(this);
    if (!connection->setSocketDescriptor(descriptor)) {
        connection->deleteLater();
        return;
    }
    // Only the control connection's peer may deliver the data; anyone else could reach the port.
    if (myClosed || myConnection ||
        !connection->peerAddress().isEqual(myPeer, QHostAddress::ConvertV4MappedToIPv4)) {
        connection->abort();
        connection->deleteLater();
        return;
    }
    myListener->close();
    Adopt(connection);
    if (myTls)
        connection->startClientEncryption();
    else
        Connected();
}

void TransferSocket::Adopt(QSslSocket* connection)
{
    myConnection = connection;
    // Unbounded, the socket would take in whatever the network holds at each read, in ever new
    // memory.
    connection->setReadBufferSize(FTPLimits::kDataReadBytes);
    if (myTls) {
        connection->setSslConfiguration(myTlsConfiguration);
        connection->setPeerVerifyName(myPeerName);
        connect(connection, &QSslSocket::encrypted, this, &TransferSocket::Connected);
        connect(connection, &QSslSocket::encryptedBytesWritten, this, [this] { Written(0); });
        connect(connection, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
            for (const QSslError& error : errors)
                myTlsErrors << error.errorString();
        });
    } else {
        connect(connection, &QAbstractSocket::connected, this, &TransferSocket::Connected);
    }
    connect(connection, &QIODevice::readyRead, this, &TransferSocket::DataAvailable);
    connect(connection, &QIODevice::bytesWritten, this, &TransferSocket::Written);
    connect(connection, &QAbstractSocket::disconnected, this, &TransferSocket::StreamEnded);
    connect(connection, &QAbstractSocket::errorOccurred, this, &TransferSocket::Failed);
}

void TransferSocket::Connected()
{
    if (myClosed)
        return;
    myConnected = true;
    if (myTransfer->Upload() && myStarted)
        Send(true);
}

void TransferSocket::Start()
{
    if (myClosed || myStarted)
        return;
    myStarted = true;
    if (myTransfer->Upload() && myConnected)
        Send(true);
}

void TransferSocket::DataAvailable()
{
    if (myClosed || myEnded || myTransfer->Upload())
        return;
    ReadPieces();
}

void TransferSocket::ReadPieces()
{
    if (myPiece.isEmpty())
        myPiece.resize(FTPLimits::kDataReadBytes);
    while (!myClosed && myConnection->bytesAvailable() > 0) {
        const qint64 read = myConnection->read(myPiece.data(), myPiece.size());
        if (read <= 0)
            return;
        Process(QByteArrayView(myPiece.constData(), read));
    }
}

void TransferSocket::Failed(QAbstractSocket::SocketError error)
{
    if (myClosed)
        return;
    if (error == QAbstractSocket::SslHandshakeFailedError) {
        const QString reason =
            myTlsErrors.isEmpty() ? myConnection->errorString() : myTlsErrors.join(QStringLiteral("; "));
        ReportFailure(QStringLiteral("The data connection could not be secured: ") + reason);
        return;
    }
    // The server closes the connection at the end of every download. For an upload the server's
    // reply decides.
    StreamEnded();
}

void TransferSocket::StreamEnded()
{
    if (myClosed || myEnded || myTransfer->Upload() || !myConnected)
        return;
    myEnded = true;
    ReadPieces();
    if (myClosed)
        return;
    // Our side closes too: a TLS server may wait for it before it sends its final reply.
    myConnection->disconnectFromHost();
    if (!Commit(true)) {
        ReportFailure(myFileError);
        return;
    }
    myFile.close();
    // A FileUpdated handler may have closed it.
    if (!myClosed)
        mySocket->TransferCompleted(myBuffer);
}

void TransferSocket::Written(qint64 bytes)
{
    if (myClosed || myEnded || !myConnected || !myTransfer->Upload())
        return;
    if (bytes > 0 && !myTransfer->IsText()) {
        currentProgress += bytes;
        mySocket->UpdateTransfer(currentProgress, bytes);
        if (myClosed)
            return;
    }
    // One piece at a time: the next goes out when everything before it has.
    if (myConnection->bytesToWrite() > 0 || (myTls && myConnection->encryptedBytesToWrite() > 0))
        return;
    Send(false);
}

void TransferSocket::Send(bool first)
{
    for (;;) {
        QByteArray piece;
        if (myTransfer->UsingFile()) {
            QFile file(myTransfer->File().filePath());
            const bool opened = file.open(QIODevice::ReadOnly);
            if (opened && currentOffset >= file.size()) {
                Finish();
                return;
            }
            if (opened && file.seek(currentOffset))
                piece = file.read(myBufferSize);
            if (piece.isEmpty()) {
                ReportFailure(QStringLiteral("The local file \"%1\" could not be read: %2")
                                  .arg(file.fileName(), file.errorString()));
                return;
            }
            currentOffset += piece.size();
        } else {
            if (first) {
                myData = myTransfer->Data().mid(currentOffset);
                first = false;
            }
            if (myData.isEmpty()) {
                Finish();
                return;
            }
            piece = myData.left(myBufferSize);
            myData.remove(0, piece.size());
        }
        if (myTransfer->IsText()) {
            piece = TextPiece(piece);
            if (myClosed)
                return;
        }
        // An empty piece would never report its send complete: the next one follows at once.
        if (!piece.isEmpty()) {
            myConnection->write(piece);
            return;
        }
    }
}

QByteArray TransferSocket::TextPiece(QByteArray piece)
{
    // Progress counts the source bytes, before the conversion.
    currentProgress += piece.size();
    mySocket->UpdateTransfer(currentProgress, piece.size());
    // The CR that ended the piece before already went out as CR LF.
    if (myTrailer && piece.startsWith('\n'))
        piece.remove(0, 1);
    myTrailer = piece.endsWith('\r');
    return networkLineEnds(piece);
}

void TransferSocket::Finish()
{
    myEnded = true;
    myConnection->disconnectFromHost();
    mySocket->TransferCompleted(myBuffer);
}

void TransferSocket::Process(QByteArrayView data)
{
    currentProgress += data.size();
    mySocket->UpdateTransfer(currentProgress, data.size());
    if (myClosed)
        return;
    if (myTransfer->IsText() && !myTransfer->KeepsLineEnds()) {
        QByteArray text;
        // A CR that ended the data before may be the first half of a CR LF pair.
        if (myBuffer.endsWith('\r')) {
            myBuffer.chop(1);
            text += '\r';
        }
        text.append(data);
        myBuffer += text.replace("\r\n", "\n");
    } else {
        // Room for a whole commit and one more piece, so the buffer is not made anew each time.
        if (myTransfer->UsingFile() && myBuffer.capacity() < myBufferSize)
            myBuffer.reserve(myBufferSize + FTPLimits::kDataReadBytes);
        myBuffer.append(data);
    }
    if (myBuffer.size() >= myBufferSize && !Commit(false))
        ReportFailure(myFileError);
}

bool TransferSocket::Commit(bool final)
{
    if (!myTransfer->UsingFile())
        return true;
    // A CR at the end waits for the next data: it may be the first half of a CR LF pair.
    const bool holdCR = myTransfer->IsText() && !final && myBuffer.endsWith('\r');
    const qsizetype size = myBuffer.size() - (holdCR ? 1 : 0);
    if (size == 0 && !final)
        return true;
    // The last commit creates the file also for an empty download.
    if (!OpenFile() || myFile.write(myBuffer.constData(), size) != size) {
        myFileError = QStringLiteral("The local file \"%1\" could not be written: %2")
                          .arg(myFile.fileName(), myFile.errorString());
        return false;
    }
    // Emptied in place: the bytes held stay where they are.
    myBuffer.remove(0, size);
    if (size > 0 && !myClosed)
        mySocket->UpdateFile();
    return true;
}

bool TransferSocket::OpenFile()
{
    if (myFile.isOpen())
        return true;
    // Appended, so a resumed download goes on where the local file ends.
    myFile.setFileName(myTransfer->File().filePath());
    return myFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void TransferSocket::ReportFailure(const QString& reason)
{
    if (myClosed)
        return;
    myEnded = true;
    mySocket->TransferFailed(reason);
}
