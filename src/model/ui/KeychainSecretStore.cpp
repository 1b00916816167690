#include "model/ui/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {
// The keyring answers asynchronously; a password is needed at once, so each request waits for
// its answer in a local loop.
bool runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    // Never a file in clear when no keyring is there: the store keeps the secret in memory.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}
} // namespace

std::optional<QString> KeychainSecretStore::read(const SecretStore::Key& key)
{
    QKeychain::ReadPasswordJob job(key.service);
    job.setKey(key.account);
    if (!runJob(job))
        return std::nullopt;
    return job.textData();
}

bool KeychainSecretStore::write(const SecretStore::Key& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(key.service);
    job.setKey(key.account);
    job.setTextData(secret);
    return runJob(job);
}

bool KeychainSecretStore::remove(const SecretStore::Key& key)
{
    QKeychain::DeletePasswordJob job(key.service);
    job.setKey(key.account);
    return runJob(job);
}
