// The settings window's pages: the item that shows each page, the window's height on it, and
// where the window opens.
#include "settings/PrefsPages.h"

#include <gtest/gtest.h>

TEST(PrefsPages, EachItemShowsItsPageAtItsWindowHeight)
{
    // Each row pairs a page's item name with its page index and the window height expected on that
    // page, in the order of the page list.
    const struct
    {
        const char* item;
        int page;
        int windowHeight;
    } pages[] = {
        {"tbTeams", 0, 435},      {"tbScoring", 1, 448}, {"tbAppearance", 2, 440},
        {"tbFieldNames", 3, 377}, {"tbPayouts", 4, 377}, {"tbReports", 5, 510},
        {"tbPrinting", 6, 480},   {"tbEmail", 7, 370},   {"tbInternet", 8, 370},
    };
    // ASSERT stops the test when the table and the page list differ in length, so the at() calls
    // below never index past the list.
    ASSERT_EQ(PrefsPages::Pages().size(), std::size(pages));
    for (const auto& page : pages) {
        EXPECT_EQ(PrefsPages::PageOf(QLatin1String(page.item)), page.page) << page.item;
        EXPECT_EQ(PrefsPages::Pages().at(page.page).item, QLatin1String(page.item));
        EXPECT_EQ(PrefsPages::WindowHeight(page.page), page.windowHeight) << page.item;
        EXPECT_TRUE(PrefsPages::Pages().at(page.page).icon()) << page.item << " has no icon";
    }
}

TEST(PrefsPages, ItemNamesMatchInAnyLetterCase)
{
    EXPECT_EQ(PrefsPages::PageOf(QStringLiteral("TBREPORTS")), PrefsPages::kReports);
    EXPECT_EQ(PrefsPages::PageOf(QStringLiteral("tbinternet")), PrefsPages::kInternet);
    // A name without the "tb" prefix matches no page and gives -1, and so does a null string.
    EXPECT_EQ(PrefsPages::PageOf(QStringLiteral("Reports")), -1);
    EXPECT_EQ(PrefsPages::PageOf(QString()), -1);
}

TEST(PrefsPages, WithSeveralScreensTheWindowOpensRightOfThePoolWindow)
{
    // With two or more screens, the left edge is 100 to the right of the given pool-window left:
    // 340 gives 440, and -50 gives 50. With one screen no position is returned.
    EXPECT_EQ(PrefsPages::WindowLeft(2, 340), 440);
    EXPECT_EQ(PrefsPages::WindowLeft(3, -50), 50);
    EXPECT_FALSE(PrefsPages::WindowLeft(1, 340).has_value());
}

TEST(PrefsPages, AStoredPageOrHeightOutsideTheWindowsIsNotUsed)
{
    // Stored page indexes 0 to 8 are used as they are, while 9 and -1 fall back to the Teams page.
    // Stored heights are held between 370 and 540, so 12 becomes 370 and 90000 becomes 540.
    EXPECT_EQ(PrefsPages::StoredPage(5), 5);
    EXPECT_EQ(PrefsPages::StoredPage(9), PrefsPages::kTeams);
    EXPECT_EQ(PrefsPages::StoredPage(-1), PrefsPages::kTeams);
    EXPECT_EQ(PrefsPages::StoredWindowHeight(510), 510);
    EXPECT_EQ(PrefsPages::StoredWindowHeight(12), 370);
    EXPECT_EQ(PrefsPages::StoredWindowHeight(90000), 540);
}
