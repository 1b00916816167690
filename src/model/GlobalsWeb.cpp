#include "model/Globals.h"

#include <QRegularExpression>
#include <QUrl>

namespace Globals {

QString ConvertURLencodings(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Where a soft line break that starts at the "=" at `at` ends, or -1 when there is none. Blanks
// before the line end belong to it: mail transports may add them.
qsizetype softBreakEnd(const QByteArray& bytes, qsizetype at)
{
    qsizetype i = at + 1;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    if (i == bytes.size())
        return i;
    if (bytes[i] == '\r')
        return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? i + 2 : i + 1;
    if (bytes[i] == '\n')
        return i + 1;
    return -1;
}
} // namespace

QString StripEmailEncodings(const QString& text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '=') {
            out += in[i];
            continue;
        }
        if (const qsizetype end = softBreakEnd(in, i); end >= 0) {
            i = end - 1;
            continue;
        }
        const int high = i + 2 < in.size() ? hexValue(in[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(in[i + 2]) : -1;
        if (low >= 0) {
            out += char(high * 16 + low);
            i += 2;
            continue;
        }
        out += '='; // not an escape: a plain "=" of the text
    }
    QString decoded = QString::fromUtf8(out);
    for (const QChar dropped : {QChar(0), kEndOfText, kLF, kTab})
        decoded.remove(dropped);
    return decoded;
}

bool IsValidEmail(const QString& text)
{
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(
            QStringLiteral(R"([a-z0-9_\+-]+(\.[a-z0-9_\+-]+)*@[a-z0-9-]+(\.[a-z0-9-]+)*\.([a-z]{2,}))")),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(text).hasMatch();
}

} // namespace Globals
