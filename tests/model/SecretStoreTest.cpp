// The secret store: the keyring where there is one, memory where it refuses, and always the
// newest secret given.
#include "FakeSecretStore.h"

#include "model/SecretStore.h"

#include <gtest/gtest.h>

namespace {

const SecretStore::Key kKey{QStringLiteral("Harborvale FTP ftp.example.org"), QStringLiteral("pools")};

} // namespace

TEST(SecretStoreTest, TheNewestSecretIsReadWhereverItWasKept)
{
    FakeSecretStore store;
    // The keyring is away: the secret is kept in memory.
    store.unavailable();
    SecretStore::write(kKey, QStringLiteral("old"));
    EXPECT_EQ(SecretStore::read(kKey), QStringLiteral("old"));
    EXPECT_TRUE(store.keyring().secrets.isEmpty());

    // Back again: a new secret goes to the keyring, and the older copy in memory no longer
    // answers for it.
    store.keyring().available = true;
    SecretStore::write(kKey, QStringLiteral("new"));
    EXPECT_EQ(store.keyring().secrets.value({kKey.service, kKey.account}), QStringLiteral("new"));
    EXPECT_EQ(SecretStore::read(kKey), QStringLiteral("new"));

    // And the other way round: a secret the keyring refuses outranks the one it still holds.
    store.unavailable();
    SecretStore::write(kKey, QStringLiteral("newer"));
    store.keyring().available = true;
    EXPECT_EQ(SecretStore::read(kKey), QStringLiteral("newer"));

    SecretStore::write(kKey, QString());
    EXPECT_FALSE(SecretStore::read(kKey));
    EXPECT_TRUE(store.keyring().secrets.isEmpty());
}
