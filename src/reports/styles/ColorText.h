#pragma once
// ColorText: the hexadecimal colour texts of the styled-text XML, the style sheets and the HTML
// field, which all read their digits leniently.

#include <QColor>
#include <QString>
#include <QStringView>

namespace ColorText {

// How many hexadecimal digits, in either letter case, the text starts with.
qsizetype LeadingHexDigits(QStringView text);
// The value of the hexadecimal digits at the start of the text, in either letter case; 0 when it
// starts with none. Past eight digits only the last eight count.
quint32 LeadingHex(QStringView text);
// "#" and six upper-case hexadecimal digits: red, green, blue.
QString HtmlHex(const QColor& color);

} // namespace ColorText
