// ccPrefs: the layout of the toolbar and the nine pages.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/Canvas.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/numberTextField.h"
#include "settings/PrefsPages.h"
#include "settings/ui/PayoutLB.h"
#include "settings/ui/PrefsToolbar.h"
#include "settings/ui/SimpleCanvasButton.h"
#include "settings/ui/ccHTTPSettings.h"
#include "settings/ui/ccScoring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using PrefsPages::kAppearance;
using PrefsPages::kEmail;
using PrefsPages::kFieldNames;
using PrefsPages::kInternet;
using PrefsPages::kPayouts;
using PrefsPages::kPrinting;
using PrefsPages::kReports;
using PrefsPages::kScoring;
using PrefsPages::kTeams;

// Name of the stacked panel row; rows that sit in it also give their page number, while rows
// inside a group box or canvas name that control instead and give no page.
const QString kPanel = QStringLiteral("ppPrefs");
// Short aliases keep the table's last column narrow; for example the four popup-dimension rows
// start disabled, and cbBracketLinks_Action enables them.
constexpr int kHidden = LayoutRow::Hidden;
constexpr int kDisabled = LayoutRow::Disabled;

// Used for the score-format and web-report-extension combos, whose captions are newline-separated
// lists; being editable lets a value outside the list be typed in and shown.
QWidget* makeEditableCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    return combo;
}

// Builds the print header and footer fields with Arial as their base font.
QWidget* makeStyledField(QWidget* parent)
{
    auto* field = new FontEditField(parent);
    field->setFont(QFont(QStringLiteral("Arial")));
    return field;
}

// The field names page: one row per entry field, a name and its multi-line box.
QList<LayoutRow> fieldNameRows()
{
    // Fourteen rows in all, a name field and a multi-line box for each of the seven names.
    QList<LayoutRow> rows;
    // Seven names, so the rows run from fldInfo(0) to fldInfo(6) and from cbMultiline(0) to
    // cbMultiline(6).
    const QStringList names = {"Entry Name", "Email", "First Name", "Last Name", "Phone", "Address", "Smack"};
    for (int i = 0; i < names.size(); ++i) {
        // Rows are 32 pixels apart: row 0 at 92, row 1 at 124, row 6 at 284. The "*" labels at 94
        // and 126 line up with the first two rows.
        const int top = 92 + 32 * i;
        // Only the Email field (row 1) starts disabled.
        rows.append({QStringLiteral("fldInfo(%1)").arg(i),
                     makeControl<QLineEdit>,
                     {30, top, 220, 22},
                     kLeftTop,
                     names[i],
                     kPanel,
                     kFieldNames,
                     i == 1 ? kDisabled : 0});
        // The box sits one pixel lower than its field and is 20 high against the field's 22, so
        // both are centred on the same line. Rows 0 and 1 hide their box.
        rows.append({QStringLiteral("cbMultiline(%1)").arg(i),
                     makeControl<QCheckBox>,
                     {266, top + 1, 220, 20},
                     kLeftTop,
                     "Field has multiple lines",
                     kPanel,
                     kFieldNames,
                     i < 2 ? kHidden : 0});
    }
    // The rows come out in name order, field then box for each name.
    return rows;
}

// The five "Include Info" boxes under the JavaScript box of the reports page.
QList<LayoutRow> includeInfoRows()
{
    // The boxes go at tops 223, 244, 265, 286 and 307, stepping 21 pixels on from the email link
    // box at 202. The last ends at 327, just above the landscape box at 330.
    QList<LayoutRow> rows;
    // Captions run "#1" to "#5" and are replaced by the entry field names of fields 2 and up when
    // the pool names them.
    for (int i = 0; i < 5; ++i)
        rows.append({QStringLiteral("cbIncludeInfo(%1)").arg(i),
                     makeControl<QCheckBox>,
                     {350, 223 + 21 * i, 290, 20},
                     kLeftTop,
                     QStringLiteral("Include Info #%1 Field").arg(i + 1),
                     kPanel,
                     kReports});
    // Five rows, cbIncludeInfo(0) to cbIncludeInfo(4).
    return rows;
}

// Builds every row once. The toolbar is 58 high and the stacked panel starts at 58 and is 392
// high, so the window is 657 by 450. Most page rows start at 66 or 70, just under the toolbar. On
// the Reports page, GroupBox2 runs from 92 to 446, and its left column of boxes steps 21 pixels
// from 112 to 370. On the Printing page, the show-date box is indented 20 pixels under the title
// box it depends on. The toolbar and panel rows give only name, factory, geometry and anchors.
QList<LayoutRow> makeLayout()
{
    // clang-format off
    QList<LayoutRow> rows = {
        // name                     class                          left, top, width, height  anchors   caption                     container  page
        {"PrefsToolbar1",           makeControl<PrefsToolbar>,     {0, 0, 657, 58},          kLeftTop},
        {"ppPrefs",                 makeControl<QStackedWidget>,   {0, 58, 657, 392},        kLeftTop},

        // Teams
        {"lbRegion",                makeControl<Listbox>,          {14, 70, 170, 128},       kLeftTop, {},                         kPanel, kTeams},
        {"gbMatchups",              makeControl<QGroupBox>,        {14, 204, 170, 90},       kLeftTop, "Matchups",                 kPanel, kTeams},
        {"stRegion(0)",             makeControl<QLabel>,           {22, 228, 68, 18},        kLeftTop, "West",                     "gbMatchups"},
        {"stVs(0)",                 makeControl<QLabel>,           {92, 228, 22, 18},        kLeftTop, "vs.",                      "gbMatchups"},
        {"stRegion(1)",             makeControl<QLabel>,           {116, 228, 64, 18},       kLeftTop, "South",                    "gbMatchups"},
        {"stRegion(2)",             makeControl<QLabel>,           {22, 262, 68, 18},        kLeftTop, "Midwest",                  "gbMatchups"},
        {"stVs(1)",                 makeControl<QLabel>,           {92, 262, 22, 18},        kLeftTop, "vs.",                      "gbMatchups"},
        {"stRegion(3)",             makeControl<QLabel>,           {116, 262, 64, 18},       kLeftTop, "East",                     "gbMatchups"},
        {"lbEditTeams",             makeControl<Listbox>,          {196, 70, 447, 224},      kLeftTop, {},                         kPanel, kTeams},
        {"cbUpdateScores",          makeControl<QCheckBox>,        {14, 302, 170, 20},       kLeftTop, "Update Results",           kPanel, kTeams},
        {"cbFirstFour",             makeControl<QCheckBox>,        {196, 302, 130, 20},      kLeftTop, "Use First Four",           kPanel, kTeams},
        {"stOpponentFF",            makeControl<QLabel>,           {330, 303, 64, 18},       kLeftTop, "Opponent",                 kPanel, kTeams, kDisabled},
        {"pmOpponentsForFF",        makeControl<QComboBox>,        {396, 301, 200, 22},      kLeftTop, {},                         kPanel, kTeams, kDisabled},
        {"stFirstFour",             makeControl<QLabel>,           {600, 303, 40, 18},       kLeftTop, {},                         kPanel, kTeams, kHidden},
        {"cbDisplayFirstFour",      makeControl<QCheckBox>,        {196, 328, 240, 20},      kLeftTop, "Display First Four on Top", kPanel, kTeams, kDisabled},

        // Scoring
        {"ccScorePrefs",            makeControl<ccScoring>,        {14, 66, 629, 332},       kLeftTop, {},                         kPanel, kScoring},

        // Appearance
        {"GroupBox3",               makeControl<QGroupBox>,        {14, 66, 629, 160},       kLeftTop, "Custom Button Graphics",   kPanel, kAppearance},
        {"StaticText1(25)",         makeControl<QLabel>,           {26, 90, 60, 18},         kLeftTop, "Themes",                   "GroupBox3"},
        {"pmThemes",                makeControl<QComboBox>,        {90, 88, 160, 22},        kLeftTop, {},                         "GroupBox3"},
        {"StaticText1(22)",         makeControl<QLabel>,           {32, 118, 120, 16},       kLeftTop, "Blank State",              "GroupBox3"},
        {"StaticText1(23)",         makeControl<QLabel>,           {160, 118, 120, 16},      kLeftTop, "With Team State",          "GroupBox3"},
        {"cBack",                   makeControl<Canvas>,           {26, 136, 260, 86},       kLeftTop, {},                         "GroupBox3"},
        {"cBkt_pic1",               makeControl<Canvas>,           {32, 148, 90, 16},        kLeftTop, {},                         "cBack"},
        {"cBkt_pic2",               makeControl<Canvas>,           {160, 148, 90, 16},       kLeftTop, {},                         "cBack"},
        {"Popup(0)",                makeControl<QComboBox>,        {32, 178, 122, 22},       kLeftTop, {},                         "cBack"},
        {"Popup(1)",                makeControl<QComboBox>,        {160, 178, 122, 22},      kLeftTop, {},                         "cBack"},
        {"stBackColor",             makeControl<QLabel>,           {310, 90, 120, 18},       kLeftTop, "Background Color",         "GroupBox3"},
        {"bWin_back_color",         makeControl<QPushButton>,      {434, 86, 100, 24},       kLeftTop, "Select ...",               "GroupBox3"},
        {"puBackground_State",      makeControl<QComboBox>,        {310, 122, 160, 22},      kLeftTop, "Picture\nColor\nTransparent", "GroupBox3"},
        {"cbHelpTags",              makeControl<QCheckBox>,        {14, 236, 320, 20},       kLeftTop, "Display Help Tags",        kPanel, kAppearance},
        {"cbVerifyBrackets",        makeControl<QCheckBox>,        {14, 260, 320, 20},       kLeftTop, "Verify Brackets are complete", kPanel, kAppearance},
        {"cbGUIvisuals",            makeControl<QCheckBox>,        {14, 284, 320, 20},       kLeftTop, "Show Incorrect on Brackets (strikethru)", kPanel, kAppearance},
        {"cCorPick",                makeControl<SimpleCanvasButton>, {14, 312, 20, 20},      kLeftTop, {},                         kPanel, kAppearance},
        {"StaticText1(1)",          makeControl<QLabel>,           {44, 313, 320, 18},       kLeftTop, "Text Color for \"Correct\" Pick", kPanel, kAppearance},
        {"cDontCntPick",            makeControl<SimpleCanvasButton>, {14, 340, 20, 20},      kLeftTop, {},                         kPanel, kAppearance},
        {"StaticText1(0)",          makeControl<QLabel>,           {44, 341, 320, 18},       kLeftTop, "Text Color for \"Don't Count Pick\"", kPanel, kAppearance},

        // Field names (the rows follow)
        {"sText(0)",                makeControl<QLabel>,           {14, 66, 300, 18},        kLeftTop, "Modifiable Field Names for Brackets", kPanel, kFieldNames},
        {"sText(1)",                makeControl<QLabel>,           {480, 66, 160, 16},       kLeftTop, "* Required Field",         kPanel, kFieldNames},
        {"sText(2)",                makeControl<QLabel>,           {16, 94, 12, 18},         kLeftTop, "*",                        kPanel, kFieldNames},
        {"sText(3)",                makeControl<QLabel>,           {16, 126, 12, 18},        kLeftTop, "*",                        kPanel, kFieldNames},

        // Payouts
        {"StaticText1(14)",         makeControl<QLabel>,           {14, 70, 110, 18},        kLeftTop, "Pool Entry Fee",           kPanel, kPayouts},
        {"efEntryFee",              makeControl<QLineEdit>,        {130, 68, 70, 22},        kLeftTop, "10",                       kPanel, kPayouts},
        {"StaticText1(15)",         makeControl<QLabel>,           {14, 98, 110, 18},        kLeftTop, "ViriRiv Fee",              kPanel, kPayouts},
        {"efViriRivFee",            makeControl<QLineEdit>,        {130, 96, 70, 22},        kLeftTop, "1",                        kPanel, kPayouts},
        {"StaticText1(18)",         makeControl<QLabel>,           {14, 130, 60, 18},        kLeftTop, "Payout to",                kPanel, kPayouts},
        {"efPayoutPlaces",          makeControl<numberTextField>,  {78, 128, 44, 22},        kLeftTop, "5",                        kPanel, kPayouts},
        {"StaticText1(19)",         makeControl<QLabel>,           {128, 130, 50, 18},       kLeftTop, "places",                   kPanel, kPayouts},
        {"lbPayoutPct",             makeControl<PayoutLB>,         {260, 68, 200, 210},      kLeftTop, {},                         kPanel, kPayouts},
        {"stTotal",                 makeControl<QLabel>,           {370, 284, 60, 18},       kLeftTop, "Total",                    kPanel, kPayouts},
        {"StaticText1(21)",         makeControl<QLabel>,           {434, 284, 20, 18},       kLeftTop, "%",                        kPanel, kPayouts},

        // Reports: the title at the top, then two columns in the group box
        {"StaticText1(9)",          makeControl<QLabel>,           {14, 68, 96, 18},         kLeftTop, "Web Pool Title:",          kPanel, kReports},
        {"efPoolTitle",             makeControl<QLineEdit>,        {112, 66, 300, 22},       kLeftTop, {},                         kPanel, kReports},
        {"cbDisplayTitle",          makeControl<QCheckBox>,        {424, 67, 220, 20},       kLeftTop, "Display on Reports",       kPanel, kReports},
        {"GroupBox2",               makeControl<QGroupBox>,        {8, 92, 641, 354},        kLeftTop, "Reports Web Output",       kPanel, kReports},
        {"cbCompactView",           makeControl<QCheckBox>,        {18, 112, 306, 20},       kLeftTop, "Final Four Compact Format on Standings", kPanel, kReports},
        {"cbTeamsEliminated",       makeControl<QCheckBox>,        {18, 133, 306, 20},       kLeftTop, "Show Teams Eliminated on Standings", kPanel, kReports},
        {"cbMovement",              makeControl<QCheckBox>,        {18, 154, 306, 20},       kLeftTop, "Show 'Movement' on Standings", kPanel, kReports},
        {"cbShowResults",           makeControl<QCheckBox>,        {18, 175, 306, 20},       kLeftTop, "Show 'The Results' on Standings", kPanel, kReports},
        {"cbIncludeUpsetsInTotal",  makeControl<QCheckBox>,        {18, 196, 306, 20},       kLeftTop, "Include Upset Scoring in Total Score", kPanel, kReports},
        {"cbIncludeUpsetsInScores", makeControl<QCheckBox>,        {18, 217, 306, 20},       kLeftTop, "Include Upset Scoring in Round Scores", kPanel, kReports},
        {"StaticText1(20)",         makeControl<QLabel>,           {18, 241, 164, 18},       kLeftTop, "Scoring Format on Standings", kPanel, kReports},
        {"cBoxScoreFormat",         makeEditableCombo,             {186, 239, 90, 22},       kLeftTop, "0\n0.0\n0.00\n0.000",      kPanel, kReports},
        {"cbDisplayDate",           makeControl<QCheckBox>,        {18, 265, 306, 20},       kLeftTop, "Display Date on Reports",  kPanel, kReports},
        {"cbDisplayTime",           makeControl<QCheckBox>,        {18, 286, 306, 20},       kLeftTop, "Display Time on Reports",  kPanel, kReports},
        {"cbTeamRecords",           makeControl<QCheckBox>,        {18, 307, 306, 20},       kLeftTop, "Display Team Records",     kPanel, kReports},
        {"cbPromptPossibles",       makeControl<QCheckBox>,        {18, 328, 306, 20},       kLeftTop, "Prompt before calculating Possible Outcomes", kPanel, kReports},
        {"cbInclDontCountsinPct",   makeControl<QCheckBox>,        {18, 349, 306, 20},       kLeftTop, "Include Don't Counts in Pick Pct. Calculation", kPanel, kReports},
        {"cbIncludeBogusEntires",   makeControl<QCheckBox>,        {18, 370, 306, 20},       kLeftTop, "Include Bogus Entries on Summary Report", kPanel, kReports},
        {"efWebTableRows",          makeControl<numberTextField>,  {18, 394, 54, 22},        kLeftTop, "25",                       kPanel, kReports},
        {"StaticText1(17)",         makeControl<QLabel>,           {78, 396, 240, 18},       kLeftTop, "Rows Per Page for Web Reports", kPanel, kReports},
        {"cbBracketLinks",          makeControl<QCheckBox>,        {330, 112, 310, 20},      kLeftTop, "Bracket Links Open in New Window", kPanel, kReports},
        {"stBktWinPopupText(0)",    makeControl<QLabel>,           {350, 136, 122, 18},      kLeftTop, "Dimensions (W x H):",      kPanel, kReports, kDisabled},
        {"efBktWinPopupWidth",      makeControl<numberTextField>,  {474, 134, 50, 22},       kLeftTop, "750",                      kPanel, kReports, kDisabled},
        {"stBktWinPopupText(1)",    makeControl<QLabel>,           {528, 136, 12, 18},       kLeftTop, "X",                        kPanel, kReports, kDisabled},
        {"efBktWinPopupHeight",     makeControl<numberTextField>,  {544, 134, 50, 22},       kLeftTop, "1100",                     kPanel, kReports, kDisabled},
        {"cbWebScores",             makeControl<QCheckBox>,        {330, 160, 310, 20},      kLeftTop, "Show Correct/Incorrect on Brackets", kPanel, kReports},
        {"cbBracketType",           makeControl<QCheckBox>,        {330, 181, 310, 20},      kLeftTop, "Use Javascript for Creating Brackets", kPanel, kReports},
        {"cbIncludeEmalLink",       makeControl<QCheckBox>,        {350, 202, 290, 20},      kLeftTop, "Include Email Link on Brackets", kPanel, kReports},
        {"cbBracketHorizontal",     makeControl<QCheckBox>,        {330, 330, 310, 20},      kLeftTop, "Horizontal (Landscape) Form Layout", kPanel, kReports},
        {"StaticText1(48)",         makeControl<QLabel>,           {350, 350, 290, 16},      kLeftTop, " (2 regions on the left, 2 on the right)", kPanel, kReports},
        {"cbShowFiles",             makeControl<QCheckBox>,        {330, 370, 310, 20},      kLeftTop, "Show Files After Creating Web Reports", kPanel, kReports},
        {"cbCreateXMLFiles",        makeControl<QCheckBox>,        {330, 391, 310, 20},      kLeftTop, "Create XML Files When Creating Web Reports", kPanel, kReports},
        {"StaticText1(29)",         makeControl<QLabel>,           {330, 417, 150, 18},      kLeftTop, "Web Reports Extension",    kPanel, kReports},
        {"cBoxWebReportExtension",  makeEditableCombo,             {484, 415, 90, 22},       kLeftTop, ".htm\n.html",              kPanel, kReports},

        // Printing
        {"StaticText1(32)",         makeControl<QLabel>,           {14, 70, 100, 18},        kLeftTop, "Header Margin",            kPanel, kPrinting},
        {"efReportsHeaderMargin",   makeControl<numberTextField>,  {118, 68, 50, 22},        kLeftTop, {},                         kPanel, kPrinting},
        {"StaticText1(33)",         makeControl<QLabel>,           {174, 70, 200, 18},       kLeftTop, "From top of printed page", kPanel, kPrinting},
        {"StaticText1(13)",         makeControl<QLabel>,           {14, 98, 100, 18},        kLeftTop, "Footer Margin",            kPanel, kPrinting},
        {"efReportsFooterMargin",   makeControl<numberTextField>,  {118, 96, 50, 22},        kLeftTop, {},                         kPanel, kPrinting},
        {"StaticText1(31)",         makeControl<QLabel>,           {174, 98, 200, 18},       kLeftTop, "From bottom of printed page", kPanel, kPrinting},
        {"cbReportsDisplayTitle",   makeControl<QCheckBox>,        {390, 68, 250, 20},       kLeftTop, "Display Report Title",     kPanel, kPrinting},
        {"cbReportsShowDate",       makeControl<QCheckBox>,        {410, 90, 230, 20},       kLeftTop, "Show Today's Date on Report", kPanel, kPrinting},
        {"cbDisplayPageNumbers",    makeControl<QCheckBox>,        {390, 112, 250, 20},      kLeftTop, "Display Page Numbers",     kPanel, kPrinting},
        {"cbPrintEmail",            makeControl<QCheckBox>,        {390, 134, 250, 20},      kLeftTop, "Show Email on Bracket",    kPanel, kPrinting},
        {"StaticText1(34)",         makeControl<QLabel>,           {14, 164, 200, 18},       kLeftTop, "Print Header",             kPanel, kPrinting},
        {"bFontPanel",              makeControl<QPushButton>,      {543, 160, 100, 22},      kLeftTop, "Font...",                  kPanel, kPrinting, kHidden},
        {"efHeaderST",              makeStyledField,               {14, 184, 629, 46},       kLeftTop, {},                         kPanel, kPrinting},
        {"StaticText1(7)",          makeControl<QLabel>,           {14, 232, 629, 16},       kLeftTop,
         "Header should only be one line. Alignment is centered on printed page.", kPanel, kPrinting},
        {"StaticText1(35)",         makeControl<QLabel>,           {14, 256, 200, 18},       kLeftTop, "Print Footer",             kPanel, kPrinting},
        {"efFooterST",              makeStyledField,               {14, 276, 629, 100},      kLeftTop, {},                         kPanel, kPrinting},
        {"StaticText1(36)",         makeControl<QLabel>,           {14, 378, 629, 16},       kLeftTop,
         "Footer is left-aligned on printed page. Paste in text or select Edit -> Show Fonts to format.", kPanel, kPrinting},

        // Email: the SMTP settings panel's spot
        {"ccSettings",              makeControl<QWidget>,          {14, 66, 629, 220},       kLeftTop, {},                         kPanel, kEmail},

        // Internet
        {"ccHTTPSettings1",         makeControl<ccHTTPSettings>,   {14, 70, 420, 120},       kLeftTop, {},                         kPanel, kInternet},
    };
    // clang-format on
    rows += fieldNameRows();
    // The generated rows are appended after the fixed table, the field-name rows first.
    rows += includeInfoRows();
    return rows;
}

} // namespace

// The list is built on the first call and then shared. C++ makes the initialisation of a
// function-local static happen once, even with concurrent callers.
const QList<LayoutRow>& ccPrefs::LayoutTable()
{
    // makeLayout stores the factory functions without calling them, so building the table creates
    // no widgets.
    static const QList<LayoutRow> rows = makeLayout();
    return rows;
}
