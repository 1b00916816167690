// A results download's reply over any text: stored whole into The Results or refused with the
// results unchanged; every winner stored indexes the team array. The bytes come over HTTP first,
// whole, chunked or cut short: a reply cut short is no reply, and the results stay.
#include "FuzzFramedReply.h"
#include "FuzzPool.h"
#include "FuzzSupport.h"

#include "interchange/ResultsDownload.h"
#include "pool/PoolDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QString> reply = FetchFramed(data, size);
    if (!reply)
        return 0;
    FuzzPool fuzz;
    PoolDocument& pool = fuzz.pool;
    const QList<int> before = pool.poolEntries()[0]->picksArray;
    const auto winners = ResultsDownload::ReadReply(*reply, int(pool.poolTeams().size()) - 1);
    if (!winners) {
        if (pool.poolEntries()[0]->picksArray != before)
            __builtin_trap();
        return 0;
    }
    if (winners->size() != 64 && winners->size() != 67)
        __builtin_trap();
    pool.StoreDownloadedResults(*winners);
    const QList<int>& stored = pool.poolEntries()[0]->picksArray;
    for (qsizetype game = 1; game < stored.size(); ++game) {
        const int expected = game <= winners->size() ? winners->at(game - 1) : before.at(game);
        if (stored.at(game) != expected || stored.at(game) < 0 || stored.at(game) >= pool.poolTeams().size())
            __builtin_trap();
    }
    return 0;
}
