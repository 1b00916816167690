// The pool file's frame and cipher: the bytes on disk, the key derivation, and how a reader
// tells a pool from another format and from a damaged file.
#include "model/FileCipher.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using FileCipher::DecryptStatus;

namespace {

// Reference values made independently of this code by tests/model/cipher_reference.py, which
// implements the key derivation, cipher and frame with Python's hashlib.
const QByteArray kGeneratedPassphrase =
    QByteArray::fromHex("e122e514ea561faa0b6797ce21812e1113b5e021a35d28e898b9a41bc082321a80d59b8f62980f0d6453"
                        "c491de7dbed8256ba1fb96"
                        "be8f1db9add2805d23144316504a769a85ca0ef51cff0e98a4");
const QString kGoldenText = QStringLiteral("Pool Name\tJos\u00e9's Pool\r");
const QByteArray kGoldenFile =
    QByteArray::fromHex("486172626f7276616c652032303136010080314d545836f880c37070e1a194447b3886d5709012c9e5");

const QString kReadFailure =
    QStringLiteral("File could not opened\n\nFile may be corrupted or is not the right format.");
const QString kWriteFailure = QStringLiteral("File could not be created.\n\nChoose File --> Save As and "
                                             "select a folder which has read/write permissions.");

// The passphrases of the reference script: lower-case letters a..z repeated.
QByteArray letters(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

QByteArray frame(const QByteArray& header, qint16 version, quint8 flag, const QByteArray& data)
{
    QByteArray bytes = header;
    char big[2];
    qToBigEndian(version, big);
    bytes.append(big, 2);
    bytes += char(flag);
    return bytes + data;
}

class PoolFile : public ::testing::Test
{
protected:
    QString path(const QString& name = QStringLiteral("pool.hvl")) const { return dir.filePath(name); }
    void writeRaw(const QByteArray& bytes, const QString& name = QStringLiteral("pool.hvl")) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray readRaw() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
};

} // namespace

TEST(FileCipherKey, DerivedKeysMatchTheIndependentReference)
{
    // Lengths 0 and 11 are padded before hashing, 12 and 63 are not, 64 and more are the key.
    const QList<std::pair<int, const char*>> cases = {
        {0, "1a4a2d1fcafebd485c5b114623a143d9513ac8cb9d0629f37781ace806271080d37f15f63f091f6d699cf0985d24b0d3"
            "1894460555605a594825d3583f46be76"},
        {11,
         "21ae374cda008bee55b35008ece3e961f7950efda11e2923f688a5adcbc11efdc9181588d017ae6011fa9aa66826e6ca"
         "40979b4cf5381f8adb9e081547f201e7"},
        {12,
         "b676da77cdc5e2bccb34578b7f43f2b051c15453bbb90beff6767f90794ed0417aae6ce08fb57dd47116fc74d379e046"
         "26bf66e5b0963ca6ba356501b207f0f6"},
        {63,
         "3cda6d1bccc0987ac2c0a35baaf6310cfb8c1ec021adaa0eed6c0f6c211ad98bbb81d5dc1c94e23dd6e02b67d698a86b"
         "e4db6450d715361f14123b39afdaacc2"},
        {64, "6162636465666768696a6b6c6d6e6f707172737475767778797a6162636465666768696a6b6c6d6e6f707172737475"
             "767778797a6162636465666768696a6b6c"},
        {78, "6162636465666768696a6b6c6d6e6f707172737475767778797a6162636465666768696a6b6c6d6e6f707172737475"
             "767778797a6162636465666768696a6b6c6d6e6f707172737475767778797a"},
    };
    for (const auto& [length, hex] : cases)
        EXPECT_EQ(FileCipher::EncryptionKey(letters(length)).toHex(), QByteArray(hex)) << length;
}

TEST(FileCipherKey, ThePassphraseNeverChanges)
{
    // Every existing pool was written with this passphrase.
    EXPECT_EQ(FileCipher::GenerateKey(), kGeneratedPassphrase);
    EXPECT_EQ(FileCipher::EncryptionKey(kGeneratedPassphrase), kGeneratedPassphrase);
}

TEST(FileCipherBytes, OddKeyBytesAddAndEvenOnesSubtract)
{
    // A 64-byte passphrase is its own key, so each key byte is chosen here.
    QByteArray passphrase(64, '\0');
    passphrase[0] = char(255);
    passphrase[1] = 0;
    passphrase[2] = 2;
    passphrase[3] = 3;
    QByteArray data(65, '\0');
    data[0] = 1;
    data[1] = 7;
    data[2] = 1;
    data[3] = char(254);
    data[64] = 1; // wraps round to key byte 0
    const QByteArray plain = data;

    FileCipher::Encrypt(data, passphrase);
    EXPECT_EQ(quint8(data[0]), 0);   // 1 + 255
    EXPECT_EQ(quint8(data[1]), 7);   // key byte 0 leaves it
    EXPECT_EQ(quint8(data[2]), 255); // 1 - 2
    EXPECT_EQ(quint8(data[3]), 1);   // 254 + 3
    EXPECT_EQ(quint8(data[64]), 0);
    FileCipher::Decrypt(data, passphrase);
    EXPECT_EQ(data, plain);

    QByteArray empty;
    FileCipher::Encrypt(empty, passphrase);
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(PoolFile, WritesTheReferenceBytes)
{
    ASSERT_TRUE(FileCipher::EncryptFile(kGoldenText, FolderItem(path())));
    const QByteArray bytes = readRaw();
    EXPECT_EQ(bytes, kGoldenFile);
    EXPECT_EQ(bytes.size(), kGoldenText.toUtf8().size() + 18);
    EXPECT_EQ(bytes.mid(15, 3), QByteArray::fromHex("010080"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PoolFile, TextRoundTripsByteForByte)
{
    QString pool = QStringLiteral("\ufeffPool Name\tZo\u00eb & Bj\u00f6rn \u65e5\u672c\r");
    for (int i = 0; i < 50; ++i)
        pool += QStringLiteral("Entry Name(%1)\tP\u00e9rez ^CR ^TAB \u20ac%1\r").arg(i);
    for (const QString& text : {QString(), QStringLiteral("x"), pool}) {
        ASSERT_TRUE(FileCipher::EncryptFile(text, FolderItem(path())));
        EXPECT_EQ(readRaw().size(), text.toUtf8().size() + 18);
        const auto [status, read] = FileCipher::DecryptFile(FolderItem(path()));
        EXPECT_EQ(status, DecryptStatus::Ok);
        EXPECT_EQ(read.toUtf8(), text.toUtf8());
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The stamps a save and an open take from the bytes in memory match the file read back from disk,
// in blocks, whatever its size; one byte changed elsewhere shows.
TEST_F(PoolFile, StampsOfWriteReadAndDiskAgreeAndShowAChange)
{
    const QString large = QString(1500000, QChar(u'\u00e9')) + QStringLiteral("Pool Name\tLarge\r");
    for (const QString& text : {QStringLiteral("Pool Name\tSmall\r"), large}) {
        FileCipher::FileStamp written;
        ASSERT_TRUE(FileCipher::EncryptFile(text, FolderItem(path()), &written));
        FileCipher::FileStamp read;
        ASSERT_EQ(FileCipher::DecryptFile(FolderItem(path()), &read).status, DecryptStatus::Ok);
        const FileCipher::FileStamp onDisk = FileCipher::StampOf(FolderItem(path()));
        EXPECT_EQ(written.size, readRaw().size());
        EXPECT_EQ(written.path, QFileInfo(path()).absoluteFilePath());
        for (const FileCipher::FileStamp& other : {read, onDisk}) {
            EXPECT_EQ(other.size, written.size);
            EXPECT_EQ(other.fingerprint, written.fingerprint);
        }
        QByteArray changed = readRaw();
        changed[changed.size() - 3] = char(changed[changed.size() - 3] ^ 1);
        writeRaw(changed);
        EXPECT_NE(FileCipher::StampOf(FolderItem(path())).fingerprint, written.fingerprint);
    }
    EXPECT_EQ(FileCipher::StampOf(FolderItem(path("none.hvl"))).size, -1);
}

// A store written a block at a time is the file of its whole text: read back whole, it deciphers
// from the frame on (so each block took the key from its place in the file), and its stamp is the
// one of the bytes on disk. Shifting the text by a byte at a time puts characters of every length
// across the blocks' seams.
TEST_F(PoolFile, AStoreWrittenInBlocksIsTheFileOfItsWholeText)
{
    for (const int shift : {0, 1, 2, 3}) {
        SCOPED_TRACE(shift);
        FileClass store;
        store.SetString("Pool Name", QString(shift, QLatin1Char('s')));
        for (int i = 0; i < 1800; ++i)
            store.SetString(QStringLiteral("Entry(%1)").arg(i),
                            QString(i % 3 ? 700 : 500, QLatin1Char('a')) + QStringLiteral("\u00e9\u20ac\U0001F600") +
                                QString(300, QChar(u'\u00e9')));
        const QString text = store.WriteDataString(nullptr);
        ASSERT_GT(text.toUtf8().size(), 2 << 20);

        FileCipher::FileStamp written;
        ASSERT_TRUE(FileCipher::EncryptStore(store, FolderItem(path()), &written));
        const QByteArray bytes = readRaw();
        EXPECT_EQ(bytes.size(), 18 + text.toUtf8().size());
        const auto [status, read] = FileCipher::DecryptFile(FolderItem(path()));
        EXPECT_EQ(status, DecryptStatus::Ok);
        EXPECT_TRUE(read == text);
        const FileCipher::FileStamp onDisk = FileCipher::StampOf(FolderItem(path()));
        EXPECT_EQ(written.size, bytes.size());
        EXPECT_EQ(written.fingerprint, onDisk.fingerprint);
        EXPECT_EQ(written.fingerprint, FileCipher::Fingerprint(bytes));
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A file that ends on a block's edge has the stamp its writer gave it, read whole or as it comes.
TEST_F(PoolFile, AFileEndingOnABlocksEdgeKeepsItsStamp)
{
    for (const qsizetype size : {qsizetype(1) << 20, qsizetype(2) << 20}) {
        SCOPED_TRACE(size);
        const QString prefix = QStringLiteral("Pool Name\t");
        const QString text = prefix + QString(size - FileCipher::kFrameLength - prefix.size(), QLatin1Char('p'));
        FileCipher::FileStamp written;
        ASSERT_TRUE(FileCipher::EncryptFile(text, FolderItem(path()), &written));
        ASSERT_EQ(readRaw().size(), size);
        FileCipher::FileStamp read;
        const auto opened = FileCipher::DecryptStore(FolderItem(path()), &read, nullptr);
        ASSERT_EQ(opened.status, DecryptStatus::Ok);
        EXPECT_EQ(opened.store->GetString("Pool Name", {}).size(), text.size() - prefix.size());
        for (const FileCipher::FileStamp& other : {read, FileCipher::StampOf(FolderItem(path()))}) {
            EXPECT_EQ(other.size, size);
            EXPECT_EQ(other.fingerprint, written.fingerprint);
        }
        EXPECT_EQ(written.fingerprint, FileCipher::Fingerprint(readRaw()));
    }
}

// A write that fails after its first blocks went to disk leaves the old pool as it was, and
// nothing beside it.
TEST_F(PoolFile, AWriteThatFailsMidwayKeepsTheOldPool)
{
    ASSERT_TRUE(FileCipher::EncryptFile(QStringLiteral("Pool Name\tOld pool"), FolderItem(path())));
    const QByteArray before = readRaw();
    FileClass store;
    for (int i = 0; i < 4000; ++i)
        store.SetString(QStringLiteral("Entry(%1)").arg(i), QString(800, QLatin1Char('n')));
    {
        FileSizeLimit diskFull((3 << 20) / 2);
        FileCipher::FileStamp written;
        EXPECT_FALSE(FileCipher::EncryptStore(store, FolderItem(path()), &written));
        EXPECT_EQ(written.size, -1);
    }
    EXPECT_EQ(messages.messages(), QStringList{"File could not be saved: the disk is full."});
    EXPECT_EQ(readRaw(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pool.hvl"});
}

TEST_F(PoolFile, HeaderAndVersionDecideWhetherItIsAPool)
{
    QByteArray enciphered = QByteArrayLiteral("Pool Name\tOld");
    FileCipher::Encrypt(enciphered, FileCipher::GenerateKey());
    struct Case
    {
        QByteArray bytes;
        DecryptStatus status;
        QString text;
    };
    const QList<Case> cases = {
        {frame("Harborvale 2009", 256, 128, enciphered), DecryptStatus::Ok, "Pool Name\tOld"},
        {frame("harborvale 2016", 256, 128, enciphered), DecryptStatus::Ok, "Pool Name\tOld"},
        {frame("HARBORVALE xxxx", 32767, 128, enciphered), DecryptStatus::Ok, "Pool Name\tOld"},
        {frame("Harborvale 2016", 256, 0, "Jos\xc3\xa9"), DecryptStatus::Ok, "Jos\u00e9"},
        {frame("Harborvale 2016", 256, 1, "plain"), DecryptStatus::Ok, "plain"},
        {frame("Harborvale 2016", 255, 128, enciphered), DecryptStatus::NotFramed, ""},
        {frame("Harborvale 2016", -1, 128, enciphered), DecryptStatus::NotFramed, ""},
        {frame("Harborvale_2016", 256, 128, enciphered), DecryptStatus::NotFramed, ""},
        {frame("Other Pool 2016", 256, 128, enciphered), DecryptStatus::NotFramed, ""},
        {"Pool Name\tPlain\r", DecryptStatus::NotFramed, ""},
        {"Harborvale", DecryptStatus::NotFramed, ""},
        {"", DecryptStatus::NotFramed, ""},
    };
    for (const auto& [bytes, status, text] : cases) {
        writeRaw(bytes);
        const auto result = FileCipher::DecryptFile(FolderItem(path()));
        EXPECT_EQ(result.status, status) << bytes.toHex().toStdString();
        EXPECT_EQ(result.text, text) << bytes.toHex().toStdString();
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PoolFile, DamagedPoolIsUnreadableNotEmpty)
{
    ASSERT_TRUE(FileCipher::EncryptFile(QStringLiteral("Pool Name\tJos\u00e9"), FolderItem(path())));
    const QByteArray whole = readRaw();
    const QList<QByteArray> damaged = {
        whole.left(15),               // the header alone
        whole.left(16),               // half a version
        whole.left(17),               // no flag byte
        whole.left(whole.size() - 1), // cut inside the last character
    };
    for (const QByteArray& bytes : damaged) {
        messages.clear();
        writeRaw(bytes);
        const auto [status, text] = FileCipher::DecryptFile(FolderItem(path()));
        EXPECT_EQ(status, DecryptStatus::Unreadable) << bytes.size();
        EXPECT_TRUE(text.isEmpty());
        EXPECT_EQ(messages.messages(), QStringList{kReadFailure}) << bytes.size();
    }

    // A folder is no file to read: it is refused unread, and said so.
    messages.clear();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.hvl"));
    EXPECT_EQ(FileCipher::DecryptFile(FolderItem(path("folder.hvl"))).status, DecryptStatus::Refused);
    EXPECT_EQ(messages.messages(),
              QStringList{"\u201Cfolder.hvl\u201D is not a file Harborvale can open: it opens "
                          "ordinary files only, not folders, devices, pipes or sockets."});
}

// Read straight into a store, a pool gives the records of its text and the stamp of its bytes; a
// damaged one gives no store and says so once, a missing one or another format as DecryptFile does.
TEST_F(PoolFile, APoolIsReadStraightIntoAStore)
{
    ASSERT_TRUE(FileCipher::EncryptFile(QStringLiteral("Pool Name\tJos\u00e9\rTeams\t6\n8\r"), FolderItem(path())));
    FileCipher::FileStamp read;
    const auto [status, store] = FileCipher::DecryptStore(FolderItem(path()), &read, nullptr);
    ASSERT_EQ(status, DecryptStatus::Ok);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Pool Name", {}), QStringLiteral("Jos\u00e9"));
    EXPECT_EQ(store->GetString("Teams", {}), "68");
    EXPECT_EQ(read.fingerprint, FileCipher::StampOf(FolderItem(path())).fingerprint);
    EXPECT_TRUE(messages.shown().isEmpty());

    QByteArray notUtf8 = "Pool Name\t\xff";
    FileCipher::Encrypt(notUtf8, FileCipher::GenerateKey());
    writeRaw(frame("Harborvale 2016", 256, 128, notUtf8));
    const auto damaged = FileCipher::DecryptStore(FolderItem(path()), nullptr, nullptr);
    EXPECT_EQ(damaged.status, DecryptStatus::Unreadable);
    EXPECT_FALSE(damaged.store);
    EXPECT_EQ(messages.messages(), QStringList{kReadFailure});

    writeRaw("Pool Name\tPlain\r");
    EXPECT_EQ(FileCipher::DecryptStore(FolderItem(path()), nullptr, nullptr).status, DecryptStatus::NotFramed);
    EXPECT_EQ(FileCipher::DecryptStore(FolderItem(path("none.hvl")), nullptr, nullptr).status,
              DecryptStatus::Missing);
}

TEST_F(PoolFile, MissingFileIsReportedAsMissing)
{
    EXPECT_EQ(FileCipher::DecryptFile(FolderItem(path("none.hvl"))).status, DecryptStatus::Missing);
    EXPECT_EQ(messages.messages(), QStringList{"File does not exist"});
}

TEST_F(PoolFile, FailedWriteKeepsTheOldPoolAndSaysSo)
{
    ASSERT_TRUE(FileCipher::EncryptFile(QStringLiteral("Pool Name\tOld pool"), FolderItem(path())));
    const QByteArray before = readRaw();
    {
        // Writes past 40 bytes fail, as on a full disk: the new pool is cut off mid-write.
        FileSizeLimit limit(40);
        EXPECT_FALSE(FileCipher::EncryptFile(QString(200, QLatin1Char('n')), FolderItem(path())));
    }
    EXPECT_EQ(messages.messages(), QStringList{"File could not be saved: the disk is full."});
    EXPECT_EQ(readRaw(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pool.hvl"});
    EXPECT_EQ(FileCipher::DecryptFile(FolderItem(path())).text, "Pool Name\tOld pool");

    messages.clear();
    EXPECT_FALSE(FileCipher::EncryptFile("text", FolderItem(path("no such folder/pool.hvl"))));
    EXPECT_EQ(messages.messages(), QStringList{kWriteFailure});

    messages.clear();
    EXPECT_FALSE(FileCipher::EncryptFile("text", FolderItem()));
    EXPECT_TRUE(messages.shown().isEmpty());
}
