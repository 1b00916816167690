/*
 * Turns the control connection's bytes into whole replies. Append compacts away the bytes already
 * read and adds the new ones. Next cuts the next CR LF line, parses it as an FTPResponse, and
 * either gathers it into a multi-line message or returns the finished reply. The resume point of
 * the CR LF search and the byte count of the reply in progress persist between calls. Once a reply
 * passes FTPLimits::kReplyBytes, Clear empties everything and the over-limit flag then stops both
 * methods.
 */
#include "ftp/FTPReplyReader.h"

#include "ftp/FTPLimits.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <utility>

void FTPReplyReader::Append(const QByteArray& bytes)
{
    if (myOverLimit || bytes.isEmpty())
        return;
    // Compacting happens here rather than in Next, so positions stay fixed while Next loops;
    // myScanned counts from myStart, so it survives the shift.
    if (myStart > 0) {
        myBytes.remove(0, myStart);
        myStart = 0;
    }
    myBytes += bytes;
}

std::shared_ptr<FTPResponse> FTPReplyReader::Next(QStringConverter::Encoding encoding)
{
    while (!myOverLimit) {
        // A CR that ended the bytes searched before may begin the CR LF.
        const qsizetype from = myStart + (myScanned > 0 ? myScanned - 1 : 0);
        const qsizetype end = myBytes.indexOf("\r\n", from);
        // Example: with myStart 0 and the bytes "220 Hi\r\n", end is 6 and length is 6.
        const qsizetype length = (end < 0 ? myBytes.size() : end) - myStart;
        // Counts the earlier lines of this reply plus this line, so a line that never ends is
        // caught while it grows.
        if (myReplyBytes + length > FTPLimits::kReplyBytes) {
            Clear();
            myOverLimit = true;
            return nullptr;
        }
        if (end < 0) {
            myScanned = length;
            return nullptr;
        }

        QStringDecoder decoder(encoding);
        // Only a reply that has ended is made an object: a long multi-line reply costs its text.
        FTPResponse line(QString(decoder.decode(QByteArrayView(myBytes).sliced(myStart, length))));
        // Skips the CR LF; the bytes before it stay until the next Append compacts them.
        myStart = end + 2;
        myScanned = 0;
        if (line.Partial()) {
            if (!myMessage.isEmpty())
                myMessage += QLatin1Char('\r');
            myMessage += line.Message();
            // Each joined line counts with its CR LF toward the limit; the final line of a reply
            // resets the count.
            myReplyBytes += length + 2;
            continue;
        }
        if (!myMessage.isEmpty())
            line.SetMessage(std::exchange(myMessage, QString()) + QLatin1Char('\r') + line.Message());
        myReplyBytes = 0;
        return std::make_shared<FTPResponse>(line);
    }
    return nullptr;
}

void FTPReplyReader::Clear()
{
    myBytes.clear();
    myStart = 0;
    myScanned = 0;
    myMessage.clear();
    myReplyBytes = 0;
    myOverLimit = false;
}
