#pragma once
// PoolFileEntries: the participants of another pool file, read as File > Open reads a pool (an
// older pool converted to the current teams and games on the way), for the import into the open
// pool. Nothing of the other pool but its participants' entries is kept.

#include "model/EntryClass.h"
#include "model/FileClass.h"

#include <QList>

#include <memory>
#include <optional>

class QObject;

namespace PoolFileEntries {

// The participants (The Results left out) in file order. An empty list for a file that is no
// pool; none when the file is missing or cannot be read or deciphered (the user has been told by
// the reader, or is told by the caller). Progress and messages are shown over parent.
std::optional<QList<std::shared_ptr<EntryClass>>> Import_File(const FolderItem& file, QObject* parent);

} // namespace PoolFileEntries
