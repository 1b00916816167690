#pragma once
// RecentItemsFile: the byte layout of the recent-items file. A plain run of records, oldest entry
// first, with no header, count or terminator; one record is
//   name length   1 byte, unsigned
//   name          that many bytes: the file's name in UTF-8, for information only
//   ref length    4 bytes, signed, most significant byte first
//   reference     that many bytes: the file's absolute path in UTF-8

#include "model/FileClass.h"

#include <QByteArray>
#include <QList>

namespace RecentItemsFile {

// The records of the files in the order given. A name longer than 255 bytes is cut at a
// character boundary.
QByteArray Encode(const QList<FolderItem>& oldestFirst);

// The references of the records in file order. A damaged file gives the records before the
// first one that is cut short or has a negative or oversized length.
QList<QByteArray> Decode(const QByteArray& bytes);

// The file a reference names: only an absolute path of an existing file; no item otherwise.
FolderItem Resolve(const QByteArray& reference);

} // namespace RecentItemsFile
