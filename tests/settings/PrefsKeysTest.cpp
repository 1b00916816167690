// The pool settings the settings window shows: the keys of the check boxes, shown with their
// declared defaults, and the conversions between the fields and the pool store.
#include "../pool/PoolDocumentFixture.h"

#include "model/FileClass.h"
#include "model/PoolKeys.h"
#include "reports/styles/XMLStyledText.h"
#include "settings/PrefsKeys.h"
#include "settings/TeamsPage.h"

#include <gtest/gtest.h>

#include <stdexcept>

// BoxValue reads a check box's state from the pool store by the box's widget name. With no keys
// stored, the table pins a few defaults by hand. The loop ties every box in BoxKeys() to its key's
// fallback, flipped where the box is inverted.
TEST(PrefsKeys, ABoxShowsItsKeyOrItsDefault)
{
    FileClass pool;
    // A pool without keys: every box shows its default.
    const struct
    {
        const char* box;
        bool shown;
    } defaults[] = {
        {"cbDisplayTitle", false},       {"cbCompactView", true},         {"cbMovement", false},
        {"cbPromptPossibles", true},     {"cbBracketType", true},         {"cbIncludeEmalLink", false},
        {"cbIncludeInfo(4)", false},     {"cbMultiline(4)", false},       {"cbMultiline(5)", false},
        {"cbShowFiles", true},           {"cbDisplayPageNumbers", false}, {"cbDisplayFirstFour", true},
        {"cbInclDontCountsinPct", true},
    };
    for (const auto& box : defaults)
        EXPECT_EQ(PrefsKeys::BoxValue(pool, QLatin1String(box.box)), box.shown) << box.box;
    // Every box shows its key's declared default, inverted where the box is.
    for (const PrefsKeys::BoxKey& box : PrefsKeys::BoxKeys())
        EXPECT_EQ(PrefsKeys::BoxValue(pool, box.box), box.key.fallback.toBool() != box.inverted)
            << box.box.toStdString();
    // The address and comments fields are laid out as several lines, whatever the pool says.
    for (int field = 0; field < PrefsKeys::kEntryFields; ++field)
        EXPECT_EQ(PrefsKeys::MultiLineLaidOut(field), field >= 5) << field;

    // A stored "TRUE" checks cbIncludeInfo(3), but "yes" is not read as true and leaves
    // cbDisplayDate unchecked. A box name BoxKeys() lacks throws std::out_of_range.
    pool.SetString(QStringLiteral("Include Info3 on Brackets"), QStringLiteral("TRUE"));
    pool.SetString(QStringLiteral("Web Display Date"), QStringLiteral("yes"));
    EXPECT_TRUE(PrefsKeys::BoxValue(pool, QStringLiteral("cbIncludeInfo(3)")));
    EXPECT_FALSE(PrefsKeys::BoxValue(pool, QStringLiteral("cbDisplayDate")));
    EXPECT_THROW(PrefsKeys::BoxValue(pool, QStringLiteral("cbUpdateScores")), std::out_of_range);
}

// The store keeps the opposite of the box: a stored true shows the box unchecked. Checking it
// writes "False" and unchecking it writes "True", as those capitalised words.
TEST(PrefsKeys, ThePossibleOutcomesBoxShowsAndSetsTheNegation)
{
    FakePoolView view;
    PoolDocument pool(view);
    pool.SetSetting(PoolKeys::DontAskOutcomes, true);
    EXPECT_FALSE(PrefsKeys::BoxValue(pool.fc(), QStringLiteral("cbPromptPossibles")));
    PrefsKeys::SetBoxValue(pool, QStringLiteral("cbPromptPossibles"), true);
    EXPECT_EQ(pool.fc().GetString(QStringLiteral("Dont Ask for Possible Outcomes"), {}),
              QStringLiteral("False"));
    PrefsKeys::SetBoxValue(pool, QStringLiteral("cbPromptPossibles"), false);
    EXPECT_EQ(pool.fc().GetString(QStringLiteral("Dont Ask for Possible Outcomes"), {}),
              QStringLiteral("True"));
}

// PopupDimensions splits "width,height" at the comma and leaves a missing part empty, and storing
// an empty height keeps the comma. IntegerOf and MarginOf read the leading number and ignore what
// follows ("25.9 rows" gives 25, ".75in" gives 0.75), with 0 for no number. MarginText writes 1
// without a decimal point.
TEST(PrefsKeys, DimensionsNumbersAndMarginsConvert)
{
    using PrefsKeys::PopupDimensions;
    EXPECT_EQ(PopupDimensions(QStringLiteral("1000,750")),
              qMakePair(QStringLiteral("1000"), QStringLiteral("750")));
    EXPECT_EQ(PopupDimensions(QStringLiteral("800")), qMakePair(QStringLiteral("800"), QString()));
    EXPECT_EQ(PopupDimensions(QString()), qMakePair(QString(), QString()));
    EXPECT_EQ(PrefsKeys::PopupDimensionsToStore(QStringLiteral("800"), QString()), QStringLiteral("800,"));

    EXPECT_EQ(PrefsKeys::IntegerOf(QStringLiteral("abc")), 0);
    EXPECT_EQ(PrefsKeys::IntegerOf(QString()), 0);
    EXPECT_EQ(PrefsKeys::IntegerOf(QStringLiteral("25.9 rows")), 25);
    EXPECT_EQ(PrefsKeys::IntegerText(1000), QStringLiteral("1000"));
    EXPECT_EQ(PrefsKeys::MarginText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(PrefsKeys::MarginText(1), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(PrefsKeys::MarginOf(QStringLiteral(".75in")), 0.75);
}

// With no header or footer stored, StyledTextOf parses the key's fallback XML. The header is one
// bold navy Arial 18 run "Report Title", and the footer is a plain black size-10 run "Report
// Footer".
TEST(PrefsKeys, TheHeaderAndFooterDefaultsAndAnEmptiedHeader)
{
    FileClass pool;
    const auto header = PrefsKeys::StyledTextOf(pool, PoolKeys::PrintHeader);
    ASSERT_TRUE(header);
    ASSERT_EQ(header->runs.size(), 1);
    EXPECT_EQ(header->runs[0].text, QStringLiteral("Report Title"));
    EXPECT_EQ(header->runs[0].font, QStringLiteral("Arial"));
    EXPECT_EQ(header->runs[0].size, 18);
    EXPECT_EQ(header->runs[0].color, QColor(0x00, 0x00, 0x80));
    EXPECT_TRUE(header->runs[0].bold);
    EXPECT_FALSE(header->runs[0].italic || header->runs[0].underline);
    EXPECT_TRUE(PoolKeys::PrintHeader.fallback.toString().startsWith(
        QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));

    const auto footer = PrefsKeys::StyledTextOf(pool, PoolKeys::PrintFooter);
    ASSERT_TRUE(footer);
    ASSERT_EQ(footer->runs.size(), 1);
    EXPECT_EQ(footer->runs[0].text, QStringLiteral("Report Footer"));
    EXPECT_EQ(footer->runs[0].size, 10);
    EXPECT_EQ(footer->runs[0].color, QColor(Qt::black));
    EXPECT_FALSE(footer->runs[0].bold);

    // An emptied header is stored empty, and the next reading keeps it empty.
    const QString emptied = PrefsKeys::StyledTextToStore(StyledText());
    EXPECT_TRUE(emptied.isEmpty());
    pool.SetString(PoolKeys::PrintHeader.name, emptied);
    // A key that is present but empty gives no style at all, so the fallback header is not used.
    EXPECT_FALSE(PrefsKeys::StyledTextOf(pool, PoolKeys::PrintHeader));

    // A run in Arial is stored without naming the font.
    const QString stored = PrefsKeys::StyledTextToStore(*header);
    EXPECT_FALSE(stored.contains(QLatin1String("Font=")));
    // The stored form still parses back with XMLStyledText to the same run text.
    EXPECT_EQ(XMLStyledText::LoadStyleFromString(stored)->runs[0].text, QStringLiteral("Report Title"));
}

// Blank, zero, non-numbers and 0.5 get the blank-or-zero text. Negatives, values over 100, and
// text with trailing letters or an exponent get the out-of-range text, while 12.7 passes.
TEST(PrefsKeys, ThePayoutPlacesMustBeOneToAHundred)
{
    const struct
    {
        const char* text;
        // A reference to each expected constant, so every case compares against the exact texts
        // PrefsKeys exports, which are pinned below.
        const QString& problem;
    } cases[] = {
        {"", PrefsKeys::kPlacesBlankOrZero},
        {"0", PrefsKeys::kPlacesBlankOrZero},
        {"abc", PrefsKeys::kPlacesBlankOrZero},
        {"0.5", PrefsKeys::kPlacesBlankOrZero},
        {"-3", PrefsKeys::kPlacesOutOfRange},
        {"101", PrefsKeys::kPlacesOutOfRange},
        {"1000", PrefsKeys::kPlacesOutOfRange},
        {"999999999", PrefsKeys::kPlacesOutOfRange},
        // Text after the number, or an exponent, would be stored as a number the field does not show.
        {"7abc", PrefsKeys::kPlacesOutOfRange},
        {"1e2", PrefsKeys::kPlacesOutOfRange},
        {"1e400", PrefsKeys::kPlacesOutOfRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrefsKeys::PayoutPlacesProblem(QLatin1String(c.text)), c.problem) << c.text;
    for (const char* fine : {"1", "3", "5", "100", "12.7"})
        EXPECT_TRUE(PrefsKeys::PayoutPlacesProblem(QLatin1String(fine)).isEmpty()) << fine;
    EXPECT_EQ(PrefsKeys::kPlacesOutOfRange, QStringLiteral("Payout Places must be between 1 and 100."));
    EXPECT_EQ(PrefsKeys::kPlacesBlankOrZero, QStringLiteral("Payout Places can not be blank or zero."));
}

// The seven entry fields' default names, in order. Each field's multi-line box is bound to the key
// "Entry Field Mult Lines" followed by the field's index.
TEST(PrefsKeys, FieldNamesAndTheirDefaults)
{
    const QStringList names = {"Display Name", "Email",   "First Name", "Last Name",
                               "Phone",        "Address", "Smack"};
    for (int field = 0; field < PrefsKeys::kEntryFields; ++field) {
        EXPECT_EQ(PrefsKeys::EntryFieldNameDefault(field), names[field]);
        EXPECT_EQ(PrefsKeys::BoxKeyOf(PrefsKeys::MultiLineBox(field)).key.name,
                  QStringLiteral("Entry Field Mult Lines %1").arg(field));
    }
}

// TypedNumber gives the value to store, or nothing when the text is refused; NumberProblem must
// then return the field's message naming it and its range. Only the margins take 0.5. "-5",
// "1e400", "99999999999" and "7abc" are refused by all five fields, the last though it starts with
// a number.
TEST(PrefsKeys, EachNumberFieldTakesAFiniteNumberInItsRangeAndNamesBothOtherwise)
{
    using namespace PrefsKeys;
    const QString rows = "Rows Per Page for Web Reports must be a whole number from 0 to 1000000.";
    const QString header = "Header Margin must be a number from 0 to 5.";
    const QString footer = "Footer Margin must be a number from 0 to 5.";
    const QString width = "Bracket Window Width must be a whole number from 1 to 99999.";
    const QString height = "Bracket Window Height must be a whole number from 1 to 99999.";
    const QString seed = "Seed must be a whole number from 1 to 16.";
    const struct
    {
        const NumberField& field;
        QString refused;
        // What is stored for each of "", "abc", "-5", "0.5", "1e400", "99999999999", "7abc".
        QList<std::optional<double>> taken;
    } cases[] = {
        {kTableRowsField,
         rows,
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {kHeaderMarginField,
         header,
         {std::nullopt, std::nullopt, std::nullopt, 0.5, std::nullopt, std::nullopt, std::nullopt}},
        {kFooterMarginField,
         footer,
         {std::nullopt, std::nullopt, std::nullopt, 0.5, std::nullopt, std::nullopt, std::nullopt}},
        {kPopupWidthField,
         width,
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {kPopupHeightField,
         height,
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    const QStringList texts = {"", "abc", "-5", "0.5", "1e400", "99999999999", "7abc"};
    for (const auto& c : cases) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Names the field and the text in any failure inside this loop.
            SCOPED_TRACE((c.field.name + " " + texts[i]).toStdString());
            EXPECT_EQ(TypedNumber(c.field, texts[i]), c.taken[i]);
            EXPECT_EQ(NumberProblem(c.field, texts[i]), c.taken[i] ? QString() : c.refused);
        }
    }
    // Surrounding spaces are trimmed, and 5.5 exceeds the margins' upper bound of 5.
    EXPECT_EQ(TypedNumber(kTableRowsField, " 25 "), 25.0);
    EXPECT_EQ(TypedNumber(kHeaderMarginField, "1.25"), 1.25);
    EXPECT_EQ(TypedNumber(kPopupWidthField, "1000"), 1000.0);
    EXPECT_EQ(TypedNumber(kHeaderMarginField, "5.5"), std::nullopt);
    // SeedProblem refuses all seven texts, including 0.5 as not whole. It accepts 16 and " 1" and
    // refuses 17.
    for (const QString& text : texts)
        EXPECT_EQ(TeamsPage::SeedProblem(text), seed) << text.toStdString();
    EXPECT_TRUE(TeamsPage::SeedProblem("16").isEmpty());
    EXPECT_TRUE(TeamsPage::SeedProblem(" 1").isEmpty());
    EXPECT_EQ(TeamsPage::SeedProblem("17"), seed);
}

// An extension passes as a dot followed only by letters and digits, in either case, within a
// length limit: ".shtml5" passes and ".htmlhtmlx" is refused. A missing or lone dot, quotes,
// slashes, spaces and a trailing slash all get kExtensionRefused.
TEST(PrefsKeys, ThePageExtensionIsADotAndAFewLettersAndDigits)
{
    for (const char* fine : {".htm", ".html", ".php", ".HTM", ".shtml5"})
        EXPECT_TRUE(PrefsKeys::ExtensionProblem(QLatin1String(fine)).isEmpty()) << fine;
    for (const char* refused : {"", "htm", ".", ".htm\"onmouseover=\"alert(21)\"x=\"", ".htm'-alert(22)-'",
                                "/../../escaped.htm", ".h tm", ".htmlhtmlx", ".htm/"})
        EXPECT_EQ(PrefsKeys::ExtensionProblem(QLatin1String(refused)), PrefsKeys::kExtensionRefused)
            << refused;
}
