// The connection settings: the pane as it shows a pool's settings, the dialog's Save and Cancel,
// and the results upload going through a real local proxy or straight to the data server as
// the stored settings say.
#include "LocalDataServer.h"
#include "LocalProxy.h"
#include "PrefsFixture.h"

#include "bracket/ResultsUpload.h"
#include "controls/ui/numberTextField.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/PoolKeys.h"
#include "settings/ui/ccHTTPSettings.h"
#include "settings/ui/dHTTP_Settings.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Fixture over PrefsTest that keeps the pool window each test opens, so that stored() reads that
// pool's store; window stays null until a test calls openPool().
class ConnectionSettingsTest : public PrefsTest
{
protected:
    // Reads a key of the window's pool store with "absent" as the fallback, so a key never written
    // differs from one stored as an empty string; window must be opened first.
    QString stored(const QString& key) { return store(window).GetString(key, QStringLiteral("absent")); }

    void fillManual(dHTTP_Settings& dialog, const QString& address, const QString& port)
    {
        // Choosing the manual button first matters: under the direct button the address and port
        // fields are disabled, and the test expects the typed text to land in enabled fields.
        dialog.ccSettings()->rbConnection(1)->click();
        dialog.ccSettings()->fldProxy()->setText(address);
        dialog.ccSettings()->fldPort()->setText(port);
    }

    FakePoolWindow* window = nullptr;
};

TEST_F(ConnectionSettingsTest, APoolWithoutSettingsShowsADirectConnection)
{
    window = openPool();
    // A pool with no proxy keys opens on the direct button with both fields disabled, an empty
    // address and port 8080.
    dHTTP_Settings dialog(*window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Internet Settings"));
    ccHTTPSettings* pane = dialog.ccSettings();
    EXPECT_TRUE(pane->rbConnection(0)->isChecked());
    EXPECT_FALSE(pane->fldProxy()->isEnabled());
    EXPECT_FALSE(pane->fldPort()->isEnabled());
    EXPECT_EQ(pane->fldProxy()->text(), QString());
    EXPECT_EQ(pane->fldPort()->text(), QStringLiteral("8080"));
    // The pane's cw points back at the dialog that holds it.
    EXPECT_EQ(pane->cw, &dialog);
    // Save with the defaults writes all three keys (type 0, empty address, port 8080) and leaves
    // the pool marked unsaved, since storing changed it.
    dialog.bSave()->click();
    EXPECT_FALSE(dialog.cancelled);
    EXPECT_FALSE(window->pool().Saved());
    EXPECT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("0"));
    EXPECT_EQ(stored(PoolKeys::ProxyAddress.name), QString());
    EXPECT_EQ(stored(PoolKeys::ProxyPort.name), QStringLiteral("8080"));
}

TEST_F(ConnectionSettingsTest, AStoredTypeOtherThanDirectShowsTheManualProxy)
{
    window = openPool();
    // Types 2 and -1 are neither of the two buttons; each shows the manual button, and Save writes
    // 1 back in place of the odd value.
    for (int type : {2, -1}) {
        window->pool().SetSetting(PoolKeys::ProxyType, type);
        window->pool().SetSetting(PoolKeys::ProxyAddress, QStringLiteral("proxy.lan"));
        dHTTP_Settings dialog(*window);
        EXPECT_TRUE(dialog.ccSettings()->rbConnection(1)->isChecked()) << type;
        EXPECT_TRUE(dialog.ccSettings()->fldProxy()->isEnabled());
        EXPECT_EQ(dialog.ccSettings()->fldProxy()->text(), QStringLiteral("proxy.lan"));
        dialog.bSave()->click();
        EXPECT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("1")) << type;
    }
}

TEST_F(ConnectionSettingsTest, AManualProxyIsRefusedUntilItCanBeUsed)
{
    window = openPool();
    dHTTP_Settings dialog(*window);
    dialog.show();
    // Each row is a manual entry Save must refuse, with the one message it shows; a blank address
    // counts as missing, and port 70000 lies above the largest TCP port, 65535.
    const struct
    {
        const char* address;
        const char* port;
        const char* message;
    } refused[] = {
        {"", "3128", "Internet Settings: Missing Field."},
        {"proxy.lan", "", "Internet Settings: Missing Field."},
        {"   ", "3128", "Internet Settings: Missing Field."},
        {"proxy.lan", "70000", "Internet Settings: Invalid Port."},
    };
    for (const auto& settings : refused) {
        messages.clear();
        fillManual(dialog, QLatin1String(settings.address), QLatin1String(settings.port));
        dialog.bSave()->click();
        // A refusal shows exactly one message, parented to the dialog, keeps the dialog up and
        // stores no key at all.
        ASSERT_EQ(messages.shown().size(), 1) << settings.address << ":" << settings.port;
        EXPECT_EQ(messages.shown()[0].message, QLatin1String(settings.message));
        EXPECT_EQ(messages.shown()[0].parent, &dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("absent"));
        // What the user typed stays.
        EXPECT_EQ(dialog.ccSettings()->fldPort()->text(), QLatin1String(settings.port));
    }

    messages.clear();
    // Spaces and the tab are removed from inside the address as well as around it: "  my
    // proxy\t.lan " is stored as "myproxy.lan".
    fillManual(dialog, QStringLiteral("  my proxy\t.lan "), QStringLiteral("3128"));
    dialog.bSave()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("1"));
    EXPECT_EQ(stored(PoolKeys::ProxyAddress.name), QStringLiteral("myproxy.lan"));
    EXPECT_EQ(stored(PoolKeys::ProxyPort.name), QStringLiteral("3128"));
}

TEST_F(ConnectionSettingsTest, ChoosingDirectDiscardsTheProxy)
{
    window = openPool();
    dHTTP_Settings dialog(*window);
    fillManual(dialog, QStringLiteral("proxy.lan"), QStringLiteral("3128"));
    // Going back to direct clears both fields, so this Save stores port 0 and not the 8080 a pool
    // without settings shows.
    dialog.ccSettings()->rbConnection(0)->click();
    EXPECT_EQ(dialog.ccSettings()->fldProxy()->text(), QString());
    EXPECT_EQ(dialog.ccSettings()->fldPort()->text(), QString());
    EXPECT_FALSE(dialog.ccSettings()->fldProxy()->isEnabled());
    EXPECT_FALSE(dialog.ccSettings()->fldPort()->isEnabled());
    dialog.bSave()->click();
    EXPECT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("0"));
    EXPECT_EQ(stored(PoolKeys::ProxyAddress.name), QString());
    EXPECT_EQ(stored(PoolKeys::ProxyPort.name), QStringLiteral("0"));
}

TEST_F(ConnectionSettingsTest, CancelStoresNothing)
{
    window = openPool();
    // modals.then runs the callback once ShowSettings puts the dialog up window-modal over the
    // pool window; Escape rejects it.
    modals.then<dHTTP_Settings>([this](dHTTP_Settings& dialog) {
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog.parentWidget(), window);
        fillManual(dialog, QStringLiteral("proxy.lan"), QStringLiteral("3128"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // ShowSettings answers false for a rejected dialog, and the pool stays saved because nothing
    // was written.
    EXPECT_FALSE(dHTTP_Settings::ShowSettings(*window));
    EXPECT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("absent"));
    EXPECT_TRUE(window->pool().Saved());

    dHTTP_Settings dialog(*window);
    // The Cancel button sets the dialog's cancelled flag.
    dialog.bCancel()->click();
    EXPECT_TRUE(dialog.cancelled);
}

TEST_F(ConnectionSettingsTest, TheResultsUploadGoesThroughTheProxyOnlyWhenOneIsSaved)
{
    // A real tinyproxy on a local port; port 0 means it did not start, and the upload half of the
    // test would mean nothing.
    LocalProxy proxy;
    ASSERT_NE(proxy.port(), 0) << "tinyproxy did not start";
    LocalDataServer server(QStringLiteral("answer"), QStringLiteral("Results updated"));
    ASSERT_NE(server.port(), 0);
    // The application's data server address must point at the local server before the pool opens.
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::DataServerAddress, server.address());
    window = openPool();
    // Through a proxy the POST line carries the full address; the count of this line in the
    // proxy's log tells whether an upload went through it.
    const QString request =
        QStringLiteral("POST %1/php/database/updateResultsInDB.php").arg(server.address());

    // The Internet page of the settings window stores a manual proxy.
    auto prefs = openPrefs(window);
    // The settings window's Internet page is the same pane class the dialog uses, and OK stores
    // what it shows.
    ccHTTPSettings* internet = prefs->cclPrefs()->ccHTTPSettings1();
    internet->rbConnection(1)->click();
    internet->fldProxy()->setText(QStringLiteral("127.0.0.1"));
    internet->fldPort()->setText(QString::number(proxy.port()));
    prefs->bOK()->click();
    ASSERT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("1"));
    EXPECT_EQ(ResultsUpload::Upload_Results(window->pool(), 10000).message,
              QStringLiteral("Results updated"));
    // One logged request and one post at the server: the first upload went through the proxy.
    EXPECT_EQ(proxy.log().count(request), 1) << proxy.log().toStdString();
    ASSERT_EQ(server.posts().size(), 1);

    // The dialog stores a direct connection.
    dHTTP_Settings dialog(*window);
    dialog.ccSettings()->rbConnection(0)->click();
    dialog.bSave()->click();
    ASSERT_EQ(stored(PoolKeys::ProxyType.name), QStringLiteral("0"));
    EXPECT_EQ(ResultsUpload::Upload_Results(window->pool(), 10000).message,
              QStringLiteral("Results updated"));
    // The proxy's count stays at 1 while the server's posts reach 2, so the second upload went
    // straight to the server.
    EXPECT_EQ(proxy.log().count(request), 1) << "the second upload went through the proxy";
    EXPECT_EQ(server.posts().size(), 2);
}

} // namespace
