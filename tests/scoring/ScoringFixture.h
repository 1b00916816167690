#pragma once
// A small pool for the scoring tests: 68 seeded teams placed in the bracket, a results entry
// and helpers that play a team through the games on its path.

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"

#include <QList>

#include <gtest/gtest.h>

#include <memory>

// Seeds by position within a region, in bracket order: slot 16r + 1 holds the 1 seed, slot
// 16r + 2 the 16 seed, slot 16r + 5 the 5 seed, slot 16r + 6 the 12 seed, and so on.
inline constexpr int kSeedAtPosition[16] = {1, 16, 8, 9, 5, 12, 4, 13, 6, 11, 3, 14, 7, 10, 2, 15};

// Sets one scoring rule's value for each round.
inline void setRule(FileClass& store, const char* key, const QList<double>& perRound)
{
    store.SetArrayDouble(QString::fromLatin1(key), perRound);
}

struct ScoringPool
{
    FileClass store;
    QList<std::shared_ptr<TeamClass>> teams;
    QList<std::shared_ptr<EntryClass>> entries{std::make_shared<EntryClass>()};
    BracketTopology bracket;

    ScoringPool()
    {
        for (int id = 0; id <= 68; ++id) {
            auto team = std::make_shared<TeamClass>();
            team->ID = id;
            if (id > 0) {
                team->abbr = QStringLiteral("T%1").arg(id);
                // The First Four teams face the team whose slot their pair feeds (6, 22, 34, 50).
                const int position = id <= 64 ? (id - 1) % 16 : (id <= 66 ? 5 : 1);
                team->seed = kSeedAtPosition[position];
            }
            teams.append(team);
        }
        entries[0]->name = QStringLiteral("The Results");
        placeTeams();
    }

    void placeTeams() { bracket.Rebuild(BracketTopology::FirstFourIndexes(store), teams); }

    EntryClass& results() { return *entries[0]; }

    EntryClass& addEntry(const QString& name)
    {
        entries.append(std::make_shared<EntryClass>());
        entries.last()->name = name;
        return *entries.last();
    }

    // Has the team win every game on its path from its starting slot through lastGame, in the
    // given entry (the results unless told).
    void win(int teamId, int lastGame, EntryClass* entry = nullptr)
    {
        EntryClass& target = entry ? *entry : results();
        int slot = teams[teamId]->buttonIndex;
        ASSERT_NE(slot, 0) << "team " << teamId << " has no slot";
        for (;;) {
            const int next = bracket.slot(slot).nextTeamIdx;
            ASSERT_NE(next, 0) << "game " << lastGame << " is not on the path of team " << teamId;
            const int game = bracket.slot(next).pickIndex;
            target.setPicks(game, teamId);
            if (game == lastGame)
                return;
            slot = next;
        }
    }
};
