// Text and number conversions shared by the whole system.
#include "model/Globals.h"

#include <gtest/gtest.h>

using namespace Globals;

// stringBool and boolvalue give the same answers. Only "true" in any letter case counts as true,
// and only with nothing around it. Empty text, "1", "yes" and a padded " true" all read as false.
TEST(GlobalsBooleans, BothTextFormsAndTheReader)
{
    EXPECT_EQ(boolStr(true), "True");
    EXPECT_EQ(boolStr(false), "False");
    EXPECT_EQ(boolString(true), "true");
    EXPECT_EQ(boolString(false), "false");
    const QList<std::pair<QString, bool>> cases = {{"TRUE", true},   {"true", true}, {"True", true},
                                                   {"", false},      {"1", false},   {" true", false},
                                                   {"true ", false}, {"yes", false}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(stringBool(text), expected) << text.toStdString();
        EXPECT_EQ(boolvalue(text), expected) << text.toStdString();
    }
}

TEST(GlobalsCellBreaks, CRBecomesUnitSeparatorThenBR)
{
    const QString text = QStringLiteral("a\r\nb");
    // ConvertCRs turns the CR of a CR LF pair into character 31 and keeps the LF.
    const QString converted = ConvertCRs(text);
    EXPECT_EQ(converted, QString("a") + QChar(31) + "\nb");
    // ConvertCRtoBR replaces character 31 with "<BR />". A bare CR is not touched, so cell breaks
    // must pass through ConvertCRs first.
    EXPECT_EQ(ConvertCRtoBR(converted), "a<BR />\nb");
    EXPECT_EQ(ConvertCRtoBR("x\ry"), "x\ry");
    // EncloseInString puts the separator on both ends. Searching for ",6," then matches a whole
    // item, so it finds "6" in "6,22" but not inside "16". An empty text gives just two
    // separators.
    EXPECT_EQ(EncloseInString("", ","), ",,");
    EXPECT_TRUE(EncloseInString("6,22", ",").contains(EncloseInString("6", ",")));
    EXPECT_FALSE(EncloseInString("16,22", ",").contains(EncloseInString("6", ",")));
}

TEST(GlobalsNumbers, LeadingNumberRule)
{
    // Val reads the longest leading number and ignores the rest. It takes leading spaces, a sign,
    // digits with one point, and an exponent only when digits follow it. So "1e+" gives 1, "1.2.3"
    // gives 1.2 and "1,5" gives 1. Text with no digits gives 0, and an exponent out of range gives
    // HUGE_VAL.
    const QList<std::pair<QString, double>> cases = {
        {"12", 12},         {"-5", -5},  {"+3", 3},  {"1.5", 1.5},    {"1.5abc", 1.5},
        {"  42", 42},       {".5", 0.5}, {"5.", 5},  {"-.25", -0.25}, {"1e3", 1000},
        {"2.5E-2x", 0.025}, {"1e", 1},   {"1e+", 1}, {"abc", 0},      {"", 0},
        {"-", 0},           {".", 0},    {"1,5", 1}, {"1.2.3", 1.2},  {"1e999", HUGE_VAL},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Val(text), expected) << text.toStdString();
}

TEST(GlobalsNumbers, IntegersDropTheFractionAndClamp)
{
    // ValInt cuts the fraction toward zero, so "-2.7" gives -2. It clamps to the int range:
    // "2147483648", one past the top, gives 2147483647. It also follows Val's exponent rule, so
    // "1e3" gives 1000.
    const QList<std::pair<QString, int>> cases = {
        {"2.7", 2}, {"-2.7", -2}, {"7", 7}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
        {" \t-42", -42}, {"+3", 3}, {"007", 7}, {"12abc", 12}, {"1e3", 1000}, {"5.", 5}, {"-", 0},
        {"", 0}, {"-0", 0}, {"999999999", 999999999}, {"2147483648", 2147483647}, {"0000000000012", 12},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ValInt(text), expected) << text.toStdString();
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(2.5), "2.5");
    // Str must print enough digits for Val to read back the exact double. 0.1 + 0.2 is not 0.3, so
    // a short format would fail here.
    EXPECT_EQ(Val(Str(0.1 + 0.2)), 0.1 + 0.2);
}

TEST(GlobalsNumbers, Splitting)
{
    EXPECT_EQ(SplitToIntArray("6,22,34,50", ","), (QList<int>{6, 22, 34, 50}));
    // Each piece goes through the integer rule. Empty and non-numeric pieces become 0 rather than
    // being dropped, and "1.9" becomes 1.
    EXPECT_EQ(SplitToIntArray("6,,x,50", ","), (QList<int>{6, 0, 0, 50}));
    EXPECT_EQ(SplitToIntArray("2.7", ","), QList<int>{2});
    EXPECT_EQ(SplitToIntArray("1.9,7", ","), (QList<int>{1, 7}));
    // The separator may be longer than one character.
    EXPECT_EQ(SplitToDouble("1.5::2", "::"), (QList<double>{1.5, 2}));
}

TEST(GlobalsStrip, RemovesWhatEachPromises)
{
    struct Case
    {
        QString (*strip)(const QString&);
        QString text;
        QString expected;
    };
    // Strip_All drops spaces, tabs, CR, LF and character 3. Strip_Returns keeps spaces but drops
    // the tab. Strip_Whitespace collapses a run of spaces to one and drops CR and LF. In "a\n b"
    // it also drops the space after the LF, but it keeps a tab.
    const QList<Case> cases = {
        {Strip_All, "a b\tc", "abc"},       {Strip_All, QString("a\r\nb") + QChar(3), "ab"},
        {Strip_Returns, "a b\tc", "a bc"},  {Strip_Whitespace, "a     b", "a b"},
        {Strip_Whitespace, "x\r\ny", "xy"}, {Strip_Whitespace, "a  \r  b", "a b"},
        {Strip_Whitespace, "a\tb", "a\tb"}, {Strip_Whitespace, "a\n b", "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.strip(c.text), c.expected) << c.text.toStdString();
}
