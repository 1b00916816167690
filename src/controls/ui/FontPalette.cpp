/*
 * Holds the one palette in a file-level pointer: wTextEdit makes it through the installed factory
 * on first need, existing only reads it, and the destructor clears it.
 */
#include "controls/ui/FontPalette.h"

namespace {

FontPalette* g_palette = nullptr;

FontPalette::Factory& factory()
{
    static FontPalette::Factory current;
    return current;
}

} // namespace

FontPalette::~FontPalette()
{
    if (g_palette == this)
        g_palette = nullptr;
}

FontPalette::Factory FontPalette::installFactory(Factory replacement)
{
    Factory previous = std::move(factory());
    factory() = std::move(replacement);
    return previous;
}

FontPalette* FontPalette::wTextEdit()
{
    if (!g_palette && factory())
        g_palette = factory()();
    return g_palette;
}

FontPalette* FontPalette::existing()
{
    return g_palette;
}
