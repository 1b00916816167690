#include "settings/FirstFourPicks.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "settings/FirstFourList.h"

#include <algorithm>

namespace FirstFourPicks {

namespace {

constexpr int kFirstFourTeam = 65;

int gamesOf(const EntryClass& entry)
{
    return std::min(BracketTopology::kNumberOfGames, entry.UBoundPicks());
}

void setPick(EntryClass& entry, int game, int pick, Rewrite& rewrite)
{
    if (entry.picksArray[game] == pick)
        return;
    entry.setPicks(game, pick);
    rewrite.picksChanged = true;
}

// Every pick of the team becomes a pick of the replacement, a "don't count" one still negative.
void replacePicks(EntryClass& entry, int team, int replacement, Rewrite& rewrite)
{
    for (int game = 1; game <= gamesOf(entry); ++game) {
        const int pick = entry.picksArray[game];
        if (pick == team || pick == -team)
            setPick(entry, game, pick < 0 ? -replacement : replacement, rewrite);
    }
}

void emptyPlayInGame(EntryClass& entry, int pair, Rewrite& rewrite)
{
    const int game = BracketTopology::kFirstFourGame + pair;
    if (game <= gamesOf(entry))
        setPick(entry, game, 0, rewrite);
}

} // namespace

Rewrite EliminateFirstFourFromPicks(const QList<std::shared_ptr<EntryClass>>& entries, const QString& stored,
                                    const QString& working, bool useFirstFour)
{
    Rewrite rewrite;
    for (int pair = 0; pair < FirstFourList::kPairs; ++pair) {
        const int before = FirstFourList::Opponent(stored, pair);
        const int after = FirstFourList::Opponent(working, pair);
        if (useFirstFour && after != 0 && after == before)
            continue;
        for (const auto& entry : entries) {
            replacePicks(*entry, kFirstFourTeam + pair, before, rewrite);
            emptyPlayInGame(*entry, pair, rewrite);
        }
        if (useFirstFour)
            rewrite.playInCleared = true;
    }
    return rewrite;
}

} // namespace FirstFourPicks
