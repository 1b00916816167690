#pragma once
// TransferListener: the listening port of an active data connection. It hands each incoming
// connection over as a bare descriptor, so that the data connection can check its peer and run
// TLS over it.

#include <QTcpServer>

class TransferListener : public QTcpServer
{
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

signals:
    void Incoming(qintptr descriptor);

protected:
    void incomingConnection(qintptr descriptor) override;
};
