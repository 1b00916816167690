// Every text of the settings window's pages, and of the new-pool wizard's, shows whole in each
// face the application installs: no label, check box, radio button, button or group box title is
// wider than the place its page gives it.
#include "LabelFit.h"
#include "PrefsFixture.h"

#include "settings/PrefsPages.h"
#include "settings/ui/wWizard.h"

#include <QStackedWidget>

namespace {

TEST_F(PrefsTest, EveryTextOfEveryPageFitsItsPlaceInTheInstalledFonts)
{
    const QList<QFont> fonts = LabelFit::installedFonts();
    ASSERT_FALSE(fonts.isEmpty()) << "neither DejaVu Sans nor Liberation Sans is installed";
    for (const QFont& font : fonts) {
        // Set before the windows are built, as the application's font is.
        const LabelFit::ApplicationFont applied(font);
        FakePoolWindow* window = openPool();
        auto prefs = openPrefs(window);
        for (const PrefsPages::Page& shown : PrefsPages::Pages()) {
            prefs->cclPrefs()->GoToPanel(shown.item);
            clock.finish();
            EXPECT_EQ(LabelFit::cutOff(*prefs), QStringList())
                << font.family().toStdString() << ", page " << shown.caption.toStdString();
        }
    }
}

TEST_F(PrefsTest, EveryTextOfTheNewPoolWizardFitsItsPlaceInTheInstalledFonts)
{
    for (const QFont& font : LabelFit::installedFonts()) {
        const LabelFit::ApplicationFont applied(font);
        FakePoolWindow* window = newWindow();
        wWizard wizard(*window);
        wizard.show();
        QStackedWidget* pages = wizard.PageWizard();
        ASSERT_TRUE(pages);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            EXPECT_EQ(LabelFit::cutOff(wizard), QStringList()) << font.family().toStdString() << ", page " << page;
        }
    }
}

} // namespace
