// DataServer::Request: one HTTP/1.1 exchange on a socket of its own, its answer read by
// HttpAnswer as the bytes arrive.
#include "model/DataServer.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/ServerText.h"

#include <QNetworkReply>
#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>
#include <chrono>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace DataServer {

namespace {

QString seconds(int milliseconds)
{
    return Globals::Str(milliseconds / 1000.0) +
           (milliseconds == 1000 ? QStringLiteral(" second") : QStringLiteral(" seconds"));
}

// Who did not answer, in words for the user. A name and password written into an address are
// never shown.
QString serverName(const QUrl& url)
{
    const QString address = Address();
    if (url.toString().startsWith(address))
        return QStringLiteral("The data server (") + QUrl(address).toString(QUrl::RemoveUserInfo) + QLatin1Char(')');
    return QStringLiteral("The server (") + url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo) +
           QLatin1Char(')');
}

qint64 steadyClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A transfer coding or content coding that leaves the bytes as they are.
bool onlyIdentity(const QByteArray& codings)
{
    for (const QByteArray& coding : codings.split(',')) {
        const QByteArray trimmed = coding.trimmed();
        if (!trimmed.isEmpty() && trimmed.compare("identity", Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

bool secure(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

quint16 portOf(const QUrl& url)
{
    return quint16(url.port(secure(url) ? 443 : 80));
}

bool sameServer(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

// The failure as the network library would name it, the codes the windows show.
QNetworkReply::NetworkError networkError(QAbstractSocket::SocketError error, bool toProxy)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return toProxy ? QNetworkReply::ProxyConnectionRefusedError : QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return toProxy ? QNetworkReply::ProxyConnectionClosedError : QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return toProxy ? QNetworkReply::ProxyNotFoundError : QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return toProxy ? QNetworkReply::ProxyTimeoutError : QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case QAbstractSocket::ProxyProtocolError:
        return QNetworkReply::UnknownProxyError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

Request::Request(QObject* parent) : QObject(parent), m_clock(steadyClock)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (PastDeadline())
            TimeUp();
        else
            ArmLimit();
    });
}

void Request::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(steadyClock);
}

bool Request::PastDeadline() const
{
    return m_deadline >= 0 && m_clock() >= m_deadline;
}

void Request::ArmLimit()
{
    // The clock is looked at again at least once a second: a clock given to the request need not
    // run with the timer.
    constexpr qint64 kClockCheckMs = 1000;
    if (m_deadline >= 0)
        m_limit.start(int(std::clamp<qint64>(m_deadline - m_clock(), 0, kClockCheckMs)));
}

void Request::TimeUp()
{
    Reply reply;
    reply.outcome = Reply::Outcome::TimedOut;
    const bool viaProxy = m_proxy.type() == QNetworkProxy::HttpProxy;
    if (m_connected) {
        // Reached, and then silent: no failure to connect.
        reply.code = int(viaProxy ? QNetworkReply::ProxyTimeoutError : QNetworkReply::TimeoutError);
        reply.failure = m_server + QStringLiteral(" did not answer within ") + seconds(m_timeoutMs) + QLatin1Char('.');
    } else if (viaProxy) {
        reply.code = int(QNetworkReply::ProxyTimeoutError);
        reply.failure = QStringLiteral("The proxy (") + m_proxy.hostName() + QLatin1Char(':') +
                        QString::number(m_proxy.port()) + QStringLiteral(") could not be reached within ") +
                        seconds(m_timeoutMs) + QLatin1Char('.');
    } else {
        reply.code = kCouldNotConnect;
        reply.failure = m_server + QStringLiteral(" could not be reached within ") + seconds(m_timeoutMs) + QLatin1Char('.');
    }
    Finish(reply);
}

Request::~Request()
{
    abort();
}

void Request::abort()
{
    m_limit.stop();
    m_deadline = -1;
    Drop();
}

void Request::Drop()
{
    m_answer.reset();
    Unwatch();
    if (QTcpSocket* socket = m_socket.data()) {
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void Request::Unwatch()
{
#if defined(Q_OS_LINUX)
    if (m_watch >= 0)
        ::close(m_watch);
#endif
    m_watch = -1;
}

bool Request::EndedOrderly() const
{
#if defined(Q_OS_LINUX)
    // The socket reports a reset as it reports the server's close; the connection itself still
    // knows: a close leaves it waiting for this side's (CLOSE_WAIT), a reset ends it at once.
    tcp_info info{};
    socklen_t size = sizeof info;
    if (m_watch >= 0 && ::getsockopt(m_watch, IPPROTO_TCP, TCP_INFO, &info, &size) == 0)
        return info.tcpi_state == TCP_CLOSE_WAIT;
#endif
    return true;
}

bool Request::Prepare(const FileClass& poolStore, const QUrl& url)
{
    abort();
    m_server = serverName(url);
    // A network library would open other kinds of address (a file, even one that never ends) itself.
    if (!IsWebAddress(url)) {
        Refuse(QStringLiteral("\u201C") + ServerText::Shown(url.toString(QUrl::RemoveUserInfo)) +
                   QStringLiteral("\u201D is not a web address (http or https). Nothing was asked of it."),
               int(QNetworkReply::ProtocolUnknownError));
        return false;
    }
    const QString problem = ProxyProblem(poolStore);
    if (!problem.isEmpty()) {
        Refuse(problem, int(QNetworkReply::ProxyNotFoundError));
        return false;
    }
    m_proxy = Proxy(poolStore);
    m_url = url;
    m_redirects = 0;
    if (m_timeoutMs > 0)
        m_deadline = m_clock() + m_timeoutMs;
    return true;
}

void Request::Refuse(const QString& failure, int code)
{
    Reply refused;
    refused.outcome = Reply::Outcome::Refused;
    refused.failure = failure;
    refused.code = code;
    // Answered later, as every exchange is.
    QTimer::singleShot(0, this, [this, refused] { Report(refused); });
}

void Request::Post(const FileClass& poolStore, const QUrl& url, const FormFields& fields)
{
    if (!Prepare(poolStore, url))
        return;
    m_method = QByteArrayLiteral("POST");
    m_form = FormData(fields);
    Send();
}

void Request::Get(const FileClass& poolStore, const QUrl& url)
{
    if (!Prepare(poolStore, url))
        return;
    m_method = QByteArrayLiteral("GET");
    m_form.clear();
    Send();
}

void Request::Send()
{
    Drop();
    m_answer.emplace(kMostAnswerBytes);
    m_connected = false;
    m_reset = false;
    m_closeNotified = false;
    const bool tls = secure(m_url);
    const bool viaProxy = m_proxy.type() == QNetworkProxy::HttpProxy;
    // A plain address goes to the proxy whole; a secure one through a tunnel the proxy opens.
    m_throughProxy = viaProxy && !tls;
    QTcpSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    socket->setProxy(viaProxy && tls ? m_proxy : QNetworkProxy(QNetworkProxy::NoProxy));
    // The answer is taken as it comes, so the socket holds no more than this ahead of it.
    socket->setReadBufferSize(kReadAheadBytes);
    connect(socket, &QAbstractSocket::readyRead, this, &Request::Readable);
    connect(socket, &QAbstractSocket::disconnected, this, &Request::Closed);
    connect(socket, &QAbstractSocket::errorOccurred, this, &Request::SocketFailed);
    if (tls) {
        auto* ssl = static_cast<QSslSocket*>(socket);
        // Reached once connected, though the request waits for the handshake.
        connect(ssl, &QAbstractSocket::connected, this, [this] { m_connected = true; });
        connect(ssl, &QSslSocket::encrypted, this, &Request::Connected);
        // The server's close_notify says its answer is whole, whatever comes after it: its
        // connection's close may come late, after this side has hung up, or as a reset.
        connect(ssl, &QSslSocket::alertReceived, this, [this](QSsl::AlertLevel, QSsl::AlertType type, const QString&) {
            if (type == QSsl::AlertType::CloseNotify)
                m_closeNotified = true;
        });
        ssl->connectToHostEncrypted(m_url.host(), portOf(m_url));
    } else {
        connect(socket, &QAbstractSocket::connected, this, &Request::Connected);
        if (m_throughProxy)
            socket->connectToHost(m_proxy.hostName(), m_proxy.port());
        else
            socket->connectToHost(m_url.host(), portOf(m_url));
    }
    ArmLimit();
}

void Request::Connected()
{
    m_connected = true;
#if defined(Q_OS_LINUX)
    Unwatch();
    if (m_socket->socketDescriptor() >= 0)
        m_watch = ::fcntl(int(m_socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
#endif
    QByteArray target;
    if (m_throughProxy) {
        target = m_url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    } else {
        target = m_url.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty())
            target = QByteArrayLiteral("/");
        if (m_url.hasQuery())
            target += '?' + m_url.query(QUrl::FullyEncoded).toUtf8();
    }
    QByteArray host = m_url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (m_url.port() != -1)
        host += ':' + QByteArray::number(m_url.port());
    QByteArray request = m_method + ' ' + target + " HTTP/1.1\r\nHost: " + host +
                         "\r\nUser-Agent: Harborvale\r\nAccept: */*\r\n"
                         // Each answer is read as it is sent: nothing compressed, one per connection.
                         "Accept-Encoding: identity\r\nConnection: close\r\n";
    if (m_method == "POST")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   QByteArray::number(m_form.size()) + "\r\n";
    m_socket->write(request + "\r\n" + m_form);
}

void Request::Readable()
{
    while (m_socket && m_answer && m_socket->bytesAvailable() > 0) {
        m_answer->Received(m_socket->read(kReadAheadBytes));
        if (m_answer->finished()) {
            Answered();
            return;
        }
        if (m_answer->state() == HttpAnswer::State::Body)
            emit ReceiveProgress(m_answer->body().size(), m_answer->announced());
        // However the bytes trickle in, the time the exchange may take stays what it was.
        if (m_socket && m_answer && PastDeadline()) {
            TimeUp();
            return;
        }
    }
}

void Request::Closed()
{
    // What the socket still holds came before the end.
    Readable();
    if (!m_socket || !m_answer)
        return;
    // An answer framed by the connection's end is whole only when the server ended it: over TLS
    // by its close_notify, otherwise by its close, never by a reset.
    if (m_closeNotified || EndedOrderly()) {
        m_answer->Closed();
    } else {
        m_reset = true;
        m_answer->Broken();
    }
    Answered();
}

void Request::SocketFailed(QAbstractSocket::SocketError error)
{
    if (!m_socket || !m_answer)
        return;
    // The server ended the connection: the answer so far says whether that was its end.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        Closed();
        return;
    }
    const QNetworkReply::NetworkError code = networkError(error, m_throughProxy);
    Reply reply;
    reply.outcome = Reply::Outcome::NoAnswer;
    const bool unreachable = code == QNetworkReply::HostNotFoundError || code == QNetworkReply::ConnectionRefusedError ||
                             code == QNetworkReply::TimeoutError;
    reply.code = unreachable ? kCouldNotConnect : int(code);
    reply.failure = m_server +
                    (m_answer->begun() ? QStringLiteral(" broke off before the whole answer had come: ")
                                       : QStringLiteral(" could not be reached: ")) +
                    m_socket->errorString() + QLatin1Char('.');
    Finish(reply);
}

void Request::Answered()
{
    const HttpAnswer& answer = *m_answer;
    Reply reply;
    reply.status = answer.status();
    switch (answer.state()) {
    case HttpAnswer::State::Head:
    case HttpAnswer::State::Body:
        return;
    case HttpAnswer::State::TooLarge:
        reply.outcome = Reply::Outcome::TooLarge;
        reply.failure = m_server + QStringLiteral(" sent an answer of more than ") +
                        QString::number(kMostAnswerBytes / (1024 * 1024)) + QStringLiteral(" MB, which was not read.");
        break;
    case HttpAnswer::State::CutShort:
        reply.outcome = Reply::Outcome::NoAnswer;
        reply.code = int(m_throughProxy && !answer.begun() ? QNetworkReply::ProxyConnectionClosedError
                                                            : QNetworkReply::RemoteHostClosedError);
        reply.failure =
            m_server + (m_reset ? QStringLiteral(" reset the connection") : QStringLiteral(" closed the connection")) +
            (answer.begun() ? QStringLiteral(" before the whole answer had come; what came was not used.")
                            : QStringLiteral(" without answering."));
        break;
    case HttpAnswer::State::HeadTooLong:
        reply.outcome = Reply::Outcome::NoAnswer;
        reply.code = int(QNetworkReply::ProtocolFailure);
        reply.failure = m_server + QStringLiteral(" sent header fields of more than ") +
                        QString::number(HttpAnswer::kMostHeadBytes / 1024) +
                        QStringLiteral(" KB, which were not read.");
        break;
    case HttpAnswer::State::Encoded:
        reply.outcome = Reply::Outcome::NoAnswer;
        reply.code = int(QNetworkReply::ProtocolFailure);
        reply.failure = m_server + QStringLiteral(" sent its answer encoded (") +
                        ServerText::Shown(QString::fromLatin1(answer.headerList("Transfer-Encoding"))) +
                        QStringLiteral("), which was not asked for; it was not read.");
        break;
    case HttpAnswer::State::Malformed:
        reply.outcome = Reply::Outcome::NoAnswer;
        reply.code = int(QNetworkReply::ProtocolFailure);
        reply.failure = m_server + QStringLiteral(" sent something that is no HTTP answer, which was not used.");
        break;
    case HttpAnswer::State::Whole: {
        const QByteArray encoding = answer.headerList("Content-Encoding");
        if (!onlyIdentity(encoding)) {
            reply.outcome = Reply::Outcome::NoAnswer;
            reply.code = int(QNetworkReply::ProtocolFailure);
            reply.failure = m_server + QStringLiteral(" sent its answer encoded (") +
                            ServerText::Shown(QString::fromLatin1(encoding)) +
                            QStringLiteral("), which was not asked for; it was not read.");
            break;
        }
        if (reply.status == 304) {
            // No request here asks whether a page changed: "not modified" brings no page.
            reply.outcome = Reply::Outcome::HttpError;
            reply.failure = m_server + QStringLiteral(" answered HTTP 304 (Not Modified) without a page, which was "
                                                      "not asked for.");
            break;
        }
        if (reply.status >= 300 && reply.status < 400) {
            if (Redirected())
                return;
            reply.outcome = Reply::Outcome::HttpError;
            reply.failure = m_server + QStringLiteral(" sent the request on to another address (HTTP ") +
                            QString::number(reply.status) + QStringLiteral("), which was not followed.");
            break;
        }
        reply.text = QString::fromUtf8(answer.body());
        if (reply.status >= 200 && reply.status < 300) {
            reply.outcome = Reply::Outcome::Answered;
            break;
        }
        reply.outcome = Reply::Outcome::HttpError;
        const QString phrase = ServerText::Shown(QString::fromLatin1(answer.reason()));
        reply.failure = m_server + QStringLiteral(" answered with HTTP error ") + QString::number(reply.status) +
                        (phrase.isEmpty() ? QString() : QStringLiteral(" (") + phrase + QLatin1Char(')')) +
                        QLatin1Char('.');
        break;
    }
    }
    Finish(reply);
}

// A redirect is followed only to another address on the same server, scheme and port included:
// a form posted, or a success reported, elsewhere would not be the server's.
bool Request::Redirected()
{
    const QByteArray location = m_answer->header("Location");
    if (location.isEmpty() || m_redirects >= kMostRedirects)
        return false;
    const QUrl next = m_url.resolved(QUrl::fromEncoded(location));
    if (!next.isValid() || !IsWebAddress(next) || !sameServer(m_url, next))
        return false;
    ++m_redirects;
    const int status = m_answer->status();
    // As browsers do: these send the form's answer page to be fetched, the others the form again.
    if (m_method == "POST" && (status == 301 || status == 302 || status == 303)) {
        m_method = QByteArrayLiteral("GET");
        m_form.clear();
    }
    m_url = next;
    Send();
    return true;
}

void Request::Finish(const Reply& reply)
{
    m_limit.stop();
    Drop();
    Report(reply);
}

void Request::Report(const Reply& reply)
{
    if (reply.page())
        emit PageReceived(reply);
    else
        emit Error(reply.code, reply);
}

} // namespace DataServer
