// Pool windows composed as the application composes them, with the real bracket pane, Reports
// page, settings window and wizard: changes made through the pool reach every pane that shows
// them, a setting changed in one window reaches the pool's reports and the other open pools, and a
// new user's first pool is set up, filled in, saved and opened again.
#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "Inked.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketControl.h"
#include "composition/ui/PoolWindowComposition.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/ui/MainToolbar.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/PoolKeys.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ccReports.h"
#include "reports/pane/ui/wAutoUpdate.h"
#include "settings/ui/ccPrefs.h"
#include "settings/ui/SimpleCanvasButton.h"
#include "settings/ui/ccScoring.h"
#include "settings/ui/wPrefsWin.h"
#include "settings/ui/wWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

namespace {

class ApplicationPoolWindowTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        closePoolWindows(messages);
        EXPECT_EQ(modals.unanswered, 0) << modals.shown.join(", ").toStdString();
        EXPECT_EQ(modals.leftOpen, 0) << modals.shown.join(", ").toStdString();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Ann and Bob; Ann picks team 1 through game 33, Bob team 2 in game 1; team 1 has won game 1.
    static PoolFileBuilder annAndBob()
    {
        PoolFileBuilder pool;
        pool.addEntry(QStringLiteral("Ann")).ID = 0;
        pool.addEntry(QStringLiteral("Bob")).ID = 1;
        pool.win(1, 33, pool.entries[1].get());
        pool.entries[2]->setPicks(1, 2);
        pool.win(1, 1);
        pool.store.SetBoolean(PoolKeys::VerifyBrackets.name, false);
        pool.store.SetBoolean(PoolKeys::ShowCorrectPicks.name, true);
        return pool;
    }

    // A window on the pool, shown, as File > Open opens it.
    wMainWin* open(PoolFileBuilder pool, const QString& name)
    {
        // "Don't count" picks that differ from the results stay as they are.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        QPointer<wMainWin> window = wMainWin::Constructor(parts, pool.write(path(name)));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        window->pool().SetClock([] { return QDateTime(QDate(2026, 3, 20), QTime(13, 5, 30)); });
        window->show();
        return window;
    }

    static ccBracketControl* bracketOf(wMainWin* window) { return window->findChild<ccBracketControl*>(); }
    static ccReports* reportsOf(wMainWin* window) { return window->findChild<ccReports*>(); }

    static QStringList listed(wMainWin* window)
    {
        const TypeSelectListbox* list = bracketOf(window)->eLb();
        QStringList names;
        for (int row = 0; row < list->ListCount(); ++row)
            names.append(list->Cell(row, 2));
        return names;
    }

    // The regular standings as the Reports page holds them: "name score" for each entry.
    static QStringList standings(wMainWin* window)
    {
        QStringList scores;
        for (const QString& row : reportsOf(window)->rc->DataSource.at(0)->DataRecordLines()) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            scores.append(cells.value(2).section(QLatin1Char('#'), 0, 0) + QLatin1Char(' ') + cells.value(9));
        }
        scores.sort();
        return scores;
    }


    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedModals modals;
    ScriptedChoosers choosers;
};

} // namespace

TEST_F(ApplicationPoolWindowTest, EntriesAndResultsChangedThroughThePoolShowInTheBracketListAndTheReports)
{
    wMainWin* window = open(annAndBob(), QStringLiteral("edits.hvl"));
    ASSERT_TRUE(window && bracketOf(window) && reportsOf(window));
    PoolDocument& pool = window->pool();
    window->GoToPanel(wMainWin::kReportsPage);
    ASSERT_FALSE(pool.reportsNeedUpdating());
    EXPECT_EQ(standings(window), QStringList({"Ann 1", "Bob 0", "The Results 1"}));
    window->GoToPanel(wMainWin::kBracketPage);

    const int added = pool.AddEntry(false);
    const int copy = pool.DuplicateEntry(1, QStringLiteral("Ann again"));
    pool.SetEntryName(added, QStringLiteral("Carl"));
    pool.DeleteEntries({2});
    EXPECT_EQ(listed(window), QStringList({"The Results", "Ann", "Ann again", "Carl"})) << copy;
    EXPECT_TRUE(pool.reportsNeedUpdating());

    // Team 1 wins game 33 too: Ann and her copy score the second round's two points.
    pool.SetPick(0, 33, 1);
    EXPECT_TRUE(pool.scoresNeedUpdating());

    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_FALSE(pool.reportsNeedUpdating());
    EXPECT_EQ(standings(window), QStringList({"Ann 3", "Ann again 3", "Carl 0", "The Results 3"}));
}

TEST_F(ApplicationPoolWindowTest, AScoringRuleChangedInTheSettingsWindowRescoresTheStandings)
{
    wMainWin* window = open(annAndBob(), QStringLiteral("scoring.hvl"));
    ASSERT_TRUE(window && reportsOf(window));
    window->GoToPanel(wMainWin::kReportsPage);
    ASSERT_TRUE(standings(window).contains(QStringLiteral("Ann 1")));

    messages.answer(MessageDialog::Button::Cancel); // "Ignore": the pool has no e-mail account
    modals.then<wPrefsWin>([](wPrefsWin& prefs) {
        prefs.cclPrefs()->ccScorePrefs()->efScoring(1)->setText(QStringLiteral("7"));
        prefs.bOK()->click();
    });
    ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("EditPreferences")));
    ASSERT_EQ(modals.shown, QStringList{"wPrefsWin"});

    EXPECT_EQ(window->pool().poolEntries()[1]->score, 7);
    EXPECT_EQ(standings(window), QStringList({"Ann 7", "Bob 0", "The Results 7"}));
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(ApplicationPoolWindowTest, TheSettingsWindowClearsTheShownEntryAndShowsItAgainAfterOk)
{
    wMainWin* window = open(annAndBob(), QStringLiteral("shown.hvl"));
    ASSERT_TRUE(window && bracketOf(window));
    ccBracketControl* pane = bracketOf(window);
    pane->eLb()->setListIndex(1);
    ASSERT_EQ(pane->efName()->text(), QStringLiteral("Ann"));

    QString shownWhileOpen = QStringLiteral("unset");
    messages.answer(MessageDialog::Button::Cancel); // "Ignore": the pool has no e-mail account
    modals.then<wPrefsWin>([&shownWhileOpen, pane](wPrefsWin& prefs) {
        shownWhileOpen = pane->efName()->text();
        prefs.cclPrefs()->ccScorePrefs()->efScoring(1)->setText(QStringLiteral("7"));
        prefs.bOK()->click();
    });
    ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("EditPreferences")));

    EXPECT_EQ(shownWhileOpen, QString());
    EXPECT_EQ(pane->eLb()->ListIndex(), 1);
    EXPECT_EQ(pane->efName()->text(), QStringLiteral("Ann"));
    EXPECT_EQ(pane->stScore()->text(), QStringLiteral("7")) << "shown with the new scores";
}

TEST_F(ApplicationPoolWindowTest, APickColourChangedInOnePoolReachesTheOtherOpenPoolsBracket)
{
    wMainWin* first = open(annAndBob(), QStringLiteral("first.hvl"));
    wMainWin* second = open(annAndBob(), QStringLiteral("second.hvl"));
    ASSERT_TRUE(first && second && bracketOf(second));
    ccBracketControl* shown = bracketOf(second);
    shown->eLb()->setListIndex(1); // Ann: team 1 in game 1, right
    QWidget* game1 = shown->bTeam[second->pool().bTeam().kGameIndexMap(1)];
    const QColor red(200, 0, 0);
    ASSERT_LT(inked(game1, red), 10);

    choosers.colorAnswers = {red};
    modals.then<wPrefsWin>([](wPrefsWin& prefs) {
        QTest::mouseClick(prefs.cclPrefs()->cCorPick(), Qt::LeftButton);
        prefs.bCancel()->click();
    });
    ASSERT_TRUE(first->RunMenuHandler(QStringLiteral("EditPreferences")));

    ASSERT_EQ(choosers.colorDialogs.size(), 1);
    EXPECT_EQ(second->pool().look().kCorrectPickColor, red);
    EXPECT_GT(inked(game1, red), 10);
    EXPECT_TRUE(second->pool().Saved()) << "only the edited pool stores the colour";
}

// Brackets exported from one pool with File > Export Selected Brackets... come into another with
// File > Import from Harborvale File..., every field as it was.
TEST_F(ApplicationPoolWindowTest, BracketsExportedFromOnePoolAreImportedIntoAnother)
{
    PoolFileBuilder pool = annAndBob();
    EntryClass& ann = *pool.entries[1];
    ann.email = QStringLiteral("ann@example.com");
    ann.info = {QStringLiteral("Sales"), QString(), QStringLiteral("3rd floor"), QString(), QStringLiteral("x")};
    ann.tie = QStringLiteral("151");
    ann.paid = true;
    ann.setPicks(63, -1);
    wMainWin* from = open(pool, QStringLiteral("from.hvl"));
    wMainWin* into = open(PoolFileBuilder(), QStringLiteral("into.hvl"));
    ASSERT_TRUE(from && into && bracketOf(from) && bracketOf(into));
    TypeSelectListbox* list = bracketOf(from)->eLb();
    list->setSelectedRows({1, 2});

    choosers.saveAnswers = {path(QStringLiteral("Brackets Export.hvl"))};
    ASSERT_TRUE(from->RunMenuHandler(QStringLiteral("FileExportSelectedBrackets")));
    choosers.openAnswers = {path(QStringLiteral("Brackets Export.hvl"))};
    messages.clear();
    into->RunMenuHandler(QStringLiteral("FileImportHVFile"));
    ASSERT_EQ(choosers.openDialogs.size(), 1);

    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
    const auto& exported = from->pool().poolEntries();
    const auto& imported = into->pool().poolEntries();
    ASSERT_EQ(imported.size(), 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(imported[i]->ToString(), exported[i]->ToString()) << i;
        EXPECT_EQ(imported[i]->picksArray, exported[i]->picksArray) << i;
        EXPECT_EQ(imported[i]->paid, exported[i]->paid) << i;
    }
    EXPECT_EQ(listed(into), QStringList({"The Results", "Ann", "Bob"}));
    EXPECT_FALSE(into->pool().Saved());
}

TEST_F(ApplicationPoolWindowTest, TheAutoUpdateParametersLeaveThePoolUnsaved)
{
    wMainWin* window = open(annAndBob(), QStringLiteral("auto.hvl"));
    ASSERT_TRUE(window && reportsOf(window));
    window->GoToPanel(wMainWin::kReportsPage);
    // Saved once the page has scored and built what it shows.
    ASSERT_TRUE(window->pool().SaveFile(window->pool().fc().theFile));
    ASSERT_FALSE(window->MainToolbar1()->tbSave->isEnabled());

    modals.then<wAutoUpdate>([](wAutoUpdate& sheet) {
        sheet.cbStart()->setCurrentIndex(sheet.cbStart()->currentIndex() + 1);
        sheet.reject();
    });
    ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("ReportsAutoUpdate")));
    ASSERT_EQ(modals.shown, QStringList{"wAutoUpdate"});

    EXPECT_FALSE(window->pool().Saved());
    EXPECT_TRUE(window->MainToolbar1()->tbSave->isEnabled()) << "Save is offered";
}

// A new user's first pool, end to end: the wizard's pages with a field name, a scoring rule and a
// team list chosen, two brackets entered by clicking, the first round's results, Save, and the
// pool opened again.
TEST_F(ApplicationPoolWindowTest, ANewUsersFirstPoolIsSetUpFilledInSavedAndOpenedAgain)
{
    modals.then<wWizard>([](wWizard& wizard) {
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
    QPointer<wMainWin> window = wMainWin::Constructor(parts);
    ASSERT_TRUE(window);
    window->show();
    ccBracketControl* pane = bracketOf(window);
    ASSERT_TRUE(pane);
    PoolDocument& pool = window->pool();
    const BracketTopology& bracket = pool.bTeam();
    const auto feeders = [&bracket](int game) { return bracket.slot(bracket.kGameIndexMap(game)); };
    const auto click = [pane](int slot) {
        QTest::mouseClick(pane->bTeam[slot], Qt::LeftButton, {}, QPoint(20, 8));
    };
    // In every first-round game the upper team is the better seed, so a lower winner is an upset.
    for (int game = 1; game <= 32; ++game) {
        const int upper = bracket.slot(feeders(game).highSeed).teamID;
        const int lower = bracket.slot(feeders(game).lowSeed).teamID;
        ASSERT_LT(pool.poolTeams()[upper]->seed, pool.poolTeams()[lower]->seed) << game;
    }

    // Ann picks the upper team of every game, Bob the lower one.
    for (const auto& [name, upper] : {std::pair{QStringLiteral("Ann"), true}, {QStringLiteral("Bob"), false}}) {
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
    ASSERT_EQ(pool.poolEntries().size(), 3);
    EXPECT_EQ(pool.poolEntries()[1]->score, 80);
    EXPECT_EQ(pool.poolEntries()[2]->score, 128);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();

    QList<QList<int>> picks;
    for (const auto& entry : pool.poolEntries())
        picks.append(entry->picksArray);
    const QString file = path(QStringLiteral("Office Pool.hvl"));
    choosers.saveAnswers = {file};
    window->RunMenuHandler(QStringLiteral("FileSave"));
    EXPECT_TRUE(pool.Saved());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Office Pool"));
    EXPECT_TRUE(window->close());
    flushDeletes();
    EXPECT_FALSE(window);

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
    EXPECT_EQ(reopened.Setting(PoolKeys::EntryFieldName(2)).toString(), QStringLiteral("Department"));
    EXPECT_EQ(reopened.Setting(PoolKeys::PoolTeamsFileYear).toString(), QStringLiteral("2013"));
    EXPECT_EQ(reopened.UpdateTeamsLeft(), 32);
    EXPECT_TRUE(reopened.Saved());
}
