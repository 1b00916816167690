/*
 * Reads and reshapes the text of server replies and remote paths, with byte counts and text-file
 * extensions beside them. withoutTrailingSlash removes at most one "/" and is the step that
 * MatchDirectory, ParentDirectory and NameFromPath share. ParentDirectory hands its result to
 * RelativeToAbsolute, and IsTextFile reads its name through NameFromPath. TextExtensions keeps one
 * static list, so a change any caller makes to it holds for every later call.
 */
#include "ftp/FTPModule.h"

#include "ftp/FTPCommand.h"

#include <QLocale>

#include <limits>

namespace FTPModule {

namespace {
const QLatin1Char kSlash('/');
const QLatin1Char kQuote('"');

// Drops exactly one "/": "//" gives "/", and "/" gives the empty text.
QString withoutTrailingSlash(const QString& path)
{
    return path.endsWith(kSlash) ? path.chopped(1) : path;
}
} // namespace

QString GetBefore(const QString& text, const QString& separator)
{
    // The separator is matched with letter case ignored, so "port" finds "PORT".
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.left(at);
}

QString GetAfter(const QString& text, const QString& separator)
{
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.mid(at + separator.size());
}

QString Quote(const QString& text)
{
    return kQuote + text + kQuote;
}

QString ShownReply(const QString& text)
{
    if (text.size() <= kShownReply)
        return text;
    // A high surrogate as the last kept character would lose its partner. In that case 299
    // characters are kept before the "…" instead of 300.
    qsizetype cut = kShownReply;
    // Never half a surrogate pair.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

bool MatchDirectory(const QString& first, const QString& second)
{
    return withoutTrailingSlash(first).compare(withoutTrailingSlash(second), Qt::CaseInsensitive) == 0;
}

QString ParentDirectory(const QString& path, const QString& current)
{
    const QString trimmed = withoutTrailingSlash(path);
    // "/a" has 2 parts and gives "/". Both "/" (trimmed to empty) and "a" have 1 part and give
    // current. "a/b" gives current + "/a".
    const qsizetype parts = trimmed.count(kSlash) + 1;
    if (parts == 2 && trimmed.startsWith(kSlash))
        return QStringLiteral("/");
    if (parts < 2)
        return current;
    return RelativeToAbsolute(current, trimmed.left(trimmed.lastIndexOf(kSlash)));
}

QString NameFromPath(const QString& path)
{
    const QString trimmed = withoutTrailingSlash(path);
    // lastIndexOf gives -1 when there is no "/", so the whole trimmed text is kept.
    return trimmed.mid(trimmed.lastIndexOf(kSlash) + 1);
}

QString RelativeToAbsolute(const QString& base, const QString& path)
{
    if (path.startsWith(kSlash))
        return path;
    // An empty base still gets the "/", so "" and "x" give "/x".
    return base.endsWith(kSlash) ? base + path : base + kSlash + path;
}

QString DirectoryFromResponse(const QString& message)
{
    // For '"/a ""b""" made', the loop keeps /a, reads each doubled quote as one, and stops at the
    // single quote, giving /a "b".
    const qsizetype open = message.indexOf(kQuote);
    if (open < 0)
        return message.section(QLatin1Char(' '), 0, 0);
    // A quote inside the path comes doubled; a single one closes it.
    QString path;
    for (qsizetype i = open + 1; i < message.size(); ++i) {
        if (message[i] != kQuote) {
            path += message[i];
        } else if (i + 1 < message.size() && message[i + 1] == kQuote) {
            path += kQuote;
            ++i;
        } else {
            return path;
        }
    }
    return QString();
}

bool ChangeDirectories(const QString& target, const QString& current, std::shared_ptr<FTPCommand>& command)
{
    // The comparison ignores case but not slashes, so "/a/" against "/a" still yields a CWD.
    if (target.isEmpty() || target.compare(current, Qt::CaseInsensitive) == 0)
        return false;
    command = std::make_shared<FTPCommand>(QStringLiteral("CWD"), target);
    return true;
}

bool TransferComplete(int code)
{
    return code == 226 || code == 250;
}

QString FormatBytes(qint64 bytes)
{
    constexpr qint64 kilo = 1024;
    constexpr qint64 mega = kilo * 1024;
    constexpr qint64 giga = mega * 1024;
    const QLocale locale;
    // Negative counts also land here and are shown as bytes. 1572864 falls in the MB branch and
    // gives "1.5MB".
    if (bytes < kilo)
        return locale.toString(bytes) + QLatin1Char('B');

    // Only the byte count is grouped.
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (bytes < mega)
        return ungrouped.toString(double(bytes) / kilo, 'f', 0) + QLatin1Char('K');
    if (bytes < giga)
        return ungrouped.toString(double(bytes) / mega, 'f', 1) + QLatin1String("MB");
    return ungrouped.toString(double(bytes) / giga, 'f', 1) + QLatin1String("GB");
}

QStringList& TextExtensions()
{
    // Application-wide: the same list serves every pool and every connection.
    static QStringList extensions;
    // Refilled whenever it is empty, so a caller that clears the list gets the defaults back on
    // the next call.
    if (extensions.isEmpty())
        extensions =
            QStringLiteral("txt cgi htm html shtml xml xsl php php3 js css asp java c cp cpp m h pl py rb sh")
                .split(QLatin1Char(' '));
    return extensions;
}

bool IsTextFile(const QString& path)
{
    const QString name = NameFromPath(path);
    if (name.isEmpty())
        return false;
    // With no "." the index is 0 and the whole name counts, so a file named "txt" is text. A name
    // that ends in "." gives an empty extension and is not text.
    const QString extension = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
    return !extension.isEmpty() && TextExtensions().contains(extension, Qt::CaseInsensitive);
}

qint64 LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const bool negative = i < text.size() && text[i] == QLatin1Char('-');
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    // Counted towards the negative end, which reaches one further than the positive end.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int digit = text[i].unicode() - '0';
        // Each step keeps value * 10 - digit at or above lowest. The division rounds toward zero,
        // which gives the exact bound. "  +12x" goes 0, -1, -12 and returns 12.
        value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
    }
    if (negative)
        return value;
    // Negating lowest would overflow, so a positive overflow returns max instead.
    return value == lowest ? std::numeric_limits<qint64>::max() : -value;
}

} // namespace FTPModule
