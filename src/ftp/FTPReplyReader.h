#pragma once
// FTPReplyReader: reads the server's replies out of the bytes of the control connection. It cuts
// lines at CR LF, searching only the bytes it has not searched before, joins the lines of a
// multi-line reply, and stops for good at a reply longer than FTPLimits::kReplyBytes, so a server
// that never ends a line or a reply cannot make it hold more.

#include "ftp/FTPResponse.h"

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <memory>

class FTPReplyReader
{
public:
    // Takes the bytes that arrived; nothing once past the limit.
    void Append(const QByteArray& bytes);
    // The next whole reply: its last line's code, and the messages of its lines joined by CR. None
    // while its last line has not all come, and none once past the limit.
    std::shared_ptr<FTPResponse> Next(QStringConverter::Encoding encoding);
    // A line or a multi-line reply ran past the limit.
    bool OverLimit() const { return myOverLimit; }
    // The bytes held for the reply that has not ended yet.
    qsizetype Held() const { return myReplyBytes + myBytes.size() - myStart; }
    void Clear();

private:
    QByteArray myBytes;
    // Where the bytes not yet read begin, and how many from there have been searched for CR LF.
    qsizetype myStart = 0;
    qsizetype myScanned = 0;
    // The lines of a multi-line reply so far, and their bytes.
    QString myMessage;
    qsizetype myReplyBytes = 0;
    bool myOverLimit = false;
};
