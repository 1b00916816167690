// The new-pool wizard as File > New runs it over a new pool window: its pages and buttons, the
// file choice with its two open dialogs, the field names, the connection and e-mail buttons, the
// team list, the ways it ends and the pool each ending leaves. Screenshots of the seven pages are
// kept under artifacts/settings/.
#include "PrefsFixture.h"
#include "ScriptedChoosers.h"

#include "app/MenuBar1.h"
#include "app/MenuCommands.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/numberTextField.h"
#include "model/DataServer.h"
#include "scoring/ScoringSystemClass.h"
#include "settings/PrefsKeys.h"
#include "settings/ui/ccHTTPSettings.h"
#include "settings/ui/ccPrefs.h"
#include "settings/ui/ccScoring.h"
#include "settings/ui/dHTTP_Settings.h"
#include "settings/ui/wWizard.h"

#include <QComboBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

namespace {

// Fixture for running the wizard over a new pool window; it keeps the wizard's outcome and a copy
// of the pool's settings as the wizard left them.
class NewPoolWizardTest : public PrefsTest
{
protected:
    // File > New: a new pool window runs its pool's wizard; steps act on the wizard once it is up,
    // modal, and must end it. Answers the window, its pool opened or not as the wizard ended.
    FakePoolWindow* newPool(std::function<void(wWizard&)> steps)
    {
        FakePoolWindow* window = newWindow();
        // Set before the wizard runs, because whether the e-mail button is enabled depends on the
        // window having an account dialog.
        window->emailAccount = emailAccount;
        // Registered before Run: the callback fires once the wizard is up modally; it records the
        // pool's store, runs the steps, then copies the store so later reads see it as the wizard
        // left it.
        modals.then<wWizard>([this, steps](wWizard& wizard) {
            wizardStore = &wizard.wb->pool().fc();
            steps(wizard);
            wizardSettings = *wizardStore;
        });
        // OpenNewStartupWizard runs the wizard through the lambda and answers Opened, Cancelled or
        // NotOpened.
        outcome = window->document.OpenNewStartupWizard([window] { return wWizard::Run(*window); });
        return window;
    }

    // A key of the pool as the wizard left it.
    QString wizardKey(const QString& key) const
    {
        // "absent" tells a key the wizard never wrote from one stored empty.
        return wizardSettings.GetString(key, QStringLiteral("absent"));
    }

    static QString teamList(int row) { return ShippedResources::TeamLists().at(row).accessor(); }

    // The e-mail account dialog of the next new pool windows; none: not installed.
    std::function<void(PoolWindowServices& window, QWidget* parent)> emailAccount;
    // Stays NotOpened until newPool has run a wizard.
    PoolDocument::WizardOutcome outcome = PoolDocument::WizardOutcome::NotOpened;
    // Points into the live pool, so a test can read the store while the wizard is still up.
    const FileClass* wizardStore = nullptr;
    // Copy taken right after the steps end the wizard.
    FileClass wizardSettings;
};

TEST_F(NewPoolWizardTest, FinishOnTheFirstPageKeepsEveryDefault)
{
    FakePoolWindow* window = newPool([](wWizard& wizard) {
        EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Harborvale Wizard"));
        EXPECT_EQ(wizard.PageWizard()->currentIndex(), 0);
        EXPECT_EQ(wizard.sTextWelcome()->text(), QStringLiteral("Welcome to Harborvale 2016"));
        EXPECT_TRUE(wizard.rbFile(0)->isChecked());
        wizard.bFinish()->click();
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_TRUE(wizard.WizardCompleted);
        EXPECT_FALSE(wizard.UserCancelled);
        EXPECT_FALSE(wizard.OpenExistingFile);
        // The first shipped team list is the one a wizard starts with, and it is kept when no row
        // is chosen.
        EXPECT_EQ(ShippedResources::TeamLists().first().caption, QStringLiteral("2014 Teams - Men"));
        EXPECT_EQ(wizard.startTeams, ShippedResources::Teams_2014_Men());
    });
    ASSERT_EQ(outcome, PoolDocument::WizardOutcome::Opened);
    EXPECT_EQ(&window->pool().fc(), wizardStore);
    // Seven entry fields take their default names; only fields 5 and 6 default to several lines.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Name %1").arg(i)),
                  PrefsKeys::EntryFieldNameDefault(i));
        EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Mult Lines %1").arg(i)),
                  i >= 5 ? QStringLiteral("True") : QStringLiteral("False"));
    }
    EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Name 0")), QStringLiteral("Display Name"));
    EXPECT_EQ(wizardKey(QStringLiteral("Scoring: Basic(6)")), QStringLiteral("50"));
    EXPECT_EQ(wizardKey(QStringLiteral("Using Basic Scoring")), QStringLiteral("True"));
    EXPECT_EQ(wizardKey(QStringLiteral("Using Upset Seeds")), QStringLiteral("False"));
    EXPECT_EQ(wizardKey(QStringLiteral("Tiebreaker")), QStringLiteral("0"));
    // Read from the window's pool after the wizard ended, not from the copy.
    EXPECT_EQ(window->pool().fc().GetString(QStringLiteral("Pool Teams File Year"), {}),
              QStringLiteral("2014"));
    // The new pool shows as "Untitled", shown once, and is unsaved.
    EXPECT_EQ(window->view.title, QStringLiteral("Untitled"));
    EXPECT_EQ(window->view.shown, 1);
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(NewPoolWizardTest, PointsThatAreNoFiniteNumberKeepTheWizardOpenOnTheScoringPage)
{
    QStringList said;
    bool storedMeanwhile = true;
    newPool([&](wWizard& wizard) {
        numberTextField* sweet16 = wizard.ccScorePrefs()->efScoring(2);
        // Four refused entries: not a number, 1e400 (beyond the double range), a number past one
        // million, and a number with trailing text.
        for (const char* typed : {"abc", "1e400", "99999999999", "7abc"}) {
            messages.clear();
            sweet16->setText(QLatin1String(typed));
            wizard.bFinish()->click();
            for (const MessageDialog& shown : messages.shown())
                said.append(shown.message);
            EXPECT_TRUE(wizard.isVisible()) << typed;
            EXPECT_FALSE(wizard.WizardCompleted);
            // Each refusal leaves the wizard on the scoring page, index 3, with the typed text
            // untouched.
            EXPECT_EQ(wizard.PageWizard()->currentIndex(), 3);
            EXPECT_EQ(sweet16->text(), QLatin1String(typed));
        }
        storedMeanwhile = wizardStore->HasKey(QStringLiteral("Entry Field Mult Lines 5"));
        // An empty field is no points.
        sweet16->setText(QString());
        wizard.bFinish()->click();
        EXPECT_TRUE(wizard.WizardCompleted);
    });
    EXPECT_EQ(said,
              QStringList(4, QStringLiteral("Basic (Sweet 16) must be a number from -1000000 to 1000000.")));
    EXPECT_FALSE(storedMeanwhile) << "a refused Finish stores nothing";
    ASSERT_EQ(outcome, PoolDocument::WizardOutcome::Opened);
    EXPECT_EQ(wizardKey(QStringLiteral("Scoring: Basic(2)")), QStringLiteral("0"));
}

TEST_F(NewPoolWizardTest, BackAndNextFollowThePage)
{
    newPool([](wWizard& wizard) {
        // Enabled states in the order Back, Next, Finish, Cancel.
        const auto buttons = [&wizard] {
            return QList<bool>{wizard.bBack()->isEnabled(), wizard.bNext()->isEnabled(),
                               wizard.bFinish()->isEnabled(), wizard.bCancel()->isEnabled()};
        };
        EXPECT_EQ(buttons(), QList<bool>({false, true, true, true}));
        // Next is disabled only on the last page, index 6, and Back only on the first.
        for (int page = 1; page <= 6; ++page) {
            wizard.bNext()->click();
            EXPECT_EQ(wizard.PageWizard()->currentIndex(), page);
            EXPECT_EQ(buttons(), QList<bool>({true, page != 6, true, true})) << page;
        }
        for (int page = 5; page >= 0; --page) {
            wizard.bBack()->click();
            EXPECT_EQ(wizard.PageWizard()->currentIndex(), page);
            EXPECT_EQ(buttons(), QList<bool>({page != 0, true, true, true})) << page;
        }
        // None of the four buttons is default or auto-default, so Return in a field presses none
        // of them.
        for (QPushButton* button : {wizard.bCancel(), wizard.bBack(), wizard.bNext(), wizard.bFinish()})
            EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->text().toStdString();
        wizard.bCancel()->click();
    });
}

TEST_F(NewPoolWizardTest, APoolFileChosenOnTheFirstPageEndsTheWizardAtOnce)
{
    PoolFileBuilder lastYear;
    lastYear.addEntry(QStringLiteral("Ann")).ID = 5;
    const FolderItem file = lastYear.write(path(QStringLiteral("Last Year.hvl")));
    // Scripted answer for the next open dialog; it names the file just written.
    choosers.openAnswers = {file.absoluteFilePath()};
    FakePoolWindow* window = newPool([this, &file](wWizard& wizard) {
        // The second file button puts up the open dialog at once, and choosing a file ends the
        // wizard without Finish.
        wizard.rbFile(1)->click();
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_TRUE(wizard.OpenExistingFile);
        EXPECT_TRUE(wizard.WizardCompleted);
        EXPECT_FALSE(wizard.UserCancelled);
        EXPECT_EQ(wizard.file.absoluteFilePath(), file.absoluteFilePath());
        ASSERT_EQ(choosers.openDialogs.size(), 1);
        EXPECT_EQ(choosers.openDialogs[0].parent, &wizard);
    });
    ASSERT_EQ(choosers.openDialogs.size(), 1);
    EXPECT_EQ(choosers.openDialogs[0].title, QStringLiteral("Select a File to Open"));
    EXPECT_EQ(choosers.openDialogs[0].filter, HarborvaleGlobals::DIALOG_FILTER());
    EXPECT_EQ(choosers.openDialogs[0].initialFolder, HarborvaleGlobals::DefaultFileDirectory());
    // Finish's storing did not run.
    EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Mult Lines 5")), QStringLiteral("absent"));
    EXPECT_EQ(wizardKey(QStringLiteral("Scoring: Basic NElements")), QStringLiteral("absent"));
    EXPECT_EQ(wizardKey(QStringLiteral("Tiebreaker")), QStringLiteral("absent"));
    ASSERT_EQ(outcome, PoolDocument::WizardOutcome::Opened);
    // The window takes the file's name without its extension, and the pool opened from disk counts
    // as saved.
    EXPECT_EQ(window->view.title, QStringLiteral("Last Year"));
    EXPECT_TRUE(window->pool().Saved());
    EXPECT_EQ(window->pool().poolEntries().size(), 2);
}

TEST_F(NewPoolWizardTest, ACancelledOpenDialogGoesBackToANewPool)
{
    FakePoolWindow* window = newPool([this](wWizard& wizard) {
        // The third file button asks for a 2005-or-later file; no answer is scripted, so the
        // dialog is cancelled and the wizard goes back to the new-pool button on page 0.
        wizard.rbFile(2)->click();
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_TRUE(wizard.rbFile(0)->isChecked());
        EXPECT_FALSE(wizard.OpenExistingFile);
        EXPECT_EQ(wizard.PageWizard()->currentIndex(), 0);
        ASSERT_EQ(choosers.openDialogs.size(), 1);
        EXPECT_EQ(choosers.openDialogs[0].title,
                  QStringLiteral("Select an Harborvale 2005 or later file..."));
        EXPECT_EQ(choosers.openDialogs[0].filter, HarborvaleGlobals::DIALOG_FILTER_2005());
        wizard.bFinish()->click();
    });
    ASSERT_EQ(outcome, PoolDocument::WizardOutcome::Opened);
    EXPECT_EQ(window->view.title, QStringLiteral("Untitled"));
}

TEST_F(NewPoolWizardTest, EveryWayOutButFinishCountsAsCancelAndOpensNothing)
{
    // Each row names a way out and the action that takes it.
    const struct
    {
        const char* way;
        std::function<void(wWizard&)> leave;
    } ways[] = {
        {"Cancel", [](wWizard& wizard) { wizard.bCancel()->click(); }},
        {"Escape", [](wWizard& wizard) { QTest::keyClick(&wizard, Qt::Key_Escape); }},
        {"close box", [](wWizard& wizard) { EXPECT_FALSE(wizard.close()); }},
        // The shell's Quit closes every shown window and stops at the first that refuses.
        {"Quit",
         [](wWizard& wizard) {
             // Closes top-level windows in order until one refuses; the wizard must be the one
             // that refuses.
             for (QWidget* top : QApplication::topLevelWidgets()) {
                 if (top->isVisible() && !top->close()) {
                     EXPECT_EQ(top, &wizard);
                     break;
                 }
             }
         }},
    };
    for (const auto& way : ways) {
        FakePoolWindow* window = newPool([&way](wWizard& wizard) {
            // Leaving from page 1 checks that the way out works past the first page.
            wizard.bNext()->click();
            way.leave(wizard);
            EXPECT_FALSE(wizard.isVisible()) << way.way;
            EXPECT_TRUE(wizard.UserCancelled) << way.way;
            EXPECT_FALSE(wizard.WizardCompleted) << way.way;
        });
        // Each way gives a Cancelled outcome, and the window never opens a view.
        EXPECT_EQ(outcome, PoolDocument::WizardOutcome::Cancelled) << way.way;
        EXPECT_EQ(window->view.opened, 0) << way.way;
    }
    // No way out puts up a message.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(NewPoolWizardTest, ItsOwnMenuBarOffersNoQuit)
{
    newPool([](wWizard& wizard) {
        // The wizard carries its own menu bar with only the File and Edit menus.
        auto* bar = wizard.findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        QStringList menus;
        for (QAction* menu : bar->actions())
            menus.append(menu->objectName());
        EXPECT_EQ(menus, QStringList({"FileMenu", "EditMenu"}));
        // FileQuit is found on the shared menu bar and is disabled while the wizard runs.
        MenuItem* quit = MenuBar1::Instance().FindItem(QStringLiteral("FileQuit"));
        ASSERT_TRUE(quit);
        EXPECT_FALSE(quit->isEnabled());
        // The enabling pass with the wizard in front, as the shell runs it.
        quit->setEnabled(true);
        MenuCommands::Refresh({&MenuBar1::Instance()}, {&wizard}, [](const MenuItem&) { return true; });
        EXPECT_FALSE(quit->isEnabled());
        wizard.bCancel()->click();
    });
}

TEST_F(NewPoolWizardTest, EveryEditOfAFieldNameIsStoredAtOnce)
{
    newPool([](wWizard& wizard) {
        // Reads the live pool store so each keystroke's effect shows before the wizard ends.
        const auto name = [&wizard] {
            return wizard.wb->pool().fc().GetString(QStringLiteral("Entry Field Name 3"),
                                                    QStringLiteral("absent"));
        };
        wizard.bNext()->click();
        wizard.bNext()->click();
        // On page 2, field 1 is fixed as "Email" and cannot be edited, and fields 0 and 1 offer no
        // multi-line box.
        EXPECT_FALSE(wizard.fldInfo(1)->isEnabled());
        EXPECT_EQ(wizard.fldInfo(1)->text(), QStringLiteral("Email"));
        EXPECT_TRUE(wizard.cbMultiline(0)->isHidden());
        EXPECT_TRUE(wizard.cbMultiline(1)->isHidden());
        // Selecting all makes the first keystroke replace the old name.
        wizard.fldInfo(3)->selectAll();
        QTest::keyClicks(wizard.fldInfo(3), QStringLiteral("Sur"));
        // After "Sur" the store already holds "Sur": each edit is written at once, not on Finish.
        EXPECT_EQ(name(), QStringLiteral("Sur"));
        QTest::keyClicks(wizard.fldInfo(3), QStringLiteral("name"));
        EXPECT_EQ(name(), QStringLiteral("Surname"));
        // Clearing stores an empty string rather than removing the key.
        wizard.fldInfo(3)->clear();
        EXPECT_EQ(name(), QString());
        wizard.bCancel()->click();
    });
}

TEST_F(NewPoolWizardTest, TheTeamListFollowsTheRowLastSelected)
{
    FakePoolWindow* window = newPool([](wWizard& wizard) {
        // 21 shipped lists; rows 13 and 20 are checked by caption.
        ASSERT_EQ(wizard.pmTeams()->count(), 21);
        EXPECT_EQ(wizard.pmTeams()->itemText(13), QStringLiteral("2011 Teams - Men (with First Four)"));
        EXPECT_EQ(wizard.pmTeams()->itemText(20), QStringLiteral("2006 Teams - Men"));
        // startTeams follows each change of the row, so the last one chosen, row 2, wins.
        wizard.pmTeams()->setCurrentIndex(13);
        EXPECT_EQ(wizard.startTeams, ShippedResources::Teams_2011_Men_FF());
        wizard.pmTeams()->setCurrentIndex(2);
        EXPECT_EQ(wizard.startTeams, ShippedResources::Teams_2014_Men_NIT());
        wizard.bFinish()->click();
    });
    // Team 1's stored name must equal the first tab-separated field of the line at index 6 of the
    // formatted row-2 list.
    EXPECT_EQ(window->pool().fc().GetString(QStringLiteral("Pool Teams(1) Name"), {}),
              HarborvaleGlobals::FormatPoolTeams(ShippedResources::Teams_2014_Men_NIT())
                  .split(HarborvaleGlobals::kTeamListLineEnd)
                  .at(6)
                  .section(QLatin1Char('\t'), 0, 0));
}

TEST_F(NewPoolWizardTest, SavedConnectionSettingsStayStoredWhenTheWizardIsCancelled)
{
    newPool([this](wWizard& wizard) {
        // Four Next clicks reach page 4, where the connection button is clicked.
        for (int page = 0; page < 4; ++page)
            wizard.bNext()->click();
        // The dialog comes up parented to the wizard and saves a manual proxy.
        modals.then<dHTTP_Settings>([&wizard](dHTTP_Settings& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &wizard);
            dialog.ccSettings()->rbConnection(1)->click();
            dialog.ccSettings()->fldProxy()->setText(QStringLiteral("proxy.example.net"));
            dialog.ccSettings()->fldPort()->setText(QStringLiteral("3128"));
            dialog.bSave()->click();
        });
        wizard.bConnection_Settings()->click();
        EXPECT_TRUE(wizard.isVisible());
        wizard.bCancel()->click();
    });
    // The dialog's Save wrote straight into the pool store, so cancelling the wizard afterwards
    // does not undo it.
    EXPECT_EQ(wizardKey(PoolKeys::ProxyType.name), QStringLiteral("1"));
    EXPECT_EQ(wizardKey(PoolKeys::ProxyAddress.name), QStringLiteral("proxy.example.net"));
    EXPECT_EQ(wizardKey(PoolKeys::ProxyPort.name), QStringLiteral("3128"));
}

TEST_F(NewPoolWizardTest, TheEmailAccountButtonWaitsForTheEmailSubsystem)
{
    newPool([](wWizard& wizard) {
        // With no account dialog installed, the e-mail button stays disabled.
        EXPECT_FALSE(wizard.bEmail_Settings()->isEnabled());
        wizard.bCancel()->click();
    });

    QList<QPair<PoolWindowServices*, QWidget*>> shown;
    emailAccount = [&shown](PoolWindowServices& window, QWidget* parent) {
        shown.append({&window, parent});
        // What the dialog stores in the pool.
        window.pool().SetSetting(PoolKeys::DontWarnFtp, true);
    };
    FakePoolWindow* window = newPool([&shown](wWizard& wizard) {
        EXPECT_TRUE(wizard.bEmail_Settings()->isEnabled());
        wizard.bEmail_Settings()->click();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].first, wizard.wb);
        EXPECT_EQ(shown[0].second, &wizard);
        wizard.bCancel()->click();
    });
    // The window handed to the dialog is the new pool window itself.
    EXPECT_EQ(shown[0].first, static_cast<PoolWindowServices*>(window));
    // The key the dialog stored survives the wizard's Cancel.
    EXPECT_EQ(wizardKey(PoolKeys::DontWarnFtp.name), QStringLiteral("True"));
}

TEST_F(NewPoolWizardTest, ScreenshotsOfTheSevenPages)
{
    newPool([](wWizard& wizard) {
        for (int page = 0; page <= 6; ++page) {
            EXPECT_EQ(wizard.PageWizard()->currentIndex(), page);
            // Each page is grabbed and must be at least 520 by 436 pixels.
            const QImage image = wizard.grab().toImage();
            EXPECT_GE(image.width(), 520);
            EXPECT_GE(image.height(), 436);
            keepArtifact(image, QStringLiteral("wizard-page-%1.png").arg(page));
            // No Next after the last page; Finish ends the wizard.
            if (page < 6)
                wizard.bNext()->click();
        }
        wizard.bFinish()->click();
    });
}

// Preferences confirmed on a new pool without an edit: every setting the window shows is the one
// the pool has, so the pool stays saved with its scores, reports and counted outcomes, and a pool
// that never chose its connection is still asked for it. Each edit is the change its setting
// declares.
TEST_F(NewPoolWizardTest, OkWithNothingChangedLeavesTheNewPoolSavedWithItsOutcomesCounted)
{
    FakePoolWindow* window = newPool([](wWizard& wizard) { wizard.bFinish()->click(); });
    ASSERT_EQ(outcome, PoolDocument::WizardOutcome::Opened);
    PoolDocument& pool = window->pool();
    // Scripted answer for the Save As dialog, so the new pool gets a file and becomes saved.
    window->view.saveAnswers = {FolderItem(path(QStringLiteral("Office Pool.hvl")))};
    ASSERT_TRUE(pool.SaveFileAs());
    settle(pool);

    // OK with no edit leaves all four flags clear, and a pool that never chose a connection still
    // has no ProxyType key.
    openPrefs(window)->bOK()->click();
    EXPECT_EQ(staleness(pool), QList<bool>({false, false, false, false}));
    EXPECT_FALSE(pool.HasSetting(PoolKeys::ProxyType));

    // Each edit and the flags it must raise, in the order staleness reports them.
    const struct
    {
        const char* edit;
        std::function<void(ccPrefs&)> make;
        QList<bool> owed; // unsaved, scores, reports, outcomes stale
    } edits[] = {
        {"points of a round",
         [](ccPrefs& prefs) { prefs.ccScorePrefs()->efScoring(2)->setText(QStringLiteral("15")); },
         {true, false, true, true}},
        {"a rule the pool had not stored",
         [](ccPrefs& prefs) { prefs.box(QStringLiteral("cbIncludeUpsetsInTotal"))->setChecked(false); },
         {true, false, true, true}},
        {"the print header",
         [](ccPrefs& prefs) { prefs.efHeaderST()->setPlainText(QStringLiteral("Office Pool")); },
         {true, false, false, false}},
        {"a proxy",
         [](ccPrefs& prefs) {
             prefs.ccHTTPSettings1()->rbConnection(1)->click();
             prefs.ccHTTPSettings1()->fldProxy()->setText(QStringLiteral("proxy.lan"));
             prefs.ccHTTPSettings1()->fldPort()->setText(QStringLiteral("3128"));
         },
         {true, false, false, false}},
    };
    // Settling before each edit clears the flags, so each row sees only its own edit's effect.
    for (const auto& edit : edits) {
        settle(pool);
        auto prefs = openPrefs(window);
        edit.make(*prefs->cclPrefs());
        prefs->bOK()->click();
        EXPECT_EQ(staleness(pool), edit.owed) << edit.edit;
    }
    // The last row left a manual proxy, stored as type 1.
    EXPECT_EQ(pool.Setting(PoolKeys::ProxyType), 1);
}

// A new user's first pool: the seven pages with a field name, a scoring rule and a team list
// chosen, the pool scored by the rule, saved, and opened again with every choice kept.
TEST_F(NewPoolWizardTest, ANewUsersFirstPoolIsSetUpSavedAndOpenedAgain)
{
    // A first start: no settings of the application's own yet.
    ASSERT_EQ(HarborvaleGlobals::Prefs().Count(), 0);
    FakePoolWindow* window = newPool([](wWizard& wizard) {
        wizard.bNext()->click();
        wizard.bNext()->click();
        // Page 2 names entry field 2 "Department".
        wizard.fldInfo(2)->setText(QStringLiteral("Department"));
        wizard.bNext()->click();
        ccScoring* scoring = wizard.ccScorePrefs();
        // Page 3 turns on upset points and gives 3 points to the upset entry at index 1.
        scoring->cbUpsetPoints()->click();
        scoring->efUpset(1)->setText(QStringLiteral("3"));
        wizard.bNext()->click();
        wizard.bNext()->click();
        // Row 4 is "2013 Teams - Men", which sets the pool's team year to 2013.
        wizard.pmTeams()->setCurrentIndex(4);
        EXPECT_EQ(wizard.pmTeams()->currentText(), QStringLiteral("2013 Teams - Men"));
        wizard.bNext()->click();
        wizard.bFinish()->click();
    });
    ASSERT_EQ(outcome, PoolDocument::WizardOutcome::Opened);
    PoolDocument& pool = window->pool();
    // The pool scores by the rule chosen: three points an upset in the first round.
    ASSERT_TRUE(pool.ScoringSystem());
    EXPECT_TRUE(pool.ScoringSystem()->prefUseUpsetPoints);
    // The rule chosen in the wizard is live in the scoring system before any save.
    EXPECT_EQ(pool.ScoringSystem()->UpsetScoring.value(1), 3);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();

    const QString file = path(QStringLiteral("Office Pool.hvl"));
    ASSERT_TRUE(pool.SaveFile(FolderItem(file)));
    EXPECT_TRUE(pool.Saved());

    // A second window opens the saved file from disk, so every check below reads what the file
    // kept.
    FakePoolWindow* again = newWindow();
    ASSERT_TRUE(again->document.OpenPoolFile(FolderItem(file)));
    PoolDocument& reopened = again->pool();
    EXPECT_EQ(reopened.Setting(PoolKeys::EntryFieldName(2)), QStringLiteral("Department"));
    EXPECT_EQ(reopened.Setting(PoolKeys::PoolTeamsFileYear), QStringLiteral("2013"));
    EXPECT_EQ(reopened.Setting(PoolKeys::UsingUpsetPoints), true);
    EXPECT_EQ(reopened.fc().GetArrayDouble(PoolKeys::ScoringEveryUpset).value(1), 3);
    // Ids 1 through 68 must carry the same team names as in the pool that was saved.
    for (int id = 1; id <= 68; ++id)
        EXPECT_EQ(reopened.poolTeams()[id]->name, pool.poolTeams()[id]->name) << id;
    // A freshly opened pool counts as saved.
    EXPECT_TRUE(reopened.Saved());
}

} // namespace
