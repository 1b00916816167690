/*
 * Creates the preferences store lazily, so Prefs() always has one.
 */
#include "model/HarborvaleGlobals.h"

namespace HarborvaleGlobals {

FileClass& Prefs()
{
    if (!SystemPrefs)
        SystemPrefs = std::make_shared<FileClass>();
    return *SystemPrefs;
}

} // namespace HarborvaleGlobals
