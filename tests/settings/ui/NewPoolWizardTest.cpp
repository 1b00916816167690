// The new-pool wizard as File > New runs it over a new pool window: its pages and buttons, the
// file choice with its two open dialogs, the field names, the connection and e-mail buttons, the
// team list, the ways it ends and the pool each ending leaves. Screenshots of the seven pages are
// kept under artifacts/settings/.
#include "PrefsFixture.h"
#include "ScriptedChoosers.h"

#include "app/MenuBar1.h"
#include "app/MenuCommands.h"
#include "controls/ui/numberTextField.h"
#include "model/DataServer.h"
#include "model/PoolKeys.h"
#include "settings/PrefsKeys.h"
#include "settings/ui/ccHTTPSettings.h"
#include "settings/ui/ccScoring.h"
#include "settings/ui/dHTTP_Settings.h"
#include "settings/ui/wWizard.h"

#include "bracket/ui/CanvasClass.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

namespace {

// An open dialog the wizard showed: over which window, its title and its file types.
struct OpenDialog
{
    QWidget* parent;
    QString title;
    QString filter;
};

class NewPoolWizardTest : public PrefsTest
{
protected:
    NewPoolWizardTest()
    {
        parts.RunNewPoolWizard = [](wMainWin& window) { return wWizard::Run(window); };
        m_previousChooser =
            wWizard::installFileChooser([this](QWidget* parent, const QString& title, const QString& filter) {
                dialogs.append({parent, title, filter});
                return chosenFiles.isEmpty() ? FolderItem() : chosenFiles.takeFirst();
            });
    }
    ~NewPoolWizardTest() override { wWizard::installFileChooser(m_previousChooser); }

    // File > New: steps act on the wizard once it is up, modal, and must end it. Answers the new
    // pool window, none when nothing opened.
    QPointer<wMainWin> newPool(std::function<void(wWizard&)> steps)
    {
        whenModal([this, steps](QWidget* modal) {
            auto* wizard = qobject_cast<wWizard*>(modal);
            ASSERT_TRUE(wizard);
            wizardStore = wizard->wb->pool().legacyFc();
            steps(*wizard);
            if (wizard->isVisible()) {
                ADD_FAILURE() << "the wizard is still up";
                wizard->bCancel()->click();
            }
        });
        return wMainWin::Constructor(parts);
    }

    QString wizardKey(const QString& key) const
    {
        return wizardStore->GetString(key, QStringLiteral("absent"));
    }

    static QString teamList(int row) { return ShippedResources::TeamLists().at(row).accessor(); }

    QList<OpenDialog> dialogs;
    QList<FolderItem> chosenFiles; // the open dialogs' answers; none left: cancelled
    std::shared_ptr<FileClass> wizardStore;

private:
    wWizard::FileChooser m_previousChooser;
};

TEST_F(NewPoolWizardTest, FinishOnTheFirstPageKeepsEveryDefault)
{
    QPointer<wMainWin> window = newPool([](wWizard& wizard) {
        EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Harborvale Wizard"));
        EXPECT_EQ(wizard.PageWizard()->currentIndex(), 0);
        EXPECT_EQ(wizard.sTextWelcome()->text(), QStringLiteral("Welcome to Harborvale 2016"));
        EXPECT_TRUE(wizard.rbFile(0)->isChecked());
        wizard.bFinish()->click();
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_TRUE(wizard.WizardCompleted);
        EXPECT_FALSE(wizard.UserCancelled);
        EXPECT_FALSE(wizard.OpenExistingFile);
        EXPECT_EQ(ShippedResources::TeamLists().first().caption, QStringLiteral("2014 Teams - Men"));
        EXPECT_EQ(wizard.startTeams, ShippedResources::Teams_2014_Men());
    });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->pool().legacyFc(), wizardStore);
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
    EXPECT_EQ(wizardKey(QStringLiteral("Pool Teams File Year")), QStringLiteral("2014"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(NewPoolWizardTest, BackAndNextFollowThePage)
{
    newPool([](wWizard& wizard) {
        const auto buttons = [&wizard] {
            return QList<bool>{wizard.bBack()->isEnabled(), wizard.bNext()->isEnabled(),
                               wizard.bFinish()->isEnabled(), wizard.bCancel()->isEnabled()};
        };
        EXPECT_EQ(buttons(), QList<bool>({false, true, true, true}));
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
        for (QPushButton* button : {wizard.bCancel(), wizard.bBack(), wizard.bNext(), wizard.bFinish()})
            EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->text().toStdString();
        wizard.bCancel()->click();
    });
}

TEST_F(NewPoolWizardTest, APoolFileChosenOnTheFirstPageEndsTheWizardAtOnce)
{
    const FolderItem file = poolFile(QStringLiteral("Last Year.hvl"));
    chosenFiles = {file};
    QPointer<wMainWin> window = newPool([this, &file](wWizard& wizard) {
        wizard.rbFile(1)->click();
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_TRUE(wizard.OpenExistingFile);
        EXPECT_TRUE(wizard.WizardCompleted);
        EXPECT_FALSE(wizard.UserCancelled);
        EXPECT_EQ(wizard.file.absoluteFilePath(), file.absoluteFilePath());
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].parent, &wizard);
    });
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Select a File to Open"));
    EXPECT_EQ(dialogs[0].filter, HarborvaleGlobals::DIALOG_FILTER());
    // Finish's storing did not run.
    EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Mult Lines 5")), QStringLiteral("absent"));
    EXPECT_EQ(wizardKey(QStringLiteral("Scoring: Basic NElements")), QStringLiteral("absent"));
    EXPECT_EQ(wizardKey(QStringLiteral("Tiebreaker")), QStringLiteral("absent"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Last Year"));
    EXPECT_TRUE(window->pool().Saved());
    EXPECT_NE(window->pool().legacyFc(), wizardStore);
}

TEST_F(NewPoolWizardTest, ACancelledOpenDialogGoesBackToANewPool)
{
    QPointer<wMainWin> window = newPool([this](wWizard& wizard) {
        wizard.rbFile(2)->click();
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_TRUE(wizard.rbFile(0)->isChecked());
        EXPECT_FALSE(wizard.OpenExistingFile);
        EXPECT_EQ(wizard.PageWizard()->currentIndex(), 0);
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].title, QStringLiteral("Select an Harborvale 2005 or later file..."));
        EXPECT_EQ(dialogs[0].filter, HarborvaleGlobals::DIALOG_FILTER_2005());
        wizard.bFinish()->click();
    });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
}

TEST_F(NewPoolWizardTest, EveryWayOutButFinishCountsAsCancelAndOpensNothing)
{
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
             for (QWidget* top : QApplication::topLevelWidgets()) {
                 if (top->isVisible() && !top->close()) {
                     EXPECT_EQ(top, &wizard);
                     break;
                 }
             }
         }},
    };
    for (const auto& way : ways) {
        QPointer<wMainWin> window = newPool([&way](wWizard& wizard) {
            wizard.bNext()->click();
            way.leave(wizard);
            EXPECT_FALSE(wizard.isVisible()) << way.way;
            EXPECT_TRUE(wizard.UserCancelled) << way.way;
            EXPECT_FALSE(wizard.WizardCompleted) << way.way;
        });
        EXPECT_FALSE(window) << way.way;
        flushDeletes();
        EXPECT_EQ(poolWindows(), 0) << way.way;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(NewPoolWizardTest, ItsOwnMenuBarOffersNoQuit)
{
    newPool([](wWizard& wizard) {
        auto* bar = wizard.findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        QStringList menus;
        for (QAction* menu : bar->actions())
            menus.append(menu->objectName());
        EXPECT_EQ(menus, QStringList({"FileMenu", "EditMenu"}));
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
    newPool([this](wWizard& wizard) {
        wizard.bNext()->click();
        wizard.bNext()->click();
        EXPECT_FALSE(wizard.fldInfo(1)->isEnabled());
        EXPECT_EQ(wizard.fldInfo(1)->text(), QStringLiteral("Email"));
        EXPECT_TRUE(wizard.cbMultiline(0)->isHidden());
        EXPECT_TRUE(wizard.cbMultiline(1)->isHidden());
        wizard.fldInfo(3)->selectAll();
        QTest::keyClicks(wizard.fldInfo(3), QStringLiteral("Sur"));
        EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Name 3")), QStringLiteral("Sur"));
        QTest::keyClicks(wizard.fldInfo(3), QStringLiteral("name"));
        EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Name 3")), QStringLiteral("Surname"));
        wizard.fldInfo(3)->clear();
        EXPECT_EQ(wizardKey(QStringLiteral("Entry Field Name 3")), QString());
        wizard.bCancel()->click();
    });
}

TEST_F(NewPoolWizardTest, TheTeamListFollowsTheRowLastSelected)
{
    newPool([](wWizard& wizard) {
        ASSERT_EQ(wizard.pmTeams()->count(), 21);
        EXPECT_EQ(wizard.pmTeams()->itemText(13), QStringLiteral("2011 Teams - Men (with First Four)"));
        EXPECT_EQ(wizard.pmTeams()->itemText(20), QStringLiteral("2006 Teams - Men"));
        wizard.pmTeams()->setCurrentIndex(13);
        EXPECT_EQ(wizard.startTeams, ShippedResources::Teams_2011_Men_FF());
        wizard.pmTeams()->setCurrentIndex(2);
        EXPECT_EQ(wizard.startTeams, ShippedResources::Teams_2014_Men_NIT());
        wizard.bFinish()->click();
    });
    EXPECT_EQ(wizardKey(QStringLiteral("Pool Teams(1) Name")),
              HarborvaleGlobals::FormatPoolTeams(ShippedResources::Teams_2014_Men_NIT())
                  .split(HarborvaleGlobals::kTeamListLineEnd)
                  .at(6)
                  .section(QLatin1Char('\t'), 0, 0));
}

TEST_F(NewPoolWizardTest, SavedConnectionSettingsStayStoredWhenTheWizardIsCancelled)
{
    newPool([this](wWizard& wizard) {
        for (int page = 0; page < 4; ++page)
            wizard.bNext()->click();
        whenModal([&wizard](QWidget* modal) {
            auto* dialog = qobject_cast<dHTTP_Settings*>(modal);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->parentWidget(), &wizard);
            dialog->ccSettings()->rbConnection(1)->click();
            dialog->ccSettings()->fldProxy()->setText(QStringLiteral("proxy.example.net"));
            dialog->ccSettings()->fldPort()->setText(QStringLiteral("3128"));
            dialog->bSave()->click();
        });
        wizard.bConnection_Settings()->click();
        EXPECT_TRUE(wizard.isVisible());
        wizard.bCancel()->click();
    });
    EXPECT_EQ(wizardKey(PoolKeys::ProxyType.name), QStringLiteral("1"));
    EXPECT_EQ(wizardKey(PoolKeys::ProxyAddress.name), QStringLiteral("proxy.example.net"));
    EXPECT_EQ(wizardKey(PoolKeys::ProxyPort.name), QStringLiteral("3128"));
}

TEST_F(NewPoolWizardTest, TheEmailAccountButtonWaitsForTheEmailSubsystem)
{
    newPool([](wWizard& wizard) {
        EXPECT_FALSE(wizard.bEmail_Settings()->isEnabled());
        wizard.bCancel()->click();
    });

    QList<QPair<PoolWindowServices*, QWidget*>> shown;
    parts.ShowEmailAccountSettings = [&shown](PoolWindowServices& window, QWidget* parent) {
        shown.append({&window, parent});
        window.pool().legacyFc()->SetString(QStringLiteral("SMTP Server"), QStringLiteral("mail.example.net"));
    };
    newPool([&shown](wWizard& wizard) {
        EXPECT_TRUE(wizard.bEmail_Settings()->isEnabled());
        wizard.bEmail_Settings()->click();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].first, static_cast<PoolWindowServices*>(wizard.wb));
        EXPECT_EQ(shown[0].second, &wizard);
        wizard.bCancel()->click();
    });
    EXPECT_EQ(wizardKey(QStringLiteral("SMTP Server")), QStringLiteral("mail.example.net"));
}

TEST_F(NewPoolWizardTest, ScreenshotsOfTheSevenPages)
{
    newPool([](wWizard& wizard) {
        for (int page = 0; page <= 6; ++page) {
            EXPECT_EQ(wizard.PageWizard()->currentIndex(), page);
            const QImage image = wizard.grab().toImage();
            EXPECT_GE(image.width(), 520);
            EXPECT_GE(image.height(), 436);
            keepArtifact(image, QStringLiteral("wizard-page-%1.png").arg(page));
            if (page < 6)
                wizard.bNext()->click();
        }
        wizard.bFinish()->click();
    });
}

// A new user's first pool, end to end with the real bracket pane: the seven pages with a team
// list and a scoring rule chosen, two brackets entered by clicking, the first round's results,
// Save, and the pool opened again.
class NewUserTest : public NewPoolWizardTest
{
protected:
    NewUserTest() { useRealBracketPane(); }

    void click(int slot) { QTest::mouseClick(pane->bTeam[slot], Qt::LeftButton, {}, QPoint(20, 8)); }
};

TEST_F(NewUserTest, ANewUsersFirstPoolIsSetUpFilledInSavedAndOpenedAgain)
{
    // A first start: no settings of the application's own yet.
    ASSERT_EQ(HarborvaleGlobals::Prefs().Count(), 0);
    QPointer<wMainWin> window = newPool([](wWizard& wizard) {
        wizard.bNext()->click();
        wizard.bNext()->click();
        wizard.fldInfo(2)->setText(QStringLiteral("Department"));
        wizard.bNext()->click();
        ccScoring* scoring = wizard.ccScorePrefs();
        scoring->cbUpsetPoints()->click();
        scoring->efUpset(1)->setText(QStringLiteral("3"));
        wizard.bNext()->click();
        wizard.bNext()->click();
        wizard.pmTeams()->setCurrentIndex(4);
        EXPECT_EQ(wizard.pmTeams()->currentText(), QStringLiteral("2013 Teams - Men"));
        wizard.bNext()->click();
        wizard.bFinish()->click();
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(pane);
    PoolDocument& pool = window->pool();
    const BracketTopology& bracket = pool.bTeam();
    const auto feeders = [&bracket](int game) { return bracket.slot(bracket.kGameIndexMap(game)); };
    // In every first-round game the upper team is the better seed, so a lower winner is an upset.
    for (int game = 1; game <= 32; ++game) {
        const int upper = bracket.slot(feeders(game).highSeed).teamID;
        const int lower = bracket.slot(feeders(game).lowSeed).teamID;
        ASSERT_LT(pool.poolTeams()[upper]->seed, pool.poolTeams()[lower]->seed) << game;
    }

    // Ann picks the upper team of every game, Bob the lower one.
    for (const auto& [name, upper] :
         {std::pair{QStringLiteral("Ann"), true}, {QStringLiteral("Bob"), false}}) {
        ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsNewEntry")));
        pane->efName()->setText(name);
        for (int game = 1; game <= 63; ++game)
            click(upper ? feeders(game).highSeed : feeders(game).lowSeed);
    }
    // The upper teams win the first 16 games, the lower ones the next 16.
    ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("BracketsEnterResults")));
    for (int game = 1; game <= 32; ++game)
        click(game <= 16 ? feeders(game).highSeed : feeders(game).lowSeed);
    pool.CalculateAllScores();
    // Five points a correct first-round pick; three more for each of Bob's 16 correct upsets.
    // Ann: 16 x 5 = 80. Bob: 16 x 5 + 16 x 3 = 128.
    ASSERT_EQ(pool.poolEntries().size(), 3);
    EXPECT_EQ(pool.poolEntries()[1]->score, 80);
    EXPECT_EQ(pool.poolEntries()[2]->score, 128);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();

    QList<QList<int>> picks;
    for (const auto& entry : pool.poolEntries())
        picks.append(entry->picksArray);
    const QString file = path(QStringLiteral("Office Pool.hvl"));
    ScriptedChoosers choosers;
    choosers.saveAnswers = {file};
    window->RunMenuHandler(QStringLiteral("FileSave"));
    EXPECT_TRUE(pool.Saved());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Office Pool"));
    window->resize(976, window->height() - window->centralWidget()->height() + 725);
    keepArtifact(window->grab().toImage(), QStringLiteral("new-user-pool.png"));
    EXPECT_TRUE(window->close());
    flushDeletes();
    EXPECT_EQ(poolWindows(), 0);

    QPointer<wMainWin> again = wMainWin::Constructor(parts, FolderItem(file));
    ASSERT_TRUE(again);
    PoolDocument& reopened = again->pool();
    ASSERT_EQ(reopened.poolEntries().size(), 3);
    EXPECT_EQ(reopened.poolEntries()[1]->name, QStringLiteral("Ann"));
    EXPECT_EQ(reopened.poolEntries()[2]->name, QStringLiteral("Bob"));
    EXPECT_EQ(reopened.poolEntries()[1]->score, 80);
    EXPECT_EQ(reopened.poolEntries()[2]->score, 128);
    for (int entry = 0; entry < 3; ++entry)
        EXPECT_EQ(reopened.poolEntries()[entry]->picksArray, picks[entry]) << entry;
    EXPECT_EQ(reopened.legacyFc()->GetString(QStringLiteral("Entry Field Name 2"), {}), QStringLiteral("Department"));
    EXPECT_EQ(reopened.legacyFc()->GetString(QStringLiteral("Pool Teams File Year"), {}), QStringLiteral("2013"));
    EXPECT_EQ(reopened.UpdateTeamsLeft(), 32);
    EXPECT_TRUE(reopened.Saved());
}

} // namespace
