// A report column's width in the field editor: shown without its unit, stored with the unit it had.
#include "reports/pane/FieldWidth.h"

#include <gtest/gtest.h>

// Shown strips a trailing * or %; Stored appends the unit the old value had, gives a bare * for an
// empty entry and * when the old value was empty, and keeps a plain number unitless.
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

TEST(FieldWidthTest, AWidthIsEmptyOrDigitsFromZeroToAMillion)
{
    // Problem returns an empty string for an accepted entry; decimals such as 0.5 pass, while
    // exponent forms, trailing letters, units, signs and anything over 1000000 are refused.
    const QString refused = "Column Width must be a number from 0 to 1000000.";
    const struct
    {
        const char* entered;
        bool taken;
    } cases[] = {
        {"", true},         {"abc", false},         {"-5", false},   {"0.5", true},
        {"1e400", false},   {"99999999999", false}, {"7abc", false}, {"1000000", true},
        {"1000001", false}, {"1e2", false},         {"0", true},     {"2*", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldWidth::Problem(QLatin1String(c.entered)), c.taken ? QString() : refused) << c.entered;
}
