// The editable grid's key filter and its walk between editable cells.
#include "controls/EditListboxRules.h"

#include <gtest/gtest.h>

using EditListboxRules::NextEditableColumn;
using EditListboxRules::RefuseKey;

// RefuseKey returns true when the keystroke must be dropped. It decides from the key text, the key
// code, the column type, the number and decimal flags, and the text already held in the cell.
TEST(EditListboxRules, KeyFilterPerColumn)
{
    struct Case
    {
        const char* key;
        int type;
        bool number;
        bool decimal;
        const char* held;
        bool refused;
    };
    // In the cases, a type-0 number column takes digits but refuses '-'. It also refuses '.'
    // unless decimals are allowed. Type 3 takes letters of either case and refuses digits and '_'.
    // For type 6 with "12." held, '1' and '2' pass, but '3' and a second '.' are refused.
    const Case cases[] = {
        {"5", 0, true, false, "", false},   {"-", 0, true, false, "", true},
        {".", 0, true, false, "", true},    {".", 0, true, true, "1.", false},
        {"a", 0, true, true, "", true},     {"x", 0, false, false, "", false},
        {"x", 3, false, false, "", false},  {"X", 3, false, false, "", false},
        {"7", 3, false, false, "", true},   {"_", 3, false, false, "", true},
        {"1", 6, true, true, "12.", false}, {"2", 6, true, true, "12.", false},
        {"3", 6, true, true, "12.", true},  {".", 6, true, true, "12.", true},
        {"3", 6, true, true, "12", false},  {"x", 6, true, true, "12", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            RefuseKey(c.key, QChar::fromLatin1(c.key[0]).unicode(), c.type, c.number, c.decimal, c.held),
            c.refused)
            << c.key << " type " << c.type << " held " << c.held;
    // Control keys always pass.
    for (int code : {8, 9, 13, 27, 28, 127})
        EXPECT_FALSE(RefuseKey(QString(QChar(code)), code, 3, true, false, "1.")) << code;
}

// NextEditableColumn steps from the given start column by the given direction and wraps within the
// row. It returns the first column the predicate accepts, or -1 after a full lap without one.
TEST(EditListboxRules, WalkWrapsWithinTheRowAndEndsAfterOneLap)
{
    // Five columns; 1 and 3 editable; 4 editable but hidden.
    auto usable = [](int c) { return c == 1 || c == 3; };
    EXPECT_EQ(NextEditableColumn(4, 1, 5, usable), 1);  // Tab from 3 wraps to 1
    EXPECT_EQ(NextEditableColumn(0, -1, 5, usable), 3); // Shift-Tab from 1
    EXPECT_EQ(NextEditableColumn(2, 1, 5, usable), 3);
    // A start past the last column wraps round, so the first usable column, 1, is returned.
    EXPECT_EQ(NextEditableColumn(5, 1, 5, usable), 1);
    EXPECT_EQ(NextEditableColumn(-1, -1, 5, usable), 3);
    EXPECT_EQ(NextEditableColumn(0, 1, 5, [](int) { return false; }), -1);
    // A row with zero columns gives -1 before the predicate is ever consulted.
    EXPECT_EQ(NextEditableColumn(0, 1, 0, usable), -1);
}
