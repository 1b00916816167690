/*
 * Formats a number by a picture pattern in which each '0' marks a required digit and each '#'
 * after the point an optional fractional digit. A trailing '%' scales the value by 100 and is
 * appended again. The sign is added only when a shown digit is nonzero. For example, 3.14159 with
 * "00.0#" gives "03.14".
 */
#include "model/Globals.h"

#include <algorithm>
#include <cmath>

namespace Globals {

QString FormatNumber(double value, const QString& picture)
{
    QString pattern = picture;
    const bool percent = pattern.endsWith(QLatin1Char('%'));
    if (percent) {
        pattern.chop(1);
        value *= 100.0;
    }
    // Non-finite values skip the picture entirely.
    if (!std::isfinite(value))
        return Str(value) + (percent ? QStringLiteral("%") : QString());

    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView intPicture = QStringView(pattern).left(point < 0 ? pattern.size() : point);
    const QStringView fracPicture = point < 0 ? QStringView() : QStringView(pattern).mid(point + 1);
    const qsizetype minIntDigits = intPicture.count(QLatin1Char('0'));
    const qsizetype minFracDigits = fracPicture.count(QLatin1Char('0'));
    // The integer part's '#' signs are not counted, so only its zeros set a width.
    const qsizetype maxFracDigits = minFracDigits + fracPicture.count(QLatin1Char('#'));

    // The absolute value is rounded to the most fractional digits; the sign is handled at the end.
    const QString fixed = QString::number(std::fabs(value), 'f', int(maxFracDigits));
    const qsizetype fixedPoint = fixed.indexOf(QLatin1Char('.'));
    QString whole = fixedPoint < 0 ? fixed : fixed.left(fixedPoint);
    QString fraction = fixedPoint < 0 ? QString() : fixed.mid(fixedPoint + 1);

    // Zeros beyond the required count are trimmed: 2.50 with "0.0#" gives "2.5".
    while (fraction.size() > minFracDigits && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // This lets "#.#" render 0.5 as ".5", while zeros in the picture restore a leading "0".
    if (whole == QLatin1String("0"))
        whole.clear();
    while (whole.size() < minIntDigits)
        whole.prepend(QLatin1Char('0'));

    // A value that rounds to zero shows no sign.
    const QString digits = whole + fraction;
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(),
                                                   [](QChar c) { return c > QLatin1Char('0'); });
    QString text = negative ? QStringLiteral("-") : QString();
    text += whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    if (percent)
        text += QLatin1Char('%');
    return text;
}

} // namespace Globals
