/*
 * Reads To texts as mailboxes and writes stored addresses back as To text. SplitTo cuts a To text
 * into fields, keeping track of quotes and angle brackets. Parse reads each field as an address
 * alone, an address in brackets, or a name followed by an address in brackets. PlainAddress checks
 * the address against local-part and domain patterns and the SMTP lengths. Collect goes the other
 * way, joining participant addresses into a To text, with AsOneField quoting any address that
 * would split or swallow the fields around it.
 */
#include "mail/MailAddresses.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace MailAddresses {

namespace {

// Control characters are the C0 range below 32 plus DEL (127); a field holding any of them is
// never a recipient.
bool isControl(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
}

bool hasControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

// The text of a quoted string that starts at text[0]; end is set past its closing quote, or -1
// when it is not closed.
QString unquoted(const QString& text, qsizetype& end)
{
    QString content;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash escapes the next character, which is kept without the backslash; a final
        // backslash with nothing after it is kept as itself.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            content += text.at(++i);
        } else if (c == QLatin1Char('"')) {
            end = i + 1;
            return content;
        } else {
            content += c;
        }
    }
    // Unclosed: the caller sees -1 and treats the whole field as no recipient.
    end = -1;
    return {};
}

// "<address>" and nothing else around it.
QString bracketed(const QString& text)
{
    if (!text.startsWith(QLatin1Char('<')) || !text.endsWith(QLatin1Char('>')))
        return {};
    const QString inner = text.mid(1, text.size() - 2);
    // A bracket inside, as in "<a<b@x>", makes the field no mailbox instead of choosing one of the
    // addresses.
    if (inner.contains(QLatin1Char('<')) || inner.contains(QLatin1Char('>')))
        return {};
    return PlainAddress(inner);
}

} // namespace

QStringList SplitTo(const QString& toText)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool angled = false;
    // close keeps a field only if something remains after trimming, and it resets both states so
    // an open quote never carries into the next field.
    const auto close = [&] {
        const QString trimmed = field.trimmed();
        if (!trimmed.isEmpty())
            fields.append(trimmed);
        field.clear();
        quoted = angled = false;
    };
    for (qsizetype i = 0; i < toText.size(); ++i) {
        const QChar c = toText.at(i);
        // A line ends a field whatever it holds, so an unclosed quote spoils one line at most.
        if (c == QLatin1Char('\r')) {
            close();
            if (i + 1 < toText.size() && toText.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        // Example: '"Doe, J" <j@x>, k@y' gives two fields, because the first comma is inside
        // quotes.
        if (c == QLatin1Char(',') && !quoted && !angled) {
            close();
            continue;
        }
        field += c;
        // Inside quotes a backslash takes the next character with it, so an escaped quote does not
        // end the quote; it never takes a CR, which must still end the field.
        if (quoted && c == QLatin1Char('\\') && i + 1 < toText.size() && toText.at(i + 1) != QLatin1Char('\r')) {
            field += toText.at(++i);
        } else if (c == QLatin1Char('"') && !angled) {
            quoted = !quoted;
        } else if (c == QLatin1Char('<') && !quoted) {
            angled = true;
        } else if (c == QLatin1Char('>') && !quoted) {
            angled = false;
        }
    }
    // The last field has no separator after it, so it is closed here.
    close();
    return fields;
}

Recipient Parse(const QString& field)
{
    Recipient recipient;
    recipient.text = field.trimmed();
    const QString& text = recipient.text;
    // Empty or control-bearing fields come back with text set but address empty, so the caller can
    // still name the bad field.
    if (text.isEmpty() || hasControl(text))
        return recipient;
    // A quoted display name: the name comes from inside the quotes with escapes removed, and
    // everything after the closing quote must be exactly one bracketed address.
    if (text.startsWith(QLatin1Char('"'))) {
        qsizetype end = -1;
        const QString name = unquoted(text, end);
        if (end < 0)
            return recipient;
        recipient.address = bracketed(text.mid(end).trimmed());
        // The name is kept only when the address is good, so an unusable recipient has neither
        // name nor address.
        if (recipient.usable())
            recipient.name = name;
        return recipient;
    }
    const qsizetype open = text.indexOf(QLatin1Char('<'));
    if (open < 0) {
        // With no bracket, the whole field must be one plain address and there is no display name.
        recipient.address = PlainAddress(text);
        return recipient;
    }
    const QString name = text.left(open).trimmed();
    // A quote or '>' before the bracket makes the field no mailbox, e.g. 'a"b <c@d>'.
    if (name.contains(QLatin1Char('"')) || name.contains(QLatin1Char('>')))
        return recipient;
    recipient.address = bracketed(text.mid(open));
    if (recipient.usable())
        recipient.name = name;
    return recipient;
}

QList<Recipient> ParseTo(const QString& toText)
{
    QList<Recipient> recipients;
    for (const QString& field : SplitTo(toText))
        recipients.append(Parse(field));
    return recipients;
}

QString PlainAddress(const QString& text)
{
    static const QRegularExpression local(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*")));
    static const QRegularExpression domain(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*")));
    // The last '@' splits the parts, so any other '@' falls in the local part and fails its
    // pattern; at <= 0 rejects a text with no '@' and an empty local part.
    const qsizetype at = text.lastIndexOf(QLatin1Char('@'));
    if (at <= 0)
        return {};
    const QString localPart = text.left(at);
    QString domainPart = text.mid(at + 1);
    // A domain with non-ASCII letters is converted to its ASCII form first, so the length and
    // pattern checks apply to the form that is returned.
    if (std::any_of(domainPart.begin(), domainPart.end(), [](QChar c) { return c.unicode() > 127; }))
        domainPart = QString::fromLatin1(QUrl::toAce(domainPart));
    // The lengths SMTP allows (RFC 5321): 64 for the local part, 254 in all.
    if (localPart.size() > 64 || localPart.size() + 1 + domainPart.size() > 254)
        return {};
    // The patterns are anchored, so the whole part must match: a leading, trailing or doubled dot
    // is refused, and so is a domain label that starts or ends with a hyphen.
    if (!local.match(localPart).hasMatch() || !domain.match(domainPart).hasMatch())
        return {};
    return localPart + QLatin1Char('@') + domainPart;
}

int CountFields(const QString& toText, const QString& delimiter)
{
    // Example: "a;b;;c" with ";" gives 4, since the empty field between the two delimiters counts.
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
    // A stable sort that ignores case keeps the first-listed spelling ahead of its equals, so the
    // pass below keeps that spelling.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList kept;
    for (const QString& address : sorted) {
        if (address.isEmpty() || (requireAt && !address.contains(QLatin1Char('@'))))
            continue;
        // After sorting, spellings that differ only in case sit next to each other, so comparing
        // with the last kept one drops every later spelling.
        if (!kept.isEmpty() && kept.last().compare(address, Qt::CaseInsensitive) == 0)
            continue;
        kept.append(address);
    }
    // Quoting comes after sorting and removing duplicates, so both are judged on the addresses as
    // stored.
    for (QString& address : kept)
        address = AsOneField(address);
    return kept.join(delimiter);
}

QString AsOneField(const QString& address)
{
    // A comma or line break would cut it, an open quote or bracket would take in the fields after it.
    static const QString kCutters = QStringLiteral(",\"<>\r\n");
    // An address that already parses as a mailbox, or that holds none of the cutting characters,
    // is returned unchanged.
    if (Parse(address).usable() ||
        std::none_of(address.begin(), address.end(), [](QChar c) { return kCutters.contains(c); }))
        return address;
    // Backslashes are doubled before quotes are escaped, so the added escapes are not doubled
    // again. Example: a@x,b@y becomes "a@x,b@y", which SplitTo keeps as one field and Parse reads
    // as a name with no address.
    QString quoted = Shown(address);
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Shown(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown) {
        // This keeps a CR or LF in the text from breaking the lines of the message it is shown in.
        if (isControl(c))
            c = QChar(0xFFFD);
    }
    return shown;
}

} // namespace MailAddresses
