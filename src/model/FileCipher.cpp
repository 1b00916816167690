#include "model/FileCipher.h"

#include "model/Globals.h"
#include "model/MessageSeam.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char kHeader[] = "Harborvale 2016";
constexpr qsizetype kHeaderLength = 15;
constexpr qsizetype kYearlessHeaderLength = 11; // "Harborvale ": headers of every year start so
constexpr qint16 kVersion = 256;
constexpr qint16 kNewestUnframedVersion = 255;
constexpr quint8 kEncipheredFlag = 128;
constexpr qsizetype kFrameLength = kHeaderLength + 2 + 1;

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

// The byte cipher over bytes in place, with the key already made.
void encipher(char* bytes, qsizetype size, const QByteArray& key)
{
    for (qsizetype j = 0; j < size; ++j) {
        const quint8 k = quint8(key[j % key.size()]);
        bytes[j] = char(k % 2 ? quint8(bytes[j]) + k : quint8(bytes[j]) - k);
    }
}

} // namespace

namespace FileCipher {

bool EncryptFile(const QString& text, const FolderItem& file)
{
    if (file.filePath().isEmpty())
        return false;
    // The text is encoded straight behind the frame and enciphered there: one buffer, no copy.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray framed(kFrameLength + utf8.requiredSpace(text.size()), Qt::Uninitialized);
    std::memcpy(framed.data(), kHeader, kHeaderLength);
    qToBigEndian(kVersion, framed.data() + kHeaderLength);
    framed[kFrameLength - 1] = char(kEncipheredFlag);
    char* const end = utf8.appendToBuffer(framed.data() + kFrameLength, text);
    framed.truncate(end - framed.constData());
    encipher(framed.data() + kFrameLength, framed.size() - kFrameLength, EncryptionKey(GenerateKey()));

    Globals::WriteFailure failure = Globals::WriteFailure::None;
    if (!Globals::WriteFileAtomically(file.filePath(), framed, &failure)) {
        tellWriteFailure(file, failure);
        return false;
    }
    return true;
}

DecryptResult DecryptFile(const FolderItem& file)
{
    const QFileInfo current(file.filePath());
    if (file.filePath().isEmpty() || !current.exists()) {
        MessageSeam::inform(QStringLiteral("File does not exist"));
        return {DecryptStatus::Missing, {}};
    }
    QFile in(current.filePath());
    if (!in.open(QIODevice::ReadOnly))
        return unreadable();

    const QByteArray header = in.read(kHeaderLength);
    if (in.error() != QFileDevice::NoError)
        return unreadable();
    if (!headerAccepted(header))
        return {DecryptStatus::NotFramed, {}};

    // A file that carries the header but ends inside the frame is a damaged pool, not another format.
    const QByteArray versionAndFlag = in.read(3);
    if (in.error() != QFileDevice::NoError || versionAndFlag.size() < 3)
        return unreadable();
    if (qFromBigEndian<qint16>(versionAndFlag.constData()) <= kNewestUnframedVersion)
        return {DecryptStatus::NotFramed, {}};

    QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return unreadable();
    if (quint8(versionAndFlag[2]) == kEncipheredFlag)
        Decrypt(data, GenerateKey());

    // Bytes that are not UTF-8 mean a damaged file; reading them would replace characters for good.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        return unreadable();
    return {DecryptStatus::Ok, std::move(text)};
}

void Encrypt(QByteArray& buffer, const QByteArray& passphrase)
{
    encipher(buffer.data(), buffer.size(), EncryptionKey(passphrase));
}

void Decrypt(QByteArray& buffer, const QByteArray& passphrase)
{
    const QByteArray key = EncryptionKey(passphrase);
    char* bytes = buffer.data();
    for (qsizetype j = 0; j < buffer.size(); ++j) {
        const quint8 k = quint8(key[j % key.size()]);
        bytes[j] = char(k % 2 ? quint8(bytes[j]) - k : quint8(bytes[j]) + k);
    }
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
