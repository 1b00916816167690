#include "settings/FirstFourPicks.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/Globals.h"

#include <algorithm>

namespace FirstFourPicks {

namespace {

constexpr int kFirstFourTeam = 65;

int gamesOf(const EntryClass& entry)
{
    return std::min(BracketTopology::kNumberOfGames, entry.UBoundPicks());
}

// Every pick of the team, "don't count" or not, becomes a plain pick of the replacement.
void replacePicks(EntryClass& entry, int team, int replacement)
{
    for (int game = 1; game <= gamesOf(entry); ++game) {
        if (entry.picks(game) == team)
            entry.setPicks(game, replacement);
    }
}

} // namespace

bool EliminateFirstFourFromPicks(const QList<std::shared_ptr<EntryClass>>& entries, const QString& stored,
                                 const QString& working, bool useFirstFour)
{
    const QList<int> before = Globals::SplitToIntArray(stored, QStringLiteral(","));
    if (!useFirstFour) {
        for (const auto& entry : entries) {
            for (int pair = 0; pair < 4; ++pair)
                replacePicks(*entry, kFirstFourTeam + pair, before.value(pair));
        }
        return false;
    }
    const QList<int> after = Globals::SplitToIntArray(working, QStringLiteral(","));
    bool cleared = false;
    for (int pair = 0; pair < 4; ++pair) {
        if (after.value(pair) != 0 && after.value(pair) == before.value(pair))
            continue;
        const int playInGame = BracketTopology::kFirstFourGame + pair;
        for (const auto& entry : entries) {
            replacePicks(*entry, kFirstFourTeam + pair, before.value(pair));
            if (playInGame <= entry->UBoundPicks())
                entry->setPicks(playInGame, 0);
        }
        cleared = true;
    }
    return cleared;
}

} // namespace FirstFourPicks
