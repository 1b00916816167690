// Returned web entries over any text, as the e-mail import reads them: the encodings stripped,
// then the blocks read into a pool; no two entries share an ID and every pick indexes the team
// array.
#include "FuzzPool.h"
#include "FuzzSupport.h"

#include "interchange/WebEntries.h"
#include "model/Globals.h"
#include "pool/PoolDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzPool fuzz;
    PoolDocument& pool = fuzz.pool;
    const QString text = Globals::StripEmailEncodings(FuzzText(data, size));
    if (!WebEntries::Valid_Pool_File(text))
        return 0;
    const auto entries = WebEntries::ReadBlocks(text);
    pool.ImportEntries(entries, false, PoolDocument::ImportIDs::New);
    if (pool.poolEntries().size() != entries.size() + 1)
        __builtin_trap();
    CheckEntries(pool);
    return 0;
}
