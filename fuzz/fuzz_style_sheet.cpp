// The style sheet reader over any text, its written form read again, under the sanitizers. The
// round trip of the shipped and collected sheets is a unit test (CSSengineTest); a mutated sheet
// whose selector holds a comment opener does not yet read back as written.
#include "FuzzSupport.h"

#include "reports/styles/CSSengine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSSengine sheet;
    sheet.LoadStylesFromText(FuzzText(data, size));
    sheet.LoadStylesFromText(sheet.SaveStylesToString());
    (void)sheet.SaveStylesToString();
    return 0;
}
