#pragma once
// Which password of a pool is filed where in the secret store: each under its server and user,
// as the pool's own keys name them, so that two pools on one account share it and a pool moved
// to another server does not send it there.

#include "model/PoolKey.h"
#include "model/SecretStore.h"

class FileClass;

enum class PoolSecret { Database, Smtp, Ftp };

namespace PoolSecrets {

inline constexpr PoolSecret All[] = {PoolSecret::Database, PoolSecret::Smtp, PoolSecret::Ftp};

// The store's key for the pool's password: the online database's by the data server's address
// (or the manager's own server path) and the account e-mail; SMTP's and FTP's by their server
// and user name.
SecretStore::Key KeyFor(PoolSecret which, const FileClass& store);

// The pool key that pools saved before held the password under.
const PoolKey& OldPoolKey(PoolSecret which);

} // namespace PoolSecrets
