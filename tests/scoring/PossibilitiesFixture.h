#pragma once
// Shared by the possible-outcomes tests: running either implementation on a pool, and pools
// built by hand with the upper team winning every game decided.

#include "OutcomePool.h"
#include "PossibilitiesReference.h"

#include "model/HarborvaleGlobals.h"
#include "scoring/Possibilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

enum class Implementation { Real, RealOnFourThreads, Reference };

inline std::string implementationName(const testing::TestParamInfo<Implementation>& info)
{
    switch (info.param) {
    case Implementation::Real:
        return "Real";
    case Implementation::RealOnFourThreads:
        return "RealOnFourThreads";
    case Implementation::Reference:
        return "Reference";
    }
    return "Unknown";
}

inline void runPossibilities(Implementation implementation, OutcomePool& pool)
{
    switch (implementation) {
    case Implementation::Reference:
        ReferencePossibilities::Get_Possibilities(pool);
        return;
    case Implementation::Real:
    case Implementation::RealOnFourThreads:
        const int previous = Possibilities::WorkerThreads;
        Possibilities::WorkerThreads = implementation == Implementation::Real ? 0 : 4;
        Possibilities::Get_Possibilities(pool);
        Possibilities::WorkerThreads = previous;
        return;
    }
}

// The winners of the four semi-finalists' games when the upper team wins everything: team 1
// (upper region), 17, 33 and 49. Semi-final 61 is 1 against 17, 62 is 33 against 49.
inline constexpr int kA = 1;
inline constexpr int kB = 17;
inline constexpr int kC = 33;
inline constexpr int kD = 49;

// A pool with basic points 1, 2, 4 ... 32 by round (16 a semi-final, 32 the final), the given
// paying places, decided down to the given later games (the upper team winning).
inline std::unique_ptr<OutcomePool> handPool(const QList<int>& laterGames, int places = 5)
{
    auto pool = std::make_unique<OutcomePool>();
    pool->store.SetArrayDouble("Scoring: Basic", {0, 1, 2, 4, 8, 16, 32});
    pool->store.SetInteger("Payout Places", places);
    pool->playDownTo(laterGames);
    return pool;
}

inline QList<int> gamesFrom(int first, int last)
{
    QList<int> games;
    for (int game = first; game <= last; ++game)
        games.append(game);
    return games;
}

// Gives every entry finish counts for the places and scores the pool again.
inline void finishPool(OutcomePool& pool, int places = 5)
{
    HarborvaleGlobals::ReDimEntryFinishes(pool.entries, places);
    pool.rescore();
}
