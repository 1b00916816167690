// The Payouts page: the fees set as they are typed, the places and percentages as the page
// loads them, the rows that follow the place count, the total, and what OK stores.
#include "PrefsFixture.h"

#include "controls/ui/numberTextField.h"
#include "settings/PrefsPages.h"
#include "settings/ui/PayoutLB.h"

#include <QHeaderView>
#include <QTest>

namespace {

// Helpers that read the payout list, the total label and the stored percentages back for the tests
// below.
class PayoutsPageTest : public PrefsTest
{
protected:
    // Collects one column of every row in list order; ListCount gives the number of rows.
    static QStringList column(const PayoutLB* list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list->ListCount(); ++row)
            cells.append(list->Cell(row, column));
        return cells;
    }
    // The total is read as the label's text, so the tests compare it as shown, such as "85".
    static QString total(const wPrefsWin& prefs)
    {
        return named<QLabel>(prefs, QStringLiteral("stTotal"))->text();
    }
    // Reads the "Payout Percentages" array from the pool's store into a list of doubles;
    // AShorterListRemovesTheStaleKeysOnOk checks the per-index keys "Payout Percentages(n)"
    // directly.
    static QList<double> storedPercentages(FakePoolWindow* window)
    {
        QList<double> stored;
        store(window).GetArrayDouble(QStringLiteral("Payout Percentages"), stored);
        return stored;
    }
};

// Opening the page alone writes the five default percentages and both fees; Cancel keeps them, and
// the pool still counts as saved.
TEST_F(PayoutsPageTest, APoolWithoutPercentagesOpensWithTheDefaultsStoredAtOnce)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    PayoutLB* list = editor->lbPayoutPct();
    // Place labels are ordinals in row order.
    EXPECT_EQ(column(list, 0), QStringList({"1st", "2nd", "3rd", "4th", "5th"}));
    EXPECT_EQ(column(list, 1), QStringList({"50", "20", "15", "10", "5"}));
    EXPECT_EQ(total(*prefs), QStringLiteral("100"));
    EXPECT_EQ(editor->efPayoutPlaces()->text(), QStringLiteral("5"));
    // PayoutsChanged is already true after opening, since the defaults were put into the list.
    EXPECT_TRUE(editor->PayoutsChanged);
    EXPECT_EQ(list->Heading(0), QStringLiteral("Place"));
    EXPECT_EQ(list->Heading(1), QStringLiteral("Pct"));
    // editMode leaves the percentage cells open to editing in place.
    EXPECT_TRUE(list->editMode);
    // Cancel does not take back what opening wrote.
    prefs->bCancel()->click();
    EXPECT_EQ(storedPercentages(window), QList<double>({50, 20, 15, 10, 5}));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Entry Fee"), {}), QStringLiteral("$10"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("ViriRiv Entry Fee"), {}), QStringLiteral("$1"));
    EXPECT_TRUE(window->pool().Saved()) << "the pool pays as it did";
}

// Three stored percentages are set against a place count of 7; opening takes the count from the
// percentages and stores 3.
TEST_F(PayoutsPageTest, AStoredPlaceCountThatDisagreesIsReplacedWhenThePageOpens)
{
    PoolFileBuilder pool;
    pool.store.SetArrayDouble(QStringLiteral("Payout Percentages"), {60, 25.5, 14.5});
    FakePoolWindow* window = openPool(pool);
    // Set through the document after the pool is opened, so the mismatch is there when the page
    // loads.
    window->pool().SetSetting(PoolKeys::PayoutPlaces, 7);
    auto prefs = openPrefs(window);
    EXPECT_EQ(store(window).GetInteger(QStringLiteral("Payout Places"), 0), 3);
    EXPECT_EQ(column(prefs->cclPrefs()->lbPayoutPct(), 1), QStringList({"60", "25.5", "14.5"}));
    // 60 + 25.5 + 14.5 = 100.
    EXPECT_EQ(total(*prefs), QStringLiteral("100"));
}

TEST_F(PayoutsPageTest, TheRowsFollowThePlaceCountAndKeepThePercentagesOfThePlacesKept)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    PayoutLB* list = editor->lbPayoutPct();

    // Growing to 12 places adds seven rows, 6th to 12th, after the five defaults.
    editor->efPayoutPlaces()->setText(QStringLiteral("12"));
    EXPECT_EQ(column(list, 0), QStringList({"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th",
                                            "10th", "11th", "12th"}));
    // mid(5) takes rows 5 to 11: seven new rows, each with an empty percentage.
    EXPECT_EQ(column(list, 1).mid(5), QStringList(7, QString()));
    // Shrinking to 3 keeps the first three percentages, and the total becomes 50 + 20 + 15 = 85.
    editor->efPayoutPlaces()->setText(QStringLiteral("3"));
    EXPECT_EQ(column(list, 1), QStringList({"50", "20", "15"}));
    EXPECT_EQ(total(*prefs), QStringLiteral("85"));
    // Growing back to 5 does not bring back 10 and 5; rows 3 and 4 return empty.
    editor->efPayoutPlaces()->setText(QStringLiteral("5"));
    EXPECT_EQ(column(list, 1), QStringList({"50", "20", "15", "", ""}));

    // An emptied field changes nothing until a number is typed again.
    editor->PayoutsChanged = false;
    // Empty text is not a number, so the five rows stay and PayoutsChanged stays false.
    editor->efPayoutPlaces()->clear();
    EXPECT_EQ(list->ListCount(), 5);
    EXPECT_FALSE(editor->PayoutsChanged);
    // 0 is a number: the list empties, the total is 0 and the change is marked.
    editor->efPayoutPlaces()->setText(QStringLiteral("0"));
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(total(*prefs), QStringLiteral("0"));
    EXPECT_TRUE(editor->PayoutsChanged);
    // Pasted text can name more places than the window accepts: the list stops at a hundred.
    editor->efPayoutPlaces()->setText(QStringLiteral("100000"));
    // 100000 rows are cut to 100, and the last one is labelled "100th".
    EXPECT_EQ(list->ListCount(), 100);
    EXPECT_EQ(list->Cell(99, 0), QStringLiteral("100th"));
}

TEST_F(PayoutsPageTest, ThePercentagesAreEditedInPlaceAndStoredAsNumbersWhateverTheirTotal)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    PayoutLB* list = editor->lbPayoutPct();
    // Clicking a heading sorts nothing.
    emit list->horizontalHeader()->sectionClicked(1);
    emit list->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(list, 0), QStringList({"1st", "2nd", "3rd", "4th", "5th"}));
    // -1 means no column is sorted.
    EXPECT_EQ(list->SortedColumn(), -1);

    // An empty cell pays nothing.
    list->setCell(4, 1, QString());
    // The total follows what is typed into a cell.
    list->EditCell(0, 1);
    // EditCell must open a cell editor; the test stops here if none is active.
    ASSERT_TRUE(list->ActiveCell());
    // Selecting all makes the typed "40" replace the shown "50".
    list->ActiveCell()->selectAll();
    QTest::keyClicks(list->ActiveCell(), QStringLiteral("40"));
    // 40 + 20 + 15 + 10 + 0 = 85, the emptied fifth cell counting as nothing.
    EXPECT_EQ(total(*prefs), QStringLiteral("85"));

    prefs->bOK()->click();
    EXPECT_TRUE(messages.shown().isEmpty()) << "a total other than 100 is accepted";
    // The emptied fifth cell is stored as 0.
    EXPECT_EQ(storedPercentages(window), QList<double>({40, 20, 15, 10, 0}));
    EXPECT_EQ(store(window).GetInteger(QStringLiteral("Payout Places"), 0), 5);
}

TEST_F(PayoutsPageTest, APercentageThatIsNoNumberFromZeroToAHundredKeepsTheWindowOpen)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    PayoutLB* list = prefs->cclPrefs()->lbPayoutPct();
    // Snapshot of the defaults stored on opening; each refused OK must leave them as they are.
    const QList<double> stored = storedPercentages(window);
    // Not a number, negative, overflowing a double, too large, trailing letters, and just above
    // 100.
    for (const char* typed : {"abc", "-5", "1e400", "99999999999", "7abc", "100.5"}) {
        messages.clear();
        // Moving to the Teams page before each OK shows that a refusal brings the Payouts page
        // back.
        prefs->cclPrefs()->GoToPanel(QStringLiteral("tbTeams"));
        list->setCell(2, 1, QLatin1String(typed));
        prefs->bOK()->click();
        ASSERT_EQ(messages.shown().size(), 1) << typed;
        // Row 2 is named by its place label, "3rd", in the message.
        EXPECT_EQ(messages.shown()[0].message,
                  QStringLiteral("Pct of 3rd place must be a number from 0 to 100."));
        EXPECT_TRUE(prefs->isVisible());
        EXPECT_EQ(page(*prefs), PrefsPages::kPayouts);
        EXPECT_EQ(list->Cell(2, 1), QLatin1String(typed)) << "the cell keeps what was typed";
        // A refused OK writes no percentage.
        EXPECT_EQ(storedPercentages(window), stored);
    }
    // The refusals leave the pool saved.
    EXPECT_TRUE(window->pool().Saved());

    // A fraction in range is accepted.
    list->setCell(2, 1, QStringLiteral("0.5"));
    messages.clear();
    prefs->bOK()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(prefs->isVisible());
    // Only the third place changed, to 0.5.
    EXPECT_EQ(storedPercentages(window), QList<double>({50, 20, 0.5, 10, 5}));
}

TEST_F(PayoutsPageTest, AShorterListRemovesTheStaleKeysOnOk)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    prefs->cclPrefs()->efPayoutPlaces()->setText(QStringLiteral("2"));
    prefs->bOK()->click();
    // Two places keep 50 and 20.
    EXPECT_EQ(storedPercentages(window), QList<double>({50, 20}));
    // Indexes 2 to 4 of the old five-place list are removed from the store, not left holding old
    // values.
    for (int stale = 2; stale < 5; ++stale)
        EXPECT_FALSE(store(window).HasKey(QStringLiteral("Payout Percentages(%1)").arg(stale))) << stale;
    // A place that is new stores 0 and shows 0 the next time.
    auto again = openPrefs(window);
    // The third place comes back as an empty row, and OK stores it as 0.
    again->cclPrefs()->efPayoutPlaces()->setText(QStringLiteral("3"));
    again->bOK()->click();
    // The next opening shows that stored 0 as "0".
    EXPECT_EQ(column(openPrefs(window)->cclPrefs()->lbPayoutPct(), 1), QStringList({"50", "20", "0"}));
}

TEST_F(PayoutsPageTest, TheFeesAreStoredAsTypedAndCancelKeepsThem)
{
    PoolFileBuilder pool;
    // Stored without a currency sign; the field shows the text as stored.
    pool.store.SetString(QStringLiteral("Entry Fee"), QStringLiteral("10"));
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    QLineEdit* fee = field(*prefs, QStringLiteral("efEntryFee"));
    EXPECT_EQ(fee->text(), QStringLiteral("10"));
    // Typing writes the key at once, before any OK, and marks the pool unsaved.
    fee->setText(QStringLiteral("\u20AC 20"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Entry Fee"), {}), QStringLiteral("\u20AC 20"));
    EXPECT_FALSE(window->pool().Saved());
    field(*prefs, QStringLiteral("efViriRivFee"))->setText(QStringLiteral("free"));
    // Cancel keeps both fees typed before it.
    prefs->bCancel()->click();
    EXPECT_EQ(store(window).GetString(QStringLiteral("Entry Fee"), {}), QStringLiteral("\u20AC 20"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("ViriRiv Entry Fee"), {}), QStringLiteral("free"));
}

TEST_F(PayoutsPageTest, ScreenshotOfThePayoutsPage)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    prefs->cclPrefs()->GoToPanel(QStringLiteral("tbPayouts"));
    clock.finish();
    // With twelve places the picture shows seven empty rows after the defaults.
    prefs->cclPrefs()->efPayoutPlaces()->setText(QStringLiteral("12"));
    keepArtifact(prefs->grab().toImage(), QStringLiteral("prefs-payouts-twelve-places.png"));
}

} // namespace
