// The documentation browser's filter, history and buttons, without a window or a network.
#include "windows/BrowserNavigation.h"

#include <gtest/gtest.h>

namespace {

// Each page the tests visit lies under this address, whose host is a subdomain of the domain every
// navigator here is built with, so the filter accepts them all.
const QString kSite = QStringLiteral("https://www.harborvale.com/documentation/");

// Builds a page address: page("B") is kSite with "B.htm" appended.
QString page(const QString& name)
{
    return kSite + name + QStringLiteral(".htm");
}

// A navigation the page starts (a link, Home, Go): accepted or refused by the filter.
bool follow(BrowserNavigation& nav, const QString& address)
{
    // CancelLoad answers true to refuse, so the negation makes true mean accepted; an accepted
    // address is what adds a history entry.
    return !nav.CancelLoad(address);
}

// A Back or Forward step as the window makes it: the step, then its load through the filter.
QString step(BrowserNavigation& nav, QString (BrowserNavigation::*direction)())
{
    const QString address = (nav.*direction)();
    // Back and Fwd answer an empty address when there is no step to take, so nothing is loaded
    // then; a step's load must pass the filter and, as the count of two in the second test shows,
    // adds no entry.
    if (!address.isEmpty()) {
        EXPECT_FALSE(nav.CancelLoad(address));
    }
    return address;
}

} // namespace

TEST(BrowserNavigation, ALinkAfterBackIsAppendedAfterTheLastEntry)
{
    BrowserNavigation nav("harborvale.com");
    for (const char* name : {"A", "B", "C"})
        ASSERT_TRUE(follow(nav, page(name)));
    EXPECT_TRUE(nav.BackEnabled());
    EXPECT_FALSE(nav.ForwardEnabled());

    EXPECT_EQ(step(nav, &BrowserNavigation::Back), page("B"));
    EXPECT_TRUE(nav.ForwardEnabled());
    ASSERT_TRUE(follow(nav, page("D")));
    // C, which was ahead of the position after Back, stays in the list; D is appended after it
    // instead of replacing it.
    EXPECT_EQ(nav.URLhistory.historyList(), QStringList({page("A"), page("B"), page("C"), page("D")}));
    // The position is a zero-based index, so 3 names D, the last entry.
    EXPECT_EQ(nav.URLhistory.historyPos(), 3);
    EXPECT_FALSE(nav.ForwardEnabled());
    EXPECT_EQ(step(nav, &BrowserNavigation::Back), page("C"));
}

TEST(BrowserNavigation, BackToTheFirstAndForwardToTheLastSetTheButtons)
{
    BrowserNavigation nav("harborvale.com");
    for (const char* name : {"A", "B"})
        follow(nav, page(name));
    EXPECT_EQ(step(nav, &BrowserNavigation::Back), page("A"));
    EXPECT_FALSE(nav.BackEnabled());
    EXPECT_TRUE(nav.ForwardEnabled());
    // Back with nowhere to go loads nothing.
    EXPECT_EQ(nav.Back(), "");
    EXPECT_EQ(step(nav, &BrowserNavigation::Fwd), page("B"));
    EXPECT_TRUE(nav.BackEnabled());
    EXPECT_FALSE(nav.ForwardEnabled());
    EXPECT_EQ(nav.Fwd(), "");
    EXPECT_EQ(nav.URLhistory.historyList().size(), 2);
}

TEST(BrowserNavigation, ANewWindowHasNowhereToGo)
{
    BrowserNavigation nav("harborvale.com");
    EXPECT_FALSE(nav.BackEnabled());
    EXPECT_FALSE(nav.ForwardEnabled());
    EXPECT_EQ(nav.Back(), "");
    EXPECT_EQ(nav.Fwd(), "");
    EXPECT_TRUE(nav.URLhistory.historyList().isEmpty());

    // The first accepted address leaves both disabled.
    follow(nav, page("intro"));
    // With one entry at position 0 there is nothing behind it and nothing ahead.
    EXPECT_FALSE(nav.BackEnabled());
    EXPECT_FALSE(nav.ForwardEnabled());
}

TEST(BrowserNavigation, ARefusedAddressChangesNeitherHistoryNorButtons)
{
    BrowserNavigation nav("harborvale.com");
    follow(nav, page("A"));
    follow(nav, page("B"));
    step(nav, &BrowserNavigation::Back);
    for (const char* address :
         {"https://elsewhere.net/?site=harborvale.com", "file:///etc/passwd", "https://elsewhere.net/"}) {
        EXPECT_TRUE(nav.CancelLoad(address)) << address;
    }
    EXPECT_EQ(nav.URLhistory.historyList(), QStringList({page("A"), page("B")}));
    // The position is still 0 and Forward is still enabled, so no refused address became an entry
    // or moved the position.
    EXPECT_EQ(nav.URLhistory.historyPos(), 0);
    EXPECT_FALSE(nav.BackEnabled());
    EXPECT_TRUE(nav.ForwardEnabled());
}

TEST(BrowserNavigation, TheSameAddressAgainIsANewEntryAndTheOldestGoesAt102)
{
    BrowserNavigation nav("harborvale.com");
    follow(nav, page("intro"));
    follow(nav, page("intro")); // Home on the start page
    // Equal neighbours are not merged: the second identical address is an entry of its own.
    EXPECT_EQ(nav.URLhistory.historyList().size(), 2);

    BrowserNavigation full("harborvale.com");
    for (int i = 0; i < 102; ++i)
        follow(full, page(QString::number(i)));
    // 102 addresses, 0 to 101, go into a list capped at 101: the oldest, page 0, is dropped, page
    // 1 leads, and position 100 is the last index.
    EXPECT_EQ(full.URLhistory.historyList().size(), 101);
    EXPECT_EQ(full.URLhistory.historyList().first(), page("1"));
    EXPECT_EQ(full.URLhistory.historyList().last(), page("101"));
    EXPECT_EQ(full.URLhistory.historyPos(), 100);
}
