// The pool's passwords: kept in the secret store, never in the pool file.
#include "pool/PoolDocument.h"

#include "model/PoolKeys.h"

QString PoolDocument::Secret(PoolSecret which) const
{
    return SecretStore::read(PoolSecrets::KeyFor(which, *m_fc)).value_or(QString());
}

void PoolDocument::SetSecret(PoolSecret which, const QString& secret) const
{
    SecretStore::write(PoolSecrets::KeyFor(which, *m_fc), secret);
}

bool PoolDocument::MoveSecretsToStore()
{
    bool moved = false;
    EditBatch batch(*this);
    for (const PoolSecret which : PoolSecrets::All) {
        const PoolKey& old = PoolSecrets::OldPoolKey(which);
        if (!m_fc->HasKey(old))
            continue;
        // Read as stored: the key's declaration takes no password, so its typed read gives none.
        const QString secret = m_fc->GetString(old.name, QString());
        // An empty one is dropped too, so that the file holds no such key after its next save.
        if (!secret.isEmpty())
            SetSecret(which, secret);
        RemoveSetting(old);
        moved = true;
    }
    return moved;
}
