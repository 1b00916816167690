// The recent-items file, over any bytes: records up to the first damaged one, and only existing
// files resolved.
#include "FuzzSupport.h"

#include "app/RecentItemsFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& reference : RecentItemsFile::Decode(bytes))
        (void)RecentItemsFile::Resolve(reference);
    return 0;
}
