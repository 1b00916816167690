#include "model/DataServer.h"

#include "model/AppPrefKeys.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace DataServer {

namespace {

QString seconds(int milliseconds)
{
    return Globals::Str(milliseconds / 1000.0) +
           (milliseconds == 1000 ? QStringLiteral(" second") : QStringLiteral(" seconds"));
}

} // namespace

QString Address()
{
    QString address =
        HarborvaleGlobals::Prefs().GetString(AppPrefKeys::DataServerAddress, HarborvaleGlobals::kDataServer).trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address.isEmpty() ? HarborvaleGlobals::kDataServer : address;
}

QUrl Url(const QString& path)
{
    return QUrl(Address() + path);
}

QNetworkProxy Proxy(const FileClass& poolStore)
{
    if (poolStore.GetInteger(PoolKeys::ProxyType) != 1 || !ProxyProblem(poolStore).isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QString host = Globals::Strip_All(poolStore.GetString(PoolKeys::ProxyAddress));
    const int port = poolStore.GetInteger(PoolKeys::ProxyPort);
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port));
}

QString ProxyProblem(const FileClass& poolStore)
{
    if (poolStore.GetInteger(PoolKeys::ProxyType) != 1)
        return QString();
    // As typed: a port that is no number is named in the answer.
    const QString stored =
        poolStore.GetString(PoolKeys::ProxyPort.name, PoolKeys::ProxyPort.fallback.toString()).trimmed();
    if (IsProxyPort(stored))
        return QString();
    return QStringLiteral("The proxy port (\u201C") + PoolKeys::ProxyPort.name + QStringLiteral("\u201D) is ") +
           (stored.isEmpty() ? QStringLiteral("empty") : stored) +
           QStringLiteral(": a port is a number from 1 to 65535. Nothing was sent.");
}

bool IsProxyPort(const QString& port)
{
    bool number = false;
    const qint64 value = port.toLongLong(&number);
    return number && value >= 1 && value <= 65535;
}

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QByteArray FormData(const FormFields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

namespace {

std::function<bool()>& networkTest()
{
    static std::function<bool()> test;
    return test;
}

// Whether the network's error is about the transfer itself (the connection, the proxy, an answer
// cut short or malformed) rather than an HTTP status the server chose: then no page came.
bool transferFailed(QNetworkReply::NetworkError error)
{
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ContentReSendError || error == QNetworkReply::ProtocolFailure;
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

} // namespace

bool IsOnline()
{
    if (networkTest())
        return networkTest()();
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = QNetworkInformation::instance();
    // A platform that cannot tell lets the request try.
    if (!information || information->reachability() == QNetworkInformation::Reachability::Unknown)
        return true;
    return information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void SetNetworkTest(std::function<bool()> test)
{
    networkTest() = std::move(test);
}

Request::Request(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { Finished(Reply::Outcome::TimedOut); });
}

Request::~Request()
{
    abort();
}

void Request::abort()
{
    m_limit.stop();
    m_body = QByteArray();
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool Request::Prepare(const FileClass& poolStore, const QUrl& url)
{
    abort();
    m_server = serverName(url);
    // The network would open other kinds of address (a file, even one that never ends) itself.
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
    m_manager->setProxy(Proxy(poolStore));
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
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A redirect to another host would post the form, or report a success, elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    Started(m_manager->post(request, FormData(fields)));
}

void Request::Get(const FileClass& poolStore, const QUrl& url)
{
    if (!Prepare(poolStore, url))
        return;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    Started(m_manager->get(request));
}

void Request::Started(QNetworkReply* reply)
{
    m_reply = reply;
    m_body.clear();
    // The answer is taken as it comes and counted, and the network reads no further ahead than
    // this. It forgets a size given before its own request has started (a form's starts after
    // post() has returned), so the size is given again once the request is on its way: without
    // it, a flood of bytes would keep the network from ever hearing the request end.
    const auto limitReadAhead = [reply] { reply->setReadBufferSize(kReadAheadBytes); };
    limitReadAhead();
    connect(reply, &QNetworkReply::socketStartedConnecting, this, limitReadAhead);
    connect(reply, &QNetworkReply::requestSent, this, limitReadAhead);
    connect(reply, &QNetworkReply::metaDataChanged, this, &Request::HeadersReceived);
    connect(reply, &QNetworkReply::readyRead, this, &Request::Received);
    connect(reply, &QNetworkReply::finished, this, [this] {
        Received();
        Finished(Reply::Outcome::Answered);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &Request::ReceiveProgress);
    if (m_timeoutMs > 0)
        m_limit.start(m_timeoutMs);
}

// An answer that announces more than the limit is refused before its first byte is read.
void Request::HeadersReceived()
{
    const QNetworkReply* answer = m_reply.data();
    if (!answer)
        return;
    bool announced = false;
    const qint64 length = answer->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    if (announced && length > kMostAnswerBytes)
        Finished(Reply::Outcome::TooLarge);
}

void Request::Received()
{
    QNetworkReply* answer = m_reply.data();
    if (!answer)
        return;
    if (m_body.size() + answer->bytesAvailable() > kMostAnswerBytes) {
        Finished(Reply::Outcome::TooLarge);
        return;
    }
    m_body += answer->readAll();
}

// forced: TooLarge or TimedOut while the answer is still coming; Answered once it has come.
void Request::Finished(Reply::Outcome forced)
{
    QNetworkReply* answer = m_reply.data();
    if (!answer)
        return;
    m_limit.stop();
    m_reply = nullptr;
    answer->disconnect(this);
    Reply reply;
    reply.status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (forced == Reply::Outcome::TooLarge) {
        reply.outcome = Reply::Outcome::TooLarge;
        reply.failure = m_server + QStringLiteral(" sent an answer of more than ") +
                        QString::number(kMostAnswerBytes / (1024 * 1024)) + QStringLiteral(" MB, which was not read.");
    } else if (forced == Reply::Outcome::TimedOut) {
        reply.outcome = Reply::Outcome::TimedOut;
        reply.code = kCouldNotConnect;
        reply.failure = m_server + QStringLiteral(" did not answer within ") + seconds(m_timeoutMs) + QLatin1Char('.');
    } else {
        const QNetworkReply::NetworkError error = answer->error();
        const bool success = reply.status >= 200 && reply.status < 300;
        if (!transferFailed(error))
            reply.text = QString::fromUtf8(m_body);
        m_body = QByteArray();
        if (error == QNetworkReply::NoError && success) {
            reply.outcome = Reply::Outcome::Answered;
        } else if (reply.status >= 300 && reply.status < 400) {
            reply.outcome = Reply::Outcome::HttpError;
            reply.failure = m_server + QStringLiteral(" sent the request on to another address (HTTP ") +
                            QString::number(reply.status) + QStringLiteral("), which was not followed.");
        } else if (reply.status != 0 && transferFailed(error)) {
            reply.outcome = Reply::Outcome::NoAnswer;
            reply.code = int(error);
            reply.failure = m_server + QStringLiteral(" closed the connection before the whole answer had come (") +
                            answer->errorString() + QStringLiteral("); what came was not used.");
        } else if (reply.status != 0) {
            reply.outcome = Reply::Outcome::HttpError;
            const QString phrase = answer->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            reply.failure = m_server + QStringLiteral(" answered with HTTP error ") + QString::number(reply.status) +
                            (phrase.isEmpty() ? QString() : QStringLiteral(" (") + phrase + QLatin1Char(')')) +
                            QLatin1Char('.');
        } else {
            reply.outcome = Reply::Outcome::NoAnswer;
            const bool unreachable = error == QNetworkReply::HostNotFoundError ||
                                     error == QNetworkReply::ConnectionRefusedError ||
                                     error == QNetworkReply::TimeoutError;
            reply.code = unreachable ? kCouldNotConnect : int(error);
            reply.failure = m_server + QStringLiteral(" could not be reached: ") + answer->errorString() + QLatin1Char('.');
        }
    }
    if (!answer->isFinished())
        answer->abort();
    answer->deleteLater();
    Report(reply);
}

void Request::Report(const Reply& reply)
{
    if (reply.page())
        emit PageReceived(reply);
    else
        emit Error(reply.code, reply);
}

Reply PostForm(const FileClass& poolStore, const QString& path, const FormFields& fields, int timeoutMs)
{
    return PostFormTo(poolStore, Url(path), fields, timeoutMs);
}

Reply PostFormTo(const FileClass& poolStore, const QUrl& url, const FormFields& fields, int timeoutMs)
{
    Request request;
    request.setTimeout(timeoutMs);
    Reply answer;
    QEventLoop loop;
    QObject::connect(&request, &Request::PageReceived, &loop, [&](const Reply& reply) {
        answer = reply;
        loop.quit();
    });
    QObject::connect(&request, &Request::Error, &loop, [&](int, const Reply& reply) {
        answer = reply;
        loop.quit();
    });
    request.Post(poolStore, url, fields);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer;
}

} // namespace DataServer
