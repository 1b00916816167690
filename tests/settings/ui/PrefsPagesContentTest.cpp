// The Reports, Printing and Field Names pages: what they show for a pool, their enabling rules,
// what OK stores from them, and the "Update Results" switch that sets itself at once.
#include "PrefsFixture.h"

#include "controls/ui/FontEditField.h"
#include "reports/styles/StyledText.h"

#include <QTextDocument>

namespace {

// The check boxes of the Reports and Printing pages: their state in a pool without settings.
const struct
{
    // Object name looked up through the fixture's box(); it must match the widget's name character
    // for character, an index in parentheses included, or the lookup finds no box.
    const char* box;
    bool checked;
    // Every row expects the box enabled, so a default that left a controlling box cleared would
    // fail here; the rules that disable boxes are tried in
    // ABoxThatDisablesOthersLeavesTheirValuesWhichAreStillStored.
    bool enabled;
} kDefaultBoxes[] = {
    {"cbDisplayTitle", false, true},
    {"cbCompactView", true, true},
    {"cbTeamsEliminated", true, true},
    {"cbShowResults", true, true},
    {"cbIncludeUpsetsInTotal", true, true},
    {"cbIncludeUpsetsInScores", true, true},
    {"cbDisplayDate", true, true},
    {"cbDisplayTime", true, true},
    {"cbTeamRecords", true, true},
    {"cbMovement", false, true},
    {"cbPromptPossibles", true, true},
    {"cbInclDontCountsinPct", true, true},
    {"cbIncludeBogusEntires", false, true},
    {"cbBracketLinks", false, true},
    {"cbWebScores", true, true},
    {"cbBracketType", true, true},
    {"cbIncludeEmalLink", false, true},
    {"cbIncludeInfo(0)", false, true},
    {"cbIncludeInfo(4)", false, true},
    {"cbBracketHorizontal", false, true},
    {"cbShowFiles", true, true},
    {"cbCreateXMLFiles", false, true},
    {"cbReportsDisplayTitle", true, true},
    {"cbReportsShowDate", true, true},
    {"cbDisplayPageNumbers", false, true},
    {"cbPrintEmail", true, true},
};

// Turns the editor's document into styled runs and expects exactly one, so a header or footer that
// mixes fonts or sizes fails here. QList::value(0) returns a default Run when the list is empty,
// so the caller's field checks still run and report instead of indexing past the end.
StyledText::Run onlyRun(const FontEditField* area)
{
    const StyledText text = StyledText::FromDocument(*area->document());
    EXPECT_EQ(text.runs.size(), 1);
    return text.runs.value(0);
}

// The pool is opened with no stored settings, so every value checked below is what the pages show
// when no key exists for it.
TEST_F(PrefsTest, APoolWithoutSettingsShowsEveryDefaultOfTheReportsAndPrintingPages)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    // The box name is streamed into each failure so that a mismatch names the box rather than just
    // the loop pass.
    for (const auto& expected : kDefaultBoxes) {
        const QCheckBox* shown = box(*prefs, QLatin1String(expected.box));
        EXPECT_EQ(shown->isChecked(), expected.checked) << expected.box;
        EXPECT_EQ(shown->isEnabled(), expected.enabled) << expected.box;
    }
    EXPECT_EQ(field(*prefs, QStringLiteral("efPoolTitle"))->text(), QStringLiteral("Harborvale 2016"));
    EXPECT_EQ(field(*prefs, QStringLiteral("efWebTableRows"))->text(), QStringLiteral("1000"));
    // The score format combo shows "0" here, and the next test shows that a stored format replaces
    // it as the current text.
    EXPECT_EQ(combo(*prefs, QStringLiteral("cBoxScoreFormat"))->currentText(), QStringLiteral("0"));
    EXPECT_EQ(combo(*prefs, QStringLiteral("cBoxWebReportExtension"))->currentText(), QStringLiteral(".htm"));
    // The popup size fields and their two labels start disabled; the next test shows them enabled
    // once "BracketLink Opens in new Window" is stored as True.
    for (const char* dimension :
         {"efBktWinPopupWidth", "efBktWinPopupHeight", "stBktWinPopupText(0)", "stBktWinPopupText(1)"})
        EXPECT_FALSE(named<QWidget>(*prefs, QLatin1String(dimension))->isEnabled()) << dimension;
    // Width and height show 1000 and 750 even while disabled, and OK writes them back joined as
    // "1000,750".
    EXPECT_EQ(field(*prefs, QStringLiteral("efBktWinPopupWidth"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(field(*prefs, QStringLiteral("efBktWinPopupHeight"))->text(), QStringLiteral("750"));
    EXPECT_EQ(field(*prefs, QStringLiteral("efReportsHeaderMargin"))->text(), QStringLiteral("0.5"));
    EXPECT_EQ(field(*prefs, QStringLiteral("efReportsFooterMargin"))->text(), QStringLiteral("0.5"));

    // The header default is one run of 18-point bold Arial, while the footer below is one run of
    // 10-point plain Arial in black.
    const StyledText::Run header = onlyRun(prefs->cclPrefs()->efHeaderST());
    EXPECT_EQ(header.text, QStringLiteral("Report Title"));
    EXPECT_EQ(header.font, QStringLiteral("Arial"));
    EXPECT_EQ(header.size, 18);
    EXPECT_TRUE(header.bold);
    EXPECT_EQ(header.color, QColor(0x00, 0x00, 0x80));
    const StyledText::Run footer = onlyRun(prefs->cclPrefs()->efFooterST());
    EXPECT_EQ(footer.text, QStringLiteral("Report Footer"));
    EXPECT_EQ(footer.font, QStringLiteral("Arial"));
    EXPECT_EQ(footer.size, 10);
    EXPECT_FALSE(footer.bold);
    EXPECT_EQ(footer.color, QColor(Qt::black));
}

TEST_F(PrefsTest, StoredSettingsAreShownAndWrittenBackAsTheyWillBeRead)
{
    PoolFileBuilder pool;
    FileClass& stored = pool.store;
    // The key is a "don't ask" flag and the box a "prompt" flag, so a stored True shows
    // cbPromptPossibles unchecked, and an unchecked box is written back as True.
    stored.SetString(QStringLiteral("Dont Ask for Possible Outcomes"), QStringLiteral("True"));
    // A lone number with no comma, which the page reads as the default size.
    stored.SetString(QStringLiteral("BracketLink Window Popup Dimensions"), QStringLiteral("800"));
    // Not a number, so the rows field shows 0 for it.
    stored.SetString(QStringLiteral("Web Table Rows Count"), QStringLiteral("abc"));
    stored.SetString(QStringLiteral("Scoring Number Format"), QStringLiteral("#,##0.0"));
    stored.SetString(QStringLiteral("Web Reports Extension"), QStringLiteral(".shtml"));
    // Stored True enables the popup size fields, as the enabled height field below expects.
    stored.SetString(QStringLiteral("BracketLink Opens in new Window"), QStringLiteral("True"));
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);

    EXPECT_FALSE(box(*prefs, QStringLiteral("cbPromptPossibles"))->isChecked());
    // A size that is no "width,height" reads as the default size.
    EXPECT_EQ(field(*prefs, QStringLiteral("efBktWinPopupWidth"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(field(*prefs, QStringLiteral("efBktWinPopupHeight"))->text(), QStringLiteral("750"));
    EXPECT_TRUE(field(*prefs, QStringLiteral("efBktWinPopupHeight"))->isEnabled());
    // "abc" read as a number gives 0, and that 0 is what OK writes back.
    EXPECT_EQ(field(*prefs, QStringLiteral("efWebTableRows"))->text(), QStringLiteral("0"));
    EXPECT_EQ(combo(*prefs, QStringLiteral("cBoxScoreFormat"))->currentText(), QStringLiteral("#,##0.0"));
    EXPECT_EQ(combo(*prefs, QStringLiteral("cBoxWebReportExtension"))->currentText(), QStringLiteral(".shtml"));

    // Checking and then clearing ends with the box as loaded, but runs its change handling twice;
    // the value written on OK must still be True.
    box(*prefs, QStringLiteral("cbPromptPossibles"))->setChecked(true);
    box(*prefs, QStringLiteral("cbPromptPossibles"))->setChecked(false);
    // An empty number field is refused, not stored as 0.
    field(*prefs, QStringLiteral("efWebTableRows"))->clear();
    // Emptied so that only the message raised by this OK is compared.
    messages.clear();
    prefs->bOK()->click();
    // The refused OK leaves the window open, and nothing has been written yet.
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_EQ(messages.messages(),
              QStringList{"Rows Per Page for Web Reports must be a whole number from 0 to 1000000."});
    // 0 lies in the accepted range 0 to 1000000, so this second OK closes the window.
    field(*prefs, QStringLiteral("efWebTableRows"))->setText(QStringLiteral("0"));
    prefs->bOK()->click();
    EXPECT_FALSE(prefs->isVisible());
    const FileClass& after = store(window);
    EXPECT_EQ(after.GetString(QStringLiteral("Dont Ask for Possible Outcomes"), {}), QStringLiteral("True"));
    // The size that was read as the default is written in width,height form, replacing the lone
    // "800".
    EXPECT_EQ(after.GetString(QStringLiteral("BracketLink Window Popup Dimensions"), {}),
              QStringLiteral("1000,750"));
    EXPECT_EQ(after.GetString(QStringLiteral("Web Table Rows Count"), {}), QStringLiteral("0"));
    EXPECT_EQ(after.GetString(QStringLiteral("Scoring Number Format"), {}), QStringLiteral("#,##0.0"));
    EXPECT_EQ(after.GetString(QStringLiteral("Web Reports Extension"), {}), QStringLiteral(".shtml"));
}

TEST_F(PrefsTest, ABoxThatDisablesOthersLeavesTheirValuesWhichAreStillStored)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    // Checked before its controlling box is cleared, to show that disabling a box keeps its value.
    box(*prefs, QStringLiteral("cbIncludeInfo(2)"))->setChecked(true);
    // Clearing cbBracketType disables the email-link box and all five Include Info boxes listed
    // below.
    box(*prefs, QStringLiteral("cbBracketType"))->setChecked(false);
    const QStringList dependent = {"cbIncludeEmalLink", "cbIncludeInfo(0)", "cbIncludeInfo(1)",
                                   "cbIncludeInfo(2)",  "cbIncludeInfo(3)", "cbIncludeInfo(4)"};
    for (const QString& name : dependent)
        EXPECT_FALSE(box(*prefs, name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(box(*prefs, QStringLiteral("cbIncludeInfo(2)"))->isChecked());
    // cbReportsDisplayTitle controls cbReportsShowDate in the same way.
    box(*prefs, QStringLiteral("cbReportsDisplayTitle"))->setChecked(false);
    EXPECT_FALSE(box(*prefs, QStringLiteral("cbReportsShowDate"))->isEnabled());
    EXPECT_TRUE(box(*prefs, QStringLiteral("cbReportsShowDate"))->isChecked());

    prefs->bOK()->click();
    // The cleared cbBracketType is written under "Use Javascript Brackets" as False.
    EXPECT_EQ(store(window).GetString(QStringLiteral("Use Javascript Brackets"), {}),
              QStringLiteral("False"));
    // A box that is disabled still has its value written on OK.
    EXPECT_EQ(store(window).GetString(QStringLiteral("Include Info2 on Brackets"), {}),
              QStringLiteral("True"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Display Report Date"), {}), QStringLiteral("True"));

    // Opened again, the boxes come up disabled although their controlling box changes nothing.
    auto again = openPrefs(window);
    // Enabling is worked out from the stored values when the window opens, not only when a
    // controlling box is clicked.
    EXPECT_FALSE(box(*again, QStringLiteral("cbIncludeEmalLink"))->isEnabled());
    EXPECT_FALSE(box(*again, QStringLiteral("cbReportsShowDate"))->isEnabled());
}

// An emptied header must be stored as an empty string rather than dropped, or reopening would
// bring back the default "Report Title".
TEST_F(PrefsTest, AnEmptiedHeaderStaysEmpty)
{
    FakePoolWindow* window = openPool();
    {
        // The inner scope ends this window before the store is read and a second window is opened.
        auto prefs = openPrefs(window);
        prefs->cclPrefs()->efHeaderST()->clear();
        prefs->bOK()->click();
    }
    EXPECT_TRUE(store(window).HasKey(QStringLiteral("Reports Header Styled Text")));
    // The fallback "absent" tells a missing key from an empty value: getting an empty string means
    // the key holds the empty text.
    EXPECT_EQ(store(window).GetString(QStringLiteral("Reports Header Styled Text"), QStringLiteral("absent")),
              QString());
    auto again = openPrefs(window);
    EXPECT_TRUE(again->cclPrefs()->efHeaderST()->toPlainText().isEmpty());
    // The footer, left alone, keeps its default text.
    EXPECT_EQ(again->cclPrefs()->efFooterST()->toPlainText(), QStringLiteral("Report Footer"));
}

TEST_F(PrefsTest, UpdateResultsIsStoredAtOnceAndCancelKeepsIt)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    // The switch starts cleared in a pool without settings.
    EXPECT_FALSE(prefs->cclPrefs()->cbUpdateScores()->isChecked());
    // Checking the box alone writes the key; no OK is clicked.
    prefs->cclPrefs()->cbUpdateScores()->setChecked(true);
    // Cancel does not take back the value the box has already written.
    prefs->bCancel()->click();
    EXPECT_EQ(store(window).GetString(QStringLiteral("Update The Results"), {}), QStringLiteral("True"));
    EXPECT_TRUE(openPrefs(window)->cclPrefs()->cbUpdateScores()->isChecked());
}

// Fourteen keys: a name and a multiline flag for each of the seven fields.
TEST_F(PrefsTest, TheFieldNamesPageShowsTheNamesAndWritesAllFourteenKeysOnOk)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Default names of fields 0 to 6; the five Include Info boxes are labelled with names 2 to 6.
    const QStringList names = {"Display Name", "Email",   "First Name", "Last Name",
                               "Phone",        "Address", "Smack"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(editor->fldInfo(i)->text(), names[i]);
        // Fields 5 and 6 are multiline by default.
        EXPECT_EQ(editor->cbMultiline(i)->isChecked(), i >= 5) << i;
        // Fields 0 and 1 have their multiline box hidden.
        EXPECT_EQ(editor->cbMultiline(i)->isHidden(), i < 2) << i;
    }
    // Field 1, the Email field, cannot be renamed.
    EXPECT_FALSE(editor->fldInfo(1)->isEnabled());
    // Include Info box i takes the name of field i + 2, so box 0 reads "First Name".
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(editor->cbIncludeInfo(i)->text(), names[i + 2]);

    // A renamed field names its "Include Info" box at once.
    editor->fldInfo(4)->setText(QStringLiteral("Mobile"));
    // Field 4 maps to Include Info box 4 - 2 = 2, which shows the new name without waiting for OK.
    EXPECT_EQ(editor->cbIncludeInfo(2)->text(), QStringLiteral("Mobile"));
    editor->fldInfo(0)->setText(QStringLiteral("Nickname"));
    // Makes field 2 multiline, so fields 2, 5 and 6 are stored as True after OK.
    editor->cbMultiline(2)->setChecked(true);

    prefs->bOK()->click();
    const FileClass& after = store(window);
    // Expected names after OK: the defaults with fields 0 and 4 renamed.
    QStringList stored = names;
    stored[0] = QStringLiteral("Nickname");
    stored[4] = QStringLiteral("Mobile");
    for (int i = 0; i < 7; ++i) {
        // The "absent" fallback makes a missing key fail, so all seven names must be written, the
        // unchanged ones included.
        EXPECT_EQ(after.GetString(QStringLiteral("Entry Field Name %1").arg(i), QStringLiteral("absent")),
                  stored[i]);
        // Flags are stored as the strings "True" and "False".
        EXPECT_EQ(after.GetString(QStringLiteral("Entry Field Mult Lines %1").arg(i), {}),
                  i == 2 || i >= 5 ? QStringLiteral("True") : QStringLiteral("False"))
            << i;
    }
    // The bracket pane follows the names and the flags, each announced once.
    for (int i = 0; i < 7; ++i) {
        // Each of the fourteen keys is announced exactly once, whether or not its value changed.
        EXPECT_EQ(window->announced.count(PoolKeys::EntryFieldName(i).name), 1) << i;
        EXPECT_EQ(window->announced.count(PoolKeys::EntryFieldMultiLine(i).name), 1) << i;
    }
}

TEST_F(PrefsTest, CancelWritesNoFieldName)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    prefs->cclPrefs()->fldInfo(3)->setText(QStringLiteral("Surname"));
    prefs->bCancel()->click();
    // Cancel leaves every name key unwritten, the unchanged ones too: the names shown came from no
    // stored key.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(store(window).HasKey(QStringLiteral("Entry Field Name %1").arg(i))) << i;
    // Reopening shows the default name, not the text typed before Cancel.
    EXPECT_EQ(openPrefs(window)->cclPrefs()->fldInfo(3)->text(), QStringLiteral("Last Name"));
}

} // namespace
