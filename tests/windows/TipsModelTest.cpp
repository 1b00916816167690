// The tips window's paging, counter and the values it keeps in the pool's store.
#include "windows/TipsModel.h"

#include "StoreSettings.h"

#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include <gtest/gtest.h>

namespace {

// n tips "tip 0" ... separated as the shipped file separates them.
QString tipsText(int n, const QString& lineEnd = QStringLiteral("\r\n"))
{
    // With CR LF ends, tipsText(2) is "tip 0\r\nsecond line\r\n\r\ntip 1\r\nsecond line\r\n": one
    // empty line between tips and a line end at the close.
    QStringList tips;
    for (int i = 0; i < n; ++i)
        tips.append(QStringLiteral("tip %1").arg(i) + lineEnd + QStringLiteral("second line"));
    return tips.join(lineEnd + lineEnd) + lineEnd;
}

} // namespace

// The shown tip is the stored value modulo the count, and Closed stores the opening value plus
// one. With 25 and 12 tips, index 1 shows as "2 of 12" and 26 is stored; 26 mod 12 = 2 then opens
// "3 of 12". Nothing stored starts at 0, and -1 wraps to index 11 and stores 0.
TEST(TipsModel, StartsFromTheStoredSelectionAndMovesItOnByOne)
{
    struct Case
    {
        const char* stored; // nullptr: no stored value
        int tips;
        QString first;
        int storedAfter;
        QString next;
    };
    const Case cases[] = {
        {"25", 12, "2 of 12", 26, "3 of 12"},
        {nullptr, 12, "1 of 12", 1, "2 of 12"},
        {"11", 12, "12 of 12", 12, "1 of 12"},
        {"-1", 12, "12 of 12", 0, "1 of 12"}, // a damaged value still names a tip
        {"7", 1, "1 of 1", 8, "1 of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        FileClass fc;
        if (c.stored)
            fc.SetString(PoolKeys::TipsSelection.name, c.stored);
        TipsModel tips(settingsIn(fc), tipsText(c.tips));
        tips.Open();
        EXPECT_EQ(tips.Counter(), c.first);
        tips.Closed();
        // A default of -100 tells a missing key apart from any value Closed writes.
        EXPECT_EQ(fc.GetInteger(PoolKeys::TipsSelection.name, -100), c.storedAfter);

        TipsModel again(settingsIn(fc), tipsText(c.tips));
        again.Open();
        EXPECT_EQ(again.Counter(), c.next);
    }
}

TEST(TipsModel, PagingWrapsBothWaysAndDoesNotChangeWhatIsStored)
{
    FileClass fc;
    fc.SetInteger(PoolKeys::TipsSelection.name, 11);
    TipsModel tips(settingsIn(fc), tipsText(12));
    tips.Open();
    EXPECT_TRUE(tips.CurrentTip().startsWith("tip 11"));
    tips.Next();
    // Next from the last tip wraps to the first; two Prev steps from there wrap to index 10.
    EXPECT_EQ(tips.Counter(), "1 of 12");
    // The CR LF inside a tip has become a lone CR.
    EXPECT_TRUE(tips.CurrentTip().startsWith("tip 0\r"));
    tips.Prev();
    tips.Prev();
    EXPECT_EQ(tips.Counter(), "11 of 12");
    EXPECT_EQ(fc.GetInteger(PoolKeys::TipsSelection.name, 0), 11);
    tips.Closed();
    // Closed writes the opening value plus one, 12, and nothing derived from where paging ended.
    EXPECT_EQ(fc.GetInteger(PoolKeys::TipsSelection.name, 0), 12);

    FileClass one;
    TipsModel single(settingsIn(one), tipsText(1));
    single.Open();
    single.Next();
    EXPECT_EQ(single.Counter(), "1 of 1");
    single.Prev();
    EXPECT_EQ(single.Counter(), "1 of 1");
}

TEST(TipsModel, SplitsAtOneEmptyLineWhateverTheLineEnds)
{
    // LFs are dropped and tips split where two CRs meet: "a\r\nb\r\n\r\nc" becomes "a\rb\r\rc",
    // which gives "a\rb" and "c".
    EXPECT_EQ(TipsModel::SplitTips("a\r\nb\r\n\r\nc"), QStringList({"a\rb", "c"}));
    EXPECT_EQ(TipsModel::SplitTips("a\rb\r\rc"), QStringList({"a\rb", "c"}));
    // With LF alone nothing separates the tips once the LFs are gone.
    EXPECT_EQ(TipsModel::SplitTips(tipsText(3, "\n")).size(), 1);
    EXPECT_EQ(TipsModel::SplitTips(tipsText(3, "\r\n")).size(), 3);
    EXPECT_EQ(TipsModel::SplitTips(tipsText(3, "\r")).size(), 3);
    // Neither empty text nor text made only of LFs gives any tip.
    EXPECT_TRUE(TipsModel::SplitTips("").isEmpty());
    EXPECT_TRUE(TipsModel::SplitTips("\n\n").isEmpty());
}

TEST(TipsModel, ATextWithoutTipsShowsNothingAndStillMovesTheSelectionOn)
{
    FileClass fc;
    fc.SetInteger(PoolKeys::TipsSelection.name, 4);
    TipsModel tips(settingsIn(fc), QString());
    tips.Open();
    EXPECT_EQ(tips.number_of_tips, 0);
    EXPECT_EQ(tips.CurrentTip(), "");
    // With zero tips the counter reads "0 of 0" and paging changes nothing, yet Closed still
    // stores 4 + 1.
    EXPECT_EQ(tips.Counter(), "0 of 0");
    tips.Next();
    tips.Prev();
    EXPECT_EQ(tips.Counter(), "0 of 0");
    tips.Closed();
    EXPECT_EQ(fc.GetInteger(PoolKeys::TipsSelection.name, 0), 5);
}

TEST(TipsModel, TheLargestSelectionStartsAgainAtZero)
{
    FileClass fc;
    fc.SetInteger(PoolKeys::TipsSelection.name, std::numeric_limits<int>::max());
    TipsModel tips(settingsIn(fc), tipsText(12));
    tips.Open();
    // 2147483647 mod 12 is 7, so the counter reads "8 of 12". Adding one would overflow, and
    // Closed stores 0 instead.
    EXPECT_EQ(tips.Counter(), QString::number(std::numeric_limits<int>::max() % 12 + 1) + " of 12");
    tips.Closed();
    EXPECT_EQ(fc.GetInteger(PoolKeys::TipsSelection.name, -1), 0);
}

TEST(TipsModel, TheStartUpFlagIsWrittenAtOnce)
{
    FileClass fc;
    TipsModel tips(settingsIn(fc), tipsText(2));
    EXPECT_FALSE(tips.ShowAtStartup());
    tips.SetShowAtStartup(true);
    // SetShowAtStartup writes the store at once, with no Closed call. Each read's default is the
    // opposite of the expected value, so a missing key would fail the check.
    EXPECT_TRUE(fc.GetBoolean(PoolKeys::ShowTipsAtStartup.name, false));
    tips.SetShowAtStartup(false);
    EXPECT_FALSE(fc.GetBoolean(PoolKeys::ShowTipsAtStartup.name, true));
}
