// The tab-delimited bracket import and update over any bytes: the pool is changed whole or not at
// all, no two entries share an ID and every pick indexes the team array.
#include "FuzzPool.h"
#include "FuzzSupport.h"

#include "interchange/BracketText.h"
#include "pool/PoolDocument.h"

namespace {

QList<int> idsOf(const PoolDocument& pool)
{
    QList<int> ids;
    for (const auto& entry : pool.poolEntries())
        ids.append(entry->ID);
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzPool fuzz;
    PoolDocument& pool = fuzz.pool;
    pool.AddEntry(false);
    // The file's bytes as the import reads them.
    const QByteArrayView text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString header = BracketText::CreateImportExportHeader(pool.fc(), *pool.poolEntries()[0]);
    const QList<int> before = idsOf(pool);
    switch (data[0] % 3) {
    case 0:
    case 1:
        try {
            const BracketText::Import import =
                BracketText::ImportBracketsFromText(text, BracketText::kTab, header);
            if (import.headerMatches)
                pool.ImportEntries(import.entries, data[0] % 3 == 1,
                                   data[0] % 3 == 1 ? PoolDocument::ImportIDs::New
                                                    : PoolDocument::ImportIDs::KeepFree);
        } catch (const BracketText::ImportFailure&) {
            if (idsOf(pool) != before)
                __builtin_trap(); // a refused import must leave the pool as it was
        }
        break;
    case 2:
        pool.UpdateEntries(BracketText::UpdateBracketInfoFromText(text, BracketText::kTab, pool.fc(),
                                                                  pool.poolEntries(), pool.poolTeams())
                               .changed);
        if (idsOf(pool) != before)
            __builtin_trap(); // an update never adds, removes or renumbers
        break;
    }
    CheckEntries(pool);
    return 0;
}
