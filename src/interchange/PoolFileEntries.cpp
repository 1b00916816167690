// PoolFileEntries: another pool's entries, read through a pool document of its own.
#include "interchange/PoolFileEntries.h"

#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

namespace PoolFileEntries {

std::optional<QList<std::shared_ptr<EntryClass>>> Import_File(const FolderItem& file, QObject* parent)
{
    // The other pool has no window: its reader's progress and messages stand over the importing one.
    HiddenPoolWindow window(parent);
    PoolDocument other(window);
    switch (other.OpenFileData(file)) {
    case PoolDocument::OpenResult::Opened:
        break;
    case PoolDocument::OpenResult::NotAPool:
        return QList<std::shared_ptr<EntryClass>>();
    case PoolDocument::OpenResult::Failed:
        return std::nullopt;
    }
    QList<std::shared_ptr<EntryClass>> entries = other.poolEntries().mid(1);
    entries.removeAll(nullptr);
    // Derived values are the importing pool's to compute.
    for (const auto& entry : std::as_const(entries)) {
        auto fresh = EntryClass();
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
    return entries;
}

} // namespace PoolFileEntries
