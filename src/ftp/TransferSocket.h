#pragma once
// TransferSocket: the data connection of one FTP data command. It connects to the server's data
// port (passive) or takes the server's connection (active), sends a local file or in-memory data
// in pieces or receives into memory or a local file, converts line ends in text mode, and reports
// progress and the end of the data stream to its control connection.

#include "ftp/FTPTransfer.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

#include <memory>

class FTPSocket;
class QSslSocket;
class TransferListener;

class TransferSocket : public QObject
{
    Q_OBJECT
public:
    // bufferSize: the bytes of each piece sent, and the received bytes held before they are
    // appended to the local file. Received data is read in pieces of FTPLimits::kDataReadBytes,
    // and the connection holds no more than that unread.
    TransferSocket(std::shared_ptr<FTPTransfer> transfer, FTPSocket* socket, qint64 bufferSize);
    ~TransferSocket() override;

    // The connection runs TLS as a client, verified against peerName.
    void UseTls(const QSslConfiguration& configuration, const QString& peerName);
    // Passive: connects to the server's data port.
    void ConnectTo(const QHostAddress& address, quint16 port);
    // Active: listens on a port the system picks; only a connection from peer is taken.
    bool Listen(const QHostAddress& localAddress, const QHostAddress& peer);
    quint16 ListeningPort() const;

    // The server has answered the data command with 125 or 150. An upload sends only from then on:
    // a server that has not taken the command yet may drop a data connection that ends before it
    // (an empty file's at once).
    void Start();
    // Closes the connection and writes what was received to the local file.
    void Abort();
    // Closes the connection and the local file; nothing more is written.
    void Close();

private:
    void Accept(qintptr descriptor);
    void Adopt(QSslSocket* connection);
    void Connected();
    void DataAvailable();
    void ReadPieces();
    void Failed(QAbstractSocket::SocketError error);
    void StreamEnded();
    void Written(qint64 bytes);
    void Send(bool first);
    QByteArray TextPiece(QByteArray piece);
    void Finish();
    void Process(QByteArrayView data);
    bool Commit(bool final);
    bool OpenFile();
    void ReportFailure(const QString& reason);

    std::shared_ptr<FTPTransfer> myTransfer;
    FTPSocket* mySocket;
    qint64 currentProgress = 0;
    qint64 currentOffset;
    QByteArray myBuffer;
    qint64 myBufferSize;
    // One piece of received data, read into the same bytes every time.
    QByteArray myPiece;
    // The local file a download appends to, open from its first write to the end: bytes written
    // after the file was removed reach no file.
    QFile myFile;
    bool myConnected = false;
    bool myStarted = false;
    QByteArray myData;
    // Text upload: the last piece sent ended with CR.
    bool myTrailer = false;

    QSslSocket* myConnection = nullptr;
    TransferListener* myListener = nullptr;
    QHostAddress myPeer;
    bool myTls = false;
    QSslConfiguration myTlsConfiguration;
    QString myPeerName;
    QStringList myTlsErrors;
    QString myFileError;
    // The stream has ended (download) or every piece is out (upload).
    bool myEnded = false;
    // Closed by the control connection: no more callbacks.
    bool myClosed = false;
};
