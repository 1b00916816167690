#pragma once
// FTPResponse: one reply line from the server, or one assembled reply: its code, its message, a
// flag for a line that does not end the reply, and the data of the transfer the reply closes.

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringConverter>

#include <memory>
#include <optional>

class FTPResponse
{
public:
    FTPResponse() = default;
    // One received line, without its line end.
    explicit FTPResponse(const QString& line);
    FTPResponse(int code, const QString& message, bool partial);

    // Sets code, message and partial flag; the data stays.
    void Create(int code, const QString& message, bool partial);
    // Reads a line: three digits, then a blank for the line that ends a reply or any other
    // character (a hyphen) for one that does not. A line without a code has code 0, is partial
    // and keeps the whole line as its message.
    void Parse(const QString& line);
    // The code, "-" or a blank by the partial flag, and the message; the message alone for code 0.
    QString Text() const;
    // The text as a message shows it: a server's reply cut to its first characters
    // (FTPModule::ShownReply); the client's own (code 0), which holds no more of a server's words
    // than that, whole.
    QString ShownText() const;

    int Code() const { return myCode; }
    void SetCode(int code) { myCode = code; }
    bool Partial() const { return myPartial; }
    void SetPartial(bool partial) { myPartial = partial; }
    const QString& Message() const { return myMessage; }
    void SetMessage(const QString& message) { myMessage = message; }
    // What the data connection received for the transfer this reply closes (a listing, a file
    // fetched into memory); empty otherwise. The bytes stay as they came; a text transfer also
    // names the encoding its text is read in.
    const QByteArray& Data() const { return myData; }
    void SetData(const QByteArray& data, std::optional<QStringConverter::Encoding> textEncoding = {});
    std::optional<QStringConverter::Encoding> DataEncoding() const { return myDataEncoding; }
    // The data read as text in its encoding (Latin-1, byte for byte, when it names none).
    QString DataText() const;

private:
    int myCode = 0;
    bool myPartial = false;
    QString myMessage;
    QByteArray myData;
    std::optional<QStringConverter::Encoding> myDataEncoding;
};

// A failed sequence's result holds the reply that failed it.
Q_DECLARE_METATYPE(std::shared_ptr<FTPResponse>)
