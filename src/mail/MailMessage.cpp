#include "mail/MailMessage.h"

#include <QByteArray>

#include <algorithm>

namespace {

// RFC 5322: a line should be at most 78 characters and must be at most 998.
constexpr qsizetype kFoldedLine = 78;
// A word that fits on a folded line of its own, after its blank.
constexpr qsizetype kLongestWord = kFoldedLine - 1;

bool plainAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

// Plain ASCII that a reader shows as written: no encoded word of its own ("=?"), no word too
// long to fold.
bool showsAsWritten(const QString& text)
{
    if (!plainAscii(text) || text.contains(QLatin1String("=?")))
        return false;
    const QList<QStringView> words = QStringView(text).split(QLatin1Char(' '));
    return std::all_of(words.begin(), words.end(), [](QStringView word) { return word.size() <= kLongestWord; });
}

QString withoutLineBreaks(const QString& text)
{
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat;
}

// RFC 2047 "B" words of at most 75 characters, never splitting a character, one blank between two.
QString encodedWords(const QString& text)
{
    QStringList words;
    QString chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString next = chunk + text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            next += text.at(++i);
        // 12 characters of "=?UTF-8?B??=" around base64 of the bytes.
        if ((next.toUtf8().size() + 2) / 3 * 4 + 12 > 75 && !chunk.isEmpty()) {
            words.append(chunk);
            chunk = next.mid(chunk.size());
        } else {
            chunk = next;
        }
    }
    if (!chunk.isEmpty())
        words.append(chunk);
    QStringList encoded;
    for (const QString& word : words)
        encoded.append(QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(word.toUtf8().toBase64()) +
                       QStringLiteral("?="));
    return encoded.join(QLatin1Char(' '));
}

} // namespace

QString MailMessage::HeaderValue(const QString& text)
{
    const QString flat = withoutLineBreaks(text);
    return showsAsWritten(flat) ? flat : encodedWords(flat);
}

QString MailMessage::Mailbox(const QString& name, const QString& address)
{
    const QString flat = withoutLineBreaks(name);
    if (flat.isEmpty())
        return address;
    QString shown;
    if (!showsAsWritten(flat)) {
        shown = encodedWords(flat);
    } else {
        static const QString kSpecials = QStringLiteral("()<>[]:;@\\,.\"");
        const bool needsQuotes = std::any_of(flat.begin(), flat.end(), [](QChar c) { return kSpecials.contains(c); });
        if (needsQuotes) {
            QString quoted = flat;
            quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
            quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
            shown = QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            shown = flat;
        }
    }
    return shown + QStringLiteral(" <") + address + QLatin1Char('>');
}

QByteArray MailMessage::HeaderLine(const QString& name, const QString& value)
{
    // Folding puts a line break before a blank that is there, so a reader that unfolds the
    // header gets the value back as it was.
    QByteArray folded = name.toUtf8() + ':';
    qsizetype lineStart = 0;
    for (const QStringView word : QStringView(value).split(QLatin1Char(' '))) {
        const QByteArray bytes = word.toUtf8();
        // A blank of a run of blanks stays where it is: a line of nothing but blanks is no line.
        if (!bytes.isEmpty() && folded.size() - lineStart + 1 + bytes.size() > kFoldedLine &&
            folded.size() > lineStart + 1) {
            folded += "\r\n";
            lineStart = folded.size();
        }
        folded += ' ' + bytes;
    }
    return folded;
}

QString MailMessage::Sender() const
{
    return Mailbox(fromName, fromAddress);
}

QStringList MailMessage::Recipients() const
{
    QStringList addresses;
    for (const auto* list : {&to, &bcc}) {
        for (const MailAddresses::Recipient& recipient : *list)
            addresses.append(recipient.address);
    }
    return addresses;
}

QString MailMessage::ToHeader() const
{
    QStringList mailboxes;
    for (const MailAddresses::Recipient& recipient : to)
        mailboxes.append(Mailbox(recipient.name, recipient.address));
    return mailboxes.join(QStringLiteral(", "));
}
