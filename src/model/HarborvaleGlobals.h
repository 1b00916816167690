#pragma once
// HarborvaleGlobals: the pool-wide helpers and the application-wide module state that every
// open pool window shares.

#include "model/FileClass.h"

#include <memory>

namespace HarborvaleGlobals {

// The application preferences store, opened once at launch. Prefs() never fails: before a
// preferences file is opened (or when none can be) it answers an in-memory store.
inline std::shared_ptr<FileClass> SystemPrefs;
FileClass& Prefs();

} // namespace HarborvaleGlobals
