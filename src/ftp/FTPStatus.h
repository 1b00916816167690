#pragma once
// FTPStatus: the state one FTP connection shares with every action and sequence it runs:
// logged in, the current remote directory, and the totals of progress over several transfers.

#include <QHash>
#include <QString>
#include <QVariant>

class FTPStatus
{
public:
    // The value under the key; an absent key first gets the default stored under it.
    QVariant Retrieve(const QString& key, const QVariant& defaultValue);
    void Set(const QString& key, const QVariant& value);
    bool HasSetting(const QString& key) const { return myValues.contains(key); }

    // The typed values read through Retrieve, so reading one stores its default.
    bool LoggedIn();
    void SetLoggedIn(bool loggedIn);
    // Bytes counted before the running transfer, for progress over several transfers.
    qint64 TransferOffset();
    void SetTransferOffset(qint64 bytes);
    // The total of progress over several transfers; 0 reports each transfer against its own size.
    qint64 TransferMax();
    void SetTransferMax(qint64 bytes);
    // The remote directory as the server last reported it.
    QString CurrentDirectory();
    void SetCurrentDirectory(const QString& directory);

private:
    QHash<QString, QVariant> myValues;
};
