// The column-widths text: its entries and the pixel widths they give.
#include "controls/ColumnWidths.h"

#include <gtest/gtest.h>

TEST(ColumnWidths, SplitAndJoin)
{
    EXPECT_EQ(ColumnWidths::Split("12,0,"), QStringList({"12", "0", ""}));
    EXPECT_EQ(ColumnWidths::Split(" 40 , 4* ,2*"), QStringList({"40", "4*", "2*"}));
    EXPECT_TRUE(ColumnWidths::Split("").isEmpty());
    EXPECT_EQ(ColumnWidths::Join({"0%", "70%", "30%", "0%"}), "0%, 70%, 30%, 0%");
}

TEST(ColumnWidths, Layout)
{
    struct Case
    {
        const char* text;
        int columns;
        int available;
        QList<int> widths;
    };
    const Case cases[] = {
        {"40,4*,2*,3*", 4, 400, {40, 160, 80, 120}},
        {"0%,70%,30%,0%", 4, 300, {0, 210, 90, 0}},
        {"12,0,", 3, 200, {12, 0, 188}}, // an empty entry shares what is left
        {"0,0,50,3*,4*,0,0", 7, 400, {0, 0, 50, 150, 200, 0, 0}},
        {"100", 3, 301, {100, 100, 101}}, // columns without an entry share, leftovers last
        {"*,*,*", 3, 100, {33, 33, 34}},
        {"300,*", 2, 200, {300, 0}}, // fixed columns are not shrunk
        {"", 2, 100, {50, 50}},
        {"25%,2*", 2, 0, {0, 0}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ColumnWidths::Layout(ColumnWidths::Split(test.text), test.columns, test.available),
                  test.widths)
            << test.text;
    }
}
