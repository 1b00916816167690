// Applying the settings on OK: what is written to the pool, the live copies that follow, the
// rescore, and the steps that run only after the pages that set their flags were edited.
#include "PrefsFixture.h"

#include "bracket/ui/ccBracketControl.h"
#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/EditListbox.h"
#include "controls/ui/numberTextField.h"
#include "scoring/ScoringSystemClass.h"

#include <QLabel>
#include <QToolButton>

namespace {

TEST_F(PrefsTest, OkWithoutEditsWritesEveryPageAndRescoresButLeavesTheTeamsAlone)
{
    PoolFileBuilder pool = decidedPool();
    wMainWin* window = openPool(pool);
    PoolDocument& doc = window->pool();
    settle(doc);
    const QString regions = doc.fc->GetString(QStringLiteral("Region Names(0)"), QStringLiteral("absent"));
    const QString firstTeam =
        doc.fc->GetString(QStringLiteral("Pool Teams(1) Name"), QStringLiteral("absent"));
    // Changes in memory that only a Teams page edit would store.
    doc.poolTeams[1]->name = QStringLiteral("Renamed");
    doc.regionName[0] = QStringLiteral("Renamed");
    window->GoToPanel(wMainWin::kImportPage);
    auto prefs = openPrefs(window);
    prefs->bOK()->click();

    const struct
    {
        const char* key;
        const char* text;
    } written[] = {
        {"Entry Field Name 0", "Display Name"},
        {"Entry Field Name 6", "Smack"},
        {"Entry Field Mult Lines 1", "False"},
        {"Entry Field Mult Lines 6", "True"},
        {"GUI Bkt Correct & Incorrect", "False"},
        {"Display Help Tags", "True"},
        {"Verify Brackets", "True"},
        {"Web Pool Title", "Harborvale 2016"},
        {"Web Display Pool Title", "False"},
        {"Web Display Team Records", "True"},
        {"Web Bkt Correct & Incorrect", "True"},
        {"Show Movement on Standings", "False"},
        {"Include Key on Reports", "True"},
        {"Include Upsets In Total Score", "True"},
        {"Include Upsets In Round Scores", "True"},
        {"Show Eliminated on Standings", "True"},
        {"Dont Ask for Possible Outcomes", "False"},
        {"Scoring Number Format", "0"},
        {"Web Table Rows Count", "1000"},
        {"Web Reports Extension", ".htm"},
        {"Use Javascript Brackets", "True"},
        {"Include Email Link on Brackets", "False"},
        {"Include Info0 on Brackets", "False"},
        {"Include Info4 on Brackets", "False"},
        {"Web Display Date", "True"},
        {"Web Display Time", "True"},
        {"Final Four Compact Format", "True"},
        {"BracketLink Opens in new Window", "False"},
        {"BracketLink Window Popup Dimensions", "1000,750"},
        {"Use Horizontal Brackets", "False"},
        {"Show Created Files in Finder", "True"},
        {"Create XML Files", "False"},
        {"Include Dont Counts In Pct", "True"},
        {"Include Bogus Entries", "False"},
        {"Show Email on Bracket", "True"},
        {"Print Header Margin", "0.5"},
        {"Print Footer Margin", "0.5"},
        {"Display Report Title", "True"},
        {"Display Report Date", "True"},
        {"Display Page Numbers", "False"},
    };
    for (const auto& key : written)
        EXPECT_EQ(doc.fc->GetString(QLatin1String(key.key), QStringLiteral("absent")),
                  QLatin1String(key.text))
            << key.key;
    EXPECT_TRUE(doc.fc->GetString(QStringLiteral("Reports Header Styled Text"), {})
                    .contains(QLatin1String("Report Title")));
    EXPECT_TRUE(doc.fc->GetString(QStringLiteral("Reports Footer Styled Text"), {})
                    .contains(QLatin1String("Report Footer")));

    EXPECT_EQ(doc.fc->GetString(QStringLiteral("Region Names(0)"), QStringLiteral("absent")), regions);
    EXPECT_EQ(doc.fc->GetString(QStringLiteral("Pool Teams(1) Name"), QStringLiteral("absent")), firstTeam);
    EXPECT_FALSE(doc.fc->HasKey(QStringLiteral("Display First Four on Top")));
    EXPECT_EQ(parts.bracket->bracketRebuilds, 0);
    EXPECT_EQ(window->CurrentPage(), wMainWin::kImportPage);

    EXPECT_FALSE(doc.Saved());
    EXPECT_FALSE(doc.scoresNeedUpdating());
    EXPECT_TRUE(doc.reportsNeedUpdating());
    EXPECT_EQ(doc.poolEntries[2]->score, 2);
}

TEST_F(PrefsTest, TheLiveCopiesOfTheSettingsFollow)
{
    PoolFileBuilder pool = decidedPool();
    wMainWin* window = openPool(pool);
    PoolDocument& doc = window->pool();
    window->bracketPane()->eLb()->setListIndex(2);
    auto prefs = openPrefs(window);
    EXPECT_EQ(prefs->cclPrefs()->userSelectedEntry, 2);
    box(*prefs, QStringLiteral("cbDisplayTitle"))->setChecked(true);
    box(*prefs, QStringLiteral("cbDisplayDate"))->setChecked(false);
    box(*prefs, QStringLiteral("cbDisplayTime"))->setChecked(false);
    box(*prefs, QStringLiteral("cbTeamRecords"))->setChecked(false);
    box(*prefs, QStringLiteral("cbInclDontCountsinPct"))->setChecked(false);
    combo(*prefs, QStringLiteral("cBoxWebReportExtension"))->setCurrentText(QStringLiteral(".html"));
    prefs->cclPrefs()->fldInfo(1)->setText(QStringLiteral("E-mail address"));
    prefs->cclPrefs()->cbUpdateScores()->setChecked(true);
    window->bracketPane()->eLb()->setListIndex(0);

    prefs->bOK()->click();
    EXPECT_TRUE(doc.rc->PrefDisplayWebTitle);
    EXPECT_FALSE(doc.rc->PrefDisplayReportDate);
    EXPECT_FALSE(doc.rc->PrefDisplayReportTime);
    EXPECT_FALSE(parts.reports->displayTeamRecords);
    EXPECT_EQ(parts.reports->extension, QStringLiteral(".html"));
    EXPECT_FALSE(doc.ScoringSystem->prefUseDontCountsInPct);
    EXPECT_EQ(parts.bracket->fieldLabels.value(1), QStringLiteral("E-mail address"));
    EXPECT_TRUE(parts.bracket->uploadResultsVisible);
    // The entry selected when the window opened is selected again.
    EXPECT_EQ(window->bracketPane()->eLb()->ListIndex(), 2);
}

TEST_F(PrefsTest, DontCountPicksLeaveOrEnterThePickPercentagesAtOnce)
{
    PoolFileBuilder pool = decidedPool();
    wMainWin* window = openPool(pool);
    PoolDocument& doc = window->pool();
    EXPECT_EQ(doc.poolEntries[1]->correctPicksPct, QStringLiteral("50.0%"));
    auto prefs = openPrefs(window);
    box(*prefs, QStringLiteral("cbInclDontCountsinPct"))->setChecked(false);
    prefs->bOK()->click();
    EXPECT_EQ(doc.poolEntries[1]->correctPicksPct, QStringLiteral("100.0%"));
    EXPECT_EQ(doc.poolEntries[2]->correctPicksPct, QStringLiteral("100.0%"));

    // The stored setting is what the window shows next time.
    auto again = openPrefs(window);
    EXPECT_FALSE(box(*again, QStringLiteral("cbInclDontCountsinPct"))->isChecked());
    box(*again, QStringLiteral("cbInclDontCountsinPct"))->setChecked(true);
    again->bOK()->click();
    EXPECT_EQ(doc.poolEntries[1]->correctPicksPct, QStringLiteral("50.0%"));
}

TEST_F(PrefsTest, ChangedPayoutsResizeEveryEntrysFinishCounts)
{
    PoolFileBuilder pool = decidedPool();
    wMainWin* window = openPool(pool);
    PoolDocument& doc = window->pool();
    ASSERT_EQ(doc.poolEntries[1]->finish.size(), 6);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    editor->PayoutsChanged = true;
    editor->efPayoutPlaces()->setText(QStringLiteral("3"));
    for (const QStringList& row : {QStringList{"1", "60"}, QStringList{"2", "30"}, QStringList{"3", "10"}})
        editor->lbPayoutPct()->AddRow(row);
    prefs->bOK()->click();
    for (const auto& entry : doc.poolEntries)
        EXPECT_EQ(entry->finish.size(), 4) << entry->name.toStdString();
    EXPECT_EQ(doc.fc->GetInteger(QStringLiteral("Payout Places"), 0), 3);
    QList<double> percentages;
    doc.fc->GetArrayDouble(QStringLiteral("Payout Percentages"), percentages);
    EXPECT_EQ(percentages, QList<double>({60, 30, 10}));
}

TEST_F(PrefsTest, ChangedTeamsAreStoredAndTheBracketRebuiltOnItsPage)
{
    PoolFileBuilder pool = decidedPool();
    wMainWin* window = openPool(pool);
    PoolDocument& doc = window->pool();
    window->GoToPanel(wMainWin::kReportsPage);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    editor->teamsDidChange = true;
    editor->stRegion(0)->setText(QStringLiteral("NORTH"));
    editor->control<QLabel>(QStringLiteral("stFirstFour"))->setText(QStringLiteral("6,22,34,50"));
    editor->control<QCheckBox>(QStringLiteral("cbFirstFour"))->setChecked(true);
    doc.poolTeams[5]->name = QStringLiteral("Renamed");
    prefs->bOK()->click();

    EXPECT_EQ(doc.regionName[0], QStringLiteral("NORTH"));
    EXPECT_EQ(doc.fc->GetString(QStringLiteral("Region Names(0)"), {}), QStringLiteral("NORTH"));
    EXPECT_EQ(doc.fc->GetString(QStringLiteral("Pool Teams(5) Name"), {}), QStringLiteral("Renamed"));
    EXPECT_EQ(doc.fc->GetString(QStringLiteral("First Four Next Team Indexes"), {}),
              QStringLiteral("6,22,34,50"));
    EXPECT_EQ(doc.fc->GetString(QStringLiteral("Display First Four on Top"), {}), QStringLiteral("True"));
    EXPECT_EQ(parts.bracket->bracketRebuilds, 1);
    EXPECT_EQ(window->CurrentPage(), wMainWin::kBracketPage);
}

// The settings reach the real bracket pane of a pool window.
class PrefsWithBracketPaneTest : public PrefsTest
{
protected:
    PrefsWithBracketPaneTest() { useRealBracketPane(); }
};

TEST_F(PrefsWithBracketPaneTest, TheBracketPaneShowsTheNewNamesAndTheUploadButton)
{
    PoolFileBuilder pool = decidedPool();
    wMainWin* window = openPool(pool);
    ASSERT_TRUE(pane);
    pane->eLb()->setListIndex(1);
    const int shown = pane->currentIndex;
    ASSERT_GE(shown, 1);
    EXPECT_FALSE(pane->bUploadResults()->isVisibleTo(pane));
    auto prefs = openPrefs(window);
    // While the window is open the pane shows no entry.
    EXPECT_EQ(pane->currentIndex, -1);
    ccPrefs* editor = prefs->cclPrefs();
    editor->fldInfo(0)->setText(QStringLiteral("Player"));
    editor->fldInfo(1)->setText(QStringLiteral("Mail"));
    editor->fldInfo(2)->setText(QStringLiteral("Team"));
    editor->cbUpdateScores()->setChecked(true);
    prefs->bOK()->click();

    EXPECT_EQ(pane->stFld1()->text(), QStringLiteral("Player"));
    EXPECT_EQ(pane->stFld2()->text(), QStringLiteral("Mail"));
    EXPECT_EQ(pane->ccInfo()->stInfo(0)->text(), QStringLiteral("Team"));
    EXPECT_TRUE(pane->bUploadResults()->isVisibleTo(pane));
    EXPECT_EQ(pane->eLb()->ListIndex(), 1);
    EXPECT_EQ(pane->currentIndex, shown);

    // The team names and regions are drawn again after a Teams page edit.
    auto again = openPrefs(window);
    again->cclPrefs()->teamsDidChange = true;
    again->cclPrefs()->stRegion(2)->setText(QStringLiteral("PACIFIC"));
    again->cclPrefs()->control<QLabel>(QStringLiteral("stFirstFour"))->setText(QStringLiteral("6,22,34,50"));
    again->cclPrefs()->control<QCheckBox>(QStringLiteral("cbFirstFour"))->setChecked(true);
    again->bOK()->click();
    EXPECT_EQ(pane->stRegion(2)->text(), QStringLiteral("PACIFIC"));
}

} // namespace
