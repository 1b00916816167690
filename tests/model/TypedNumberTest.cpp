// The one reading of typed numbers: which texts each kind of number field takes, and as what.
#include "model/TypedNumber.h"

#include <gtest/gtest.h>

#include <optional>

using TypedNumbers::NumberField;
using TypedNumbers::NumberProblem;
using TypedNumbers::TypedNumber;

TEST(TypedNumber, EachKindOfFieldTakesOnlyWhatItShowsAndStoresAlike)
{
    // The three fields differ only in their rules. The fourth argument `true` makes the whole
    // field refuse a fraction, so "0.5" is refused there. `digitsOnly` makes the digits field
    // refuse a sign or an exponent, so "-5", "+2" and "1e2" are refused there.
    const NumberField fraction{"Fraction", -100, 1000000};
    const NumberField whole{"Whole", -100, 1000, true};
    NumberField digits{"Digits", 0, 1000000};
    digits.digitsOnly = true;
    // Each case holds the reading each field should give its text, with nullopt where that field
    // refuses it. "1e2" reads as 100 for fraction, yet whole refuses it although 100 lies inside
    // its range. "99999999999" passes 1000000, the top of every range, so all three refuse it.
    constexpr std::nullopt_t no = std::nullopt;
    const struct
    {
        const char* text;
        std::optional<double> fraction, whole, digits;
    } cases[] = {
        {"", no, no, no},
        {"abc", no, no, no},
        {"-5", -5.0, -5.0, no},
        {"0.5", 0.5, no, 0.5},
        {"1e400", no, no, no},
        {"99999999999", no, no, no},
        {"7abc", no, no, no},
        {" 12 ", 12.0, 12.0, 12.0},
        {"\t3", 3.0, 3.0, 3.0},
        {"+2", 2.0, 2.0, no},
        {".5", 0.5, no, 0.5},
        {"1.", 1.0, no, 1.0},
        {"1.2.3", no, no, no},
        // The program writes 100000 and 0.00001 in this form itself.
        {"1e+05", 100000.0, no, no},
        {"1e-05", 0.00001, no, no},
        {"1e2", 100.0, no, no},
        {"-1e400", no, no, no},
        {"nan", no, no, no},
        {"inf", no, no, no},
        {"0x10", no, no, no},
        {"1,5", no, no, no},
        // The store reads neither a line break before a number nor digits of other scripts.
        {"\n5", no, no, no},
        {"\u0663", no, no, no},
        {"\uff15", no, no, no},
    };
    // Every text goes through all three fields, so one table shows where the kinds of field agree
    // and where they part.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TypedNumber(fraction, text), c.fraction) << c.text;
        EXPECT_EQ(TypedNumber(whole, text), c.whole) << c.text;
        EXPECT_EQ(TypedNumber(digits, text), c.digits) << c.text;
    }
}

// NumberProblem gives an empty string when the text is accepted, otherwise a message with the
// field's name and range. "whole number" appears only for a whole field. With `mayBeEmpty`, an
// empty or blank text passes, but text that is no number still fails.
TEST(TypedNumber, TheMessageNamesTheFieldAndItsRangeAndAnEmptyTextMayPass)
{
    NumberField pct{"Pct of 2nd place", 0, 100};
    EXPECT_EQ(NumberProblem(pct, "150"), "Pct of 2nd place must be a number from 0 to 100.");
    EXPECT_EQ(NumberProblem(pct, ""), "Pct of 2nd place must be a number from 0 to 100.");
    EXPECT_EQ(NumberProblem(pct, "100"), QString());
    pct.mayBeEmpty = true;
    EXPECT_EQ(NumberProblem(pct, ""), QString());
    EXPECT_EQ(NumberProblem(pct, "  "), QString());
    EXPECT_EQ(NumberProblem(pct, "abc"), "Pct of 2nd place must be a number from 0 to 100.");
    EXPECT_EQ(NumberProblem({"Rows", 0, 1000000, true}, "0.5"),
              "Rows must be a whole number from 0 to 1000000.");
}
