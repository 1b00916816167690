/*
 * Converts between text and the store's values: booleans, numbers and the control characters
 * inside report cells. Numbers are written with std::to_chars and read by copying the accepted
 * ASCII prefix into a byte buffer for std::from_chars, so no locale setting ever changes the
 * result. ValInt reads short integers directly and falls back on Val and ToInt32 for anything
 * longer. The split and strip helpers are built on these and on QString's own replace and remove.
 */
#include "model/Globals.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Globals {

QString boolStr(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString boolString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool stringBool(const QString& text)
{
    // Only the exact word matches, in any letter case: "TRUE" is true, while " true" with a
    // leading blank is false because nothing is trimmed.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool boolvalue(const QString& text)
{
    return stringBool(text);
}

QString ConvertCRs(const QString& text)
{
    QString result = text;
    // Only CR is replaced, and LF stays. Run ConvertCRs first and then ConvertCRtoBR: "a\rb"
    // becomes "a" Chr(31) "b" and then "a<BR />b".
    return result.replace(kCR, kUnitSeparator);
}

QString ConvertCRtoBR(const QString& text)
{
    QString result = text;
    return result.replace(kUnitSeparator, QLatin1String("<BR />"));
}

QString EncloseInString(const QString& text, const QString& delimiter)
{
    return delimiter + text + delimiter;
}

namespace {
template <typename T> QString shortestText(T value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString Str(double value)
{
    return shortestText(value);
}

QString Str(float value)
{
    return shortestText(value);
}

QString Str(int value)
{
    return QString::number(value);
}

// Each accepted part is copied as ASCII into number, and nothing else is. Trace of "  -.5e2x": the
// blanks are skipped, the sign is noted, there are no integer digits, the fraction "5" becomes
// "0.5", the exponent makes "0.5e2", from_chars gives 50, and the result is -50.
double Val(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == kTab))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    QByteArray number;
    const qsizetype intStart = i;
    while (i < n && isDigit(text[i]))
        number += char(text[i++].unicode());
    const bool hasIntDigits = i > intStart;

    bool hasFracDigits = false;
    if (i < n && text[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        QByteArray fraction;
        while (j < n && isDigit(text[j]))
            fraction += char(text[j++].unicode());
        hasFracDigits = !fraction.isEmpty();
        // A dot with no digits on either side ends the number, so "." or "-.e3" gives 0. In "7."
        // the dot is consumed and the value stays 7.
        if (hasIntDigits || hasFracDigits) {
            if (number.isEmpty())
                number.append('0');
            if (hasFracDigits)
                number += '.' + fraction;
            i = j;
        }
    }
    if (!hasIntDigits && !hasFracDigits)
        return 0.0;

    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exponent += char(text[j++].unicode());
        const qsizetype digitsStart = j;
        while (j < n && isDigit(text[j]))
            exponent += char(text[j++].unicode());
        // An exponent without digits is ignored: "3e+" reads as 3.
        if (j > digitsStart)
            number += exponent;
    }

    double value = 0.0;
    const auto result = std::from_chars(number.constData(), number.constData() + number.size(), value);
    // On out-of-range, from_chars leaves value untouched, so it is set here. The sign is applied
    // afterwards: "-1e999" gives minus infinity and "1e-999" gives 0.
    if (result.ec == std::errc::result_out_of_range) {
        // Either far too large or far too small to hold: the nearest the type can show.
        const bool tiny = number.contains("e-");
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

int ToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    // The comparisons come before the cast so that it never overflows. trunc rounds toward zero:
    // -2.7 gives -2.
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}

int ValInt(QStringView text)
{
    // Most texts read are a few plain digits (picks, IDs, counts): those need no conversion
    // through a double. A fraction, an exponent or ten digits and more take the full reading.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == kTab))
        ++i;
    const bool negative = i < n && text[i] == QLatin1Char('-');
    if (i < n && (negative || text[i] == QLatin1Char('+')))
        ++i;
    const qsizetype digitsStart = i;
    // Up to ten digits are read to tell a plain number from a long one, so the sum needs 64 bits.
    qint64 value = 0;
    while (i < n && i - digitsStart < 10 && isDigit(text[i]))
        value = value * 10 + (text[i++].unicode() - u'0');
    const qsizetype digits = i - digitsStart;
    // This path is taken for one to nine digits not followed by '.', 'e' or 'E': "  42abc" gives
    // 42. Ten digits ("2147483648"), "12.9" and "1e3" go through Val, giving 2147483647, 12 and
    // 1000.
    const bool plain = digits > 0 && digits < 10 &&
                       (i == n || (text[i] != QLatin1Char('.') && text[i] != QLatin1Char('e') &&
                                   text[i] != QLatin1Char('E')));
    if (plain)
        return static_cast<int>(negative ? -value : value);
    return ToInt32(Val(text));
}

QList<double> SplitToDouble(const QString& text, const QString& separator)
{
    QList<double> values;
    // Empty fields are kept, so "1,,3" gives 1, 0, 3, and an empty text gives a single 0.
    const auto fields = text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    values.reserve(fields.size());
    for (const auto& field : fields)
        values.append(Val(field));
    return values;
}

QList<int> SplitToIntArray(const QString& text, const QString& separator)
{
    QList<int> values;
    const auto fields = text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    values.reserve(fields.size());
    for (const auto& field : fields)
        values.append(ValInt(field));
    return values;
}

namespace {
QString removeAll(QString text, std::initializer_list<QChar> characters)
{
    for (QChar c : characters)
        text.remove(c);
    return text;
}
} // namespace

QString Strip_All(const QString& text)
{
    return removeAll(text, {QLatin1Char(' '), kCR, kLF, kTab, kEndOfText});
}

QString Strip_Returns(const QString& text)
{
    return removeAll(text, {kCR, kLF, kTab, kEndOfText});
}

QString Strip_Whitespace(const QString& text)
{
    QString result = text;
    const QString twoSpaces = QStringLiteral("  ");
    // Each pass halves every run of spaces, and the loop goes on until none is left: four spaces
    // become two, then one.
    while (result.contains(twoSpaces))
        result.replace(twoSpaces, QStringLiteral(" "));
    // CRs are handled before LFs, so a CR LF with a following space joins cleanly: "a\r\n b" loses
    // the CR, then the LF and the space, giving "ab".
    result.replace(QString(kCR) + QLatin1Char(' '), QString());
    result.remove(kCR);
    result.replace(QString(kLF) + QLatin1Char(' '), QString());
    result.remove(kLF);
    return result;
}

} // namespace Globals
