#include "windows/DocumentationSite.h"

#include "model/FileClass.h"

#include <QUrl>

namespace DocumentationSite {

QString StartPage(const FileClass& prefs)
{
    return prefs.GetString(kAddressKey, kDefaultAddress);
}

QString Domain(const QString& startPage)
{
    QString host = QUrl(startPage).host();
    if (host.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        host = host.mid(4);
    return host;
}

bool Accepts(const QString& address, const QString& domain)
{
    if (domain.isEmpty())
        return false;
    const QUrl url(address);
    const QString scheme = url.scheme();
    if (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 &&
        scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    const QString host = url.host();
    return host.compare(domain, Qt::CaseInsensitive) == 0 ||
           host.endsWith(QLatin1Char('.') + domain, Qt::CaseInsensitive);
}

} // namespace DocumentationSite
