#include "model/Globals.h"

#include <QHash>
#include <QSet>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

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

// The codes a mailed web entry is decoded from: the punctuation of the decode table, "=" itself
// (the send-mail scripts write a typed "=" as "=3D") and the bytes of characters beyond ASCII.
// Never a control character, a digit or a letter: a code that turned into a line break or joined
// text into a tag would let a participant's text start fields of its own.
bool decodedMailCode(int byte)
{
    return (byte >= 0x20 && byte <= 0x2F) || (byte >= 0x3A && byte <= 0x40) || (byte >= 0x5E && byte <= 0x60) ||
           (byte >= 0x7B && byte <= 0x7E) || byte >= 0x80;
}

// A mail body's quoted-printable codes of the table decoded, and its soft line breaks removed
// when the body is quoted-printable; every other "=" stays as written. A mail reader's shown text
// is already decoded: an "=" that ends a line there is what the participant typed, and joining
// the line would let the text that follows close the field and start tags of its own.
QString decodedMailBody(QStringView body, bool quotedPrintable)
{
    const QByteArray in = body.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '=') {
            out += in[i];
            continue;
        }
        if (const qsizetype end = quotedPrintable ? softBreakEnd(in, i) : -1; end >= 0) {
            i = end - 1;
            continue;
        }
        const int high = i + 2 < in.size() ? hexValue(in[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(in[i + 2]) : -1;
        if (low >= 0 && decodedMailCode(high * 16 + low)) {
            out += char(high * 16 + low);
            i += 2;
            continue;
        }
        out += '=';
    }
    return QString::fromUtf8(out);
}

// A stretch of a mail text: a header section, or a stretch of body and whether the headers it
// follows declare it quoted-printable.
struct MailTextPiece
{
    qsizetype start;
    qsizetype end;
    bool header;
    bool quotedPrintable;
};

bool isMailHeaderField(QStringView line)
{
    // Blanks may stand between a field's name and its colon (RFC 5322's obsolete syntax).
    static const QRegularExpression field(QStringLiteral("^[!-9;-~]+[ \t]*:"));
    static const QRegularExpression blockTag(
        QStringLiteral("^Java(Name|Email|Info[1-5]|Tiebreaker|Data):"), QRegularExpression::CaseInsensitiveOption);
    // A line of the entry's block is never a header, so no text can keep its fields from being decoded.
    return field.match(line).hasMatch() && !blockTag.match(line).hasMatch();
}

// Whether the text is a mailbox: its first line that is not empty is a "From " line (not a
// "From :" header field, which a mail reader may show).
bool isMailbox(const QString& text)
{
    static const QRegularExpression firstLine(QStringLiteral("^[ \t\r\n]*From (?![ \t]*:)"));
    return firstLine.match(text).hasMatch();
}

// The text cut into header sections and body: headers are those of the message at the start of
// the text, of each message of a mailbox (after its "From " line), of each part of a multipart
// body (after its boundary) and of a mail carried whole inside another. Nothing else opens a
// header section inside a body: a "From " line is a separator only in a text that is a mailbox
// from its start (a mailbox escapes such lines in its messages' bodies), and elsewhere it is a
// line a participant may have typed. Header values hold what a participant typed (a Reply-To
// address), so they are never decoded. A body is quoted-printable only where the headers it
// follows say so: text pasted from a mail reader has none.
QList<MailTextPiece> mailTextPieces(const QString& text)
{
    QList<MailTextPiece> pieces;
    auto add = [&pieces](qsizetype start, qsizetype end, bool header, bool quotedPrintable) {
        if (!pieces.isEmpty() && pieces.last().header == header &&
            pieces.last().quotedPrintable == quotedPrintable)
            pieces.last().end = end;
        else
            pieces.append({start, end, header, quotedPrintable});
    };
    static const QRegularExpression boundaryParameter(QStringLiteral("boundary=\"?([^\";\\s]+)"),
                                                      QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression encodingField(QStringLiteral("^Content-Transfer-Encoding[ \t]*:"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const bool mailbox = isMailbox(text);
    QSet<QString> boundaries; // the multipart boundaries of the message under way
    bool headersMayStart = true; // the line may begin a header section
    bool inHeaders = false;
    bool carriesMail = false;    // the header section names a mail carried whole as its body
    bool afterEmptyLine = true;
    QString encoding;             // the header section's transfer encoding, unfolded
    bool inEncoding = false;      // the header line under way is that field's
    bool quotedPrintable = false; // the body under way
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != kCR && text[end] != kLF)
            ++end;
        const QStringView line = QStringView(text).mid(start, end - start);
        if (end < text.size())
            end += text[end] == kCR && end + 1 < text.size() && text[end + 1] == kLF ? 2 : 1;
        const bool empty = line.trimmed().isEmpty();
        const bool continued = !empty && (line[0] == QLatin1Char(' ') || line[0] == QLatin1Char('\t'));
        bool header = false;
        if (inHeaders) {
            header = continued || isMailHeaderField(line);
            if (!header) {
                inHeaders = false;
                // The empty line ends the section; a mail carried whole starts with its own headers.
                header = empty;
                headersMayStart = empty && carriesMail;
                carriesMail = false;
                quotedPrintable =
                    encoding.trimmed().startsWith(QLatin1String("quoted-printable"), Qt::CaseInsensitive);
            }
        } else if (mailbox && !empty && (headersMayStart || afterEmptyLine) &&
                   line.startsWith(QLatin1String("From "))) {
            header = true; // a mailbox's separator: a message's headers follow
            headersMayStart = true;
            boundaries.clear();
            quotedPrintable = false;
        } else if (headersMayStart && isMailHeaderField(line)) {
            header = inHeaders = true;
            headersMayStart = false;
            encoding.clear();
        } else if (!empty) {
            // A part's boundary line: its headers follow, unless it closes the multipart. Empty
            // lines before a message's headers are passed over. What follows either is no longer
            // the body of the part before.
            const QString after = line.mid(2).trimmed().toString();
            const bool boundary = line.startsWith(QLatin1String("--")) && boundaries.contains(after);
            const bool closing = line.startsWith(QLatin1String("--")) &&
                                 after.endsWith(QLatin1String("--")) && boundaries.contains(after.chopped(2));
            headersMayStart = boundary;
            if (boundary || closing)
                quotedPrintable = false;
        }
        if (inHeaders) {
            if (const QRegularExpressionMatch match = boundaryParameter.match(line); match.hasMatch())
                boundaries.insert(match.captured(1));
            if (line.contains(QLatin1String("message/rfc822"), Qt::CaseInsensitive))
                carriesMail = true;
            if (!continued) {
                const QRegularExpressionMatch match = encodingField.match(line);
                inEncoding = match.hasMatch();
                if (inEncoding)
                    encoding = line.mid(match.capturedLength()).toString();
            } else if (inEncoding) {
                encoding += line;
            }
        }
        afterEmptyLine = empty;
        add(start, end, header, !header && quotedPrintable);
        start = end;
    }
    return pieces;
}
// The characters of an XML 1.0 name, and those that may also start one.
bool nameStartCharacter(char32_t c)
{
    return c == U'_' || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool nameCharacter(char32_t c)
{
    return nameStartCharacter(c) || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Older readers (Qt's among them) take fewer characters in names than the rules above: a name
// character beyond ASCII stays only where a reader takes it, so every reader can read the file.
bool readersTakeInName(char32_t c, bool atStart)
{
    if (c < 0x80)
        return true;
    static QMutex guard;
    static QHash<quint64, bool> known;
    const quint64 key = (quint64(c) << 1) | (atStart ? 1 : 0);
    const QMutexLocker lock(&guard);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QString character = QString::fromUcs4(&c, 1);
    QXmlStreamReader probe(QStringLiteral("<") + (atStart ? QString() : QStringLiteral("a")) + character +
                           QStringLiteral("/>"));
    while (!probe.atEnd())
        probe.readNext();
    return *known.insert(key, !probe.hasError());
}

} // namespace

namespace {
const QLatin1String kCellMarkers[] = {
    QLatin1String("#lnk#"),        QLatin1String("#image#"),      QLatin1String("#correct#"),
    QLatin1String("#strikethru#"), QLatin1String("#cellitalic#"),
};
} // namespace

QString WithoutCellMarkers(QString text)
{
    // Removing one marker can join the text around it into another, so repeat until none is left.
    bool removed = true;
    while (removed) {
        removed = false;
        for (const QLatin1String& marker : kCellMarkers) {
            if (text.contains(marker, Qt::CaseInsensitive)) {
                text.remove(marker, Qt::CaseInsensitive);
                removed = true;
            }
        }
    }
    return text;
}

QString PlainCellText(const QString& text)
{
    QString cell = text;
    cell.replace(QLatin1String("\r\n"), QLatin1String(" "));
    cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return WithoutCellMarkers(cell);
}

QString SafeLinkAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    // Browsers ignore control characters and blanks inside a scheme ("java\tscript:").
    QString squeezed;
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x20)
            squeezed += c;
    }
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = scheme.match(squeezed);
    if (match.hasMatch()) {
        const QString name = match.captured(1).toLower();
        if (name != QLatin1String("http") && name != QLatin1String("https") &&
            name != QLatin1String("mailto"))
            return QString();
    }
    return trimmed.toHtmlEscaped();
}

QString StripEmailEncodings(const QString& text)
{
    QString source = text;
    source.remove(QChar(0));
    QString decoded;
    decoded.reserve(source.size());
    for (const MailTextPiece& piece : mailTextPieces(source)) {
        const QStringView part = QStringView(source).mid(piece.start, piece.end - piece.start);
        decoded += piece.header ? part.toString() : decodedMailBody(part, piece.quotedPrintable);
    }
    for (const QChar dropped : {kEndOfText, kTab})
        decoded.remove(dropped);
    // Every line break becomes one CR, whether the mail was stored with CR LF or, as mailboxes
    // and maildirs often are, with bare LF.
    decoded.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    decoded.replace(kLF, kCR);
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

QString XmlElementName(const QString& heading)
{
    if (heading.isEmpty())
        return QStringLiteral("Field");
    QString name;
    for (const char32_t c : heading.toUcs4())
        name += nameCharacter(c) && readersTakeInName(c, false) ? QString::fromUcs4(&c, 1) : QStringLiteral("_");
    // A digit, "-" or "." may stand in a name but not at its start.
    // A heading of lone surrogates leaves no character at all.
    const auto characters = name.toUcs4();
    if (characters.isEmpty() || !nameStartCharacter(characters.first()) ||
        !readersTakeInName(characters.first(), true))
        name.prepend(QLatin1Char('_'));
    return name;
}

} // namespace Globals
