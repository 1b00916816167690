#include "reports/pane/FieldWidth.h"

namespace FieldWidth {

QString Unit(const QString& width)
{
    if (width.isEmpty() || width.endsWith(QLatin1Char('*')))
        return QStringLiteral("*");
    if (width.endsWith(QLatin1Char('%')))
        return QStringLiteral("%");
    return QString();
}

QString Shown(const QString& width)
{
    QString number = width;
    if (number.endsWith(QLatin1Char('*')) || number.endsWith(QLatin1Char('%')))
        number.chop(1);
    return number;
}

QString Stored(const QString& entered, const QString& previous)
{
    return entered + Unit(previous);
}

} // namespace FieldWidth
