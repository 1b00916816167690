/*
 * Works on copies of every entry's picks and leaves the entries untouched. For each First Four
 * pair being dropped or reassigned, it rewrites picks of that pair's team (65 + pair) to the
 * stored opponent and sets the pair's play-in game to 0. It then returns only the copies that
 * differ from the entries' current picks.
 */
#include "settings/FirstFourPicks.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "settings/FirstFourList.h"

#include <algorithm>

namespace FirstFourPicks {

namespace {

constexpr int kFirstFourTeam = 65;

int gamesOf(const QList<int>& picks)
{
    // Index 0 is no game, so a list of size n covers games 1 to n - 1, capped at the bracket's
    // game count.
    return std::min(BracketTopology::kNumberOfGames, int(picks.size()) - 1);
}

// Every pick of the team becomes a pick of the replacement, a "don't count" one still negative.
void replacePicks(QList<int>& picks, int team, int replacement)
{
    for (int game = 1; game <= gamesOf(picks); ++game) {
        const int pick = picks[game];
        // Both a counting pick and a "don't count" pick of the team match. With team 66 and
        // replacement 12, -66 becomes -12. With no stored opponent the replacement is 0, so the
        // picks become empty.
        if (pick == team || pick == -team)
            picks[game] = pick < 0 ? -replacement : replacement;
    }
}

void emptyPlayInGame(QList<int>& picks, int pair)
{
    const int game = BracketTopology::kFirstFourGame + pair;
    // A picks list too short to hold this game is left as it is.
    if (game <= gamesOf(picks))
        picks[game] = 0;
}

} // namespace

QHash<int, QList<int>> EliminateFirstFourFromPicks(const QList<std::shared_ptr<EntryClass>>& entries,
                                                   const QString& stored, const QString& working,
                                                   bool useFirstFour)
{
    QList<QList<int>> picks;
    for (const auto& entry : entries)
        picks.append(entry ? entry->picksArray : QList<int>());
    for (int pair = 0; pair < FirstFourList::kPairs; ++pair) {
        const int before = FirstFourList::Opponent(stored, pair);
        const int after = FirstFourList::Opponent(working, pair);
        // Only a pair kept on with the same nonzero opponent is skipped. Every other pair is
        // removed, and that includes all four pairs when the First Four is off.
        if (useFirstFour && after != 0 && after == before)
            continue;
        for (QList<int>& entryPicks : picks) {
            replacePicks(entryPicks, kFirstFourTeam + pair, before);
            emptyPlayInGame(entryPicks, pair);
        }
    }
    QHash<int, QList<int>> changed;
    for (int index = 0; index < entries.size(); ++index) {
        // Lists compare element by element, so an entry that no pair changed is left out of the
        // result.
        if (entries[index] && picks[index] != entries[index]->picksArray)
            changed.insert(index, picks[index]);
    }
    return changed;
}

} // namespace FirstFourPicks
