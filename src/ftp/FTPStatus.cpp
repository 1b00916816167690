/*
 * Keeps every status value as a variant in one hash under a fixed string key. Each typed getter
 * reads through Retrieve and each setter writes through Set, so a value stored as qint64 reads
 * back with toLongLong, and one never set reads as false, 0 or an empty string.
 */
#include "ftp/FTPStatus.h"

namespace {
const QString kLoggedIn = QStringLiteral("LoggedIn");
const QString kTransferOffset = QStringLiteral("TransferOffset");
const QString kTransferMax = QStringLiteral("TransferMax");
const QString kCurrentDirectory = QStringLiteral("CurrentDirectory");
} // namespace

QVariant FTPStatus::Retrieve(const QString& key, const QVariant& defaultValue)
{
    auto found = myValues.find(key);
    // On a miss, insert returns an iterator to the new entry, so one lookup serves both cases;
    // afterwards HasSetting reports the key as present.
    if (found == myValues.end())
        found = myValues.insert(key, defaultValue);
    return *found;
}

void FTPStatus::Set(const QString& key, const QVariant& value)
{
    myValues.insert(key, value);
}

bool FTPStatus::LoggedIn()
{
    return Retrieve(kLoggedIn, false).toBool();
}

void FTPStatus::SetLoggedIn(bool loggedIn)
{
    Set(kLoggedIn, loggedIn);
}

qint64 FTPStatus::TransferOffset()
{
    return Retrieve(kTransferOffset, qint64(0)).toLongLong();
}

void FTPStatus::SetTransferOffset(qint64 bytes)
{
    Set(kTransferOffset, bytes);
}

qint64 FTPStatus::TransferMax()
{
    return Retrieve(kTransferMax, qint64(0)).toLongLong();
}

void FTPStatus::SetTransferMax(qint64 bytes)
{
    Set(kTransferMax, bytes);
}

QString FTPStatus::CurrentDirectory()
{
    return Retrieve(kCurrentDirectory, QString()).toString();
}

void FTPStatus::SetCurrentDirectory(const QString& directory)
{
    Set(kCurrentDirectory, directory);
}
