// The entries' picks of First Four teams made to match new First Four settings, as the pool is
// to take them.
#include "settings/FirstFourPicks.h"
#include "model/EntryClass.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kGames = {64, 65, 66, 67, 3, 11, 20, 1};

// The results and one participant. Both picked each First Four team to win its play-in game and
// the first-round game after it (65 in game 3, 66 in game 11, 67 in game 17, 68 in game 25) and
// team 1 in game 1; the participant's pick of 65 in game 3 is a "don't count" one, and he picked
// 68 again in game 20 (a later round).
QList<std::shared_ptr<EntryClass>> entriesWithFirstFourPicks()
{
    QList<std::shared_ptr<EntryClass>> entries{std::make_shared<EntryClass>(),
                                               std::make_shared<EntryClass>()};
    for (const auto& entry : entries) {
        for (int pair = 0; pair < 4; ++pair)
            entry->setPicks(64 + pair, 65 + pair);
        entry->setPicks(3, 65);
        entry->setPicks(11, 66);
        entry->setPicks(1, 1);
    }
    entries[1]->setPicks(3, -65);
    entries[1]->setPicks(20, 68);
    return entries;
}

QList<int> picksOf(const QList<int>& all)
{
    QList<int> picks;
    for (int game : kGames)
        picks.append(all[game]);
    return picks;
}

// The picks of kGames an entry has once the rewrite is taken.
QList<int> picksAfter(const QHash<int, QList<int>>& rewrite,
                      const QList<std::shared_ptr<EntryClass>>& entries, int index)
{
    return picksOf(rewrite.value(index, entries[index]->picksArray));
}

TEST(FirstFourPicks, PairsWhoseOpponentMovedOrWentAwayGiveTheirPicksToTheOldOpponent)
{
    const struct
    {
        const char* stored;
        const char* working;
        bool changed;
        QList<int> results;     // picks of kGames afterwards
        QList<int> participant; // the same for the participant
    } cases[] = {
        // Nothing moved, as after merely selecting a First Four team.
        {"6,22,34,50", "6,22,34,50", false, {65, 66, 67, 68, 65, 66, 0, 1}, {65, 66, 67, 68, -65, 66, 68, 1}},
        // The first pair moved from team 6 to team 7: its picks go to 6, the "don't count" one stays one.
        {"6,22,34,50", "7,22,34,50", true, {0, 66, 67, 68, 6, 66, 0, 1}, {0, 66, 67, 68, -6, 66, 68, 1}},
        // The second pair went away.
        {"6,22,34,50", "6,,34,50", true, {65, 0, 67, 68, 65, 22, 0, 1}, {65, 0, 67, 68, -65, 22, 68, 1}},
        // A short list lacks the last pairs; a field outside the first round names no opponent.
        {"6,22,34,50", "6,22", true, {65, 66, 0, 0, 65, 66, 0, 1}, {65, 66, 0, 0, -65, 66, 50, 1}},
        {"6,22,34,50", "6,22,34,70", true, {65, 66, 67, 0, 65, 66, 0, 1}, {65, 66, 67, 0, -65, 66, 50, 1}},
        // Switched on over a pool without it and applied without choices: every pair counts as
        // changed and had no opponent.
        {",,,", ",,,", true, {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        const auto entries = entriesWithFirstFourPicks();
        const auto rewrite = FirstFourPicks::EliminateFirstFourFromPicks(entries, QLatin1String(c.stored),
                                                                         QLatin1String(c.working), true);
        EXPECT_EQ(!rewrite.isEmpty(), c.changed) << c.working;
        EXPECT_EQ(picksAfter(rewrite, entries, 0), c.results) << c.working;
        EXPECT_EQ(picksAfter(rewrite, entries, 1), c.participant) << c.working;
        // Only entries whose picks change are named, and the entries themselves stay as they are.
        for (auto changed = rewrite.cbegin(); changed != rewrite.cend(); ++changed)
            EXPECT_NE(changed.value(), entries[changed.key()]->picksArray) << c.working;
        EXPECT_EQ(entries[0]->picksArray, entriesWithFirstFourPicks()[0]->picksArray) << c.working;
    }
}

TEST(FirstFourPicks, WithoutTheFirstFourEveryPlayInTeamGivesWayAndThePlayInGamesAreEmptied)
{
    const auto entries = entriesWithFirstFourPicks();
    const auto rewrite = FirstFourPicks::EliminateFirstFourFromPicks(entries, QStringLiteral("6,22,34,50"),
                                                                     QStringLiteral(",,,"), false);
    EXPECT_EQ(rewrite.size(), 2);
    EXPECT_EQ(picksAfter(rewrite, entries, 0), QList<int>({0, 0, 0, 0, 6, 22, 0, 1}));
    EXPECT_EQ(picksAfter(rewrite, entries, 1), QList<int>({0, 0, 0, 0, -6, 22, 50, 1}));
}

TEST(FirstFourPicks, AnEntryOfAnOlderPoolWithFewerGamesIsRewrittenWithinItsGames)
{
    QList<std::shared_ptr<EntryClass>> entries{std::make_shared<EntryClass>(64)};
    entries[0]->setPicks(3, 65);
    entries[0]->setPicks(64, 65);
    const QList<int> picks = FirstFourPicks::EliminateFirstFourFromPicks(
                                 entries, QStringLiteral("6,22,34,50"), QStringLiteral(",,,"), false)
                                 .value(0);
    EXPECT_EQ(picks.size(), 65);
    EXPECT_EQ(picks.value(3), 6);
    EXPECT_EQ(picks.value(64), 0);
}

} // namespace
