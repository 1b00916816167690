/*
 * Maps each kind of pool password to the secret store key it is filed under and to the pool key
 * older pools kept it in. KeyFor prefixes a fixed label to the server for the service and takes
 * the pool's user key as the account.
 */
#include "model/PoolSecrets.h"

#include "model/DataServer.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"

SecretStore::Key PoolSecrets::KeyFor(PoolSecret which, const FileClass& store)
{
    switch (which) {
    case PoolSecret::Database: {
        // The manager's own server path names the service when the database runs there; otherwise
        // the shared data server's address does.
        const QString server = store.GetBoolean(PoolKeys::DatabaseOnOwnServer)
                                   ? store.GetString(PoolKeys::DatabaseServerPath)
                                   : DataServer::Address();
        return {QStringLiteral("Harborvale online entry database ") + server,
                store.GetString(PoolKeys::DatabaseManagerKey)};
    }
    case PoolSecret::Smtp:
        return {QStringLiteral("Harborvale SMTP ") + store.GetString(PoolKeys::SmtpServer),
                store.GetString(PoolKeys::SmtpUsername)};
    case PoolSecret::Ftp:
        return {QStringLiteral("Harborvale FTP ") + store.GetString(PoolKeys::FtpServerName),
                store.GetString(PoolKeys::FtpUserName)};
    }
    // Reached only for a value outside the enum, giving an empty service and account.
    return {};
}

const PoolKey& PoolSecrets::OldPoolKey(PoolSecret which)
{
    switch (which) {
    case PoolSecret::Database:
        return PoolKeys::DatabasePassword;
    case PoolSecret::Smtp:
        return PoolKeys::SmtpPassword;
    case PoolSecret::Ftp:
        break;
    }
    // Ftp and any value outside the enum both land here.
    return PoolKeys::FtpPassword;
}
