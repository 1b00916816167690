#include "mail/MailAddresses.h"

#include <algorithm>

namespace MailAddresses {

QStringList SplitTo(const QString& toText)
{
    QString text = toText;
    text.replace(QLatin1Char(','), QLatin1Char('\r'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    QStringList addresses;
    for (const QString& field : text.split(QLatin1Char('\r'))) {
        const QString address = field.trimmed();
        if (!address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}

int CountFields(const QString& toText, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return 1;
    return int(toText.count(delimiter)) + 1;
}

QString CountText(const QString& toText, const QString& delimiter)
{
    return QString::number(CountFields(toText, delimiter)) + QStringLiteral(" addresses");
}

QString Collect(const QStringList& addresses, const QString& delimiter, bool requireAt)
{
    QStringList sorted = addresses;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList kept;
    for (const QString& address : sorted) {
        if (address.isEmpty() || (requireAt && !address.contains(QLatin1Char('@'))))
            continue;
        if (!kept.isEmpty() && kept.last().compare(address, Qt::CaseInsensitive) == 0)
            continue;
        kept.append(address);
    }
    return kept.join(delimiter);
}

QString FirstUnsafe(const QStringList& addresses)
{
    for (const QString& address : addresses) {
        if (std::any_of(address.begin(), address.end(),
                        [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; }))
            return address;
    }
    return {};
}

} // namespace MailAddresses
