// Applying the settings on OK: what is written to the pool, what the pool announces to the panes
// that follow it, the rescore, and the steps that run only after the pages that set their flags
// were edited.
#include "PrefsFixture.h"
#include "model/PoolKeys.h"

#include "controls/ui/numberTextField.h"
#include "settings/ui/PayoutLB.h"
#include "settings/ui/ccScoring.h"

#include <QLabel>
#include <QMap>
#include <QRadioButton>

namespace {

// Every key and its stored text.
QMap<QString, QString> snapshot(const FileClass& store)
{
    // Collects every key the store holds with its text as GetString returns it, so two moments can
    // be compared.
    QMap<QString, QString> keys;
    for (const QString& key : store.Keys())
        keys.insert(key, store.GetString(key, {}));
    return keys;
}

// The keys whose text is new or changed since the snapshot, as "key=text".
QStringList written(const QMap<QString, QString>& before, const FileClass& store)
{
    // A key counts as written when it is new since the snapshot or its text changed. Keys that
    // disappeared are not listed. The list is sorted so it can be compared with the alphabetical
    // expectations.
    QStringList changed;
    for (const auto& [key, text] : snapshot(store).asKeyValueRange()) {
        if (!before.contains(key) || before.value(key) != text)
            changed.append(key + QLatin1Char('=') + text);
    }
    changed.sort();
    return changed;
}

// What OK writes into a pool that stores none of the window's settings: every page but the
// Internet page, which leaves a pool that never chose its connection to be asked, the payouts that
// opening the window stored, and the slot pictures in the application preferences.
const QStringList kWrittenByOk = {
    "Background Appearance State=2",
    "BracketLink Opens in new Window=False",
    "BracketLink Window Popup Dimensions=1000,750",
    "Create XML Files=False",
    "Display Page Numbers=False",
    "Display Report Date=True",
    "Display Report Title=True",
    "Dont Ask for Possible Outcomes=False",
    "Entry Fee=$10",
    "Entry Field Mult Lines 0=False",
    "Entry Field Mult Lines 1=False",
    "Entry Field Mult Lines 2=False",
    "Entry Field Mult Lines 3=False",
    "Entry Field Mult Lines 4=False",
    "Entry Field Mult Lines 5=True",
    "Entry Field Mult Lines 6=True",
    "Entry Field Name 0=Display Name",
    "Entry Field Name 1=Email",
    "Entry Field Name 2=First Name",
    "Entry Field Name 3=Last Name",
    "Entry Field Name 4=Phone",
    "Entry Field Name 5=Address",
    "Entry Field Name 6=Smack",
    "Final Four Compact Format=True",
    "GUI Bkt Correct & Incorrect=False",
    "Include Bogus Entries=False",
    "Include Dont Counts In Pct=True",
    "Include Email Link on Brackets=False",
    "Include Info0 on Brackets=False",
    "Include Info1 on Brackets=False",
    "Include Info2 on Brackets=False",
    "Include Info3 on Brackets=False",
    "Include Info4 on Brackets=False",
    "Include Key on Reports=True",
    "Include Upsets In Round Scores=True",
    "Include Upsets In Total Score=True",
    "Payout Percentages NElements=4",
    "Payout Percentages(0)=50",
    "Payout Percentages(1)=20",
    "Payout Percentages(2)=15",
    "Payout Percentages(3)=10",
    "Payout Percentages(4)=5",
    "Prefs Panel Index=0",
    "Prefs Window Height=435",
    "Print Footer Margin=0.5",
    "Print Header Margin=0.5",
    "Reports Footer Styled Text=<?xml version=\"1.0\" encoding=\"UTF-8\"?><StyledQuestion><SectionText "
    "Font=\"Arial\" Size=\"10\" Color=\"000000\" Bold=\"false\" Italic=\"false\" Underline=\"false\">"
    "<![CDATA[Report Footer]]></SectionText></StyledQuestion>",
    "Reports Header Styled Text=<?xml version=\"1.0\" encoding=\"UTF-8\"?><StyledQuestion><SectionText "
    "Font=\"Arial\" Size=\"18\" Color=\"000080\" Bold=\"true\" Italic=\"false\" Underline=\"false\">"
    "<![CDATA[Report Title]]></SectionText></StyledQuestion>",
    "Scoring Number Format=0",
    "Scoring: Every Upset NElements=6",
    "Scoring: Every Upset(0)=0",
    "Scoring: Every Upset(1)=0",
    "Scoring: Every Upset(2)=0",
    "Scoring: Every Upset(3)=0",
    "Scoring: Every Upset(4)=0",
    "Scoring: Every Upset(5)=0",
    "Scoring: Every Upset(6)=0",
    "Scoring: Seed X Weights NElements=6",
    "Scoring: Seed X Weights(0)=0",
    "Scoring: Seed X Weights(1)=0",
    "Scoring: Seed X Weights(2)=0",
    "Scoring: Seed X Weights(3)=0",
    "Scoring: Seed X Weights(4)=0",
    "Scoring: Seed X Weights(5)=0",
    "Scoring: Seed X Weights(6)=0",
    "Scoring: Upset Seed Differential NElements=6",
    "Scoring: Upset Seed Differential(0)=0",
    "Scoring: Upset Seed Differential(1)=0",
    "Scoring: Upset Seed Differential(2)=0",
    "Scoring: Upset Seed Differential(3)=0",
    "Scoring: Upset Seed Differential(4)=0",
    "Scoring: Upset Seed Differential(5)=0",
    "Scoring: Upset Seed Differential(6)=0",
    "Show Created Files in Finder=True",
    "Show Eliminated on Standings=True",
    "Show Email on Bracket=True",
    "Show Movement on Standings=False",
    "Tiebreaker First Place=False",
    "Tiebreaker=0",
    "Use Horizontal Brackets=False",
    "Use Javascript Brackets=True",
    "Using Basic Scoring=True",
    "Using Seed X Round=False",
    "Using Upset Points=False",
    "Using Upset Seeds=False",
    "Verify Brackets=True",
    "ViriRiv Entry Fee=$1",
    "Web Bkt Correct & Incorrect=True",
    "Web Display Date=True",
    "Web Display Pool Title=False",
    "Web Display Team Records=True",
    "Web Display Time=True",
    "Web Pool Title=Harborvale 2016",
    "Web Reports Extension=.htm",
    "Web Table Rows Count=1000",
};
// The two keys that OK writes into HarborvaleGlobals::Prefs() and not into the pool.
const QStringList kWrittenToPreferences = {
    "Bracket Bkgd Empty=8",
    "Bracket Bkgd With Text=2",
};

TEST_F(PrefsTest, OkWithoutEditsWritesEveryPageButLeavesTheTeamsAndTheScoresAlone)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    settle(doc);
    // The pool window is moved to page 3 first, so the test can show that OK without team edits
    // leaves it there.
    window->GoToPanel(3);
    // The snapshots are taken before the preferences window opens, so keys stored while it opens
    // count as written along with those stored by OK.
    const QMap<QString, QString> before = snapshot(doc.fc());
    const QMap<QString, QString> preferencesBefore = snapshot(HarborvaleGlobals::Prefs());
    auto prefs = openPrefs(window);
    prefs->bOK()->click();

    EXPECT_EQ(written(before, doc.fc()), kWrittenByOk);
    EXPECT_EQ(written(preferencesBefore, HarborvaleGlobals::Prefs()), kWrittenToPreferences);
    // The team, region-name and First Four keys are not announced, because the Teams page was
    // never edited.
    for (const PoolKey& teams : {PoolKeys::PoolTeams, PoolKeys::RegionNames, PoolKeys::FirstFourIndexes})
        EXPECT_FALSE(window->announced.contains(teams.name)) << teams.name.toStdString();
    EXPECT_EQ(window->CurrentPage(), 3);
    // What the window does to itself: help tags, backdrop, the page shown again.
    EXPECT_EQ(window->helpTags, QList<bool>({true}));
    EXPECT_EQ(window->backdrops, 1);
    EXPECT_EQ(window->pageRefreshes, 1);

    // The field names are new to a pool that stored none; what the scores, the reports and the
    // counted outcomes are made from is as it was.
    EXPECT_FALSE(doc.Saved());
    EXPECT_FALSE(doc.scoresNeedUpdating());
    EXPECT_FALSE(doc.reportsNeedUpdating());
    EXPECT_TRUE(doc.poss_calculated());
    EXPECT_EQ(doc.poolEntries()[2]->score, 2);
}

TEST_F(PrefsTest, TheSettingsThePanesFollowAreAnnouncedOnceEach)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    auto prefs = openPrefs(window);
    // The web title, date, time, team records, report extension, two entry field names and the
    // tiebreaker are edited, all settings that the panes follow.
    box(*prefs, QStringLiteral("cbDisplayTitle"))->setChecked(true);
    box(*prefs, QStringLiteral("cbDisplayDate"))->setChecked(false);
    box(*prefs, QStringLiteral("cbDisplayTime"))->setChecked(false);
    box(*prefs, QStringLiteral("cbTeamRecords"))->setChecked(false);
    combo(*prefs, QStringLiteral("cBoxWebReportExtension"))->setCurrentText(QStringLiteral(".html"));
    prefs->cclPrefs()->fldInfo(0)->setText(QStringLiteral("Player"));
    prefs->cclPrefs()->fldInfo(1)->setText(QStringLiteral("E-mail address"));
    prefs->cclPrefs()->ccScorePrefs()->rbTiebreaker(2)->click();
    // The results upload switch is set at once.
    prefs->cclPrefs()->cbUpdateScores()->setChecked(true);
    EXPECT_EQ(window->announced, QStringList({PoolKeys::UpdateTheResults.name}));
    EXPECT_FALSE(doc.Saved());

    // The panes hear of the change once the pool is scored by it.
    QList<bool> scoredWhenAnnounced;
    // Records, at each settingsChanged during OK, whether the scores were current at that moment.
    // All true means OK rescores before it announces anything.
    QObject::connect(&doc, &PoolDocument::settingsChanged,
                     [&] { scoredWhenAnnounced.append(!doc.scoresNeedUpdating()); });
    // The list is cleared so the counts below cover only what OK announces.
    window->announced.clear();
    prefs->bOK()->click();
    ASSERT_FALSE(scoredWhenAnnounced.isEmpty());
    EXPECT_FALSE(scoredWhenAnnounced.contains(false));
    const struct
    {
        const PoolKey& key;
        QVariant value;
    } followed[] = {
        {PoolKeys::DisplayWebTitle, true},
        {PoolKeys::DisplayReportDate, false},
        {PoolKeys::DisplayReportTime, false},
        {PoolKeys::DisplayTeamRecords, false},
        {PoolKeys::ReportExtension, QStringLiteral(".html")},
        {PoolKeys::EntryFieldName(0), QStringLiteral("Player")},
        {PoolKeys::EntryFieldName(1), QStringLiteral("E-mail address")},
        {PoolKeys::Tiebreaker, 2},
    };
    // Each edited setting holds its new value and was announced exactly once, not once for every
    // write.
    for (const auto& setting : followed) {
        EXPECT_EQ(doc.Setting(setting.key), setting.value) << setting.key.name.toStdString();
        EXPECT_EQ(window->announced.count(setting.key.name), 1) << setting.key.name.toStdString();
    }
    EXPECT_TRUE(doc.Setting(PoolKeys::UpdateTheResults).toBool());
    // A setting OK leaves as the pool stored it is not announced.
    EXPECT_FALSE(window->announced.contains(PoolKeys::ScoringBasic.name));
}

TEST_F(PrefsTest, DontCountPicksLeaveOrEnterThePickPercentagesAtOnce)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    // With don't-count picks counted, entry 1 shows 50.0%. Leaving them out gives 100.0% straight
    // after OK, with no other step.
    EXPECT_EQ(doc.poolEntries()[1]->correctPicksPct, QStringLiteral("50.0%"));
    auto prefs = openPrefs(window);
    box(*prefs, QStringLiteral("cbInclDontCountsinPct"))->setChecked(false);
    prefs->bOK()->click();
    EXPECT_EQ(doc.poolEntries()[1]->correctPicksPct, QStringLiteral("100.0%"));
    EXPECT_EQ(doc.poolEntries()[2]->correctPicksPct, QStringLiteral("100.0%"));

    // The stored setting is what the window shows next time.
    auto again = openPrefs(window);
    EXPECT_FALSE(box(*again, QStringLiteral("cbInclDontCountsinPct"))->isChecked());
    box(*again, QStringLiteral("cbInclDontCountsinPct"))->setChecked(true);
    again->bOK()->click();
    EXPECT_EQ(doc.poolEntries()[1]->correctPicksPct, QStringLiteral("50.0%"));
}

TEST_F(PrefsTest, ChangedPayoutsResizeEveryEntrysFinishCounts)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    settle(doc);
    // Each entry's finish list holds one more element than the payout places: six for the pool's
    // five places, and four after changing to three.
    ASSERT_EQ(doc.poolEntries()[1]->finish.size(), 6);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Three payout places, with the percentage column (column 1) of the first three rows filled
    // with 60, 30 and 10, for a total of 100.
    editor->efPayoutPlaces()->setText(QStringLiteral("3"));
    for (int row = 0; row < 3; ++row)
        editor->lbPayoutPct()->setCell(row, 1, QStringList({"60", "30", "10"})[row]);
    prefs->bOK()->click();
    for (const auto& entry : doc.poolEntries())
        EXPECT_EQ(entry->finish.size(), 4) << entry->name.toStdString();
    EXPECT_EQ(doc.fc().GetInteger(QStringLiteral("Payout Places"), 0), 3);
    QList<double> percentages;
    doc.fc().GetArrayDouble(QStringLiteral("Payout Percentages"), percentages);
    EXPECT_EQ(percentages, QList<double>({60, 30, 10}));
    // Changing the number of places marks the counted outcomes as no longer calculated.
    EXPECT_FALSE(doc.poss_calculated()) << "the outcomes were counted for five places";
}

TEST_F(PrefsTest, ChangedTeamsAreStoredAndAnnouncedWithTheBracketPageShown)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    window->GoToPanel(1);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // The flag is set by hand because OK runs the team-storing step only when it is set. Without
    // it, the edits below would not be applied.
    editor->teamsDidChange = true;
    editor->stRegion(0)->setText(QStringLiteral("NORTH"));
    editor->stFirstFour()->setText(QStringLiteral("6,22,34,50"));
    editor->cbFirstFour()->setChecked(true);
    // The rename is made in the working copy, and OK copies it into the pool's teams.
    editor->workingTeams[5]->name = QStringLiteral("Renamed");
    prefs->bOK()->click();

    // The edits reach both the document's lists and the stored keys, for example "Region Names(0)"
    // and "Pool Teams(5) Name".
    EXPECT_EQ(doc.regionName()[0], QStringLiteral("NORTH"));
    EXPECT_EQ(doc.poolTeams()[5]->name, QStringLiteral("Renamed"));
    EXPECT_EQ(doc.fc().GetString(QStringLiteral("Region Names(0)"), {}), QStringLiteral("NORTH"));
    EXPECT_EQ(doc.fc().GetString(QStringLiteral("Pool Teams(5) Name"), {}), QStringLiteral("Renamed"));
    EXPECT_EQ(doc.fc().GetString(QStringLiteral("First Four Next Team Indexes"), {}),
              QStringLiteral("6,22,34,50"));
    EXPECT_EQ(doc.fc().GetString(QStringLiteral("Display First Four on Top"), {}), QStringLiteral("True"));
    // Storing the teams announces each of the three team keys once.
    for (const PoolKey& teams : {PoolKeys::PoolTeams, PoolKeys::RegionNames, PoolKeys::FirstFourIndexes})
        EXPECT_EQ(window->announced.count(teams.name), 1) << teams.name.toStdString();
    // The window was on page 1 and shows page 0 after OK, because stored team changes bring the
    // bracket page back.
    EXPECT_EQ(window->CurrentPage(), 0);
}

} // namespace
