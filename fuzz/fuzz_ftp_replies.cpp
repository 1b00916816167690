// What an FTP server sends, over any bytes: each line read as a reply line, and the whole text read
// as a directory listing. A reply line keeps its text, and a listed name the recursive download
// would take as safe never leads out of its folder.
#include "FuzzSupport.h"

#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPResponse.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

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
