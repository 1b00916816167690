/*
 * Moves the connection settings between the pool's store and the pane's text form, and checks them
 * in between. Load reads stored numbers into texts, Check refuses settings that cannot be stored,
 * and Save writes the texts back as numbers.
 */
#include "settings/ProxySettings.h"

#include "model/DataServer.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"

namespace ProxySettings {

Settings Load(const FileClass& poolStore)
{
    Settings settings;
    settings.connection =
        poolStore.GetInteger(PoolKeys::ProxyType.name, kDirect) == kDirect ? kDirect : kManualProxy;
    settings.address = poolStore.GetString(PoolKeys::ProxyAddress.name, QString());
    settings.port =
        Globals::Str(poolStore.GetInteger(PoolKeys::ProxyPort.name, PoolKeys::ProxyPort.fallback.toInt()));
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

void Save(FileClass& poolStore, const Settings& settings)
{
    poolStore.SetInteger(PoolKeys::ProxyType.name, settings.connection);
    poolStore.SetString(PoolKeys::ProxyAddress.name, Globals::Strip_All(settings.address));
    // The port text is stripped before it is converted; the pane's SaveSettings runs Check before
    // calling Save.
    poolStore.SetInteger(PoolKeys::ProxyPort.name, Globals::ValInt(Globals::Strip_All(settings.port)));
}

} // namespace ProxySettings
