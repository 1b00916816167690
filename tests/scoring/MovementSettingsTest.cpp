// The baseline points as the counts field shows and stores them, and the keys the field takes.
#include "scoring/MovementSettings.h"

#include "model/PoolKeys.h"

#include <gtest/gtest.h>

using namespace MovementSettings;

TEST(MovementSettings, TheFieldShowsThePointsWithoutTheOuterCommasOnlyWhenPresent)
{
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {",48,32,24,16,12,8,6,4,2,1,", "48,32,24,16,12,8,6,4,2,1"},
        {"16,8", "16,8"}, // stored without them: every count kept
        {",16,8", "16,8"},
        {"16,8,", "16,8"},
        {",,", ""},
        {",", ""},
        {"", ""},
        {",,16,", ",16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointsShown(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;

    EXPECT_EQ(PointsStored(QStringLiteral("16,8")), QStringLiteral(",16,8,"));
    // An empty field: the pool window never finds a count.
    EXPECT_EQ(PointsStored(QString()), QStringLiteral(",,"));
    EXPECT_FALSE(IsBaselinePoint(PointsStored(QString()), 0));
}

TEST(MovementSettings, ACountIsABaselinePointOnlyBetweenTwoCommas)
{
    const QString points = PoolKeys::MovementBaseline.fallback.toString();
    EXPECT_TRUE(IsBaselinePoint(points, 32));
    EXPECT_TRUE(IsBaselinePoint(points, 1));
    EXPECT_FALSE(IsBaselinePoint(points, 3));
    // "16,8" kept as stored: 16 and 8 lack a comma on one side.
    EXPECT_FALSE(IsBaselinePoint(QStringLiteral("16,8"), 16));
    EXPECT_FALSE(IsBaselinePoint(QStringLiteral(",148,"), 48));
}

TEST(MovementSettings, TheCountsFieldTakesDigitsCommasAndEditingKeysOnly)
{
    for (const char* key : {"0", "5", "9", ",", "\b", "\t", "\r", "\x7f", ""})
        EXPECT_TRUE(AcceptsPointsKey(QString::fromLatin1(key))) << int(key[0]);
    for (const char* key : {"a", "Z", " ", ";", "-", "."})
        EXPECT_FALSE(AcceptsPointsKey(QString::fromLatin1(key))) << key;
}
