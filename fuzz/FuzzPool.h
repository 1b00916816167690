#pragma once
// A pool on the first shipped team list with the results' place, opened only to be read, for
// the harnesses that feed a pool.

#include "app/ShippedResources.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QSet>

#include <cstdlib>

struct FuzzPool
{
    FuzzPool()
    {
        static const QString teams = ShippedResources::TeamLists().first().accessor();
        pool.importPoolTeams(teams);
        pool.AddEntry(false); // the results' place
    }

    HiddenPoolWindow window;
    PoolDocument pool{window};
};

// What every import must leave: entries with IDs of their own and picks within the team array.
inline void CheckEntries(const PoolDocument& pool)
{
    QSet<int> ids;
    for (const auto& entry : pool.poolEntries()) {
        if (ids.contains(entry->ID))
            __builtin_trap(); // two entries share an ID
        ids.insert(entry->ID);
        for (int pick : entry->picksArray) {
            if (std::abs(pick) >= pool.poolTeams().size())
                __builtin_trap(); // a pick beyond the team array
        }
    }
}
