// The online entry database's replies and the team files list over any text: the listing read
// into rows of seven cells, one per record (pieces that cannot be read, one after another, as
// one), the password reply's manager ID, and the team files list read into pairs only when it
// names both brackets. The bytes come over HTTP first, whole, chunked or cut short: only a whole
// reply is read, and as it was sent.
#include "FuzzFramedReply.h"
#include "FuzzSupport.h"

#include "interchange/OnlineDatabase.h"
#include "interchange/TeamFilesList.h"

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
    const QString& text = *reply;
    const OnlineDatabase::Verdict verdict = OnlineDatabase::Judge(text);
    int columns = -1;
    const QList<QStringList> rows = OnlineDatabase::ReadRows(text, &columns);
    // One row per record; pieces that cannot be read one after another are one row.
    const qsizetype records = text.count(QLatin1String("</row>"), Qt::CaseInsensitive);
    if (rows.size() > records || (records > 0 && rows.isEmpty()))
        __builtin_trap();
    if (verdict == OnlineDatabase::Verdict::Rows && rows.isEmpty())
        __builtin_trap();
    for (const QStringList& row : rows) {
        if (row.size() != OnlineDatabase::kTags.size())
            __builtin_trap();
    }
    if (!rows.isEmpty() && (columns < 0 || columns > 7))
        __builtin_trap();
    const auto id = OnlineDatabase::ManagerID(text);
    if (id.has_value() != text.contains(QLatin1String("</Pool Manager ID>"), Qt::CaseInsensitive))
        __builtin_trap();

    const auto files = TeamFilesList::Read(text);
    const bool named =
        text.contains(QLatin1String(" Men's Bracket")) && text.contains(QLatin1String(" Women's Bracket"));
    if (files.has_value() != named)
        __builtin_trap();
    if (files) {
        for (const QStringList& file : *files) {
            if (file.size() != 2 || file[0].contains(QLatin1Char('\n')) || file[1].contains(QLatin1Char('\r')))
                __builtin_trap();
        }
    }
    return 0;
}
