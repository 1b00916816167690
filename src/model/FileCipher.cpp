#include "model/FileCipher.h"

#include "model/Globals.h"
#include "model/MessageSeam.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr char kHeader[] = "Harborvale 2016";
constexpr qsizetype kHeaderLength = 15;
constexpr qsizetype kYearlessHeaderLength = 11; // "Harborvale ": headers of every year start so
constexpr qint16 kVersion = 256;
constexpr qint16 kNewestUnframedVersion = 255;
constexpr quint8 kEncipheredFlag = 128;
static_assert(FileCipher::kFrameLength == kHeaderLength + 2 + 1);
using FileCipher::kFrameLength;

// Every pool ever written depends on these values: changing the seed, the way the passphrase
// is cut from it, the multipliers, the pad or the salts makes every existing pool unreadable.
constexpr char kPassphraseSeed[] =
    "Harborvale keeps each office pool's brackets, results and settings in one file.";
constexpr int kLengthMultiplier1 = 37;
constexpr int kLengthMultiplier2 = 59;
constexpr char kPad[] = "talvemoru";
constexpr char kSalt1[] = "q3hWk";
constexpr char kSalt2[] = "4Tn7q";
constexpr qsizetype kPassphraseLength = 78;
constexpr qsizetype kKeyLength = 64;
constexpr qsizetype kPaddedBelow = 12;

QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

const QString& readFailureMessage()
{
    static const QString text =
        QStringLiteral("File could not opened\n\nFile may be corrupted or is not the right format.");
    return text;
}

FileCipher::DecryptResult unreadable()
{
    MessageSeam::inform(readFailureMessage());
    return {FileCipher::DecryptStatus::Unreadable, {}};
}

bool headerAccepted(const QByteArray& header)
{
    const auto yearless = QByteArrayView(kHeader).first(kYearlessHeaderLength);
    return header.size() == kHeaderLength &&
           header.first(kYearlessHeaderLength).compare(yearless, Qt::CaseInsensitive) == 0;
}

// Tells why a pool could not be written; whatever the cause, the file on disk is the one that
// was there before.
void tellWriteFailure(const FolderItem& file, Globals::WriteFailure failure)
{
    const QString unchanged =
        QStringLiteral("The file \u201C") + file.fileName() + QStringLiteral("\u201D on disk is unchanged.");
    const QString notCreated = QStringLiteral(
        "File could not be created.\n\nChoose File --> Save As and select a folder which has read/write "
        "permissions.");
    switch (failure) {
    case Globals::WriteFailure::DiskFull:
        MessageSeam::inform(QStringLiteral("File could not be saved: the disk is full."), nullptr,
                            unchanged + QStringLiteral(" Free some space, or choose File --> Save As and "
                                                       "save it on another disk."));
        return;
    case Globals::WriteFailure::FileNotWritable:
        MessageSeam::inform(QStringLiteral("File could not be saved: the file is locked or read-only."),
                            nullptr,
                            unchanged + QStringLiteral(" Choose File --> Save As and save it under another "
                                                       "name."));
        return;
    case Globals::WriteFailure::FolderNotWritable:
        MessageSeam::inform(notCreated, nullptr,
                            unchanged + QStringLiteral(" Its folder \u201C") +
                                QFileInfo(file.filePath()).absolutePath() +
                                QStringLiteral("\u201D takes no new file, and a save writes the new copy "
                                               "beside the old one before it replaces it."));
        return;
    case Globals::WriteFailure::NameTooLong:
        MessageSeam::inform(QStringLiteral("File could not be saved: its name is too long."), nullptr,
                            unchanged +
                                QStringLiteral(" Choose File --> Save As and give it a shorter name."));
        return;
    case Globals::WriteFailure::FolderMissing:
        MessageSeam::inform(notCreated, nullptr, unchanged + QStringLiteral(" Its folder does not exist."));
        return;
    case Globals::WriteFailure::None:
    case Globals::WriteFailure::Other:
        break;
    }
    MessageSeam::inform(notCreated, nullptr, unchanged);
}

// The byte cipher over bytes in place, with the key already made; position is the first byte's
// place in the enciphered text, which picks its key byte. Adding an odd key byte and
// subtracting an even one are both an addition modulo 256, so each key period is one run of
// additions (direction -1 deciphers).
void encipher(char* bytes, qsizetype size, const QByteArray& key, int direction = 1, qsizetype position = 0)
{
    const qsizetype period = key.size();
    if (period == 0)
        return;
    std::vector<quint8> step(size_t(period), 0);
    for (qsizetype i = 0; i < period; ++i) {
        const quint8 k = quint8(key[i]);
        step[size_t(i)] = quint8((k % 2 ? k : -k) * direction);
    }
    auto* out = reinterpret_cast<quint8*>(bytes);
    qsizetype first = position % period;
    for (qsizetype from = 0; from < size;) {
        const qsizetype n = std::min(period - first, size - from);
        quint8* run = out + from;
        const quint8* add = step.data() + first;
        for (qsizetype i = 0; i < n; ++i)
            run[i] = quint8(run[i] + add[i]);
        from += n;
        first = 0;
    }
}

// The fingerprint is taken in blocks of this size, whatever pieces the bytes come in.
constexpr qsizetype kFingerprintBlock = qsizetype(1) << 20;

struct FingerprintHashes
{
    size_t a = 0x6a09e667f3bcc908ULL;
    size_t b = 0xbb67ae8584caa73bULL;
    void add(QByteArrayView block)
    {
        a = qHashBits(block.data(), size_t(block.size()), a);
        b = qHashBits(block.data(), size_t(block.size()), b);
    }
    QByteArray result(qint64 size) const
    {
        QByteArray digest(2 * sizeof(quint64) + sizeof(qint64), Qt::Uninitialized);
        qToLittleEndian(quint64(a), digest.data());
        qToLittleEndian(quint64(b), digest.data() + sizeof(quint64));
        qToLittleEndian(size, digest.data() + 2 * sizeof(quint64));
        return digest;
    }
};

// Writes a framed file a block at a time: the first block starts with room for the frame, which
// is filled here; every block is enciphered past the frame, added to the fingerprint and written
// as it comes, and the file replaces the old one only when all of it was written. Every block but
// the last is a fingerprint block long, so the fingerprint is the one of the bytes as a whole.
class FramedWriter
{
public:
    explicit FramedWriter(const FolderItem& file) : m_file(file), m_out(file.filePath()) {}

    bool put(char* block, qsizetype size)
    {
        qsizetype from = 0;
        if (m_written == 0) {
            Q_ASSERT(size >= kFrameLength);
            std::memcpy(block, kHeader, kHeaderLength);
            qToBigEndian(kVersion, block + kHeaderLength);
            block[kFrameLength - 1] = char(kEncipheredFlag);
            from = kFrameLength;
        }
        encipher(block + from, size - from, m_key, 1, m_written + from - kFrameLength);
        m_hashes.add(QByteArrayView(block, size));
        m_written += size;
        return m_out.Write(block, size);
    }

    // Puts the file in place; false (after its message) when it could not be written.
    bool finish(FileCipher::FileStamp* written)
    {
        if (!m_out.Commit()) {
            tellWriteFailure(m_file, m_out.Failure());
            return false;
        }
        if (written)
            *written = {m_file.absoluteFilePath(), m_written, m_hashes.result(m_written)};
        return true;
    }

private:
    const FolderItem& m_file;
    Globals::AtomicWrite m_out;
    const QByteArray m_key = FileCipher::EncryptionKey(FileCipher::GenerateKey());
    FingerprintHashes m_hashes;
    qint64 m_written = 0;
};

// Reads the file from where it stands in blocks of the fingerprint's size, each added to hashes
// and then handed to take with its place in the file (take may change it), so that the file is
// never held whole. The bytes' size, or -1 when the file could not be read, take refused a block
// or the file ran past limit bytes, whatever size it told.
qint64 readBlocks(QFile& in, FingerprintHashes& hashes,
                  const std::function<bool(char*, qsizetype, qint64)>& take,
                  qint64 limit = std::numeric_limits<qint64>::max())
{
    QByteArray block(kFingerprintBlock, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        if (size > limit)
            return -1;
        qsizetype filled = 0;
        while (filled < block.size()) {
            const qint64 n = in.read(block.data() + filled, block.size() - filled);
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            filled += qsizetype(n);
        }
        // An empty last block adds nothing: the writer's fingerprint has no such block.
        if (filled > 0)
            hashes.add(QByteArrayView(block).first(filled));
        if (!take(block.data(), filled, size))
            return -1;
        size += filled;
        if (filled < block.size())
            return size;
    }
}

} // namespace

namespace FileCipher {

QByteArray Fingerprint(QByteArrayView bytes)
{
    FingerprintHashes hashes;
    for (qsizetype from = 0; from < bytes.size(); from += kFingerprintBlock)
        hashes.add(bytes.sliced(from, std::min(kFingerprintBlock, bytes.size() - from)));
    return hashes.result(bytes.size());
}

FileStamp StampOf(const FolderItem& file)
{
    FileStamp stamp;
    stamp.path = file.absoluteFilePath();
    QFile in(stamp.path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return stamp;
    // Read in blocks: a large pool is not held twice in memory.
    FingerprintHashes hashes;
    const qint64 size = readBlocks(in, hashes, [](char*, qsizetype, qint64) { return true; });
    if (size < 0)
        return stamp;
    stamp.size = size;
    stamp.fingerprint = hashes.result(size);
    return stamp;
}

bool EncryptFile(const QString& text, const FolderItem& file, FileStamp* written)
{
    if (file.filePath().isEmpty())
        return false;
    // The text is encoded straight behind the frame and enciphered there: one buffer, no copy.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray framed(kFrameLength + utf8.requiredSpace(text.size()), Qt::Uninitialized);
    char* const end = utf8.appendToBuffer(framed.data() + kFrameLength, text);
    framed.truncate(end - framed.constData());
    FramedWriter out(file);
    for (qsizetype from = 0; from < framed.size(); from += kFingerprintBlock)
        out.put(framed.data() + from, std::min(kFingerprintBlock, framed.size() - from));
    return out.finish(written);
}

bool EncryptStore(const FileClass& store, const FolderItem& file, FileStamp* written, QObject* parent)
{
    if (file.filePath().isEmpty())
        return false;
    FramedWriter out(file);
    store.WriteDataUtf8(kFrameLength, kFingerprintBlock,
                        [&out](char* block, qsizetype size) { return out.put(block, size); }, parent);
    return out.finish(written);
}

void TellNotSaved(const FolderItem& file, Globals::WriteFailure why)
{
    tellWriteFailure(file, why);
}

namespace {

// Opens a framed file of this program's newest version, its frame peeked at (a file of another
// kind is not read further); Ok, or the status DecryptFile gives (after its message).
DecryptStatus openFramed(const FolderItem& file, QFile& in, QByteArray& frame)
{
    switch (const Globals::ReadRefusal why = Globals::OpenForReading(file, in)) {
    case Globals::ReadRefusal::None:
        break;
    case Globals::ReadRefusal::Missing:
        MessageSeam::inform(QStringLiteral("File does not exist"));
        return DecryptStatus::Missing;
    case Globals::ReadRefusal::NotAFile:
    case Globals::ReadRefusal::TooLarge:
        MessageSeam::inform(Globals::OpenRefusalMessage(why, file), nullptr,
                            QStringLiteral("Nothing was opened."));
        return DecryptStatus::Refused;
    case Globals::ReadRefusal::Unreadable:
        return unreadable().status;
    }

    frame = in.peek(kFrameLength);
    if (in.error() != QFileDevice::NoError)
        return unreadable().status;
    if (!headerAccepted(frame.first(std::min(kHeaderLength, frame.size()))))
        return DecryptStatus::NotFramed;

    // A file that carries the header but ends inside the frame is a damaged pool, not another format.
    if (frame.size() < kFrameLength)
        return unreadable().status;
    if (qFromBigEndian<qint16>(frame.constData() + kHeaderLength) <= kNewestUnframedVersion)
        return DecryptStatus::NotFramed;
    return DecryptStatus::Ok;
}

// The framed file's bytes, read once and deciphered in place behind the frame; Ok, or the status
// DecryptFile gives (after its message).
DecryptStatus readFramed(const FolderItem& file, FileStamp* read, QByteArray& bytes)
{
    QFile in;
    QByteArray frame;
    const DecryptStatus status = openFramed(file, in, frame);
    if (status != DecryptStatus::Ok)
        return status;
    // The file is read once: its stamp is taken from the bytes read, before they are deciphered.
    if (Globals::ReadRest(in, bytes) != Globals::ReadRefusal::None || bytes.size() < kFrameLength)
        return unreadable().status;
    if (read)
        *read = {file.absoluteFilePath(), bytes.size(), Fingerprint(bytes)};
    if (quint8(frame[kFrameLength - 1]) == kEncipheredFlag)
        encipher(bytes.data() + kFrameLength, bytes.size() - kFrameLength, EncryptionKey(GenerateKey()), -1);
    return DecryptStatus::Ok;
}

} // namespace

DecryptResult DecryptFile(const FolderItem& file, FileStamp* read)
{
    QByteArray bytes;
    const DecryptStatus status = readFramed(file, read, bytes);
    if (status != DecryptStatus::Ok)
        return {status, {}};
    // Bytes that are not UTF-8 mean a damaged file; reading them would replace characters for good.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes).sliced(kFrameLength));
    if (utf8.hasError())
        return unreadable();
    return {DecryptStatus::Ok, std::move(text)};
}

DecryptedStore DecryptStore(const FolderItem& file, FileStamp* read, QObject* parent)
{
    QFile in;
    QByteArray frame;
    const DecryptStatus status = openFramed(file, in, frame);
    if (status != DecryptStatus::Ok)
        return {status, nullptr};
    // The file is read a block at a time into one buffer: each block is fingerprinted as read,
    // deciphered and read into the store while it is at hand, and no copy of the whole file is
    // made. The stamp is of the bytes read.
    const bool enciphered = quint8(frame[kFrameLength - 1]) == kEncipheredFlag;
    const QByteArray key = enciphered ? EncryptionKey(GenerateKey()) : QByteArray();
    FileClass::Utf8Reading reading(std::max<qint64>(in.size() - kFrameLength, 0), -1, parent, true);
    FingerprintHashes hashes;
    const qint64 size = readBlocks(
        in, hashes,
        [&](char* block, qsizetype filled, qint64 at) {
            const qsizetype text = at == 0 ? std::min(kFrameLength, filled) : 0;
            if (enciphered)
                encipher(block + text, filled - text, key, -1, at + text - kFrameLength);
            return reading.add(QByteArrayView(block + text, filled - text));
        },
        Globals::kLargestRead);
    if (size < kFrameLength)
        return {unreadable().status, nullptr};
    std::optional<FileClass> store = reading.finish();
    if (!store)
        return {unreadable().status, nullptr};
    if (read)
        *read = {file.absoluteFilePath(), size, hashes.result(size)};
    return {DecryptStatus::Ok, std::make_shared<FileClass>(std::move(*store))};
}

void Encrypt(QByteArray& buffer, const QByteArray& passphrase)
{
    encipher(buffer.data(), buffer.size(), EncryptionKey(passphrase));
}

void Encrypt(char* bytes, qsizetype size, const QByteArray& passphrase)
{
    encipher(bytes, size, EncryptionKey(passphrase));
}

void Decrypt(QByteArray& buffer, const QByteArray& passphrase)
{
    encipher(buffer.data(), buffer.size(), EncryptionKey(passphrase), -1);
}

void Decrypt(char* bytes, qsizetype size, const QByteArray& passphrase)
{
    encipher(bytes, size, EncryptionKey(passphrase), -1);
}

QByteArray EncryptionKey(const QByteArray& passphrase)
{
    const qsizetype length = passphrase.size();
    if (length >= kKeyLength)
        return passphrase;
    QByteArray padded = passphrase;
    if (length < kPaddedBelow)
        padded += kPad;
    const QByteArray first =
        md5(padded + QByteArray::number(length * kLengthMultiplier1)) + md5(padded + kSalt1);
    return first + md5(first + QByteArray::number(length * kLengthMultiplier2)) + md5(first + kSalt2);
}

QByteArray GenerateKey()
{
    const QByteArray seed(kPassphraseSeed);
    QByteArray material;
    QByteArray digest = seed;
    while (material.size() < kPassphraseLength + 2) {
        digest = md5(digest + seed);
        material += digest;
    }
    return material.mid(1, kPassphraseLength);
}

} // namespace FileCipher
