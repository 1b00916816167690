// PoolDocument: entries brought in from outside the pool (text files, other pool files, returned
// web entries) and their updates, each one change of the entries.
#include "pool/PoolDocument.h"

#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Picks from outside name teams by ID: one that is no index of the team array becomes no pick,
// so no later look-up leaves the array. Picks that are all within it are left as they are, still
// shared with the copy they came from.
void keepPicksWithinTeams(EntryClass& entry, qsizetype teams)
{
    const auto outside = [teams](int pick) {
        return pick == std::numeric_limits<int>::min() || std::abs(pick) >= teams;
    };
    if (std::none_of(entry.picksArray.cbegin(), entry.picksArray.cend(), outside))
        return;
    for (int& pick : entry.picksArray) {
        if (outside(pick))
            pick = 0;
    }
}

} // namespace

int PoolDocument::ImportEntries(const QList<std::shared_ptr<EntryClass>>& entries, bool overwrite,
                                ImportIDs ids)
{
    EditBatch batch(*this);
    if (overwrite) {
        m_poolEntries.resize(std::min<qsizetype>(m_poolEntries.size(), 1));
        ids = ImportIDs::New;
    }
    const int previousUpperBound = int(m_poolEntries.size()) - 1;
    QSet<int> taken;
    for (const auto& entry : std::as_const(m_poolEntries)) {
        if (entry)
            taken.insert(entry->ID);
    }
    const qsizetype finishes = m_poolEntries.value(0) ? m_poolEntries[0]->finish.size() : 6;
    int largestKept = std::numeric_limits<int>::min();
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        if (ids == ImportIDs::KeepFree && !taken.contains(entry->ID)) {
            largestKept = std::max(largestKept, entry->ID);
        } else {
            entry->ID = HarborvaleGlobals::getNextID(*m_fc);
            // Where the file's IDs are kept, the counter may trail them.
            while (ids == ImportIDs::KeepFree && taken.contains(entry->ID) &&
                   entry->ID != std::numeric_limits<int>::max())
                entry->ID = HarborvaleGlobals::getNextID(*m_fc);
            // A counter at the top of the range hands out its last ID again: take a free one.
            if (entry->ID == std::numeric_limits<int>::max() && taken.contains(entry->ID)) {
                int free = 0;
                while (taken.contains(free))
                    ++free;
                entry->ID = free;
            }
        }
        taken.insert(entry->ID);
        keepPicksWithinTeams(*entry, m_poolTeams.size());
        entry->finish.resize(finishes, 0);
        m_poolEntries.append(entry);
    }
    if (largestKept > m_fc->GetInteger(PoolKeys::NextID))
        m_fc->SetInteger(PoolKeys::NextID.name, largestKept);
    Edited(PoolEdit::Imported);
    return previousUpperBound;
}

void PoolDocument::UpdateEntries(const QHash<int, std::shared_ptr<EntryClass>>& updated)
{
    EditBatch batch(*this);
    // In the pool's order: the entries are visited as they lie, not in the hash's scattered order.
    // Each update is placed at its entry's index, so no sort is needed.
    std::vector<const EntryClass*> order(size_t(m_poolEntries.size()), nullptr);
    for (auto it = updated.cbegin(); it != updated.cend(); ++it) {
        if (it.key() >= 0 && it.key() < m_poolEntries.size())
            order[size_t(it.key())] = it.value().get();
    }
    for (qsizetype index = 0; index < m_poolEntries.size(); ++index) {
        const EntryClass* const from = order[size_t(index)];
        const std::shared_ptr<EntryClass>& entry = std::as_const(m_poolEntries)[index];
        if (!entry || !from || entry.get() == from)
            continue;
        entry->name = from->name;
        entry->email = from->email;
        entry->info = from->info;
        entry->paid = from->paid;
        entry->viriRiv = from->viriRiv;
        entry->bogus = from->bogus;
        entry->tie = from->tie;
        entry->picksArray = from->picksArray;
        keepPicksWithinTeams(*entry, m_poolTeams.size());
    }
    Edited(PoolEdit::Imported);
}
