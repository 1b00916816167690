// Passwords: never in the pool file. A pool saved with them in clear gives them to the secret
// store when it opens; without a keyring they last until the program ends.
#include "FakeSecretStore.h"
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"

namespace {

// Uses the plain document fixture rather than an opened pool, so each test opens its own file
// while the fake secret store member is in place.
class PoolSecretsTest : public PoolDocumentTest
{
protected:
    // A pool saved by an older version, its three passwords in clear.
    FolderItem poolWithPasswords()
    {
        PoolFileBuilder pool;
        pool.store.SetString(PoolKeys::DatabaseManagerKey.name, QStringLiteral("ann@example.org"));
        pool.store.SetString(PoolKeys::DatabasePassword.name, QStringLiteral("db-secret"));
        pool.store.SetString(PoolKeys::SmtpServer.name, QStringLiteral("smtp.example.org"));
        pool.store.SetString(PoolKeys::SmtpUsername.name, QStringLiteral("ann"));
        pool.store.SetString(PoolKeys::SmtpPassword.name, QStringLiteral("smtp-secret"));
        pool.store.SetString(PoolKeys::FtpServerName.name, QStringLiteral("ftp.example.org"));
        pool.store.SetString(PoolKeys::FtpUserName.name, QStringLiteral("pools"));
        pool.store.SetString(PoolKeys::FtpPassword.name, QStringLiteral("ftp-secret"));
        // The file is written under the test's folder and handed back, so tests can open it again
        // and read what was saved.
        return pool.write(path(QStringLiteral("Office Pool.hvl")));
    }

    // Decrypts the saved pool file to plain text, so a test can check that no password appears in
    // it.
    static QString savedText(const FolderItem& file) { return FileCipher::DecryptFile(file).text; }

    // Reads the document's secrets in the order of PoolSecrets::All, which is the order kSecrets
    // is written in.
    QStringList secretsOf(const PoolDocument& doc) const
    {
        QStringList secrets;
        for (const PoolSecret which : PoolSecrets::All)
            secrets.append(doc.Secret(which));
        return secrets;
    }

    FakeSecretStore store;
};

// Database, SMTP and FTP passwords, in the same order as the file stores them and secretsOf reads
// them.
const QStringList kSecrets{QStringLiteral("db-secret"), QStringLiteral("smtp-secret"), QStringLiteral("ftp-secret")};

TEST_F(PoolSecretsTest, PasswordsInAnOldPoolMoveToTheKeyringAndLeaveTheFile)
{
    const FolderItem file = poolWithPasswords();
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(file));

    // The passwords are still in clear on disk, so the document counts as unsaved until it is
    // written again.
    EXPECT_FALSE(doc->Saved()) << "the file still holds them until it is saved";
    EXPECT_EQ(secretsOf(*doc), kSecrets);
    for (const PoolSecret which : PoolSecrets::All)
        EXPECT_FALSE(doc->HasSetting(PoolSecrets::OldPoolKey(which)));
    const auto& keyring = store.keyring().secrets;
    // Keyring entries are keyed by a service name that includes the server, together with the
    // account name.
    EXPECT_EQ(keyring.value({QStringLiteral("Harborvale SMTP smtp.example.org"), QStringLiteral("ann")}),
              QStringLiteral("smtp-secret"));
    EXPECT_EQ(keyring.value({QStringLiteral("Harborvale FTP ftp.example.org"), QStringLiteral("pools")}),
              QStringLiteral("ftp-secret"));

    ASSERT_TRUE(doc->SaveFile(file));
    const QString saved = savedText(file);
    for (const QString& secret : kSecrets)
        EXPECT_FALSE(saved.contains(secret)) << secret.toStdString();
    // Even the key name of the database password must be gone from the saved text, not just its
    // value.
    EXPECT_FALSE(saved.contains(QStringLiteral("DB password")));

    // Opened again, the pool is saved as it stands and still finds its passwords.
    auto again = newDocument();
    ASSERT_TRUE(again->OpenPoolFile(file));
    // Nothing is left to move, so a reopened file opens as saved and the passwords still come from
    // the keyring.
    EXPECT_TRUE(again->Saved());
    EXPECT_EQ(secretsOf(*again), kSecrets);
}

TEST_F(PoolSecretsTest, WithoutAKeyringPasswordsLastUntilTheProgramEnds)
{
    // With no keyring, the passwords are still taken out of the pool's settings and kept in memory
    // only.
    store.unavailable();
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(poolWithPasswords()));
    EXPECT_EQ(secretsOf(*doc), kSecrets);
    EXPECT_FALSE(doc->HasSetting(PoolKeys::DatabasePassword));

    // Simulating a restart drops the in-memory passwords, so every secret reads back empty.
    FakeSecretStore::restartProgram();
    EXPECT_EQ(secretsOf(*doc), (QStringList{QString(), QString(), QString()}));
}

TEST_F(PoolSecretsTest, ThePoolTakesNoPasswordAndFilesOneByItsServerAndAccount)
{
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(PoolFileBuilder().write(path(QStringLiteral("pool.hvl")))));
    // Setting a password key is refused and returns false. Nothing changes, so the pool stays
    // saved.
    EXPECT_FALSE(doc->SetSetting(PoolKeys::DatabasePassword, QStringLiteral("typed")));
    EXPECT_FALSE(doc->HasSetting(PoolKeys::DatabasePassword));
    EXPECT_TRUE(doc->Saved());

    doc->SetSetting(PoolKeys::DatabaseManagerKey, QStringLiteral("ann@example.org"));
    doc->SetSecret(PoolSecret::Database, QStringLiteral("code1"));
    EXPECT_EQ(doc->Secret(PoolSecret::Database), QStringLiteral("code1"));
    // The same account on the manager's own server is another login.
    doc->SetSetting(PoolKeys::DatabaseServerPath, QStringLiteral("https://pools.example.org/db/"));
    doc->SetSetting(PoolKeys::DatabaseOnOwnServer, true);
    EXPECT_EQ(doc->Secret(PoolSecret::Database), QString());
    doc->SetSetting(PoolKeys::DatabaseOnOwnServer, false);
    EXPECT_EQ(doc->Secret(PoolSecret::Database), QStringLiteral("code1"));

    doc->SetSecret(PoolSecret::Database, QString());
    EXPECT_EQ(doc->Secret(PoolSecret::Database), QString());
    // Setting an empty secret removes the keyring entry instead of storing an empty one.
    EXPECT_TRUE(store.keyring().secrets.isEmpty());
}

} // namespace
