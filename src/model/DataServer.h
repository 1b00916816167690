#pragma once
// DataServer: the maker's data server as every request to it sees it: its address (one
// application setting, HTTPS unless the user changes it), the pool's connection settings (direct
// or through an HTTP proxy), whether the machine is online, and the one HTTP client: a form
// posted or a page fetched, either answered later as events or waited for with a time-out, whose
// failures come back described for the user.

#include "model/HttpAnswer.h"

#include <QAbstractSocket>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class FileClass;
class QTcpSocket;

namespace DataServer {

// The server's address without a closing "/"; the built-in one when the application preference
// (AppPrefKeys::DataServerAddress) is empty.
QString Address();
// The address of a path on the server ("/php/database/...").
QUrl Url(const QString& path);
// The proxy every request of the pool goes through, from the pool's connection settings
// (PoolKeys::ProxyType, ProxyAddress, ProxyPort): type 1 goes through the HTTP proxy, any other
// type (or none stored) connects directly.
QNetworkProxy Proxy(const FileClass& poolStore);
// Why the pool's connection settings cannot be used, in words for the user; empty when they can:
// a proxy port is a number from 1 to 65535.
QString ProxyProblem(const FileClass& poolStore);
// Whether the text, blanks already removed, is a port: a whole number from 1 to 65535.
bool IsProxyPort(const QString& port);

// The most an answer may hold; a larger one is refused unread, and one that runs past it is
// stopped as the bytes arrive, however it is framed.
inline constexpr qint64 kMostAnswerBytes = 4 * 1024 * 1024;
// How far the connection reads ahead of the bytes counted so far.
inline constexpr qint64 kReadAheadBytes = 64 * 1024;
// How many times a request follows its server to another address on the same server.
inline constexpr int kMostRedirects = 10;

// Whether a request may go to the address: only web addresses (http or https) are asked for.
bool IsWebAddress(const QUrl& url);

// Form fields in their order, sent as application/x-www-form-urlencoded.
using FormFields = QList<QPair<QString, QString>>;
QByteArray FormData(const FormFields& fields);

struct Reply
{
    // Answered: a success (2xx) that came whole. A redirect to another host is not followed and
    // is an HttpError, as is a 304. An answer cut short (the connection closed before its
    // announced length or its last chunk, or ended in a reset or a socket error, whatever the
    // framing) is NoAnswer: what came of it is never read. So is an answer in a coding the client
    // does not undo, or whose header fields run past their limit.
    enum class Outcome { Answered, HttpError, TimedOut, NoAnswer, TooLarge, Refused };
    Outcome outcome = Outcome::NoAnswer;
    int status = 0;  // the HTTP status, 0 when none came
    QString text;    // the page the server sent
    QString failure; // what went wrong, in words for the user; empty when answered
    // For TimedOut, NoAnswer and Refused: kCouldNotConnect when the server could not be reached
    // (directly, no proxy between), otherwise the QNetworkReply::NetworkError that names the
    // failure: a server that took the connection and then did not answer in time is a TimeoutError.
    int code = 0;
    bool ok() const { return outcome == Outcome::Answered; }
    // A page came back (a success, an error page, or one too large to read): its reader judges it.
    bool page() const
    {
        return outcome == Outcome::Answered || outcome == Outcome::HttpError || outcome == Outcome::TooLarge;
    }
};

// The error code of a server that could not be reached (no such host, connection refused, no
// connection in time).
inline constexpr int kCouldNotConnect = 103;

// What a window says of a failed exchange: its own sentence for a server that could not be
// reached, or the error code's sentence for any other failure, followed by the client's words,
// which say more than the code does.
QString FailureText(const Reply& reply, const QString& couldNotConnect);

// Whether the machine has a network connection, as the platform reports it; true while the
// platform cannot tell. Tests replace the test (an empty one puts the platform's back).
bool IsOnline();
void SetNetworkTest(std::function<bool()> test);

// Milliseconds from any fixed start, never going back: what a request's time-out is measured by.
using Clock = std::function<qint64()>;

// One exchange with a server at a time, answered later as events on this thread: a page
// (PageReceived, for every reply whose page() holds), or Error with the reply's code; progress
// while the answer comes in. A new exchange, abort() and the object's end drop the one before,
// which then reports nothing. A time-out of 0 waits as long as the network does; any other is
// the most the whole exchange may take, redirects included, however the bytes trickle in.
// The exchange is HTTP/1.1 on a socket of its own (TLS for https, an HTTP proxy where the pool
// has one), read by HttpAnswer, so that the framing of every answer is checked here: the
// network library of the platform takes an answer whose connection ends early as whole.
class Request : public QObject
{
    Q_OBJECT

public:
    explicit Request(QObject* parent = nullptr);
    ~Request() override;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // The clock the time-out is measured by; a steady clock of the machine unless given (tests
    // give one they move themselves).
    void setClock(Clock clock);
    // The form to the address (the data server's Url(path), or a server of the pool's own),
    // through the pool's proxy. Nothing is sent when the connection settings cannot be used, or
    // when the address is no web address.
    void Post(const FileClass& poolStore, const QUrl& url, const FormFields& fields);
    void Get(const FileClass& poolStore, const QUrl& url);
    void abort();
    bool running() const { return m_socket; }

signals:
    void PageReceived(const DataServer::Reply& reply);
    void Error(int code, const DataServer::Reply& reply);
    void ReceiveProgress(qint64 received, qint64 total);

private:
    bool Prepare(const FileClass& poolStore, const QUrl& url);
    void Refuse(const QString& failure, int code);
    void Send();
    void Connected();
    void Readable();
    void Closed();
    void SocketFailed(QAbstractSocket::SocketError error);
    void Answered();
    bool Redirected();
    void Finish(const Reply& reply);
    void Drop();
    void Report(const Reply& reply);
    // The time-out: checked whenever bytes come and when the timer fires, which is set for the
    // time the clock says is left, at most a second.
    bool PastDeadline() const;
    void ArmLimit();
    void TimeUp();
    // Whether the server ended the connection as a sender does when done (its FIN), not with a
    // reset; true where the platform cannot tell.
    bool EndedOrderly() const;
    void Unwatch();

    QPointer<QTcpSocket> m_socket;
    std::optional<HttpAnswer> m_answer;
    QNetworkProxy m_proxy;
    bool m_throughProxy = false; // the request goes to the proxy, naming the whole address
    QUrl m_url;
    QByteArray m_method;
    QByteArray m_form; // the form posted
    int m_redirects = 0;
    QTimer m_limit;
    Clock m_clock;
    qint64 m_deadline = -1; // by m_clock; -1: none
    bool m_connected = false; // the connection (to the server, or to the proxy) was made
    bool m_reset = false;     // the connection ended in a reset
    bool m_closeNotified = false; // the server ended its TLS session with close_notify
    int m_watch = -1; // a second descriptor of the connection, to read how it ended once the socket has let go
    QString m_server;
    int m_timeoutMs = 0;
};

// Posts the form to the path and waits for the answer, at most timeoutMs milliseconds. The
// event loop runs meanwhile, without user input. Redirects are followed only on the same host
// (scheme and port included); nothing is posted when the connection settings cannot be used.
Reply PostForm(const FileClass& poolStore, const QString& path, const FormFields& fields, int timeoutMs);
// The same to any address.
Reply PostFormTo(const FileClass& poolStore, const QUrl& url, const FormFields& fields, int timeoutMs);

} // namespace DataServer
