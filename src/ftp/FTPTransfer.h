#pragma once
// FTPTransfer: a command that moves data over a data connection ("LIST", "RETR", "STOR",
// "APPE"), with where the data comes from or goes to and whether it travels as text or binary.

#include "ftp/FTPCommand.h"
#include "model/FileClass.h"

#include <QByteArray>

class FTPTransfer : public FTPCommand
{
public:
    using FTPCommand::FTPCommand;

    // Data flows to the server ("STOR", "APPE").
    bool Upload() const { return myUpload; }
    void SetUpload(bool upload) { myUpload = upload; }

    // The local file read by an upload or appended to by a download; an empty path is none.
    // Setting it chooses binary mode unless the mode was set explicitly.
    const FolderItem& File() const { return myFile; }
    void SetFile(const FolderItem& file);
    bool UsingFile() const { return !myFile.filePath().isEmpty(); }

    // The bytes an upload without a file sends. Setting them chooses text mode unless the mode
    // was set explicitly.
    const QByteArray& Data() const { return myData; }
    void SetData(const QByteArray& data);

    // A new transfer (a listing) is text; setting the mode here fixes it for good.
    bool IsText() const { return !myBinary; }
    void SetIsText(bool text);

    // A text download into memory that keeps the server's line ends as sent: a listing, where a
    // lone CR or LF inside a CR LF line belongs to a name.
    bool KeepsLineEnds() const { return myKeepLineEnds; }
    void SetKeepsLineEnds(bool keep) { myKeepLineEnds = keep; }

    // The byte of the local source at which an upload starts.
    qint64 Offset() const { return myOffset; }
    void SetOffset(qint64 offset) { myOffset = offset; }

private:
    FolderItem myFile;
    bool myUpload = false;
    QByteArray myData;
    bool myBinary = false;
    bool myModeSet = false;
    bool myKeepLineEnds = false;
    qint64 myOffset = 0;
};
