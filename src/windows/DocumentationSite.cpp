/*
 * Works out the documentation start page from the preferences, the domain it lies under, whether
 * an address falls inside that domain, and the HTML shown when a page cannot be reached.
 */
#include "windows/DocumentationSite.h"

#include "model/AppPrefKeys.h"
#include "model/FileClass.h"

#include <QRegularExpression>
#include <QUrl>

namespace DocumentationSite {

QString StartPage(const FileClass& prefs)
{
    return prefs.GetString(AppPrefKeys::DocumentationAddress, kDefaultAddress);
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
    // The dot before the domain lets docs.example.org match example.org while notexample.org does
    // not.
    return host.compare(domain, Qt::CaseInsensitive) == 0 ||
           host.endsWith(QLatin1Char('.') + domain, Qt::CaseInsensitive);
}

QString UnreachablePage(const QString& address, const QString& reason)
{
    static const QRegularExpression engineCode(QStringLiteral("^net::ERR_([A-Z0-9_]+)$"));
    QString words = reason.trimmed();
    // For example, net::ERR_NAME_NOT_RESOLVED becomes "name not resolved"; any other reason passes
    // through trimmed.
    if (const QRegularExpressionMatch code = engineCode.match(words); code.hasMatch())
        words = code.captured(1).toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
    const QString notice = QStringLiteral("The documentation at %1 could not be reached: %2")
                               .arg(address.toHtmlEscaped(), words.toHtmlEscaped());
    return QStringLiteral(
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Documentation</title></head>"
               "<body style=\"font-family: sans-serif; margin: 2em; overflow-wrap: anywhere\">"
               "<p>%1</p></body></html>\n")
        .arg(notice);
}

} // namespace DocumentationSite
