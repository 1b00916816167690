#pragma once
// The desktop's keyring (through QtKeychain) as the secret store.

#include "model/SecretStore.h"

class KeychainSecretStore final : public SecretStore::Backend {
public:
    std::optional<QString> read(const SecretStore::Key& key) override;
    bool write(const SecretStore::Key& key, const QString& secret) override;
    bool remove(const SecretStore::Key& key) override;
};
