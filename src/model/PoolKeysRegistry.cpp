// PoolKeys: the registry behind the declarations, so that every declared key can be found by its
// name and listed.
#include "model/PoolKeys.h"

#include <deque>

namespace PoolKeys {

namespace {

struct Registry
{
    // Deques keep every declared key where it is, so the references handed out stay valid.
    std::deque<PoolKey> keys;
    std::deque<PoolKeyFamily> families;
};

Registry& registry()
{
    static Registry declared;
    return declared;
}

} // namespace

const PoolKey& Declare(PoolKey key)
{
    return registry().keys.emplace_back(std::move(key));
}

const PoolKeyFamily& DeclareFamily(PoolKeyFamily family)
{
    return registry().families.emplace_back(std::move(family));
}

QList<PoolKey> All()
{
    QList<PoolKey> all(registry().keys.begin(), registry().keys.end());
    for (const PoolKeyFamily& family : registry().families) {
        for (int index = 0; index < family.count; ++index)
            all.append(family(index));
    }
    return all;
}

std::optional<PoolKey> Find(const QString& name)
{
    for (const PoolKey& key : registry().keys) {
        if (key.name.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    }
    for (const PoolKeyFamily& family : registry().families) {
        for (int index = 0; index < family.count; ++index) {
            PoolKey member = family(index);
            if (member.name.compare(name, Qt::CaseInsensitive) == 0)
                return member;
        }
    }
    return std::nullopt;
}

} // namespace PoolKeys
