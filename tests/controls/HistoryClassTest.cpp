// The help browser's address history: steps, the one Add after a step, and the 101-entry log.
#include "controls/HistoryClass.h"

#include <gtest/gtest.h>

namespace {

void expectState(const HistoryClass& h, int pos, bool back, bool fwd)
{
    EXPECT_EQ(h.historyPos(), pos);
    EXPECT_EQ(h.validBack(), back);
    EXPECT_EQ(h.validFwd(), fwd);
}

} // namespace

TEST(HistoryClass, BrowsingBackAndForward)
{
    HistoryClass h;
    h.Add("a");
    EXPECT_EQ(h.historyList().size(), 1);
    expectState(h, 0, false, false);

    h.Add("b");
    h.Add("c");
    expectState(h, 2, true, false);

    EXPECT_EQ(h.Back(), "b");
    expectState(h, 1, true, true);
    h.Add("b"); // the load that follows the step records nothing
    expectState(h, 1, true, true);
    EXPECT_EQ(h.historyList().size(), 3);

    EXPECT_EQ(h.Back(), "a");
    expectState(h, 0, false, true);
    h.Add("a");
    EXPECT_EQ(h.Fwd(), "b");
    expectState(h, 1, true, true);
}

TEST(HistoryClass, NewAddressAfterStepsBackIsAppendedAndKeepsLaterEntries)
{
    HistoryClass h;
    for (const char* a : {"a", "b", "c"})
        h.Add(a);
    h.Back();
    h.Add("b");
    h.Add("d");
    EXPECT_EQ(h.historyList(), QList<QString>({"a", "b", "c", "d"}));
    expectState(h, 3, true, false);
}

TEST(HistoryClass, RedirectAfterAStepIsNotRecordedEither)
{
    HistoryClass h;
    for (const char* a : {"a", "b", "c"})
        h.Add(a);
    h.Back();
    h.Add("redirected");
    EXPECT_EQ(h.historyList().size(), 3);
    h.Add("next"); // only the one Add after a step is covered
    EXPECT_EQ(h.historyList().last(), "next");
}

TEST(HistoryClass, StepsAtTheEndsMoveNothing)
{
    HistoryClass h;
    EXPECT_EQ(h.Back(), "");
    EXPECT_EQ(h.Fwd(), "");
    h.Add("a");
    h.Add("b");
    EXPECT_EQ(h.Fwd(), "b");
    expectState(h, 1, true, false);
    h.Add("c"); // Fwd moved nothing, so this is recorded
    EXPECT_EQ(h.historyList().size(), 3);
}

TEST(HistoryClass, KeepsTheLast101Addresses)
{
    HistoryClass h;
    for (int i = 0; i < 102; ++i)
        h.Add(QString::number(i));
    EXPECT_EQ(h.historyList().size(), 101);
    EXPECT_EQ(h.historyList().first(), "1");
    EXPECT_EQ(h.historyList().last(), "101");
    expectState(h, 100, true, false);
}
