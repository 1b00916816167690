#pragma once
// SmtpTransport: the page's SMTP client, on libcurl. It sends messages one at a time, asking for
// the next one only when the last has gone, so a send of thousands of messages holds one. Each
// transfer runs on a worker thread that does nothing but the transfer; its outcome comes back as
// an event on the GUI thread, where the page's handlers run. The connection is kept between the
// messages of one send.
//
// Security: TLS 1.2 or later and the server's certificate checked against the system's CAs (or
// the one a test installs). Implicit TLS when asked; otherwise STARTTLS whenever the server offers
// it, and a user name and password are never sent over a connection without it.

#include "mail/MailMessage.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

struct SmtpConnection
{
    QString server;
    int port = 25;
    QString username; // none: no AUTH
    QString password;
    bool implicitTls = false;
};

class SmtpTransport : public QObject
{
    Q_OBJECT
public:
    explicit SmtpTransport(QObject* parent = nullptr);
    ~SmtpTransport() override;

    // The next message of the send; none ends it.
    using NextMessage = std::function<std::optional<MailMessage>()>;

    // Starts a send; false (nothing started) while one runs.
    bool Send(const SmtpConnection& connection, NextMessage next);
    // Ends the send at once: the transfer under way is dropped and no further message is asked
    // for; no event follows.
    void Close();
    bool Sending() const { return bool(m_next); }
    // The messages of the last send that went through.
    int Sent() const { return m_sent; }

    // The certificate authority the tests' servers are signed by, trusted besides the system's
    // for the life of the program; empty: the system's alone.
    static void TrustCertificateAuthority(const QString& caFile);

signals:
    // The server greeted (once per send).
    void ConnectionEstablished();
    // A message went through to these recipients (the envelope's addresses that the server took).
    void Delivered(const QStringList& recipients);
    // The server refused a recipient: the address and the server's reply. The message still goes
    // to the recipients it took, and the send goes on.
    void ServerError(const QString& recipient, const QString& reply);
    // The server refused the message itself (its sender, its size, its text): the recipients it
    // was for and the server's reply. The send goes on with the next message.
    void MessageRefused(const QStringList& recipients, const QString& reply);
    // The send ended before its end: the connection could not be made or was lost, the server
    // refused the login or closed the session. libcurl's result code, and what happened in words
    // ("could not connect to host:port: Connection refused").
    void Error(int code, const QString& explanation);
    // Every message of the send went through to every recipient.
    void MailSent();
    // The send ended, however it ended (not after Close).
    void Finished();

public:
    // One message's transfer, as the worker runs it; and the libcurl handle of one send.
    struct Transfer;
    struct Handle;

private:
    void StartNext();
    void TransferDone(std::shared_ptr<Transfer> transfer);
    QString Explanation(const Transfer& transfer) const;

    // Kept for its connection between the messages of a send.
    std::shared_ptr<Handle> m_handle;
    NextMessage m_next;
    SmtpConnection m_connection;
    std::shared_ptr<Transfer> m_current;
    int m_sent = 0;
    bool m_greeted = false;
    bool m_refused = false;
};
