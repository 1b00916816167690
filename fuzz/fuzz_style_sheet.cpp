// The style sheet reader: any text reads into rules, and a sheet read and written back reads
// into the same rules and writes the same text again, so no load and save grows or loses a rule.
#include "FuzzSupport.h"

#include "reports/styles/CSSengine.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSSengine sheet;
    sheet.LoadStylesFromText(FuzzText(data, size));
    const QString once = sheet.SaveStylesToString();
    sheet.LoadStylesFromText(once);
    const QString twice = sheet.SaveStylesToString();
    if (once != twice) {
        std::fprintf(stderr, "written once:\n%s\nwritten twice:\n%s\n", qPrintable(once), qPrintable(twice));
        std::abort();
    }
    return 0;
}
