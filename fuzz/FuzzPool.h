#pragma once
// A pool on the first shipped team list with the results' place, opened only to be read, for
// the harnesses that feed a pool.

#include "app/ShippedResources.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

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
