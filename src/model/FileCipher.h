#pragma once
// FileCipher: writes and reads the pool file's frame (header, version, flag) around the
// enciphered text of the store. Pools and exported bracket files use the same frame.
//
// The cipher is a file-format constant, not protection: anyone with the program reads the
// text. Never use it to keep a password or any other secret.

#include "model/FileClass.h"
#include "model/Globals.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace FileCipher {

// What DecryptFile found. Only Ok and NotFramed let a caller go on with the file.
enum class DecryptStatus {
    Ok,         // a framed file, read whole; its text may be empty
    NotFramed,  // another header or an older version: the caller may read it as plain store text
    Missing,    // there is no such file ("File does not exist" has been shown)
    Unreadable, // framed, but it could not be read or deciphered (the message has been shown);
                // the caller must open it neither as a pool nor as plain text
    Refused,    // no regular file, or larger than a file read may be (Globals::kLargestRead): nothing
                // of it was read (the message has been shown)
};

struct DecryptResult
{
    DecryptStatus status = DecryptStatus::NotFramed;
    QString text; // the document text; empty unless status is Ok
};

// What a file held when this program last read or wrote it: its size and a fingerprint of its
// bytes, enough to tell whether another program has changed it since. The fingerprint is two
// 64-bit hashes, compared only within one run of the program: it tells accidents apart, it
// proves nothing to anyone.
struct FileStamp
{
    QString path; // absolute
    qint64 size = -1; // -1: no stamp (no file read or written)
    QByteArray fingerprint;
};
QByteArray Fingerprint(QByteArrayView bytes);
// The file as it is now on disk; size -1 when it cannot be read.
FileStamp StampOf(const FolderItem& file);

// Writes the framed, enciphered text, replacing the file atomically. False when nothing was
// written: no file given (silently) or a failed write (after its message; the old file stays).
// On success, written (when given) receives the stamp of the bytes written.
bool EncryptFile(const QString& text, const FolderItem& file, FileStamp* written = nullptr);
// The frame's length: the header, the version and the flag.
inline constexpr qsizetype kFrameLength = 18;
// As EncryptFile, for the store's own text, made, enciphered and written a block at a time under
// the store's "Saving File..." progress window over the parent: the whole text is never held.
bool EncryptStore(const FileClass& store, const FolderItem& file, FileStamp* written = nullptr,
                  QObject* parent = nullptr);
// Tells why a pool was not saved, as a failed write tells it: the file on disk is unchanged.
void TellNotSaved(const FolderItem& file, Globals::WriteFailure why);
// Reads the file whole, a regular file within Globals::kLargestRead only; for a framed file, read
// (when given) receives the stamp of the bytes read.
DecryptResult DecryptFile(const FolderItem& file, FileStamp* read = nullptr);

struct DecryptedStore
{
    DecryptStatus status = DecryptStatus::NotFramed;
    std::shared_ptr<FileClass> store; // the store read; none unless status is Ok
};
// As DecryptFile, with the text read straight into a store under the "Opening File..." progress
// window over the parent, a block at a time (no copy of the whole text is made; LF is dropped).
// Bytes that are not UTF-8 give Unreadable, after its message, and no store.
DecryptedStore DecryptStore(const FolderItem& file, FileStamp* read, QObject* parent);

// The byte cipher, in place: a key byte is added (odd) or subtracted (even), modulo 256.
void Encrypt(QByteArray& buffer, const QByteArray& passphrase);
void Encrypt(char* bytes, qsizetype size, const QByteArray& passphrase);
void Decrypt(QByteArray& buffer, const QByteArray& passphrase);
void Decrypt(char* bytes, qsizetype size, const QByteArray& passphrase);

// The key for a passphrase: the passphrase itself from 64 bytes on, else 64 bytes of MD5
// digests of the passphrase (padded when short), its length and the salts.
QByteArray EncryptionKey(const QByteArray& passphrase);
// The program's 78-byte passphrase.
QByteArray GenerateKey();

} // namespace FileCipher
