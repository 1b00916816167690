/*
 * A file source defaults to binary mode and in-memory data to text mode, until SetIsText fixes the
 * mode.
 */
#include "ftp/FTPTransfer.h"

void FTPTransfer::SetFile(const FolderItem& file)
{
    myFile = file;
    if (!myModeSet)
        myBinary = true;
}

void FTPTransfer::SetData(const QByteArray& data)
{
    myData = data;
    if (!myModeSet)
        myBinary = false;
}

void FTPTransfer::SetIsText(bool text)
{
    myBinary = !text;
    myModeSet = true;
}
