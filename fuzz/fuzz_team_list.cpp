// A team list, as File > New and the team-list download read one, over any bytes: it is read
// whole or refused whole; a list read gives every team the ID of its place and First Four
// indexes of four fields, each empty or a first-round team, none twice.
#include "FuzzSupport.h"

#include "model/PoolKeys.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QSet>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HiddenPoolWindow window;
    PoolDocument pool(window);
    if (!pool.importPoolTeams(FuzzText(data, size))) {
        if (pool.poolTeams().size() != 1 || pool.fc().Count() != 0)
            __builtin_trap(); // a refused list must leave the pool as it was
        return 0;
    }
    const auto& teams = pool.poolTeams();
    if (teams.size() != 69)
        __builtin_trap();
    const QString firstFour = pool.fc().GetString(PoolKeys::FirstFourIndexes);
    const bool playsFirstFour = firstFour != QLatin1String(",,,,");
    for (int id = 1; id < teams.size(); ++id) {
        const bool listed = id <= (playsFirstFour ? 68 : 65);
        if (teams[id]->ID != (listed ? id : 0))
            __builtin_trap(); // a team's ID is its index in the team array
    }
    if (playsFirstFour) {
        const QStringList indexes = firstFour.split(QLatin1Char(','));
        if (indexes.size() != 4)
            __builtin_trap();
        QSet<int> seen;
        for (const QString& index : indexes) {
            bool number = false;
            const int team = index.toInt(&number);
            if (!index.isEmpty() && (!number || team < 0 || team > 64 || (team != 0 && seen.contains(team))))
                __builtin_trap();
            seen.insert(team);
        }
    }
    return 0;
}
