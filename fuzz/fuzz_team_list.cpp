// A team list, as File > New and the team-list download read one, over any bytes: it is read
// whole or refused whole.
#include "FuzzSupport.h"

#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HiddenPoolWindow window;
    PoolDocument pool(window);
    if (!pool.importPoolTeams(FuzzText(data, size)) && (pool.poolTeams().size() != 1 || pool.fc().Count() != 0))
        __builtin_trap(); // a refused list must leave the pool as it was
    return 0;
}
