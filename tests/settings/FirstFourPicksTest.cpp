// The entries' picks of First Four teams made to match new First Four settings.
#include "settings/FirstFourPicks.h"
#include "model/EntryClass.h"

#include <gtest/gtest.h>

namespace {

// The results and one participant; both picked First Four teams 65 (game 64, then game 3 against
// team 6) and 66, the participant's pick of 65 in game 3 a "don't count" one.
QList<std::shared_ptr<EntryClass>> entriesWithFirstFourPicks()
{
    QList<std::shared_ptr<EntryClass>> entries{std::make_shared<EntryClass>(),
                                               std::make_shared<EntryClass>()};
    for (const auto& entry : entries) {
        entry->setPicks(64, 65);
        entry->setPicks(65, 66);
        entry->setPicks(11, 66);
        entry->setPicks(1, 1);
    }
    entries[0]->setPicks(3, 65);
    entries[1]->setPicks(3, -65);
    return entries;
}

QList<int> picksOf(const EntryClass& entry, const QList<int>& games)
{
    QList<int> picks;
    for (int game : games)
        picks.append(entry.picksArray[game]);
    return picks;
}

} // namespace

TEST(FirstFourPicks, OnlyPlayInGamesThatMovedOrWentAwayLoseTheirPicks)
{
    const QList<int> games = {64, 65, 3, 11, 1};
    const struct
    {
        const char* working;
        bool cleared;
        QList<int> results;     // picks of the games above afterwards
        QList<int> participant; // the same for the participant
    } cases[] = {
        {"6,22,34,50", false, {65, 66, 65, 66, 1}, {65, 66, -65, 66, 1}},
        // The first pair moved: team 65's picks go to team 6, whom it was to meet.
        {"7,22,34,50", true, {0, 66, 6, 66, 1}, {0, 66, 6, 66, 1}},
        // The second pair went away: team 66's picks go to team 22.
        {"6,,34,50", true, {65, 0, 65, 22, 1}, {65, 0, -65, 22, 1}},
        {"6", true, {65, 0, 65, 22, 1}, {65, 0, -65, 22, 1}},
    };
    for (const auto& c : cases) {
        const auto entries = entriesWithFirstFourPicks();
        EXPECT_EQ(FirstFourPicks::EliminateFirstFourFromPicks(entries, QStringLiteral("6,22,34,50"),
                                                              QLatin1String(c.working), true),
                  c.cleared)
            << c.working;
        EXPECT_EQ(picksOf(*entries[0], games), c.results) << c.working;
        EXPECT_EQ(picksOf(*entries[1], games), c.participant) << c.working;
    }
}

TEST(FirstFourPicks, WithoutTheFirstFourEveryPlayInTeamGivesWayToItsOpponent)
{
    const auto entries = entriesWithFirstFourPicks();
    EXPECT_FALSE(FirstFourPicks::EliminateFirstFourFromPicks(entries, QStringLiteral("6,22,34,50"),
                                                             QStringLiteral(",,,"), false));
    // The play-in games keep the picks, now of the old opponents.
    EXPECT_EQ(picksOf(*entries[0], {64, 65, 3, 11, 1}), QList<int>({6, 22, 6, 22, 1}));
    EXPECT_EQ(picksOf(*entries[1], {64, 65, 3, 11, 1}), QList<int>({6, 22, 6, 22, 1}));
}
