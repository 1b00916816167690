// The Payouts page's rules: place captions, the rows a place count gives, the total, and the
// percentages and place count as the page loads and stores them.
#include "../pool/PoolDocumentFixture.h"

#include "model/EntryClass.h"
#include "model/PoolKeys.h"
#include "settings/Payouts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The last two digits 11, 12 and 13 take "th" whatever the final digit, so 111 and 112 end in "th"
// while 101 ends in "st".
TEST(Payouts, PlacesAreCaptionedAsEnglishOrdinals)
{
    const struct
    {
        int place;
        const char* caption;
    } cases[] = {
        {1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},
        {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"}, {100, "100th"}, {101, "101st"}, {111, "111th"}, {112, "112th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Payouts::PlaceCaption(c.place), QLatin1String(c.caption)) << c.place;
}

// RowsFor reads the whole-number part ("007" is 7, "3.7" is 3). It gives 0 for text that is not a
// positive number and caps the count at 100, so "5000" gives 100 rows.
TEST(Payouts, ThePlaceCountGivesItsWholeNumberOfRowsUpToTheMostAccepted)
{
    const struct
    {
        const char* text;
        int rows;
    } cases[] = {
        {"5", 5}, {"12", 12}, {"007", 7}, {"3.7", 3},   {".", 0},
        {"0", 0}, {"abc", 0}, {"-3", 0},  {"100", 100}, {"5000", 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Payouts::RowsFor(QLatin1String(c.text)), c.rows) << c.text;
}

TEST(Payouts, TheTotalAndTheStoredPercentagesReadEveryCellAsANumber)
{
    const QStringList cells = {"50", "20.5", "", "abc", "9.5%"};
    EXPECT_DOUBLE_EQ(Payouts::Sum(cells), 80);
    EXPECT_EQ(Payouts::Percentages(cells), QList<double>({50, 20.5, 0, 0, 9.5}));
}

// A cell passes when blank, or when its whole trimmed text is a number from 0 to 100. Trailing
// letters, a percent sign and "1e400", too large for a double, are refused, so "9.5%" fails here
// though Percentages reads it. The message names the place by its ordinal caption.
TEST(Payouts, APercentageIsEmptyOrANumberFromZeroToAHundredNamingItsPlace)
{
    const QString third = "Pct of 3rd place must be a number from 0 to 100.";
    const struct
    {
        const char* cell;
        const QString said;
    } cases[] = {
        {"", {}},         {"abc", third},         {"-5", third},   {"0.5", {}},
        {"1e400", third}, {"99999999999", third}, {"7abc", third}, {"100", {}},
        {"100.5", third}, {"9.5%", third},        {" 12.5 ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Payouts::PercentageProblem(3, QLatin1String(c.cell)), c.said) << c.cell;
    EXPECT_EQ(Payouts::PercentageProblem(11, "abc"), "Pct of 11th place must be a number from 0 to 100.");
}

// Load writes the five default percentages into the store: "NElements" holds the last index, 4,
// and element (2) is 15. No place count is written because five already matches. Neither signal
// fires, so the defaults arrive without announcing a change or touching the saved state.
TEST(Payouts, APoolWithoutPercentagesGetsTheDefaultsStoredAtOnceAsNoChange)
{
    FakePoolView view;
    PoolDocument pool(view);
    QSignalSpy announced(&pool, &PoolDocument::settingsChanged);
    QSignalSpy saved(&pool, &PoolDocument::savedChanged);
    EXPECT_EQ(Payouts::Load(pool), QList<double>({50, 20, 15, 10, 5}));
    EXPECT_EQ(pool.fc().GetString(QStringLiteral("Payout Percentages NElements"), {}), QStringLiteral("4"));
    EXPECT_EQ(pool.fc().GetString(QStringLiteral("Payout Percentages(2)"), {}), QStringLiteral("15"));
    EXPECT_FALSE(pool.fc().HasKey(QStringLiteral("Payout Places"))) << "five places need no correction";
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_TRUE(saved.isEmpty());
}

// Load sets "Payout Places" to the length of the list it returns. That is 2 for {60, 40} over a
// stored 5, and 5 once an empty list is replaced by the stored defaults.
TEST(Payouts, AStoredPlaceCountThatDisagreesIsReplaced)
{
    FakePoolView view;
    PoolDocument pool(view);
    pool.SetSetting(PoolKeys::PayoutPercentages, QVariant::fromValue(QList<double>{60, 40}));
    pool.SetSetting(PoolKeys::PayoutPlaces, 5);
    EXPECT_EQ(Payouts::Load(pool), QList<double>({60, 40}));
    EXPECT_EQ(pool.fc().GetInteger(QStringLiteral("Payout Places"), 0), 2);

    // An empty list stored pays by the defaults.
    pool.SetSetting(PoolKeys::PayoutPercentages, QVariant::fromValue(QList<double>()));
    EXPECT_EQ(Payouts::Load(pool), QList<double>({50, 20, 15, 10, 5}));
    EXPECT_EQ(pool.fc().GetArrayDouble(PoolKeys::PayoutPercentages), QList<double>({50, 20, 15, 10, 5}));
    EXPECT_EQ(pool.fc().GetInteger(QStringLiteral("Payout Places"), 0), 5);
}

// Storing two percentages over five sets the last index to 1 and removes elements (2) to (4). Each
// of the two entries then holds a finish list of three.
TEST(Payouts, AShorterListLeavesNoStaleKeyAndEveryEntryGetsItsPlaces)
{
    FakePoolView view;
    PoolDocument pool(view);
    pool.SetSetting(PoolKeys::PayoutPercentages, QVariant::fromValue(QList<double>{50, 20, 15, 10, 5}));
    pool.AddEntry(false);
    pool.AddEntry(false);
    Payouts::Store(pool, {70, 30}, QStringLiteral("2"));
    EXPECT_EQ(pool.fc().GetInteger(QStringLiteral("Payout Places"), 0), 2);
    EXPECT_EQ(pool.fc().GetString(QStringLiteral("Payout Percentages NElements"), {}), QStringLiteral("1"));
    for (int stale = 2; stale < 5; ++stale)
        EXPECT_FALSE(pool.fc().HasKey(QStringLiteral("Payout Percentages(%1)").arg(stale))) << stale;
    ASSERT_EQ(pool.poolEntries().size(), 2);
    for (const auto& entry : pool.poolEntries())
        EXPECT_EQ(entry->finish.size(), 3);
}

} // namespace
