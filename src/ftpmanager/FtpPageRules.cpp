/*
 * Plain functions the FTP page calls for its rules; none keeps state between calls. PopupRows
 * lists a path's components deepest first, and PathOfRow rebuilds a path from the last row, the
 * top directory, down to a chosen row. The rest format text or check names.
 */
#include "ftpmanager/FtpPageRules.h"

#include "ftp/FTPModule.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace FtpPageRules {

qint64 PortValue(const QString& portText)
{
    return FTPModule::LeadingNumber(portText);
}

bool ConnectEnabled(const QString& server, const QString& portText)
{
    // A port text of "21" gives 21 and enables Connect; "0" or "ftp" gives 0 and does not.
    return !server.isEmpty() && PortValue(portText) > 0;
}

QStringList PopupRows(const QString& path)
{
    QString rest = path;
    if (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    if (rest.isEmpty())
        return {};
    QStringList rows = rest.split(QLatin1Char('/'));
    // "/site/pages/" is trimmed to "site/pages", split into site, pages, and reversed to pages,
    // site.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

QString PathOfRow(const QStringList& rows, int row)
{
    QString path;
    // With rows pages, site: row 0 gives "/site/pages" and row 1 "/site". A row past the end adds
    // nothing and gives "/", and a negative row gives the whole path.
    for (int index = int(rows.size()) - 1; index >= row && index >= 0; --index)
        path += QLatin1Char('/') + rows.at(index);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

bool IsOneName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString RenamedPath(const QString& itemPath, const QString& newName)
{
    return FTPModule::RelativeToAbsolute(FTPModule::ParentDirectory(itemPath, QStringLiteral("/")), newName);
}

TransferShown Transfer(qint64 done, qint64 total)
{
    TransferShown shown;
    if (total < done) {
        shown.details = FTPModule::FormatBytes(done) + QStringLiteral(" transferred");
        return shown;
    }
    shown.details = FTPModule::FormatBytes(done) + QStringLiteral(" of ") + FTPModule::FormatBytes(total);
    // A 3 GiB total, 3221225472 bytes, is past 2147483647, so both values are divided by 1024: the
    // maximum becomes 3145728, which fits in an int.
    const qint64 scale = total > std::numeric_limits<int>::max() ? 1024 : 1;
    shown.value = int(done / scale);
    shown.maximum = int(total / scale);
    return shown;
}

QString TimeoutMessage(int seconds)
{
    return QStringLiteral("The server exceeded the %1 second timeout.").arg(seconds);
}

QString TcpErrorMessage(int code)
{
    return QStringLiteral("A TCP Error %1 was encountered.").arg(code);
}

QString RunStatus(const QDateTime& when, const QString& what)
{
    return QLocale().toString(when, QLocale::ShortFormat) + QStringLiteral(": ") + what;
}

} // namespace FtpPageRules
