// What an FTP server sends, over any bytes: each line read as a reply line, the bytes read by the
// control connection's reply reader, cut into pieces and repeated past the reply limit, and the
// whole text read as a directory listing. A reply line keeps its text, a 257 reply's path reads
// back the same once quoted again, the reader never holds more than the limit, and a listed name
// the recursive download would take as safe never leads out of its folder.
#include "FuzzSupport.h"

#include "ftp/FTPLimits.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPReplyReader.h"
#include "ftp/FTPResponse.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

namespace {
// The path a 257 reply names, quoted as a server quotes it, names the same path.
void checkDirectory(const QString& message)
{
    const QString path = FTPModule::DirectoryFromResponse(message);
    if (path.size() > message.size())
        __builtin_trap();
    const QString quoted = QLatin1Char('"') + QString(path).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                           QLatin1String("\" created");
    if (FTPModule::DirectoryFromResponse(quoted) != path)
        __builtin_trap();
}

// Feeds the bytes in pieces of the given size and checks every reply and what the reader holds.
void readReplies(const QByteArray& bytes, qsizetype piece, QStringConverter::Encoding encoding)
{
    FTPReplyReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        reader.Append(bytes.mid(at, piece));
        while (const auto reply = reader.Next(encoding)) {
            if (reply->Message().size() > FTPLimits::kReplyBytes)
                __builtin_trap();
            checkDirectory(reply->Message());
        }
        if (reader.Held() > FTPLimits::kReplyBytes)
            __builtin_trap();
    }
}

// Feeds the bytes over and over, as a server that never stops would send them, until a reply ends
// (what follows repeats it) or the reader has passed its limit, after which it holds nothing.
void readPastTheLimit(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    const QByteArray block = bytes.repeated(64 * 1024 / bytes.size() + 1);
    FTPReplyReader reader;
    for (qsizetype fed = 0; fed <= FTPLimits::kReplyBytes && !reader.OverLimit(); fed += block.size()) {
        reader.Append(block);
        if (const auto reply = reader.Next(encoding)) {
            if (reply->Message().size() > FTPLimits::kReplyBytes)
                __builtin_trap();
            return;
        }
        if (reader.Held() > FTPLimits::kReplyBytes)
            __builtin_trap();
    }
    // More than the limit came without the end of a reply: the reader has stopped and holds nothing.
    if (!reader.OverLimit() || reader.Held() != 0)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzText(data, size);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const FTPResponse reply(line);
        // The message shown for a reply is the server's own text, as it ended the line.
        if (reply.Code() < 0 || reply.Code() > 999 || !line.endsWith(reply.Message()))
            __builtin_trap();
        (void)reply.Text();
        checkDirectory(reply.Message());
    }

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.isEmpty()) {
        // Once in small pieces, the first byte choosing their size and the encoding; then over and
        // over until past the limit.
        const auto encoding = bytes[0] & 1 ? QStringConverter::Utf8 : QStringConverter::Latin1;
        readReplies(bytes, 1 + uchar(bytes[0]) % 16, encoding);
        readPastTheLimit(bytes, encoding);
    }

    // A fixed clock, so that the same bytes always read the same.
    const QDateTime now(QDate(2026, 3, 15), QTime(12, 0), QTimeZone::utc());
    const FTPListing listing(QStringLiteral("/pub"), text, now);
    const QString folder = QStringLiteral("/local/copy");
    for (int i = 0; i < listing.Count(); ++i) {
        if (!listing.Item(i)->IsSafeName())
            continue;
        // Joined to the local folder as the recursive download joins it, it names an item right in it.
        const QString name = listing.Item(i)->Name();
        const QString local = QDir::cleanPath(FTPModule::RelativeToAbsolute(folder, name));
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String("..") || QFileInfo(local).absolutePath() != folder)
            __builtin_trap();
    }
    return 0;
}
