// The settings window's OK: the payout places, e-mail and connection checks in their order, each
// keeping the window open when it fails, and a failure while the settings are applied.
#include "PrefsFixture.h"

#include "controls/ui/numberTextField.h"
#include "model/PoolKeys.h"
#include "settings/PrefsKeys.h"
#include "settings/PrefsPages.h"
#include "settings/ui/ccHTTPSettings.h"
#include "settings/ui/ccScoring.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

TEST_F(PrefsTest, PayoutPlacesThatAreNoCountFromOneToAHundredAreRefused)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    // Shows the Payouts page and finishes its animation, so that page is current before any OK.
    prefs->cclPrefs()->GoToPanel(QStringLiteral("tbPayouts"));
    clock.finish();
    // Blank, zero and non-numeric input share one message. Numbers outside 1..100 get another.
    const struct
    {
        const char* places;
        const char* message;
    } refused[] = {
        {"", "Payout Places can not be blank or zero."},
        {"0", "Payout Places can not be blank or zero."},
        {"abc", "Payout Places can not be blank or zero."},
        {"-3", "Payout Places must be between 1 and 100."},
        {"1000", "Payout Places must be between 1 and 100."},
    };
    // After each refusal the field is reset to "1", the window stays open on Payouts, and the
    // message is parented on the settings window.
    for (const auto& places : refused) {
        messages.clear();
        prefs->cclPrefs()->efPayoutPlaces()->setText(QLatin1String(places.places));
        prefs->bOK()->click();
        ASSERT_EQ(messages.shown().size(), 1) << places.places;
        EXPECT_EQ(messages.shown()[0].message, QLatin1String(places.message));
        EXPECT_TRUE(messages.shown()[0].explanation.isEmpty());
        EXPECT_EQ(messages.shown()[0].parent, prefs.get());
        EXPECT_EQ(prefs->cclPrefs()->efPayoutPlaces()->text(), QStringLiteral("1"));
        EXPECT_TRUE(prefs->isVisible());
        EXPECT_EQ(page(*prefs), PrefsPages::kPayouts);
    }
    // No refused OK applied anything, so the pool is still saved.
    EXPECT_TRUE(window->pool().Saved());

    // Pressed again, OK goes on.
    messages.clear();
    // The field now holds the "1" put back by the last refusal, so this OK passes. It closes the
    // window and applies the settings, which leaves the pool unsaved.
    prefs->bOK()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(prefs->isVisible());
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(PrefsTest, ANumberOrExtensionTheReportsPageCannotStoreKeepsTheWindowOpen)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    clock.finish();
    // Each row gives a field, its refusal message, and the page that must be shown after the
    // refusal.
    const struct
    {
        const char* field;
        const char* message;
        int page;
    } fields[] = {
        {"efWebTableRows", "Rows Per Page for Web Reports must be a whole number from 0 to 1000000.",
         PrefsPages::kReports},
        {"efReportsHeaderMargin", "Header Margin must be a number from 0 to 5.", PrefsPages::kPrinting},
        {"efReportsFooterMargin", "Footer Margin must be a number from 0 to 5.", PrefsPages::kPrinting},
        {"efBktWinPopupWidth", "Bracket Window Width must be a whole number from 1 to 99999.",
         PrefsPages::kReports},
        {"efBktWinPopupHeight", "Bracket Window Height must be a whole number from 1 to 99999.",
         PrefsPages::kReports},
    };
    for (const auto& f : fields) {
        QLineEdit* edit = field(*prefs, QLatin1String(f.field));
        const QString kept = edit->text();
        // The inputs cover empty, non-numeric, negative, out-of-range for double (1e400), too
        // large, and trailing text. Going to Payouts first proves that a refusal switches to the
        // field's own page.
        for (const char* typed : {"", "abc", "-5", "1e400", "99999999999", "7abc"}) {
            messages.clear();
            prefs->cclPrefs()->GoToPanel(QStringLiteral("tbPayouts"));
            edit->setText(QLatin1String(typed));
            prefs->bOK()->click();
            ASSERT_EQ(messages.shown().size(), 1) << f.field << " " << typed;
            EXPECT_EQ(messages.shown()[0].message, QLatin1String(f.message));
            EXPECT_TRUE(prefs->isVisible());
            EXPECT_EQ(page(*prefs), f.page);
            // Unlike Payout Places, these fields keep the refused text instead of being reset.
            EXPECT_EQ(edit->text(), QLatin1String(typed)) << "the field keeps what was typed";
        }
        // Restores the field so that the next field is the only one that can fail.
        edit->setText(kept);
    }
    // Extensions that carry quote characters or climb out through "/.." are refused with one
    // shared message.
    for (const char* extension :
         {".htm\"onmouseover=\"alert(21)\"x=\"", ".htm'-alert(22)-'", "/../../escaped.htm"}) {
        messages.clear();
        combo(*prefs, QStringLiteral("cBoxWebReportExtension"))->setCurrentText(QLatin1String(extension));
        prefs->bOK()->click();
        ASSERT_EQ(messages.shown().size(), 1) << extension;
        EXPECT_EQ(messages.shown()[0].message, PrefsKeys::kExtensionRefused);
        EXPECT_TRUE(prefs->isVisible());
    }
    // Nothing was applied by any refused OK.
    EXPECT_TRUE(window->pool().Saved());

    // Valid values pass: the extension and the 0.75 margin reach the pool's settings.
    combo(*prefs, QStringLiteral("cBoxWebReportExtension"))->setCurrentText(QStringLiteral(".php"));
    field(*prefs, QStringLiteral("efReportsHeaderMargin"))->setText(QStringLiteral("0.75"));
    messages.clear();
    prefs->bOK()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(prefs->isVisible());
    EXPECT_EQ(window->pool().Setting(PoolKeys::ReportExtension), QStringLiteral(".php"));
    EXPECT_EQ(window->pool().Setting(PoolKeys::PrintHeaderMargin), 0.75);
}

TEST_F(PrefsTest, PointsThatAreNoFiniteNumberKeepTheWindowOpen)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    clock.finish();
    // Field 2 is the one the message calls "Basic (Sweet 16)".
    numberTextField* sweet16 = prefs->cclPrefs()->ccScorePrefs()->efScoring(2);
    // 1e308 is a finite double but lies beyond 1000000, while 1e400 does not fit a double at all;
    // both are refused, and so is trailing text.
    for (const char* typed : {"abc", "1e400", "1e308", "99999999999", "7abc"}) {
        messages.clear();
        sweet16->setText(QLatin1String(typed));
        prefs->bOK()->click();
        ASSERT_EQ(messages.shown().size(), 1) << typed;
        EXPECT_EQ(messages.shown()[0].message,
                  QStringLiteral("Basic (Sweet 16) must be a number from -1000000 to 1000000."));
        EXPECT_TRUE(prefs->isVisible());
        EXPECT_EQ(page(*prefs), PrefsPages::kScoring);
    }
    EXPECT_TRUE(window->pool().Saved());
    // An empty field is no points, as before.
    sweet16->setText(QString());
    messages.clear();
    prefs->bOK()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(window->pool().Setting(PoolKeys::ScoringBasic).value<QList<double>>().value(2), 0.0);
}

TEST_F(PrefsTest, InvalidEmailSettingsAreFixedOrIgnored)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    // Building the settings window asked the pool window for the e-mail pane and initialised that
    // pane with this window.
    ASSERT_TRUE(window->emailSettings);
    EXPECT_EQ(prefs->cclPrefs()->ccSettings(), window->emailSettings.data());
    EXPECT_EQ(window->emailSettings->bound, window);
    window->emailSettings->problem = QStringLiteral("All required fields must be filled in.");

    // "Fix" keeps the window open and shows the E-mail page directly, so no resize animation timer
    // is started.
    messages.answer(MessageDialog::Button::Action); // "Fix"
    prefs->bOK()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("Incorrect Email Settings"));
    EXPECT_EQ(messages.shown()[0].explanation, QStringLiteral("All required fields must be filled in."));
    EXPECT_EQ(messages.shown()[0].actionCaption, QStringLiteral("Fix"));
    EXPECT_EQ(messages.shown()[0].cancelCaption, QStringLiteral("Ignore"));
    EXPECT_EQ(page(*prefs), PrefsPages::kEmail);
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_FALSE(AKCore::AnimTimer) << "Fix shows the page without resizing";

    // "Ignore" validates again, which makes two saves in total, then closes the window and applies
    // the settings.
    messages.answer(MessageDialog::Button::Cancel); // "Ignore"
    prefs->bOK()->click();
    EXPECT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(window->emailSettings->saves, 2);
    EXPECT_FALSE(prefs->isVisible());
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(PrefsTest, IncompleteConnectionSettingsShowTheInternetPage)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccHTTPSettings* internet = prefs->cclPrefs()->ccHTTPSettings1();
    // Connection choice 1 needs a proxy and a port. Clearing the port leaves a required field
    // empty.
    internet->rbConnection(1)->setChecked(true);
    internet->fldProxy()->setText(QStringLiteral("proxy.lan"));
    internet->fldPort()->clear();

    prefs->bOK()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("Internet Settings: Missing Field."));
    EXPECT_EQ(messages.shown()[0].parent, prefs.get());
    EXPECT_EQ(page(*prefs), PrefsPages::kInternet);
    EXPECT_TRUE(prefs->isVisible());
    // The connection settings are not stored and the pool stays saved.
    EXPECT_FALSE(store(window).HasKey(QStringLiteral("Proxy Connection Type")));
    EXPECT_TRUE(window->pool().Saved());
    // The e-mail check before it passed and stored its settings.
    EXPECT_EQ(window->emailSettings->saves, 1);
}

TEST_F(PrefsTest, AFailureWhileApplyingIsReportedAndTheWindowClosesWithThePoolUnsaved)
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann")).ID = 1;
    FakePoolWindow* window = openPool(pool);
    settle(window->pool());
    auto prefs = openPrefs(window);
    // Two boxes are changed so that their steps, which run before the failing step, leave visible
    // traces.
    box(*prefs, QStringLiteral("cbDisplayTime"))->setChecked(false);
    box(*prefs, QStringLiteral("cbIncludeUpsetsInTotal"))->setChecked(false);
    // A control the Final Four format and bracket links step needs is gone.
    delete box(*prefs, QStringLiteral("cbBracketLinks"));

    // The failure message is parented on the pool window, and the settings window is hidden.
    prefs->bOK()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message,
              QStringLiteral("ERROR: Problem occured when applying the preferences"));
    EXPECT_TRUE(
        messages.shown()[0].explanation.contains(QLatin1String("the Final Four format and bracket links")))
        << messages.shown()[0].explanation.toStdString();
    EXPECT_EQ(messages.shown()[0].parent, window);
    EXPECT_FALSE(prefs->isVisible());
    // The stored panel index shows that the window's close path ran despite the failure.
    EXPECT_TRUE(store(window).HasKey(QStringLiteral("Prefs Panel Index"))) << "the window was closed";
    // The steps before it stay done, the ones after it never ran.
    EXPECT_EQ(store(window).GetString(QStringLiteral("Web Display Time"), {}), QStringLiteral("False"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Include Upsets In Total Score"), {}),
              QStringLiteral("False"));
    // The horizontal brackets key is written by a step after the failing one, so it stays absent.
    EXPECT_FALSE(store(window).HasKey(QStringLiteral("Use Horizontal Brackets")));
    // The pool is scored again by the rule applied before the failure.
    EXPECT_FALSE(window->pool().Saved());
    // The scores are already brought up to date, while the reports still need updating.
    EXPECT_FALSE(window->pool().scoresNeedUpdating());
    EXPECT_TRUE(window->pool().reportsNeedUpdating());
}

} // namespace
