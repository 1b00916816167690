// The HTML field's rendering: any markup gives a text and style ranges that lie within it.
#include "FuzzSupport.h"

#include "reports/styles/HTMLRendering.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Each range is a tab-separated text whose first field is the start and second the end; the fuzzer
// aborts unless 0 <= start <= end <= size, so "3\t7" against a text of 5 characters aborts, while
// "5\t5" passes.
void checkRanges(const QStringList& ranges, qsizetype size, const char* kind)
{
    for (const QString& range : ranges) {
        const QStringList fields = range.split(QLatin1Char('\t'));
        const qint64 start = fields.value(0).toLongLong();
        const qint64 end = fields.value(1).toLongLong();
        // A missing field reads as an empty text and so as 0, which is why the parse above can
        // come first; the size test still rejects a one-field range such as "4".
        if (fields.size() < 2 || start < 0 || end < start || end > size) {
            std::fprintf(stderr, "%s range %s outside a text of %lld characters\n", kind, qPrintable(range),
                         static_cast<long long>(size));
            // The abort makes the fuzzer keep the input as a crash, after the offending range has
            // been printed.
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The markup is the whole input turned to text; each style list is then checked against the
    // length of the rendered text, not of the markup.
    const HTMLRendering shown = HTMLRendering::Render(FuzzText(data, size), 12);
    const qsizetype length = shown.text.size();
    checkRanges(shown.bolds, length, "bold");
    checkRanges(shown.italics, length, "italic");
    checkRanges(shown.colors, length, "colour");
    checkRanges(shown.fonts, length, "font");
    checkRanges(shown.headers, length, "header");
    checkRanges(shown.links, length, "link");
    checkRanges(shown.sizes, length, "size");
    // An anchor's position is its first tab field; a position equal to the text's length, just
    // after the last character, is accepted.
    for (const QString& anchor : shown.anchors) {
        const qint64 at = anchor.section(QLatin1Char('\t'), 0, 0).toLongLong();
        if (at < 0 || at > length)
            std::abort();
    }
    return 0;
}
