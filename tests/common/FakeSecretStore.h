#pragma once
// A keyring for tests: the secrets it holds can be read back and checked, and it can play a
// machine without a keyring (every request refused). Installed for the scope of the object;
// what the store kept in memory is forgotten at both ends, as a program run would.

#include "model/SecretStore.h"

#include <QMap>
#include <QPair>

class FakeSecretStore
{
public:
    struct Keyring : SecretStore::Backend {
        QMap<QPair<QString, QString>, QString> secrets;
        bool available = true;

        std::optional<QString> read(const SecretStore::Key& key) override
        {
            const auto found = secrets.constFind({key.service, key.account});
            if (!available || found == secrets.cend())
                return std::nullopt;
            return *found;
        }
        bool write(const SecretStore::Key& key, const QString& secret) override
        {
            if (available)
                secrets.insert({key.service, key.account}, secret);
            return available;
        }
        bool remove(const SecretStore::Key& key) override
        {
            if (available)
                secrets.remove({key.service, key.account});
            return available;
        }
    };

    FakeSecretStore()
    {
        auto backend = std::make_unique<Keyring>();
        m_keyring = backend.get();
        SecretStore::forgetRemembered();
        m_previous = SecretStore::install(std::move(backend));
    }
    ~FakeSecretStore()
    {
        SecretStore::install(std::move(m_previous));
        SecretStore::forgetRemembered();
    }
    FakeSecretStore(const FakeSecretStore&) = delete;
    FakeSecretStore& operator=(const FakeSecretStore&) = delete;

    Keyring& keyring() { return *m_keyring; }
    // A machine without a keyring: the store keeps secrets in memory only.
    void unavailable() { m_keyring->available = false; }
    // What ending the program and starting it again does to the secrets.
    static void restartProgram() { SecretStore::forgetRemembered(); }

private:
    Keyring* m_keyring = nullptr;
    std::unique_ptr<SecretStore::Backend> m_previous;
};
