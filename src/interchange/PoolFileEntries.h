#pragma once
// PoolFileEntries: the participants of another pool file, or of a file of exported brackets, for
// the import into the open pool. The file is read as File > Open reads a pool (an older pool
// converted to the current teams and games on the way) but without the open's checks that it is
// a pool: any readable file that holds entries gives them. Nothing else of the file is kept.

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/Globals.h"

#include <QList>

#include <memory>

class QObject;

namespace PoolFileEntries {

struct Read
{
    enum class Status {
        Read,    // entries holds the participants (The Results left out) in file order; none
                 // for a file that holds no entries
        Refused, // no regular file, or larger than an import takes (Globals::kLargestRead), as
                 // refusal tells: nothing was read
        Damaged, // a pool text that ends early: nothing of it is taken
        Failed,  // missing, or it could not be read or deciphered (the reader has told the user)
    };
    Status status = Status::Failed;
    Globals::ReadRefusal refusal = Globals::ReadRefusal::None;
    QList<std::shared_ptr<EntryClass>> entries;
};

// Progress and the reader's messages are shown over parent.
Read Import_File(const FolderItem& file, QObject* parent);

} // namespace PoolFileEntries
