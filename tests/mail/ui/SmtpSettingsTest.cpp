// The SMTP settings panel and the SMTP Information dialog on real pool windows: what they show,
// what saving refuses and stores, the password kept in the keyring and never in the pool, and the
// two hosts that embed them: the settings window's Email page and the new-pool wizard, with every
// text of the panel whole in the faces the application installs.
#include "../../settings/ui/LabelFit.h"
#include "EmailPageFixture.h"

#include "mail/ui/ccEmailSettings.h"
#include "mail/ui/dSMTP_Server.h"
#include "settings/PrefsPages.h"
#include "settings/ui/ccPrefs.h"
#include "settings/ui/wPrefsWin.h"
#include "settings/ui/wWizard.h"
#include "controls/ui/numberTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

struct Fill
{
    Fill(QString address, QString server = QStringLiteral("smtp.example.com"), QString port = QStringLiteral("587"),
         bool authentication = false, QString user = {}, QString password = {})
        : address(std::move(address)), server(std::move(server)), port(std::move(port)),
          authentication(authentication), user(std::move(user)), password(std::move(password))
    {}
    QString address;
    QString server;
    QString port;
    // The state the authentication box must end in, not a request to toggle it.
    bool authentication;
    QString user;
    QString password;
};

// Always writes the same display name, then every field of the Fill in order.
void fill(ccEmailSettings& panel, const Fill& with)
{
    panel.efEmailName()->setText(QStringLiteral("Pool Manager"));
    panel.efEmailAddress()->setText(with.address);
    panel.efServer()->setText(with.server);
    panel.efPort()->setText(with.port);
    // Clicked rather than set, so the panel reacts as it does to a user's click. The click happens
    // only when the state differs, so an already matching box is left alone.
    if (panel.cbUseAuthentication()->isChecked() != with.authentication)
        panel.cbUseAuthentication()->click();
    // User name and password are written after authentication is settled, so they go into fields
    // in their final enabled state.
    panel.usernameFld()->setText(with.user);
    panel.passwordFld()->setText(with.password);
}

// A panel initialized on a pool with no SMTP keys shows fixed defaults: port 25, the placeholder
// server and a placeholder user name. Both account fields are disabled because authentication
// starts off.
TEST_F(EmailPageTest, ThePanelShowsItsDefaultsOnAPoolWithoutTheKeys)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("panel.hvl"));
    ASSERT_TRUE(window);
    ccEmailSettings panel;
    panel.Initialize(*window);
    EXPECT_EQ(panel.efEmailName()->text(), QString());
    EXPECT_EQ(panel.efEmailAddress()->text(), QString());
    EXPECT_EQ(panel.efServer()->text(), ccEmailSettings::kPlaceholderServer);
    EXPECT_EQ(panel.efPort()->text(), QStringLiteral("25"));
    EXPECT_EQ(panel.pmConnectionType()->currentText(), QStringLiteral("TLS Version 1"));
    EXPECT_FALSE(panel.cbUseSSL()->isChecked());
    EXPECT_FALSE(panel.cbUseAuthentication()->isChecked());
    EXPECT_EQ(panel.usernameFld()->text(), QStringLiteral("YourUserName"));
    EXPECT_FALSE(panel.usernameFld()->isEnabled());
    EXPECT_FALSE(panel.passwordFld()->isEnabled());
    EXPECT_EQ(panel.passwordFld()->echoMode(), QLineEdit::Password);
    // Initialize only reads the pool; it must not mark the pool as changed.
    EXPECT_TRUE(window->pool().Saved()) << "filling the panel is no change";
}

TEST_F(EmailPageTest, SavingRefusesWhatCannotBeSentAndStoresNothingThen)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("refusals.hvl"));
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    struct Case
    {
        const char* name;
        Fill fill;
        // A non-empty refusal is also the exact message SaveValues must return.
        QString refusal; // empty: saved
    };
    const QString badAddress = QStringLiteral("Email field is not vaild. Please enter a valid email address.");
    const QString required = QStringLiteral("All required fields must be filled in.");
    const QString authentication = QStringLiteral("User Name and Password are required when using Authentication.");
    // Each case keeps the Fill defaults except the field under test. "empty port" gives a server
    // "s", so the server check passes and the port check is reached. "no password" enables
    // authentication with user "u" and an empty password.
    const QList<Case> cases = {
        {"empty address", {QString()}, badAddress},
        {"display name", {QStringLiteral("Joe <j@x.com>")}, badAddress},
        {"no dot in the domain", {QStringLiteral("a@localhost")}, badAddress},
        {"empty server", {QStringLiteral("a@x.com"), QString()}, required},
        {"empty port", {QStringLiteral("a@x.com"), QStringLiteral("s"), QString()}, required},
        {"no password", {QStringLiteral("a@x.com"), QStringLiteral("s"), QStringLiteral("25"), true, QStringLiteral("u")}, authentication},
        {"capitals", {QStringLiteral("USER@EXAMPLE.COM")}, QString()},
    };
    // A fresh panel per case, so no case inherits another's entries.
    for (const Case& c : cases) {
        ccEmailSettings panel;
        panel.Initialize(*window);
        fill(panel, c.fill);
        // Preset so a successful save can be seen to leave the message alone while a refusal
        // overwrites it.
        QString message = QStringLiteral("untouched");
        const bool saved = panel.SaveValues(message);
        EXPECT_EQ(saved, c.refusal.isEmpty()) << c.name;
        EXPECT_EQ(message, saved ? QStringLiteral("untouched") : c.refusal) << c.name;
        // Even "empty port", with a valid address and server, must store neither of them: a
        // refusal writes nothing partially.
        if (!saved) {
            EXPECT_FALSE(pool.HasSetting(PoolKeys::SmtpEmailAddress)) << c.name;
            EXPECT_FALSE(pool.HasSetting(PoolKeys::SmtpServer)) << c.name;
        }
    }
    // The address is kept as typed, without lowercasing. Port 587 comes from the Fill default and
    // is read back as an int.
    EXPECT_EQ(pool.Setting(PoolKeys::SmtpEmailAddress).toString(), QStringLiteral("USER@EXAMPLE.COM"));
    EXPECT_EQ(pool.Setting(PoolKeys::SmtpPort).toInt(), 587);
}

TEST_F(EmailPageTest, ThePasswordGoesToTheKeyringAndAuthenticationOffEmptiesTheAccount)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("secret.hvl"));
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    {
        ccEmailSettings panel;
        panel.Initialize(*window);
        fill(panel, {QStringLiteral("pool@x.com"), QStringLiteral("smtp.x.com"), QStringLiteral("465"), true,
                     QStringLiteral("manager"), QStringLiteral("s3cret pass")});
        // Index 5 of the connection menu is stored as the index itself and is read back as 5
        // below.
        panel.pmConnectionType()->setCurrentIndex(5);
        QString message;
        ASSERT_TRUE(panel.SaveValues(message)) << message.toStdString();
    }
    EXPECT_EQ(pool.Secret(PoolSecret::Smtp), QStringLiteral("s3cret pass"));
    EXPECT_EQ(pool.Setting(PoolKeys::SmtpConnectionType).toInt(), 5);
    EXPECT_TRUE(pool.Setting(PoolKeys::SmtpAuthentication).toBool());
    // Writing the file and its data string shows the password is absent from pool data, while the
    // keyring holds exactly that one secret.
    ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
    const QByteArray stored = pool.fc().WriteDataString(nullptr).toUtf8();
    EXPECT_FALSE(stored.contains("s3cret pass")) << "the pool never holds the password";
    EXPECT_EQ(keyring.keyring().secrets.values(), QStringList({"s3cret pass"}));

    {
        // A second panel reads the password back from the keyring, and the account fields come up
        // enabled because authentication was stored on.
        ccEmailSettings panel;
        panel.Initialize(*window);
        EXPECT_EQ(panel.passwordFld()->text(), QStringLiteral("s3cret pass"));
        EXPECT_TRUE(panel.usernameFld()->isEnabled());
        // Turning authentication off and saving clears both fields in the panel. It also stores an
        // empty user name (the key exists but is empty) and an empty secret.
        panel.cbUseAuthentication()->click();
        QString message;
        ASSERT_TRUE(panel.SaveValues(message));
        EXPECT_EQ(panel.usernameFld()->text(), QString());
        EXPECT_EQ(panel.passwordFld()->text(), QString());
    }
    EXPECT_EQ(pool.Setting(PoolKeys::SmtpUsername).toString(), QString());
    EXPECT_TRUE(pool.HasSetting(PoolKeys::SmtpUsername));
    EXPECT_FALSE(pool.Setting(PoolKeys::SmtpAuthentication).toBool());
    EXPECT_EQ(pool.Secret(PoolSecret::Smtp), QString());
}

TEST_F(EmailPageTest, TheDialogKeepsItsEntriesAfterARefusalAndReturnSavesEscapeCancels)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("dialog.hvl"));
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    // The queued handler runs once the SMTP dialog is shown modally by the page button below.
    modals.then<dSMTP_Server>([this](dSMTP_Server& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SMTP Information"));
        fill(*dialog.ccSettings(), {QStringLiteral("not an address")});
        // A bad address keeps the dialog open and not cancelled. The typed entries stay, and the
        // refusal goes to the message collector.
        dialog.bSave()->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.cancelled);
        EXPECT_EQ(dialog.ccSettings()->efEmailAddress()->text(), QStringLiteral("not an address"));
        EXPECT_EQ(messages.messages().value(0),
                  QStringLiteral("Email field is not vaild. Please enter a valid email address."));
        dialog.ccSettings()->efEmailAddress()->setText(QStringLiteral("pool@x.com"));
        // Return saves the corrected address and closes the dialog.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    ccEmailManager* page = showPage(window);
    // The click returns only after the modal handler finishes, so the checks below see its result.
    // The pool is left changed but not saved.
    page->bPrefs()->click();
    EXPECT_EQ(pool.Setting(PoolKeys::SmtpEmailAddress).toString(), QStringLiteral("pool@x.com"));
    EXPECT_FALSE(pool.Saved());

    // Saved first, so the cancel case starts from a clean pool.
    ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
    bool cancelled = false;
    modals.then<dSMTP_Server>([&cancelled](dSMTP_Server& dialog) {
        dialog.ccSettings()->efEmailAddress()->setText(QStringLiteral("other@x.com"));
        dialog.ccSettings()->cbUseSSL()->click();
        // Escape discards the new address, and the dialog reports itself cancelled.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        cancelled = dialog.cancelled;
    });
    page->bPrefs()->click();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(pool.Setting(PoolKeys::SmtpEmailAddress).toString(), QStringLiteral("pool@x.com"));
    EXPECT_TRUE(pool.Setting(PoolKeys::SmtpUseSSL).toBool()) << "the SSL box is stored when clicked";
}

TEST_F(EmailPageTest, TheSettingsWindowsEmailPageShowsThePanelAndAsksToFixARefusal)
{
    PoolFileBuilder file = fivePeople();
    // The server is stored in the file before opening, so the panel must show it on the Email
    // page.
    file.store.SetString(PoolKeys::SmtpServer.name, QStringLiteral("smtp.x.com"));
    wMainWin* window = open(file, QStringLiteral("prefs.hvl"));
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    int pageAfterRefusal = -1;
    // The first message is answered with the action button, so the refusal leads back to the
    // panel.
    messages.answer(MessageDialog::Button::Action); // "Fix"
    modals.then<wPrefsWin>([&pageAfterRefusal](wPrefsWin& prefs) {
        auto* panel = prefs.findChild<ccEmailSettings*>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->efServer()->text(), QStringLiteral("smtp.x.com"));
        panel->efEmailAddress()->setText(QStringLiteral("Joe <j@x.com>"));
        // The display-name address is refused: the settings window stays open, and its page index
        // is recorded to show it landed on the Email page.
        prefs.bOK()->click();
        EXPECT_TRUE(prefs.isVisible());
        pageAfterRefusal = prefs.cclPrefs()->ppPrefs()->currentIndex();
        panel->efEmailAddress()->setText(QStringLiteral("j@x.com"));
        prefs.bOK()->click();
    });
    // Runs the settings window modally; the handler above does all its clicking before this
    // returns.
    ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("EditPreferences")));
    EXPECT_EQ(pageAfterRefusal, PrefsPages::kEmail);
    EXPECT_EQ(messages.messages().value(0), QStringLiteral("Incorrect Email Settings"));
    EXPECT_EQ(pool.Setting(PoolKeys::SmtpEmailAddress).toString(), QStringLiteral("j@x.com"));
}

// For each installed font, checks that the SMTP dialog with authentication on, so both account
// fields are enabled, and the settings window's Email page cut off no text.
TEST_F(EmailPageTest, EveryTextOfTheSmtpSettingsFitsItsPlaceInTheInstalledFonts)
{
    const QList<QFont> fonts = LabelFit::installedFonts();
    ASSERT_FALSE(fonts.isEmpty());
    for (const QFont& font : fonts) {
        // Set before the windows are built, as the application's font is.
        const LabelFit::ApplicationFont applied(font);
        // A separate pool file per font family, each opened after that font is applied.
        wMainWin* window = open(fivePeople(), QStringLiteral("fit %1.hvl").arg(font.family()));
        ASSERT_TRUE(window);
        dSMTP_Server dialog(*window);
        dialog.show();
        dialog.ccSettings()->cbUseAuthentication()->click();
        // cutOff returns the texts that do not fit their widgets; an empty list means all of them
        // are whole.
        EXPECT_EQ(LabelFit::cutOff(dialog), QStringList()) << "SMTP Information, " << font.family().toStdString();
        modals.then<wPrefsWin>([&font](wPrefsWin& prefs) {
            // Switches to the Email page before measuring; Cancel then closes the window without
            // storing anything.
            prefs.cclPrefs()->GoToPanel(QStringLiteral("tbEmail"));
            ASSERT_TRUE(prefs.findChild<ccEmailSettings*>());
            EXPECT_EQ(LabelFit::cutOff(prefs), QStringList()) << "Preferences, " << font.family().toStdString();
            prefs.bCancel()->click();
        });
        ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("EditPreferences")));
    }
}

// With nothing typed, the address check refuses first, even though the server and port hold
// defaults.
TEST_F(EmailPageTest, AnUntouchedPanelRefusesWithTheAddressMessageAndIgnoreStillLeavesTheSettingsWindow)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("untouched.hvl"));
    ASSERT_TRUE(window);
    {
        ccEmailSettings panel;
        panel.Initialize(*window);
        QString message;
        EXPECT_FALSE(panel.SaveValues(message));
        EXPECT_EQ(message, QStringLiteral("Email field is not vaild. Please enter a valid email address."));
    }
    // The settings window asks at every OK; "Ignore" goes on without the account.
    PoolDocument& pool = window->pool();
    bool closed = false;
    // The cancel button ("Ignore") is chosen, so OK closes the window despite the refusal.
    messages.answer(MessageDialog::Button::Cancel); // "Ignore"
    modals.then<wPrefsWin>([&closed](wPrefsWin& prefs) {
        prefs.bOK()->click();
        closed = !prefs.isVisible();
    });
    ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("EditPreferences")));
    EXPECT_TRUE(closed);
    // Exactly one message is shown, carrying the refusal as its explanation and the Fix/Ignore
    // captions.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("Incorrect Email Settings"));
    EXPECT_EQ(messages.shown()[0].explanation, QStringLiteral("Email field is not vaild. Please enter a valid email address."));
    EXPECT_EQ(messages.shown()[0].actionCaption, QStringLiteral("Fix"));
    EXPECT_EQ(messages.shown()[0].cancelCaption, QStringLiteral("Ignore"));
    EXPECT_FALSE(pool.HasSetting(PoolKeys::SmtpServer)) << "nothing of the account is stored";
}

TEST_F(EmailPageTest, TheWizardsEmailAccountButtonStoresIntoTheNewPool)
{
    // The SMTP handler is queued inside the wizard handler, before the account button is clicked,
    // so it is ready when that dialog opens.
    modals.then<wWizard>([this](wWizard& wizard) {
        EXPECT_TRUE(wizard.bEmail_Settings()->isEnabled());
        modals.then<dSMTP_Server>([](dSMTP_Server& dialog) {
            fill(*dialog.ccSettings(), {QStringLiteral("new@x.com"), QStringLiteral("smtp.new.com")});
            dialog.bSave()->click();
        });
        wizard.bEmail_Settings()->click();
        // Six Next clicks followed by Finish complete the wizard.
        for (int page = 0; page < 6; ++page)
            wizard.bNext()->click();
        wizard.bFinish()->click();
    });
    // Building a main window from the parts runs the wizard modally. The shown list proves the
    // SMTP dialog was opened from within the wizard, and its entries land in the new window's
    // pool.
    QPointer<wMainWin> window = wMainWin::Constructor(parts);
    ASSERT_TRUE(window);
    EXPECT_EQ(modals.shown, QStringList({"wWizard", "dSMTP_Server"}));
    EXPECT_EQ(window->pool().Setting(PoolKeys::SmtpEmailAddress).toString(), QStringLiteral("new@x.com"));
    EXPECT_EQ(window->pool().Setting(PoolKeys::SmtpServer).toString(), QStringLiteral("smtp.new.com"));
}

} // namespace
