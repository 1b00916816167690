#pragma once
// SecretStore: where the passwords a pool needs (the online database's security code, the SMTP
// and FTP logins) are kept, by service and account, so that no pool file ever holds one. The
// program installs the desktop's keyring; without one, a secret lasts in memory until the program
// quits and is asked for again after that. Tests install a fake.

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace SecretStore {

// One place a secret is filed: the service names what it opens (and on which server), the
// account whose secret it is.
struct Key {
    QString service;
    QString account;
    bool operator==(const Key&) const = default;
};

class Backend {
public:
    virtual ~Backend() = default;
    // The secret filed under the key; nothing when none is, or the store cannot be reached.
    virtual std::optional<QString> read(const Key& key) = 0;
    // False when the store refused it.
    virtual bool write(const Key& key, const QString& secret) = 0;
    virtual bool remove(const Key& key) = 0;
};

// The secret under the key, from the installed store or, failing that, from memory.
std::optional<QString> read(const Key& key);
// Files the secret; when the installed store refuses it, it is kept in memory instead, so it
// still serves until the program quits. An empty secret removes the key.
void write(const Key& key, const QString& secret);
void remove(const Key& key);

// Forgets the secrets kept in memory, as the end of the program does.
void forgetRemembered();

// Replaces the store; returns the previous one so a scope can put it back. Without one, secrets
// live in memory only.
std::unique_ptr<Backend> install(std::unique_ptr<Backend> backend);

// The in-memory store, also what serves when none is installed or the installed one refuses.
class MemoryBackend final : public Backend {
public:
    std::optional<QString> read(const Key& key) override;
    bool write(const Key& key, const QString& secret) override;
    bool remove(const Key& key) override;

private:
    struct Entry {
        Key key;
        QString secret;
    };
    std::vector<Entry> m_entries;
};

} // namespace SecretStore
