// PoolFileEntries: another pool's entries, read through a pool document of its own.
#include "interchange/PoolFileEntries.h"

#include "model/Globals.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

namespace PoolFileEntries {

Read Import_File(const FolderItem& file, QObject* parent)
{
    Read read;
    // Told in the import's own words, before the open's reader would tell it in its own.
    read.refusal = Globals::RefusalOf(file);
    if (read.refusal == Globals::ReadRefusal::NotAFile || read.refusal == Globals::ReadRefusal::TooLarge) {
        read.status = Read::Status::Refused;
        return read;
    }
    // The other pool has no window: its reader's progress and messages stand over the importing one.
    HiddenPoolWindow window(parent);
    PoolDocument other(window);
    switch (other.OpenFileData(file, PoolDocument::OpenFor::Entries)) {
    case PoolDocument::OpenResult::Opened:
        break;
    case PoolDocument::OpenResult::Damaged:
        read.status = Read::Status::Damaged;
        return read;
    case PoolDocument::OpenResult::NotAPool:
    case PoolDocument::OpenResult::Failed:
        return read;
    }
    read.status = Read::Status::Read;
    read.entries = other.poolEntries().mid(1);
    read.entries.removeAll(nullptr);
    // Derived values are the importing pool's to compute: each entry takes those of a new one,
    // sharing its lists.
    const EntryClass fresh;
    for (const auto& entry : std::as_const(read.entries)) {
        entry->score = fresh.score;
        entry->upsetsScore = fresh.upsetsScore;
        entry->bestScore = fresh.bestScore;
        entry->bestPossScore = fresh.bestPossScore;
        entry->scores = fresh.scores;
        entry->correctPicks = fresh.correctPicks;
        entry->correctPicksPct = fresh.correctPicksPct;
        entry->rank = fresh.rank;
        entry->finish = fresh.finish;
    }
    return read;
}

} // namespace PoolFileEntries
