#pragma once
// A pool's settings over a bare store, for the tests of windows below the pool document: reads
// and writes go straight to the store, with no effect applied, so a test checks what the pool
// file would hold.

#include "model/FileClass.h"
#include "model/PoolSettingsAccess.h"

inline PoolSettingsAccess settingsIn(FileClass& store)
{
    return {[&store](const PoolKey& key) { return store.Value(key); },
            [&store](const PoolKey& key, const QVariant& value) { store.SetValue(key, value); }};
}
