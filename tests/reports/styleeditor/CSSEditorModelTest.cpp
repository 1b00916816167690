// The style editor's working state without its window: the sheet switch, the quick themes, the
// conversion of the previous version's sheets, the reset, the preview page and the colour of a
// value.
#include "reports/styleeditor/CSSEditorModel.h"

#include <gtest/gtest.h>

namespace {

// The first five rules take theme colours and .cor takes none. .title and .date share #111111, and
// the first #111111 in the text is the .title colour, which the preview test edits.
// SaveStylesToString writes this text back unchanged, empty comment lines included.
const QString kMain =
    QStringLiteral("/* Title band */\n.title {\n\tcolor: #111111;\n\tbackground-color: #222222;\n}\n"
                   "/* Date */\n.date {\n\tcolor: #111111;\n}\n"
                   "/* Headings */\n.tableheadings {\n\tcolor: #333333;\n\tbackground-color: #444444;\n}\n"
                   "/*  */\ntable.sortable a.tableheadings {\n\tcolor: #333333;\n\tbackground-color: "
                   "#444444;\n}\n"
                   "/*  */\n.sortcolumn {\n\tcolor: #555555;\n\tbackground-color: #666666;\n}\n"
                   "/* Not themed */\n.cor {\n\tcolor: #00AA00;\n\tbackground-color: #FFFFFF;\n}\n");
// The bracket sheet has a TH rule, which themes touch, and its own .title rule, which they leave
// alone.
const QString kBracket =
    QStringLiteral("/* Headings */\nTH {\n\tcolor: #333333;\n\tbackground-color: #444444;\n}\n"
                   "/* Not themed */\n.title {\n\tcolor: #999999;\n}\n");

// Selector, property and value of every property of a sheet text, in order.
QStringList values(const QString& sheet)
{
    // Properties and values are read by the same index, so rule->values must run parallel to
    // rule->properties.
    CSSengine css;
    css.LoadStylesFromText(sheet);
    QStringList all;
    for (const auto& rule : css.styles) {
        for (int j = 0; j < rule->properties.size(); ++j)
            all.append(rule->name + " " + rule->properties.at(j) + " " + rule->values.at(j));
    }
    return all;
}

QStringList selectors(const CSSengine& css)
{
    QStringList names;
    for (const auto& rule : css.styles)
        names.append(rule->name);
    return names;
}

struct Editor
{
    // Each test starts with both sheets opened, the main sheet (0) shown and two themes: "Six"
    // with six colours, and "Name: five", whose extra colon in the name line lets it be listed
    // with only five colours.
    Editor()
    {
        model.Open(kMain, kBracket);
        model.LoadStylesForPopup(0);
        model.LoadThemes(
            "Theme Name: Six\r1: #A00001\r2: #A00002\r3: #A00003\r4: #A00004\r5: #A00005\r6: "
            "#A00006\rTheme Name: Name: five\r1: #B00001\r2: #B00002\r3: #B00003\r4: #B00004\r5: "
            "#B00005\r");
    }
    CSSEditorModel model;
};

} // namespace

TEST(CSSEditorModel, EditsSurviveASheetSwitchWhileApplyIsEnabled)
{
    Editor e;
    // Apply starts disabled on a freshly loaded sheet, and the first edit enables it.
    EXPECT_FALSE(e.model.applyEnabled());
    e.model.ChangePropertyValue(0, 0, "#ABCDEF");
    EXPECT_TRUE(e.model.applyEnabled());
    // With Apply enabled, the switch stores the shown main sheet into cssMain before showing the
    // bracket sheet, which is why the edit turns up in cssMain further on.
    e.model.LoadStylesForPopup(1);
    EXPECT_EQ(e.model.shownSheet(), CSSEditorModel::BracketSheet);
    EXPECT_EQ(selectors(e.model.rules), (QStringList{"TH", ".title"}));
    e.model.AddStyle("[Style Name]");
    e.model.LoadStylesForPopup(0);
    // Switching back shows the stored edit, and the style added to the bracket sheet is kept in
    // the same way.
    EXPECT_EQ(e.model.rules.styles.at(0)->values.at(0), "#ABCDEF");
    e.model.LoadStylesForPopup(1);
    EXPECT_EQ(selectors(e.model.rules).last(), "[Style Name]");
    // Choosing the shown sheet again keeps its edits and leaves the other sheet alone.
    e.model.LoadStylesForPopup(1);
    EXPECT_EQ(selectors(e.model.rules).last(), "[Style Name]");
    EXPECT_TRUE(e.model.cssMain.contains("#ABCDEF"));
    EXPECT_FALSE(e.model.cssMain.contains("[Style Name]"));
}

TEST(CSSEditorModel, ASwitchWithApplyDisabledReadsTheTextAgain)
{
    Editor e;
    e.model.LoadStylesForPopup(1);
    e.model.LoadStylesForPopup(0);
    // With Apply disabled, the switch rebuilds the rules from the stored text, and saving them
    // gives kMain back exactly.
    EXPECT_EQ(e.model.rules.SaveStylesToString(), kMain);
    EXPECT_EQ(e.model.cssMain, kMain);
    EXPECT_EQ(e.model.cssBracket, kBracket);
    EXPECT_FALSE(e.model.applyEnabled());
    // After an Apply (which stores the shown sheet and disables Apply) the texts hold the edits.
    e.model.DeleteStyle(0);
    e.model.StoreShownSheet();
    e.model.setApplyEnabled(false);
    e.model.LoadStylesForPopup(1);
    e.model.LoadStylesForPopup(0);
    EXPECT_EQ(selectors(e.model.rules).first(), ".date");
}

TEST(CSSEditorModel, ASixColourThemePatchesExactlyItsRulesInBothSheets)
{
    Editor e;
    const QString bracketWithoutTH = "/*  */\nTD {\n\tcolor: #010101;\n}\n";
    // Reopening replaces both texts, and LoadStylesForPopup(0) and LoadThemes then reset the shown
    // rules and the theme list to match.
    e.model.Open(kMain, bracketWithoutTH);
    e.model.LoadStylesForPopup(0);
    e.model.LoadThemes(
        "Theme Name: Six\r1: #A00001\r2: #A00002\r3: #A00003\r4: #A00004\r5: #A00005\r6: #A00006\r");
    // Theme colour 1 goes to the .title and .date text, 2 to the .title background, 3 and 4 to
    // both heading rules, and 5 and 6 to .sortcolumn; .cor keeps its own values.
    ASSERT_TRUE(e.model.ChangeTheme(0));
    EXPECT_EQ(values(e.model.cssMain), (QStringList{
                                           ".title color #A00001",
                                           ".title background-color #A00002",
                                           ".date color #A00001",
                                           ".tableheadings color #A00003",
                                           ".tableheadings background-color #A00004",
                                           "table.sortable a.tableheadings color #A00003",
                                           "table.sortable a.tableheadings background-color #A00004",
                                           ".sortcolumn color #A00005",
                                           ".sortcolumn background-color #A00006",
                                           ".cor color #00AA00",
                                           ".cor background-color #FFFFFF",
                                       }));
    // A sheet without "TH" gets none.
    EXPECT_EQ(e.model.cssBracket, bracketWithoutTH);
    // A theme change counts as an edit: Apply is enabled, and the shown rules are read again from
    // the patched main text.
    EXPECT_TRUE(e.model.applyEnabled());
    EXPECT_EQ(e.model.rules.SaveStylesToString(), e.model.cssMain);

    // With kBracket, the TH rule is found and takes colours 3 and 4, while the bracket sheet's own
    // .title stays #999999.
    e.model.Open(kMain, kBracket);
    e.model.LoadStylesForPopup(0);
    ASSERT_TRUE(e.model.ChangeTheme(0));
    EXPECT_EQ(values(e.model.cssBracket),
              (QStringList{"TH color #A00003", "TH background-color #A00004", ".title color #999999"}));
}

TEST(CSSEditorModel, AThemeWithoutSixColoursChangesNothing)
{
    Editor e;
    // The edit is made and Apply is then disabled, so the check at the end shows that a refused
    // theme does not enable it.
    e.model.ChangePropertyValue(0, 0, "#ABCDEF");
    e.model.setApplyEnabled(false);
    const QString model = e.model.rules.SaveStylesToString();
    EXPECT_EQ(e.model.themes.at(1).colors.size(), 5);
    // ChangeTheme refuses a theme with five colours and an index past the end, returning false and
    // leaving the texts, the shown rules and Apply as they were.
    EXPECT_FALSE(e.model.ChangeTheme(1));
    EXPECT_FALSE(e.model.ChangeTheme(2)); // no such theme
    EXPECT_EQ(e.model.cssMain, kMain);
    EXPECT_EQ(e.model.cssBracket, kBracket);
    EXPECT_EQ(e.model.rules.SaveStylesToString(), model);
    EXPECT_FALSE(e.model.applyEnabled());
}

TEST(CSSEditorModel, AThemeKeepsEditsNotYetAppliedOfTheShownSheet)
{
    for (int sheet : {0, 1}) {
        SCOPED_TRACE(sheet);
        Editor e;
        e.model.LoadStylesForPopup(sheet);
        // The added property is not yet applied: the theme must patch the stored texts while the
        // shown rule keeps this property at its end.
        e.model.AddProperty(0, "font-size", "12px");
        ASSERT_TRUE(e.model.ChangeTheme(0));
        EXPECT_EQ(e.model.shownSheet(), sheet);
        const auto& first = *e.model.rules.styles.at(0);
        EXPECT_EQ(first.properties.last(), "font-size");
        // Rule 0 is .title on the main sheet and TH on the bracket sheet, which take colours 1 and
        // 3 respectively.
        EXPECT_EQ(first.values.at(0), sheet == 0 ? "#A00001" : "#A00003");
        // The main text holds the main sheet, whichever sheet was shown.
        EXPECT_TRUE(e.model.cssMain.startsWith("/* Title band */\n.title {\n\tcolor: #A00001;"));
        EXPECT_TRUE(e.model.cssBracket.startsWith("/* Headings */\nTH {\n\tcolor: #A00003;"));
    }
}

TEST(CSSEditorModel, ConversionReplacesWhatWasFoundAndReadsTheShownSheetAgain)
{
    const QString oldMain = "/* old */\n.title {\n\tcolor: #0000FF;\n}\n";
    const QString oldBracket = "/* old */\nTH {\n\tcolor: #0000FF;\n}\n";
    {
        Editor e;
        e.model.AddStyle("unapplied");
        bool reloaded = false;
        // reloaded reports whether the shown sheet was read again. The main sheet was found here,
        // so its unapplied style is dropped and the shown rules match oldMain.
        ASSERT_TRUE(e.model.Convert(oldMain, oldBracket, &reloaded));
        EXPECT_TRUE(reloaded);
        EXPECT_EQ(e.model.cssMain, oldMain);
        EXPECT_EQ(e.model.cssBracket, oldBracket);
        EXPECT_EQ(e.model.rules.SaveStylesToString(), oldMain);
        // Apply is enabled after a conversion that replaced something.
        EXPECT_TRUE(e.model.applyEnabled());
    }
    {
        // Nothing found: nothing changes, edits not applied included.
        Editor e;
        e.model.AddStyle("unapplied");
        e.model.setApplyEnabled(false);
        // Two empty texts count as nothing found; the reloaded pointer is optional and is left out
        // here.
        EXPECT_FALSE(e.model.Convert({}, {}));
        EXPECT_EQ(selectors(e.model.rules).last(), "unapplied");
        EXPECT_EQ(e.model.cssMain, kMain);
        EXPECT_FALSE(e.model.applyEnabled());
    }
    {
        // Only the other sheet found: the shown sheet keeps its edits.
        Editor e;
        e.model.AddStyle("unapplied");
        bool reloaded = true;
        // Only the bracket text was found while the main sheet is shown, so reloaded comes back
        // false and the shown rules keep "unapplied".
        ASSERT_TRUE(e.model.Convert({}, oldBracket, &reloaded));
        EXPECT_FALSE(reloaded);
        EXPECT_EQ(selectors(e.model.rules).last(), "unapplied");
        EXPECT_EQ(e.model.cssBracket, oldBracket);
    }
}

TEST(CSSEditorModel, ResetLoadsTheShippedDefaultOfTheShownSheetOnly)
{
    Editor e;
    e.model.LoadStylesForPopup(1);
    const QString shipped = "/* shipped */\nTH {\n\tcolor: #000000;\n}\n";
    // Reset replaces only the shown rules, with the text it is given, and enables Apply; both
    // stored texts stay as they were.
    e.model.Reset(shipped);
    EXPECT_EQ(e.model.rules.SaveStylesToString(), shipped);
    EXPECT_TRUE(e.model.applyEnabled());
    EXPECT_EQ(e.model.cssMain, kMain);
    EXPECT_EQ(e.model.cssBracket, kBracket);
    // Save stores the shown sheet: the default bracket sheet.
    e.model.StoreShownSheet();
    EXPECT_EQ(e.model.cssBracket, shipped);
    EXPECT_EQ(e.model.cssMain, kMain);
}

TEST(CSSEditorModel, ThePreviewPageCarriesTheSheetsWithTheirEdits)
{
    // The report holds the import line twice, the second time inside an HTML comment; the bracket
    // page writes it as "@IMPORT", and the line is still found in upper case.
    const QString report = "<style>\n@import url(\"MasterStyles.css\");\n</style><div class=\"title\">R</div>"
                           "<!-- @import url(\"MasterStyles.css\"); -->";
    const QString bracket = "<style>\n@IMPORT url(\"MasterStyles.css\");\n</style><table class=\"bracket\">";
    Editor e;
    e.model.ChangePropertyValue(0, 0, "#ABCDEF");
    // With the main sheet shown, the page is the report sample with its first import line replaced
    // by the shown rules, edit included, while cssMain stays kMain.
    const QString mainPage = e.model.PreviewPage(report, bracket);
    // Only the first import line is the styles' place.
    EXPECT_EQ(mainPage,
              "<style>\n" + e.model.rules.SaveStylesToString() +
                  "\n</style><div class=\"title\">R</div><!-- @import url(\"MasterStyles.css\"); -->");
    EXPECT_TRUE(mainPage.contains("color: #ABCDEF;"));
    EXPECT_EQ(e.model.cssMain, kMain) << "the main preview stores nothing";

    // Apply is enabled, so the switch first stores the edited main sheet.
    e.model.LoadStylesForPopup(1);
    e.model.AddStyle(".preview");
    // The bracket preview uses the bracket sample and puts the stored main text in place of the
    // import line, followed by the shown bracket rules with the unapplied .preview style.
    const QString bracketPage = e.model.PreviewPage(report, bracket);
    const QString main =
        kMain.left(kMain.indexOf("#111111")) + "#ABCDEF" + kMain.mid(kMain.indexOf("#111111") + 7);
    EXPECT_EQ(bracketPage,
              "<style>\n" + main + kBracket + "/*  */\n.preview {\n}\n\n</style><table class=\"bracket\">");
    // Building a preview leaves the shown sheet and its rules as they were.
    EXPECT_EQ(e.model.shownSheet(), CSSEditorModel::BracketSheet);
    EXPECT_EQ(selectors(e.model.rules).last(), ".preview");
}

TEST(CSSEditorModel, APickedColourReplacesOnlyTheColourOfAValue)
{
    const struct
    {
        QString value;
        QColor shown;
        QString picked; // with #123456 picked
    } cases[] = {
        {"1px solid #E1E1E1", QColor(0xE1, 0xE1, 0xE1), "1px solid #123456"},
        {"#FFF", QColor(0xFF, 0xFF, 0xFF), "#123456"},
        {"#0a8", QColor(0x00, 0xAA, 0x88), "#123456"},
        {"#336699", QColor(0x33, 0x66, 0x99), "#123456"},
        {"#336699 !important", QColor(0x33, 0x66, 0x99), "#123456 !important"},
        {"url(a.png) #C0C0C0 no-repeat", QColor(0xC0, 0xC0, 0xC0), "url(a.png) #123456 no-repeat"},
        {"#", QColor(0, 0, 0), "#123456"},
    };
    // The colour is the token starting with "#". Three digits double up, so "#0a8" shows as
    // 00AA88, and a bare "#" shows black. The picked colour replaces only that token, as six
    // upper-case digits, and everything around it stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_TRUE(CSSEditorModel::IsColorValue(c.value));
        EXPECT_EQ(CSSEditorModel::ValueColor(c.value), c.shown);
        EXPECT_EQ(CSSEditorModel::ValueWithColor(c.value, QColor(0x12, 0x34, 0x56)), c.picked);
    }
    // A value with no "#" token is not a colour value, and picking a colour for it gives just the
    // colour.
    EXPECT_FALSE(CSSEditorModel::IsColorValue("bold"));
    EXPECT_EQ(CSSEditorModel::ValueWithColor("bold", QColor(0x12, 0x34, 0x56)), "#123456");
}
