/*
 * Replaces First Four picks that differ from The Results' winners and carries each change into the
 * entry's later picks of the replaced team. MakeFirstFourCorrectForBracket edits one entry in
 * place and raises a caller-owned counter. Correct runs it on copies of the chosen entries and
 * hands the changed pick arrays to the pool in a single call.
 */
#include "bracket/FirstFourCorrection.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "pool/PoolDocument.h"

#include <QHash>

#include <cstdlib>

namespace FirstFourCorrection {

namespace {

constexpr int kLastRegularGame = 63;

int stored(const EntryClass& entry, int game)
{
    // Games past the entry's UBoundPicks read as 0, meaning no pick.
    return game <= entry.UBoundPicks() ? entry.picksArray[game] : 0;
}

} // namespace

void MakeFirstFourCorrectForBracket(EntryClass& entry, const EntryClass& results,
                                    const QString& firstFourIndexes, int& count)
{
    // The games the bracket wires: a key naming one slot twice puts only the first pair in use.
    const auto targets = BracketTopology::FirstFourTargets(firstFourIndexes);
    bool changed = false;
    for (int k = 0; k < 4; ++k) {
        const int game = BracketTopology::kFirstFourGame + k;
        // The Results may store a signed pick, so only the team ID is compared.
        const int winner = std::abs(stored(results, game));
        // The game is skipped when the bracket does not wire it, when The Results has no winner
        // yet, or when the entry has no room for the game.
        if (targets[size_t(k)] == 0 || winner == 0 || game > entry.UBoundPicks())
            continue;
        const int oldPick = stored(entry, game);
        if (std::abs(oldPick) == winner)
            continue;
        // The winner is stored negated as a "don't count" pick: winner 17 is written as -17.
        entry.setPicks(game, -winner);
        changed = true;
        // A blank pick had no team to replace in later games, so the carry-over below is skipped.
        if (oldPick == 0)
            continue;
        const int last = std::min(kLastRegularGame, entry.UBoundPicks());
        // Only games 1 to 63, within the entry's UBoundPicks, are rewritten. Later picks equal to
        // the old pick become the winner without a sign.
        for (int later = 1; later <= last; ++later) {
            if (entry.picksArray[later] == oldPick)
                entry.setPicks(later, winner);
        }
    }
    if (changed)
        ++count;
}

int Correct(PoolDocument& pool, const QList<int>& indexes)
{
    int count = 0;
    const std::shared_ptr<EntryClass> results = pool.poolEntries().value(0);
    const QString firstFour = BracketTopology::FirstFourIndexes(pool.fc());
    // Each entry corrected on a copy; the pool takes the new picks in one edit.
    QHash<int, QList<int>> corrected;
    QList<std::shared_ptr<EntryClass>> done;
    for (int index : indexes) {
        // Indexes below 1 give null, and value() gives null for indexes out of range, so both are
        // passed over.
        const std::shared_ptr<EntryClass> entry = index >= 1 ? pool.poolEntries().value(index) : nullptr;
        // done stops an entry listed twice in indexes from being corrected and counted twice.
        if (!entry || !results || done.contains(entry))
            continue;
        done.append(entry);
        EntryClass copy = *entry;
        const int before = count;
        MakeFirstFourCorrectForBracket(copy, *results, firstFour, count);
        // Only entries whose picks changed go into the map. CorrectFirstFourPicks is still called
        // when the map is empty.
        if (count > before)
            corrected.insert(index, copy.picksArray);
    }
    pool.CorrectFirstFourPicks(corrected);
    return count;
}

} // namespace FirstFourCorrection
