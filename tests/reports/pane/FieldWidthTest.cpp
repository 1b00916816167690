// A report column's width in the field editor: shown without its unit, stored with the unit it had.
#include "reports/pane/FieldWidth.h"

#include <gtest/gtest.h>

TEST(FieldWidthTest, ShowsTheNumberAndKeepsTheUnit)
{
    struct Case
    {
        const char* stored;
        const char* shown;
        const char* entered;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"2*", "2", "3", "3*"}, {"2*", "2", "", "*"},       {"2*", "2", "1.5", "1.5*"},
        {"2*", "2", "0", "0*"}, {"25%", "25", "30", "30%"}, {"120", "120", "130", "130"},
        {"", "", "4", "4*"},    {"*", "", "", "*"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldWidth::Shown(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(FieldWidth::Stored(QString::fromLatin1(c.entered), QString::fromLatin1(c.stored)),
                  QString::fromLatin1(c.storedAfter))
            << c.stored << " with " << c.entered;
    }
}
