/*
 * Layers an in-memory fallback over an optional installed backend, both held in process-wide
 * statics. write tries the backend first and keeps the secret in memory only when the backend
 * refuses it. read checks memory first, so a kept copy wins.
 */
#include "model/SecretStore.h"

#include <algorithm>

namespace SecretStore {
namespace {
std::unique_ptr<Backend>& installed()
{
    static std::unique_ptr<Backend> backend;
    return backend;
}
MemoryBackend& memory()
{
    static MemoryBackend fallback;
    return fallback;
}
} // namespace

std::optional<QString> MemoryBackend::read(const Key& key)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.key == key; });
    if (found == m_entries.end())
        return std::nullopt;
    return found->secret;
}

bool MemoryBackend::write(const Key& key, const QString& secret)
{
    // Removing first keeps one entry per key, so a rewrite replaces the old entry instead of
    // adding a second.
    remove(key);
    m_entries.push_back({key, secret});
    return true;
}

bool MemoryBackend::remove(const Key& key)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.key == key; });
    return true;
}

std::optional<QString> read(const Key& key)
{
    // A secret the keyring refused earlier in this run is in memory; it is the newer one.
    if (auto kept = memory().read(key))
        return kept;
    if (installed())
        return installed()->read(key);
    return std::nullopt;
}

void write(const Key& key, const QString& secret)
{
    if (secret.isEmpty()) {
        remove(key);
        return;
    }
    if (installed() && installed()->write(key, secret)) {
        // The memory copy is dropped because read checks memory first, and an older kept copy
        // would hide the new secret.
        memory().remove(key);
        return;
    }
    memory().write(key, secret);
}

void remove(const Key& key)
{
    // Both places are cleared; the backend's answer is ignored.
    memory().remove(key);
    if (installed())
        installed()->remove(key);
}

void forgetRemembered()
{
    memory() = MemoryBackend();
}

std::unique_ptr<Backend> install(std::unique_ptr<Backend> backend)
{
    return std::exchange(installed(), std::move(backend));
}

} // namespace SecretStore
