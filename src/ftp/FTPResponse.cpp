/*
 * Holds one FTP reply. Parse splits a received line into code, partial flag and message, and
 * Create sets these directly. Text rebuilds the line from them, and ShownText shortens a server's
 * text for display. A transfer's data and its optional encoding ride along with the reply that
 * closes the transfer, and DataText decodes them on demand.
 */
#include "ftp/FTPResponse.h"

#include "ftp/FTPModule.h"

FTPResponse::FTPResponse(const QString& line)
{
    Parse(line);
}

FTPResponse::FTPResponse(int code, const QString& message, bool partial)
{
    Create(code, message, partial);
}

void FTPResponse::Create(int code, const QString& message, bool partial)
{
    myCode = code;
    myMessage = message;
    myPartial = partial;
}

void FTPResponse::Parse(const QString& line)
{
    const auto digit = [&line](int i) { return line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9'); };
    // Example: "230 OK" gives code 230, not partial, message "OK"; "23" has no code and is kept
    // whole.
    const bool coded = line.size() >= 3 && digit(0) && digit(1) && digit(2);
    if (!coded) {
        myCode = 0;
        myPartial = true;
        myMessage = line;
        return;
    }
    myCode = line.left(3).toInt();
    // A bare three-digit line counts as partial, because no blank follows its code.
    myPartial = line.size() < 4 || line[3] != QLatin1Char(' ');
    myMessage = line.mid(4);
}

QString FTPResponse::Text() const
{
    if (myCode == 0)
        return myMessage;
    return QString::number(myCode) + (myPartial ? QLatin1Char('-') : QLatin1Char(' ')) + myMessage;
}

QString FTPResponse::ShownText() const
{
    return myCode == 0 ? Text() : FTPModule::ShownReply(Text());
}

void FTPResponse::SetData(const QByteArray& data, std::optional<QStringConverter::Encoding> textEncoding)
{
    myData = data;
    myDataEncoding = textEncoding;
}

QString FTPResponse::DataText() const
{
    // Latin-1 maps each byte to one character, so undeclared data decodes byte for byte.
    QStringDecoder decoder(myDataEncoding.value_or(QStringConverter::Latin1));
    return decoder.decode(myData);
}
