// The scoring options panel on a pool: what its columns show and store, the tie-breaker with
// "First-place only" announced to the bracket, the First Four row, and the panel on the settings
// window's Scoring page, whose OK stores the rules and rescores.
#include "PrefsFixture.h"

#include "controls/ui/cButton.h"
#include "controls/ui/numberTextField.h"
#include "settings/PrefsPages.h"
#include "settings/ui/ccScoring.h"

#include <QRadioButton>

namespace {

using ScoringRules::kBasic;
using ScoringRules::kEveryUpset;
using ScoringRules::kSeedDiffXWeights;
using ScoringRules::kSeedXWeights;

// The ten keys the scoring rules are stored under. scoringKeys reads each one whole and also as
// elements (0) to (6), so a test can compare every stored scoring value before and after an
// action.
const QStringList kScoringKeys = {
    "Scoring: Basic",       "Scoring: Seed X Weights",
    "Scoring: Every Upset", "Scoring: Upset Seed Differential",
    "Using Basic Scoring",  "Using Seed X Round",
    "Using Upset Points",   "Using Upset Seeds",
    "Tiebreaker",           "Tiebreaker First Place",
};

// Each test opens a pool window, builds a ccScoring panel on that window's document, works its
// widgets, and reads the fields and the pool's store back through these helpers. The helpers only
// read; none of them changes the panel.
class ScoringPanelTest : public PrefsTest
{
protected:
    // The decided pool without scoring rules stored.
    static PoolFileBuilder poolWithoutRules()
    {
        // Only the basic points array is removed. Every other key that decidedPool stores stays,
        // so any column the panel shows as default comes from the panel itself.
        PoolFileBuilder pool = decidedPool();
        pool.store.Remove_Array(QStringLiteral("Scoring: Basic"));
        return pool;
    }

    static std::unique_ptr<ccScoring> panelOn(FakePoolWindow* window)
    {
        // The caller owns the panel, so it is destroyed when the test's scope ends. Each call
        // builds a fresh panel that reads the document's current settings in Initialize.
        auto panel = std::make_unique<ccScoring>();
        panel->Initialize(window->pool());
        return panel;
    }

    static QStringList texts(const ccScoring& panel, int column)
    {
        // Texts in row order, from 0 to kRows - 1. The tests compare them with seven-element
        // lists.
        QStringList shown;
        for (int row = 0; row < ScoringRules::kRows; ++row)
            shown.append(panel.ColumnField(column, row)->text());
        return shown;
    }
    static QList<bool> enabled(const ccScoring& panel, int column)
    {
        // Enabled states in the same row order as texts, so they can be checked against kAllOn and
        // kAllOff.
        QList<bool> states;
        for (int row = 0; row < ScoringRules::kRows; ++row)
            states.append(panel.ColumnField(column, row)->isEnabled());
        return states;
    }
    static QList<double> stored(FakePoolWindow* window, const QString& key)
    {
        // Starts empty and returns whatever GetArrayDouble puts into it for the key.
        QList<double> values;
        store(window).GetArrayDouble(key, values);
        return values;
    }
    // Every scoring key as the pool stores it, arrays element by element.
    static QStringList scoringKeys(FakePoolWindow* window)
    {
        QStringList keys;
        for (const QString& key : kScoringKeys) {
            // "absent" stands for a key that is not stored. If a key disappeared, it would show up
            // as a difference in the comparison rather than read the same as an empty value.
            keys.append(key + "=" + store(window).GetString(key, QStringLiteral("absent")));
            // Elements (0) to (6) are read as "key(row)" texts, with an empty default.
            for (int row = 0; row < 7; ++row)
                keys.append(store(window).GetString(QStringLiteral("%1(%2)").arg(key).arg(row), {}));
        }
        return keys;
    }

    // Seven rows, matching the seven values per column that these tests store and show.
    const QList<bool> kAllOn = QList<bool>(7, true);
    const QList<bool> kAllOff = QList<bool>(7, false);
};

TEST_F(ScoringPanelTest, APoolWithoutRulesShowsTheDefaultsAndStoresThemOnApply)
{
    PoolFileBuilder pool = poolWithoutRules();
    FakePoolWindow* window = openPool(pool);
    // The whole store is serialized before the panel exists, so any write made during Initialize
    // shows as a difference on the next check.
    const QString before = store(window).WriteDataString(nullptr);
    auto panel = panelOn(window);
    EXPECT_EQ(store(window).WriteDataString(nullptr), before) << "opening the panel writes nothing";

    EXPECT_TRUE(panel->cbScoringBasic()->isChecked());
    // The built-in basic points, one per row: 0 for row 0, then 5, 10, 20, 30, 40 and 50.
    EXPECT_EQ(texts(*panel, kBasic), QStringList({"0", "5", "10", "20", "30", "40", "50"}));
    EXPECT_EQ(enabled(*panel, kBasic), kAllOn);
    // Each of the other three columns starts unchecked, with seven zeros, and disabled.
    for (int column : {kSeedXWeights, kEveryUpset, kSeedDiffXWeights}) {
        EXPECT_FALSE(panel->ColumnBox(column)->isChecked()) << column;
        EXPECT_EQ(texts(*panel, column), QStringList(7, "0")) << column;
        EXPECT_EQ(enabled(*panel, column), kAllOff) << column;
    }
    // Choice 0 is selected. The "First-place only" box starts unchecked and disabled because the
    // stored tie-breaker is not 2 or 3; see the offered-only test below.
    EXPECT_TRUE(panel->rbTiebreaker(0)->isChecked());
    EXPECT_EQ(panel->rbTiebreaker(0)->text(), QStringLiteral("None"));
    EXPECT_FALSE(panel->cbTieFirstPlace()->isChecked());
    EXPECT_FALSE(panel->cbTieFirstPlace()->isEnabled());
    EXPECT_TRUE(panel->cHelp()->isHidden());
    EXPECT_EQ(panel->stRoundName(6)->text(), QStringLiteral("NCAA Champ"));

    // Apply writes the defaults shown on screen, even though nothing was edited.
    panel->ApplyScoringChanges();
    // The count key holds 6 for the seven values stored as elements 0 to 6.
    EXPECT_EQ(store(window).GetString(QStringLiteral("Scoring: Basic NElements"), {}), QStringLiteral("6"));
    EXPECT_EQ(stored(window, QStringLiteral("Scoring: Basic")), QList<double>({0, 5, 10, 20, 30, 40, 50}));
    for (const char* key :
         {"Scoring: Seed X Weights", "Scoring: Every Upset", "Scoring: Upset Seed Differential"})
        EXPECT_EQ(stored(window, QLatin1String(key)), QList<double>(7, 0.0)) << key;
    // The expected texts: booleans are stored as "True" or "False", and the tie-breaker as its
    // number.
    const struct
    {
        const char* key;
        const char* text;
    } keys[] = {
        {"Tiebreaker", "0"},
        {"Tiebreaker First Place", "False"},
        {"Using Basic Scoring", "True"},
        {"Using Seed X Round", "False"},
        {"Using Upset Points", "False"},
        {"Using Upset Seeds", "False"},
    };
    // The tie-breaker, First-place flag and four "Using" switches: 0, False, basic only.
    for (const auto& key : keys)
        EXPECT_EQ(store(window).GetString(QLatin1String(key.key), {}), QLatin1String(key.text)) << key.key;
}

TEST_F(ScoringPanelTest, AColumnShowsAndStoresItsOwnValuesWhetherOnOrOff)
{
    PoolFileBuilder pool = poolWithoutRules();
    // Basic is switched off but keeps its own values. Every Upset is switched on. The
    // seed-differential array has a single non-zero value.
    pool.store.SetBoolean(QStringLiteral("Using Basic Scoring"), false);
    pool.store.SetArrayDouble(QStringLiteral("Scoring: Basic"), {1, 2, 3, 4, 5, 6, 7});
    pool.store.SetBoolean(QStringLiteral("Using Upset Points"), true);
    pool.store.SetArrayDouble(QStringLiteral("Scoring: Every Upset"), {0, 1, 2, 3, 4, 5, 6});
    pool.store.SetArrayDouble(QStringLiteral("Scoring: Upset Seed Differential"), {0, 2.5, 0, 0, 0, 0, 0});
    FakePoolWindow* window = openPool(pool);
    auto panel = panelOn(window);

    // A switched-off column still shows its stored values, only disabled.
    EXPECT_EQ(texts(*panel, kBasic), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(enabled(*panel, kBasic), kAllOff);
    EXPECT_EQ(texts(*panel, kEveryUpset), QStringList({"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(enabled(*panel, kEveryUpset), kAllOn);
    // A fractional value is shown as typed, "2.5", and is not rounded.
    EXPECT_EQ(panel->efDiffUpset(1)->text(), QStringLiteral("2.5"));

    // Switched off, a column keeps its values, shown disabled.
    panel->cbUpsetPoints()->setChecked(false);
    EXPECT_EQ(texts(*panel, kEveryUpset), QStringList({"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(enabled(*panel, kEveryUpset), kAllOff);
    // Switching a column drops what was typed in it since.
    panel->cbScoringBasic()->setChecked(true);
    // With Basic on again, 99 is typed into row 2. Switching Basic off puts back 3, the value the
    // panel loaded for row 2 from {1, …, 7}.
    panel->efScoring(2)->setText(QStringLiteral("99"));
    panel->cbScoringBasic()->setChecked(false);
    EXPECT_EQ(panel->efScoring(2)->text(), QStringLiteral("3"));

    // Apply stores the loaded values, not the discarded 99. Every Upset is stored as off because
    // its box was cleared earlier.
    panel->ApplyScoringChanges();
    EXPECT_EQ(stored(window, QStringLiteral("Scoring: Basic")), QList<double>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(stored(window, QStringLiteral("Scoring: Every Upset")), QList<double>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored(window, QStringLiteral("Scoring: Upset Seed Differential")),
              QList<double>({0, 2.5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Using Basic Scoring"), {}), QStringLiteral("False"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Using Upset Points"), {}), QStringLiteral("False"));
}

TEST_F(ScoringPanelTest, EveryFieldIsStoredAsTypedAndAnEmptyOneAsZero)
{
    PoolFileBuilder pool = poolWithoutRules();
    FakePoolWindow* window = openPool(pool);
    auto panel = panelOn(window);
    // Checking the box enables all seven rows of that column.
    panel->cbScoringSeedXweights()->setChecked(true);
    EXPECT_EQ(enabled(*panel, kSeedXWeights), kAllOn);
    for (int row = 0; row < 7; ++row)
        panel->efSeedRnd(row)->setText(QString::number(row * 2));
    // A cleared field is stored as 0, so basic row 3 goes from 20 to 0.
    panel->efScoring(3)->clear();
    // A field of a column switched off counts as well.
    panel->efDiffUpset(6)->setText(QStringLiteral("1.5"));

    // Apply stores every column exactly as its fields read, whether the column is on or off.
    panel->ApplyScoringChanges();
    EXPECT_EQ(stored(window, QStringLiteral("Scoring: Seed X Weights")),
              QList<double>({0, 2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(stored(window, QStringLiteral("Scoring: Basic")), QList<double>({0, 5, 10, 0, 30, 40, 50}));
    EXPECT_EQ(stored(window, QStringLiteral("Scoring: Upset Seed Differential")),
              QList<double>({0, 0, 0, 0, 0, 0, 1.5}));
    // What was applied is what a column shows when it is switched again.
    panel->cbScoringBasic()->setChecked(false);
    EXPECT_EQ(panel->efScoring(3)->text(), QStringLiteral("0"));
}

TEST_F(ScoringPanelTest, TheTieBreakerIsAnnouncedToTheBracketAndDecidesFirstPlaceOnly)
{
    PoolFileBuilder pool = poolWithoutRules();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    // Each case pairs a tie-breaker choice with whether "First-place only" should be offered after
    // Apply: only for 2 and 3.
    const struct
    {
        int choice;
        bool firstPlaceOffered;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        // Opened on "Closest to a Number" with "First-place only" checked.
        doc.SetSetting(PoolKeys::Tiebreaker, 2);
        doc.SetSetting(PoolKeys::TiebreakerFirstPlace, true);
        auto panel = panelOn(window);
        ASSERT_TRUE(panel->cbTieFirstPlace()->isEnabled());
        ASSERT_TRUE(panel->cbTieFirstPlace()->isChecked());
        // Clicking a choice only changes the selection. The box keeps its state until Apply.
        panel->rbTiebreaker(c.choice)->click();
        EXPECT_TRUE(panel->cbTieFirstPlace()->isEnabled()) << "nothing changes before Apply";

        // Announcements are cleared so the count below covers only this Apply.
        window->announced.clear();
        panel->ApplyScoringChanges();
        // The store holds the clicked choice, 0 to 3.
        EXPECT_EQ(store(window).GetInteger(QStringLiteral("Tiebreaker"), -1), c.choice);
        // The box's check as it was, before the choice may clear it.
        EXPECT_EQ(store(window).GetString(QStringLiteral("Tiebreaker First Place"), {}),
                  QStringLiteral("True"));
        // The document's own tie-breaker reads the same choice back.
        EXPECT_EQ(doc.tiebreaker(), c.choice);
        // The bracket asks for an answer by the tie-breaker it is told of.
        EXPECT_EQ(window->announced.count(PoolKeys::Tiebreaker.name), c.choice == 2 ? 0 : 1) << c.choice;
        // After Apply, choices 0 and 1 leave the box disabled and unchecked, while the store still
        // holds "True". Choices 2 and 3 leave it enabled and checked.
        EXPECT_EQ(panel->cbTieFirstPlace()->isEnabled(), c.firstPlaceOffered) << c.choice;
        EXPECT_EQ(panel->cbTieFirstPlace()->isChecked(), c.firstPlaceOffered) << c.choice;
    }
}

TEST_F(ScoringPanelTest, FirstPlaceOnlyIsOfferedOnlyForAStoredTieBreakerOfTwoOrThree)
{
    PoolFileBuilder pool = poolWithoutRules();
    FakePoolWindow* window = openPool(pool);
    window->pool().SetSetting(PoolKeys::TiebreakerFirstPlace, true);
    // The range includes -1 and 4, which are outside the four choices. The flag is stored as true
    // for all of them.
    for (int stored : {-1, 0, 1, 2, 3, 4}) {
        window->pool().SetSetting(PoolKeys::Tiebreaker, stored);
        auto panel = panelOn(window);
        const bool offered = stored == 2 || stored == 3;
        EXPECT_EQ(panel->cbTieFirstPlace()->isEnabled(), offered) << stored;
        EXPECT_EQ(panel->cbTieFirstPlace()->isChecked(), offered) << stored;
        // Stored 1, 2 and 3 are selected as they are. Stored -1, 0 and 4 fall back to choice 0.
        // For example, 4 is neither offered nor 1, so radio 0 is checked.
        EXPECT_TRUE(panel->rbTiebreaker(offered || stored == 1 ? stored : 0)->isChecked()) << stored;
        // The panel's selection field agrees with the checked radio.
        EXPECT_EQ(panel->tieBreakerSelection, offered || stored == 1 ? stored : 0) << stored;
    }
}

TEST_F(ScoringPanelTest, TheFirstFourRowFollowsTheFirstFourUntilAColumnIsSwitched)
{
    PoolFileBuilder pool = poolWithoutRules();
    FakePoolWindow* window = openPool(pool);
    auto panel = panelOn(window);
    // Turning the First Four off disables row 0 in all columns, and row 1 stays as it was.
    panel->FirstFourStateChange(false);
    for (int column = 0; column < ScoringRules::kColumns; ++column)
        EXPECT_FALSE(panel->ColumnField(column, 0)->isEnabled()) << column;
    EXPECT_TRUE(panel->efScoring(1)->isEnabled());
    // Row 0 keeps its text, the default 0; only its enabled state changes.
    EXPECT_EQ(panel->efScoring(0)->text(), QStringLiteral("0"));

    // Switching a column on enables all of its rows, including row 0, even with the First Four
    // off. Basic's row 0 stays disabled.
    panel->cbUpsetSeeds()->setChecked(true);
    EXPECT_EQ(enabled(*panel, kSeedDiffXWeights), kAllOn);
    EXPECT_FALSE(panel->efScoring(0)->isEnabled());

    // Turning the First Four back on enables row 0 in every column, including columns that are
    // switched off. Their other rows stay disabled, as efUpset(1) shows.
    panel->FirstFourStateChange(true);
    for (int column = 0; column < ScoringRules::kColumns; ++column)
        EXPECT_TRUE(panel->ColumnField(column, 0)->isEnabled()) << column;
    EXPECT_FALSE(panel->efUpset(1)->isEnabled());
}

TEST_F(ScoringPanelTest, CancellingTheSettingsWindowLeavesEveryScoringKey)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    // Every scoring key is snapshotted before the settings window opens.
    const QStringList before = scoringKeys(window);
    auto prefs = openPrefs(window);
    ccScoring* panel = prefs->cclPrefs()->ccScorePrefs();
    // The panel lives on the settings window's Scoring page.
    EXPECT_EQ(panel->parentWidget(), prefs->cclPrefs()->ppPrefs()->widget(PrefsPages::kScoring));
    // Each column box is clicked, flipping every column from its loaded state.
    for (int column = 0; column < ScoringRules::kColumns; ++column)
        panel->ColumnBox(column)->click();
    panel->rbTiebreaker(2)->click();
    panel->efScoring(1)->setText(QStringLiteral("7"));
    // Cancel must leave every scoring key as it was and must not mark the pool as edited.
    prefs->bCancel()->click();
    EXPECT_EQ(scoringKeys(window), before);
    EXPECT_TRUE(window->pool().Saved());
}

TEST_F(ScoringPanelTest, SeedTimesWeightsSwitchedOnInTheSettingsWindowRescoresThePool)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    // One point a correct first-round pick: Ann's "don't count" pick of game 1 earns nothing.
    EXPECT_EQ(doc.poolEntries()[1]->score, 1);
    EXPECT_EQ(doc.poolEntries()[2]->score, 2);

    auto prefs = openPrefs(window);
    ccScoring* panel = prefs->cclPrefs()->ccScorePrefs();
    // A click flips the Seed X Weights box to checked, which enables its rows for the weights
    // typed below.
    panel->cbScoringSeedXweights()->click();
    const QStringList weights = {"0", "2", "4", "6", "8", "10", "12"};
    for (int row = 0; row < 7; ++row)
        panel->efSeedRnd(row)->setText(weights[row]);
    // OK stores the rules and rescores every entry.
    prefs->bOK()->click();

    // A first-round weight of 2 times the seed: team 1 is a 1 seed, team 3 an 8 seed.
    // Ann: game 2, 1 + 2 x 8 = 17. Bob: game 1, 1 + 2 x 1 = 3, and game 2, 17: 20.
    EXPECT_EQ(doc.poolEntries()[1]->score, 17);
    EXPECT_EQ(doc.poolEntries()[2]->score, 20);
    EXPECT_EQ(store(window).GetString(QStringLiteral("Using Seed X Round"), {}), QStringLiteral("True"));
    // Rescoring marks the document as unsaved.
    EXPECT_FALSE(doc.Saved());
}

} // namespace
