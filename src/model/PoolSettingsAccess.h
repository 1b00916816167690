#pragma once
// PoolSettingsAccess: a pool's settings as the windows below the pool document reach them (the
// tips window, the HTML viewer). Reads give the declared default while the pool has none; writes
// go through the pool, which applies what the key declares. The pool document hands out one of
// itself (PoolDocument::SettingsAccess).

#include "model/PoolKey.h"

#include <QVariant>

#include <functional>

struct PoolSettingsAccess
{
    std::function<QVariant(const PoolKey& key)> read;
    std::function<void(const PoolKey& key, const QVariant& value)> write;

    QVariant Setting(const PoolKey& key) const { return read(key); }
    void SetSetting(const PoolKey& key, const QVariant& value) const { write(key, value); }
};
