#pragma once
// ProxySettings: how a pool's exchanges with the data server reach the network, directly or
// through an HTTP proxy, as the connection settings pane shows them, checks them and stores them.

#include <QString>

#include <optional>

class FileClass;
class PoolDocument;

namespace ProxySettings {

enum Connection { kDirect = 0, kManualProxy = 1 };

// The settings as the pane shows them: the chosen connection and the texts of its two fields.
struct Settings
{
    int connection = kDirect;
    QString address;
    QString port;

    bool operator==(const Settings&) const = default;
};

// The pool's settings: Direct only for a stored type 0 (or none), the stored address, and the
// stored port or the usual proxy port.
Settings Load(const FileClass& poolStore);

// What the user is told when the settings cannot be stored.
struct Problem
{
    QString message;
    QString explanation;
};
inline const QString kMissingField = QStringLiteral("Internet Settings: Missing Field.");
inline const QString kMissingFieldExplanation = QStringLiteral("All required fields must be filled in.");
inline const QString kInvalidPort = QStringLiteral("Internet Settings: Invalid Port.");
inline const QString kInvalidPortExplanation = QStringLiteral("The port must be a number from 1 to 65535.");

// Why the settings cannot be stored; none when they can. Only a manual proxy is checked, as it
// will be used: an address left empty once blanks are removed, and a port that is no whole
// number from 1 to 65535, are refused.
std::optional<Problem> Check(const Settings& settings);
// Stores the connection type, the address without blanks and the port as a whole number.
void Save(PoolDocument& pool, const Settings& settings);

} // namespace ProxySettings
