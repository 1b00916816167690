/*
 * Converts the recent list to and from the record layout, and turns a stored reference back into a
 * file. Encode writes the records in list order. Decode only walks the lengths and returns the raw
 * references, leaving the checks on the path to Resolve.
 */
#include "app/RecentItemsFile.h"

#include <QDir>
#include <QtEndian>

namespace RecentItemsFile {

namespace {

constexpr qsizetype kMaxNameBytes = 255;

QByteArray cutName(QByteArray name)
{
    if (name.size() <= kMaxNameBytes)
        return name;
    // If byte 255, the first one to be cut, continues a multi-byte character, the cut moves back
    // to that character's lead byte, so the whole character is dropped.
    qsizetype size = kMaxNameBytes;
    // Never end inside a character: back off over continuation bytes.
    while (size > 0 && (uchar(name.at(size)) & 0xC0) == 0x80)
        --size;
    name.truncate(size);
    return name;
}

} // namespace

QByteArray Encode(const QList<FolderItem>& oldestFirst)
{
    QByteArray bytes;
    for (const FolderItem& file : oldestFirst) {
        const QByteArray name = cutName(file.fileName().toUtf8());
        const QByteArray reference = file.absoluteFilePath().toUtf8();
        // After the cut the name is 255 bytes or fewer, so its length fits the single unsigned
        // byte.
        bytes.append(char(name.size()));
        bytes.append(name);
        char length[4];
        qToBigEndian<qint32>(qint32(reference.size()), length);
        bytes.append(length, 4);
        bytes.append(reference);
    }
    return bytes;
}

QList<QByteArray> Decode(const QByteArray& bytes)
{
    QList<QByteArray> references;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype nameLength = uchar(bytes.at(at));
        at += 1 + nameLength;
        // A name length that runs past the end also lands here, because the remaining count goes
        // negative.
        if (bytes.size() - at < 4)
            break;
        const qint32 referenceLength = qFromBigEndian<qint32>(bytes.constData() + at);
        at += 4;
        if (referenceLength < 0 || referenceLength > bytes.size() - at)
            break;
        references.append(bytes.mid(at, referenceLength));
        at += referenceLength;
    }
    return references;
}

FolderItem Resolve(const QByteArray& reference)
{
    const QString path = QString::fromUtf8(reference);
    // A NUL would cut the path short on its way to the system and name some other file.
    if (path.isEmpty() || path.contains(QChar(0)) || !QDir::isAbsolutePath(path))
        return {};
    const FolderItem file(path);
    return file.isFile() ? file : FolderItem();
}

} // namespace RecentItemsFile
