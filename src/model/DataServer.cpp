#include "model/DataServer.h"

#include "model/AppPrefKeys.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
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

QByteArray FormData(const FormFields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

Reply PostForm(const FileClass& poolStore, const QString& path, const FormFields& fields, int timeoutMs)
{
    Reply reply;
    reply.failure = ProxyProblem(poolStore);
    if (!reply.failure.isEmpty()) {
        reply.outcome = Reply::Outcome::Refused;
        return reply;
    }
    QNetworkAccessManager manager;
    manager.setProxy(Proxy(poolStore));
    QNetworkRequest request(Url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A redirect to another host would post the form, or report a success, elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* answer = manager.post(request, FormData(fields));

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool tooLarge = false;
    QObject::connect(answer, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(answer, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > kMostAnswerBytes || total > kMostAnswerBytes) {
            tooLarge = true;
            loop.quit();
        }
    });
    limit.start(timeoutMs);
    if (!answer->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QString server = QStringLiteral("The data server (") + Address() + QStringLiteral(")");
    reply.status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge) {
        answer->abort();
        reply.outcome = Reply::Outcome::TooLarge;
        reply.failure = server + QStringLiteral(" sent an answer of more than ") +
                        QString::number(kMostAnswerBytes / (1024 * 1024)) +
                        QStringLiteral(" MB, which was not read.");
    } else if (!answer->isFinished()) {
        answer->abort();
        reply.outcome = Reply::Outcome::TimedOut;
        reply.failure =
            server + QStringLiteral(" did not answer within ") + seconds(timeoutMs) + QLatin1Char('.');
    } else {
        reply.text = QString::fromUtf8(answer->read(kMostAnswerBytes));
        const bool success = reply.status >= 200 && reply.status < 300;
        if (answer->error() == QNetworkReply::NoError && success) {
            reply.outcome = Reply::Outcome::Answered;
        } else if (reply.status >= 300 && reply.status < 400) {
            reply.outcome = Reply::Outcome::HttpError;
            reply.failure = server + QStringLiteral(" sent the request on to another address (HTTP ") +
                            QString::number(reply.status) + QStringLiteral("), which was not followed.");
        } else if (reply.status != 0) {
            reply.outcome = Reply::Outcome::HttpError;
            const QString phrase = answer->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            reply.failure =
                server + QStringLiteral(" answered with HTTP error ") + QString::number(reply.status) +
                (phrase.isEmpty() ? QString() : QStringLiteral(" (") + phrase + QLatin1Char(')')) +
                QLatin1Char('.');
        } else {
            reply.outcome = Reply::Outcome::NoAnswer;
            reply.failure =
                server + QStringLiteral(" could not be reached: ") + answer->errorString() + QLatin1Char('.');
        }
    }
    delete answer;
    return reply;
}

} // namespace DataServer
