#include "settings/ProxySettings.h"

#include "model/DataServer.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

namespace ProxySettings {

Settings Load(const FileClass& poolStore)
{
    Settings settings;
    settings.connection = poolStore.GetInteger(PoolKeys::ProxyType) == kDirect ? kDirect : kManualProxy;
    settings.address = poolStore.GetString(PoolKeys::ProxyAddress);
    settings.port = Globals::Str(poolStore.GetInteger(PoolKeys::ProxyPort));
    return settings;
}

std::optional<Problem> Check(const Settings& settings)
{
    if (settings.connection != kManualProxy)
        return std::nullopt;
    const QString address = Globals::Strip_All(settings.address);
    const QString port = Globals::Strip_All(settings.port);
    if (address.isEmpty() || port.isEmpty())
        return Problem{kMissingField, kMissingFieldExplanation};
    if (!DataServer::IsProxyPort(port))
        return Problem{kInvalidPort, kInvalidPortExplanation};
    return std::nullopt;
}

void Save(PoolDocument& pool, const Settings& settings)
{
    PoolDocument::EditBatch batch(pool);
    pool.SetSetting(PoolKeys::ProxyType, settings.connection);
    pool.SetSetting(PoolKeys::ProxyAddress, Globals::Strip_All(settings.address));
    pool.SetSetting(PoolKeys::ProxyPort, Globals::ValInt(Globals::Strip_All(settings.port)));
}

} // namespace ProxySettings
