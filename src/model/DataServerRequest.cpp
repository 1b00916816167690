// DataServer::Request: one HTTP/1.1 exchange on a socket of its own, its answer read by
// HttpAnswer as the bytes arrive.
#include "model/DataServer.h"

#include "model/FileClass.h"
#include "model/Globals.h"

#include <QNetworkReply>
#include <QSslSocket>
#include <QTcpSocket>

namespace DataServer {

namespace {

QString seconds(int milliseconds)
{
    return Globals::Str(milliseconds / 1000.0) +
           (milliseconds == 1000 ? QStringLiteral(" second") : QStringLiteral(" seconds"));
}

// Who did not answer, in words for the user.
QString serverName(const QUrl& url)
{
    const QString address = Address();
    if (url.toString().startsWith(address))
        return QStringLiteral("The data server (") + address + QLatin1Char(')');
    return QStringLiteral("The server (") + url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo) +
           QLatin1Char(')');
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

Request::Request(QObject* parent) : QObject(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        Reply reply;
        reply.outcome = Reply::Outcome::TimedOut;
        reply.code = kCouldNotConnect;
        reply.failure = m_server + QStringLiteral(" did not answer within ") + seconds(m_timeoutMs) + QLatin1Char('.');
        Finish(reply);
    });
}

Request::~Request()
{
    abort();
}

void Request::abort()
{
    m_limit.stop();
    Drop();
}

void Request::Drop()
{
    m_answer.reset();
    if (QTcpSocket* socket = m_socket.data()) {
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

bool Request::Prepare(const FileClass& poolStore, const QUrl& url)
{
    abort();
    m_server = serverName(url);
    // A network library would open other kinds of address (a file, even one that never ends) itself.
    if (!IsWebAddress(url)) {
        Refuse(QStringLiteral("\u201C") + url.toString() +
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
        connect(ssl, &QSslSocket::encrypted, this, &Request::Connected);
        ssl->connectToHostEncrypted(m_url.host(), portOf(m_url));
    } else {
        connect(socket, &QAbstractSocket::connected, this, &Request::Connected);
        if (m_throughProxy)
            socket->connectToHost(m_proxy.hostName(), m_proxy.port());
        else
            socket->connectToHost(m_url.host(), portOf(m_url));
    }
    if (m_timeoutMs > 0 && !m_limit.isActive())
        m_limit.start(m_timeoutMs);
}

void Request::Connected()
{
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
    }
}

void Request::Closed()
{
    // What the socket still holds came before the end.
    Readable();
    if (!m_socket || !m_answer)
        return;
    m_answer->Closed();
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
        reply.failure = m_server + (answer.begun() ? QStringLiteral(" closed the connection before the whole answer "
                                                                    "had come; what came was not used.")
                                                   : QStringLiteral(" closed the connection without answering."));
        break;
    case HttpAnswer::State::Malformed:
        reply.outcome = Reply::Outcome::NoAnswer;
        reply.code = int(QNetworkReply::ProtocolFailure);
        reply.failure = m_server + QStringLiteral(" sent something that is no HTTP answer, which was not used.");
        break;
    case HttpAnswer::State::Whole: {
        const QByteArray encoding = answer.header("Content-Encoding");
        if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0) {
            reply.outcome = Reply::Outcome::NoAnswer;
            reply.code = int(QNetworkReply::ProtocolFailure);
            reply.failure = m_server + QStringLiteral(" sent its answer encoded (") + QString::fromLatin1(encoding) +
                            QStringLiteral("), which was not asked for; it was not read.");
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
        const QString phrase = QString::fromLatin1(answer.reason());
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
