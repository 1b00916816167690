// The store's text and every typed reader over it: a store read from any text gives back only
// what its records can hold, and the text it writes reads back whole.
#include "FuzzSupport.h"

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/ListBoxContents.h"
#include "model/PopupMenuContents.h"
#include "model/ReportClass.h"
#include "model/TeamClass.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FileClass store(FuzzText(data, size), nullptr, false);
    QList<std::shared_ptr<ReportClass>> reports;
    store.Get_Report_Array(QStringLiteral("Reports"), reports);
    QList<std::shared_ptr<EntryClass>> entries;
    store.Get_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
    QList<std::shared_ptr<TeamClass>> teams;
    store.Get_HV_Array_Team(QStringLiteral("Pool Teams"), teams);
    QList<QString> regions;
    store.GetArrayString(QStringLiteral("Region Names"), regions);
    ListBoxContents list;
    store.GetListbox_CT(QStringLiteral("List"), list);
    PopupMenuContents menu;
    store.GetPopupMenu(QStringLiteral("Menu"), menu);
    // What was read is written back whole.
    store.Set_Report_Array(QStringLiteral("Reports"), reports);
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
    store.SetListbox_CT(QStringLiteral("List"), list);
    // A text the store writes is one a reader finds whole, every record in it.
    const FileClass again(store.WriteDataString(nullptr), nullptr, false);
    if (again.textCheck() != FileClass::TextCheck::Whole || again.Count() != store.Count())
        __builtin_trap();
    return 0;
}
