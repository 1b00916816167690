#include "model/TeamClass.h"

#include <cstdlib>
#include <limits>

int TeamClass::ReadSeed(qint64 seed)
{
    return seed >= kLowestSeed && seed <= kHighestSeed ? int(seed) : 0;
}

std::shared_ptr<TeamClass> TeamForPick(const QList<std::shared_ptr<TeamClass>>& teams, int pick)
{
    // The magnitude of the most negative Int32 does not fit; no team has that ID anyway.
    if (pick == std::numeric_limits<int>::min())
        return nullptr;
    const int id = std::abs(pick);
    return id < teams.size() ? teams[id] : nullptr;
}
