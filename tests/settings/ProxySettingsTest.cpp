// A pool's connection settings as the pane loads, checks and stores them.
#include "../pool/PoolDocumentFixture.h"

#include "model/PoolKeys.h"
#include "model/DataServer.h"
#include "model/FileClass.h"
#include "settings/ProxySettings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using ProxySettings::Settings;

TEST(ProxySettings, APoolWithoutSettingsConnectsDirectlyAndOffersTheUsualPort)
{
    // A default FileClass stores no proxy keys, so Load returns its defaults: a direct connection,
    // an empty address and the port text "8080".
    FileClass pool;
    const Settings settings = ProxySettings::Load(pool);
    EXPECT_EQ(settings.connection, ProxySettings::kDirect);
    EXPECT_EQ(settings.address, QString());
    EXPECT_EQ(settings.port, QStringLiteral("8080"));
}

TEST(ProxySettings, AnyStoredTypeButDirectShowsTheManualProxy)
{
    // 1 is the manual-proxy type. 2 and -1 are other non-zero values, and Load treats them as
    // manual too. Save then writes the type back as 1, so an unusual stored type becomes 1 on the
    // next save.
    for (int type : {1, 2, -1}) {
        FakePoolView view;
        PoolDocument pool(view);
        pool.SetSetting(QStringLiteral("Proxy Connection Type"), type);
        pool.SetSetting(QStringLiteral("HTTP Proxy Address"), QStringLiteral("proxy.lan"));
        // The port is stored as a number, and Load returns it as the text "3128".
        pool.SetSetting(QStringLiteral("HTTP Proxy Port"), 3128);
        const Settings settings = ProxySettings::Load(pool.fc());
        EXPECT_EQ(settings.connection, ProxySettings::kManualProxy) << type;
        EXPECT_EQ(settings.address, QStringLiteral("proxy.lan"));
        EXPECT_EQ(settings.port, QStringLiteral("3128"));
        ProxySettings::Save(pool, settings);
        EXPECT_EQ(pool.fc().GetString(PoolKeys::ProxyType.name, {}), QStringLiteral("1")) << type;
    }
}

TEST(ProxySettings, AManualProxyIsCheckedAsItWillBeUsed)
{
    const struct
    {
        const char* address;
        const char* port;
        const QString* message; // nullptr: accepted
    } cases[] = {
        {"", "8080", &ProxySettings::kMissingField},
        {"proxy.lan", "", &ProxySettings::kMissingField},
        {" \t ", "8080", &ProxySettings::kMissingField},
        {"proxy.lan", " ", &ProxySettings::kMissingField},
        {"proxy.lan", "70000", &ProxySettings::kInvalidPort},
        {"proxy.lan", "0", &ProxySettings::kInvalidPort},
        {"proxy.lan", "80.5", &ProxySettings::kInvalidPort},
        {"proxy.lan", "8o80", &ProxySettings::kInvalidPort},
        {"proxy.lan", "1", nullptr},
        {"proxy.lan", "65535", nullptr},
        {"  my proxy\t.lan ", " 3128", nullptr},
    };
    for (const auto& c : cases) {
        // Each case expects a problem exactly when a message is given. A field of blanks alone
        // counts as missing. A port outside 1 to 65535 or with anything but digits is invalid.
        // Blanks around or inside the address, and around the port, are accepted, because Save
        // strips them.
        const auto problem = ProxySettings::Check(
            {ProxySettings::kManualProxy, QLatin1String(c.address), QLatin1String(c.port)});
        EXPECT_EQ(problem.has_value(), c.message != nullptr) << c.address << " : " << c.port;
        // Messages are compared only when both sides expect a problem; a disagreement about
        // whether there is one has already been reported above.
        if (problem && c.message) {
            EXPECT_EQ(problem->message, *c.message);
            // Each message comes with its own fixed explanation, so this pins which explanation
            // goes with which message.
            EXPECT_EQ(problem->explanation,
                      *c.message == ProxySettings::kMissingField
                          ? QStringLiteral("All required fields must be filled in.")
                          : QStringLiteral("The port must be a number from 1 to 65535."));
        }
    }
    // A direct connection is never checked.
    EXPECT_FALSE(ProxySettings::Check({ProxySettings::kDirect, QString(), QString()}));
}

TEST(ProxySettings, TheAddressIsStoredWithoutBlanksAndThePortAsANumber)
{
    FakePoolView view;
    PoolDocument pool(view);
    // QSignalSpy records every settingsChanged emission, so its size shows how many announcements
    // the save makes.
    QSignalSpy announced(&pool, &PoolDocument::settingsChanged);
    const FileClass& stored = pool.fc();
    // Every blank is removed from the address, not only the ends, so "  my proxy\t.lan " is stored
    // as "myproxy.lan". The port " 3128" is stored as the number 3128.
    ProxySettings::Save(
        pool, {ProxySettings::kManualProxy, QStringLiteral("  my proxy\t.lan "), QStringLiteral(" 3128")});
    EXPECT_EQ(stored.GetInteger(PoolKeys::ProxyType.name, -1), 1);
    EXPECT_EQ(stored.GetString(PoolKeys::ProxyAddress.name, {}), QStringLiteral("myproxy.lan"));
    EXPECT_EQ(stored.GetString(PoolKeys::ProxyPort.name, {}), QStringLiteral("3128"));
    // DataServer::Proxy builds the network proxy from the stored keys, so the stripped address is
    // the one that connections use.
    EXPECT_EQ(DataServer::Proxy(stored).hostName(), QStringLiteral("myproxy.lan"));
    // This is the count for a first save of a manual proxy onto a pool that stored none of the
    // three keys.
    EXPECT_EQ(announced.size(), 3);

    // Saving a direct connection still stores the address key, as empty text, which is why the
    // "absent" default is not returned. It also stores port 0, and the proxy built from this is
    // NoProxy.
    ProxySettings::Save(pool, {ProxySettings::kDirect, QString(), QString()});
    EXPECT_EQ(stored.GetString(PoolKeys::ProxyType.name, {}), QStringLiteral("0"));
    EXPECT_EQ(stored.GetString(PoolKeys::ProxyAddress.name, QStringLiteral("absent")), QString());
    EXPECT_EQ(stored.GetString(PoolKeys::ProxyPort.name, {}), QStringLiteral("0"));
    EXPECT_EQ(DataServer::Proxy(stored).type(), QNetworkProxy::NoProxy);
}
