#include "mail/MailMessage.h"

#include <QByteArray>

namespace {

bool plainAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

QString withoutLineBreaks(const QString& text)
{
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat;
}

// RFC 2047 "B" words of at most 75 characters, never splitting a character.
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
    return encoded.join(QStringLiteral("\r\n "));
}

} // namespace

QString MailMessage::HeaderValue(const QString& text)
{
    const QString flat = withoutLineBreaks(text);
    return plainAscii(flat) ? flat : encodedWords(flat);
}

QString MailMessage::Mailbox(const QString& name, const QString& address)
{
    const QString flat = withoutLineBreaks(name);
    if (flat.isEmpty())
        return address;
    QString shown;
    if (!plainAscii(flat)) {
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
