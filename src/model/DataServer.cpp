/*
 * Answers what each exchange with the data server needs: the address, the pool's proxy and why it
 * cannot be used, form encoding, the online check with its test override, and the failure wording.
 * PostFormTo runs a local event loop until its Request reports a page or an error, so its caller
 * gets a Reply as if the exchange were synchronous.
 */
#include "model/DataServer.h"

#include "model/AppPrefKeys.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/ServerText.h"

#include <QEventLoop>
#include <QNetworkInformation>

namespace DataServer {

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
    // The path is appended as text, so it begins with "/".
    return QUrl(Address() + path);
}

QNetworkProxy Proxy(const FileClass& poolStore)
{
    // A type-1 proxy whose port is unusable gives no proxy at all.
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
    // "0" and "65536" parse but fall outside the range; "http" does not parse.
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
    // A function-local static, so the override starts empty and lasts for the whole program.
    static std::function<bool()> test;
    return test;
}

} // namespace

bool IsOnline()
{
    // An installed test answers alone; the platform is not asked.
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

QString FailureText(const Reply& reply, const QString& couldNotConnect)
{
    if (reply.code == kCouldNotConnect)
        return ServerText::WithReason(couldNotConnect, reply.failure);
    return ServerText::WithReason(
        QStringLiteral("Error code ") + QString::number(reply.code) + QStringLiteral(" has occurred."),
        reply.failure);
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
    // Both handlers write into this frame's locals and quit the loop, so exec returns after the
    // first report.
    QObject::connect(&request, &Request::PageReceived, &loop, [&](const Reply& reply) {
        answer = reply;
        loop.quit();
    });
    QObject::connect(&request, &Request::Error, &loop, [&](int, const Reply& reply) {
        answer = reply;
        loop.quit();
    });
    request.Post(poolStore, url, fields);
    // User input is held back while waiting, so the window cannot start another action; timers and
    // socket events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer;
}

} // namespace DataServer
