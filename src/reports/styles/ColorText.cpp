/*
 * Formats a colour as "#" plus three upper-case hexadecimal pairs, and reads the run of ASCII
 * hexadecimal digits at a text's start as one number.
 */
#include "reports/styles/ColorText.h"

#include <algorithm>
#include <cctype>

namespace ColorText {

namespace {

QString hexPair(int value)
{
    return QString::number(value & 0xFF, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

qsizetype LeadingHexDigits(QStringView text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].unicode() < 128 && std::isxdigit(text[digits].unicode()))
        ++digits;
    return digits;
}

quint32 LeadingHex(QStringView text)
{
    const qsizetype digits = LeadingHexDigits(text);
    // With "123456789" nine digits are counted and eight kept, so "23456789" is read; at most
    // eight digits always fit 32 bits.
    const qsizetype kept = std::min<qsizetype>(digits, 8);
    return text.mid(digits - kept, kept).toUInt(nullptr, 16);
}

QString HtmlHex(const QColor& color)
{
    return QLatin1Char('#') + hexPair(color.red()) + hexPair(color.green()) + hexPair(color.blue());
}

} // namespace ColorText
