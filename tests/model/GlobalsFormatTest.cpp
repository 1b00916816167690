// Numbers written with the pictures of the standings and the score cells.
#include "model/Globals.h"

#include <gtest/gtest.h>

TEST(NumberPictures, Table)
{
    struct Case
    {
        double value;
        const char* picture;
        const char* expected;
    };
    const Case cases[] = {
        {2.0 / 3.0, "#0.0%", "66.7%"},
        {1.0, "#0.0%", "100.0%"},
        {0.0, "#0.0%", "0.0%"},
        {3.0 / 8.0, "#0.0%", "37.5%"},
        {0.0004, "#0.0%", "0.0%"},
        {12.5, "0", "13"}, // halves round away from zero
        {-12.5, "0", "-13"},
        {0.125, "0.00", "0.13"},
        {3.0, "0.00", "3.00"},
        {13.5, "0.0", "13.5"},
        {1234.5678, "0.000", "1234.568"},
        {-0.04, "0.0", "0.0"}, // rounds to zero: no minus sign
        {0.5, "#.##", ".5"},
        {7.0, "#.##", "7"},
        {7.0, "000", "007"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Globals::FormatNumber(c.value, c.picture), c.expected) << c.value << " " << c.picture;
}
