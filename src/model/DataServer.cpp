#include "model/DataServer.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"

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
        HarborvaleGlobals::Prefs().GetString(kAddressKey, HarborvaleGlobals::kDataServer).trimmed();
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
    if (poolStore.GetInteger(kProxyTypeKey, 0) != 1)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QString host = Globals::Strip_All(poolStore.GetString(kProxyAddressKey, QString()));
    const int port = poolStore.GetInteger(kProxyPortKey, kDefaultProxyPort);
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port));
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
    QNetworkAccessManager manager;
    manager.setProxy(Proxy(poolStore));
    QNetworkRequest request(Url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* answer = manager.post(request, FormData(fields));

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(answer, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    if (!answer->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    Reply reply;
    const QString server = QStringLiteral("The data server (") + Address() + QStringLiteral(")");
    if (!answer->isFinished()) {
        answer->abort();
        reply.outcome = Reply::Outcome::TimedOut;
        reply.failure =
            server + QStringLiteral(" did not answer within ") + seconds(timeoutMs) + QLatin1Char('.');
    } else {
        reply.status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply.text = QString::fromUtf8(answer->readAll());
        if (answer->error() == QNetworkReply::NoError) {
            reply.outcome = Reply::Outcome::Answered;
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
