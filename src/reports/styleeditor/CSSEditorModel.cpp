/*
 * Keeps the two sheet texts, a CSSengine rule model of the sheet being shown, and the Apply flag.
 * Edits change only the rule model and set the flag. The model goes back into the shown sheet's
 * text only through StoreShownSheet, which LoadStylesForPopup and ChangeTheme call while Apply is
 * enabled. A theme rewrites fixed rule properties in both texts through a separate scratch engine.
 * The colour helpers work on a value's first "#" and the hexadecimal digits that follow it.
 */
#include "reports/styleeditor/CSSEditorModel.h"

#include "reports/engine/ReportGlobals.h"
#include "reports/styles/ColorText.h"

namespace {

// Where a theme's six colours go: the rule, its property and the colour's place in the theme.
struct ThemeColor
{
    const char* selector;
    const char* property;
    // The index into the theme's colour list, from 0 to 5.
    int color;
};

// clang-format off
const ThemeColor kMainSheetColors[] = {
    {".title",                          "color",            0},
    {".title",                          "background-color", 1},
    {".date",                           "color",            0},
    {".tableheadings",                  "color",            2},
    {"table.sortable a.tableheadings",  "color",            2},
    {".tableheadings",                  "background-color", 3},
    {"table.sortable a.tableheadings",  "background-color", 3},
    {".sortcolumn",                     "color",            4},
    {".sortcolumn",                     "background-color", 5},
};
// The bracket sheet takes only two of the six colours, both for its TH rule.
const ThemeColor kBracketSheetColors[] = {
    {"TH", "color",            2},
    {"TH", "background-color", 3},
};
// clang-format on

constexpr int kThemeColors = 6;

// A fresh engine is used, so the shown rule model is untouched. at(place.color) needs six colours,
// which ChangeTheme checks first. For example, colour 3 becomes the background of both heading
// rules in the main sheet and of TH in the bracket sheet.
template <size_t N>
QString themed(const QString& sheet, const ThemeColor (&places)[N], const QStringList& colors)
{
    CSSengine css;
    css.LoadStylesFromText(sheet);
    for (const ThemeColor& place : places)
        css.ReplaceStyleValue(QLatin1String(place.selector), QLatin1String(place.property),
                              colors.at(place.color));
    return css.SaveStylesToString();
}

// The value's "#" colour: where its "#" stands and how many hexadecimal digits follow it.
struct HashColor
{
    qsizetype at = -1;
    qsizetype digits = 0;
};

// Only the first "#" counts. For "1px solid #E1E1E1", at is 10 and digits is 6; without a "#", at
// stays -1 and digits stays 0.
HashColor hashColor(const QString& value)
{
    HashColor found;
    found.at = value.indexOf(QLatin1Char('#'));
    if (found.at < 0)
        return found;
    found.digits = ColorText::LeadingHexDigits(QStringView(value).mid(found.at + 1));
    return found;
}

void replaceFirst(QString& text, const QString& marker, const QString& replacement)
{
    // Only the first match is replaced, ignoring case; when there is no match, the text is left as
    // it was.
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, marker.size(), replacement);
}

} // namespace

void CSSEditorModel::Open(const QString& main, const QString& bracket)
{
    cssMain = main;
    cssBracket = bracket;
    // The rule model is emptied and nothing is loaded into it; it stays empty until a sheet is
    // loaded or reloaded.
    rules.styles.clear();
    m_shown = MainSheet;
    m_apply = false;
}

void CSSEditorModel::LoadThemes(const QString& themeText)
{
    themes = cssTheme::LoadThemes(themeText);
}

void CSSEditorModel::LoadStylesForPopup(int sheet)
{
    // The model holds the sheet shown until now; storing it there, and not into the sheet
    // being chosen, keeps a choice of the shown sheet from overwriting the other one.
    if (m_apply)
        StoreShownSheet();
    // Any value other than BracketSheet selects the main sheet.
    m_shown = sheet == BracketSheet ? BracketSheet : MainSheet;
    ReloadShownSheet();
}

void CSSEditorModel::ReloadShownSheet()
{
    // Whatever edits the rule model holds and has not stored are dropped here.
    rules.LoadStylesFromText(shownText());
}

void CSSEditorModel::StoreShownSheet()
{
    // shownText returns a reference, so this writes into cssMain or cssBracket itself.
    shownText() = rules.SaveStylesToString();
}

void CSSEditorModel::AddStyle(const QString& name)
{
    rules.AddStyle(name);
    edited();
}

void CSSEditorModel::DeleteStyle(int rule)
{
    rules.DeleteStyle(rule);
    edited();
}

void CSSEditorModel::AddProperty(int rule, const QString& property, const QString& value)
{
    rules.AddProperty(rule, property, value);
    edited();
}

void CSSEditorModel::DeleteProperty(int rule, int property)
{
    rules.DeleteProperty(rule, property);
    edited();
}

void CSSEditorModel::ChangePropertyValue(int rule, int property, const QString& value)
{
    rules.ChangePropertyValue(rule, property, value);
    edited();
}

bool CSSEditorModel::IsColorValue(const QString& value)
{
    return CSSengine::ValueType(value) == 1;
}

QColor CSSEditorModel::ValueColor(const QString& value)
{
    const HashColor hash = hashColor(value);
    // With no "#", the whole value goes to HtmlHexToColor.
    if (hash.at < 0)
        return CSSengine::HtmlHexToColor(value);
    const QString digits = value.mid(hash.at + 1, hash.digits);
    // "#FFF" yields the digits "FFF", which become "#FFFFFF"; any other count, 6 or even 0, is
    // passed on as it is.
    if (digits.size() == 3) {
        QString doubled;
        for (QChar digit : digits)
            doubled += QString(2, digit);
        return CSSengine::HtmlHexToColor(QLatin1Char('#') + doubled);
    }
    return CSSengine::HtmlHexToColor(QLatin1Char('#') + digits);
}

QString CSSEditorModel::ValueWithColor(const QString& value, const QColor& color)
{
    const HashColor hash = hashColor(value);
    // With no "#", the colour alone replaces the whole value.
    if (hash.at < 0)
        return CSSengine::ColorToHtmlHex(color);
    QString changed = value;
    // Replaces the "#" and its digits; for "1px solid #E1E1E1" that is 7 characters from index 10,
    // and "1px solid " stays.
    changed.replace(hash.at, hash.digits + 1, CSSengine::ColorToHtmlHex(color));
    return changed;
}

bool CSSEditorModel::ChangeTheme(int theme)
{
    // Every check comes before any change, so a false return leaves the texts, the model and Apply
    // as they were.
    if (theme < 0 || theme >= themes.size() || themes.at(theme).colors.size() != kThemeColors)
        return false;
    // Edits of the shown sheet not yet applied are themed with it, not dropped.
    if (m_apply)
        StoreShownSheet();
    const QStringList& colors = themes.at(theme).colors;
    cssMain = themed(cssMain, kMainSheetColors, colors);
    cssBracket = themed(cssBracket, kBracketSheetColors, colors);
    // The reload makes the rule model show the themed text of the shown sheet.
    ReloadShownSheet();
    m_apply = true;
    return true;
}

bool CSSEditorModel::Convert(const QString& previousMain, const QString& previousBracket, bool* shownReloaded)
{
    // An empty text means that file was not found, and the sheet's text is kept.
    const bool main = !previousMain.isEmpty();
    const bool bracket = !previousBracket.isEmpty();
    if (main)
        cssMain = previousMain;
    if (bracket)
        cssBracket = previousBracket;
    // Only a replaced shown sheet is read again; that reload drops edits the rule model has not
    // yet stored.
    const bool reload = m_shown == MainSheet ? main : bracket;
    if (reload)
        ReloadShownSheet();
    if (shownReloaded)
        *shownReloaded = reload;
    if (main || bracket)
        m_apply = true;
    return main || bracket;
}

void CSSEditorModel::Reset(const QString& shippedDefault)
{
    // Only the rule model changes; the sheet's text keeps its old content until the model is
    // stored.
    rules.LoadStylesFromText(shippedDefault);
    m_apply = true;
}

QString CSSEditorModel::PreviewPage(const QString& sampleReport, const QString& sampleBracket)
{
    if (m_shown == MainSheet) {
        QString page = sampleReport;
        replaceFirst(page, ReportGlobals::MasterStylesImport(), rules.SaveStylesToString());
        return page;
    }
    // Each switch stores the sheet it leaves while Apply is enabled, so the main text takes the
    // main rules and the bracket edits survive the round trip. With Apply disabled, nothing is
    // stored, and the bracket model is read back from its text. The model ends on the bracket
    // sheet either way.
    LoadStylesForPopup(MainSheet);
    const QString main = rules.SaveStylesToString();
    LoadStylesForPopup(BracketSheet);
    QString page = sampleBracket;
    replaceFirst(page, ReportGlobals::MasterStylesImport(), main + rules.SaveStylesToString());
    return page;
}
