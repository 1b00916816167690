#include "settings/ProxySettings.h"

#include "model/DataServer.h"
#include "model/FileClass.h"
#include "model/Globals.h"

namespace ProxySettings {

Settings Load(const FileClass& poolStore)
{
    Settings settings;
    settings.connection =
        poolStore.GetInteger(DataServer::kProxyTypeKey, kDirect) == kDirect ? kDirect : kManualProxy;
    settings.address = poolStore.GetString(DataServer::kProxyAddressKey, QString());
    settings.port =
        Globals::Str(poolStore.GetInteger(DataServer::kProxyPortKey, DataServer::kDefaultProxyPort));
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
    poolStore.SetInteger(DataServer::kProxyTypeKey, settings.connection);
    poolStore.SetString(DataServer::kProxyAddressKey, Globals::Strip_All(settings.address));
    poolStore.SetInteger(DataServer::kProxyPortKey, Globals::ValInt(Globals::Strip_All(settings.port)));
}

} // namespace ProxySettings
