#pragma once
// CSSEditorModel: what the style editor keeps and decides, without the window: the working texts
// of the main report sheet and the bracket sheet, the sheet shown in the rule model with its
// edits, whether the pool lacks the editor's changes (the state of "Apply"), the quick themes,
// the conversion of the previous version's sheets, the reset and the preview page.

#include "reports/styleeditor/cssTheme.h"
#include "reports/styles/CSSengine.h"

#include <QColor>
#include <QList>
#include <QString>

class CSSEditorModel
{
public:
    enum Sheet { MainSheet = 0, BracketSheet = 1 };

    static inline const QString kColorsChanged = QStringLiteral(
        "Colors were changed. Select 'Preview' to verify changes or select 'Apply' to keep these changes");
    static inline const QString kThemeNotUsable =
        QStringLiteral("Theme could not be found or was in the wrong format");
    static inline const QString kNoPreviousSheets =
        QStringLiteral("2013 CSS files were not found. No changes were made");
    // The working texts, as read from the pool and as the next Apply or Save writes them.
    QString cssMain;
    QString cssBracket;
    // The rules of the shown sheet with the edits not yet stored in its text.
    CSSengine rules;
    // The quick themes; theme i is row i + 1 of the themes pop-up.
    QList<cssTheme> themes;

    // Both texts as the pool holds them; nothing shown yet and nothing to apply.
    void Open(const QString& main, const QString& bracket);
    // The themes of the shipped theme text.
    void LoadThemes(const QString& themeText);

    Sheet shownSheet() const { return m_shown; }
    bool applyEnabled() const { return m_apply; }
    void setApplyEnabled(bool enabled) { m_apply = enabled; }

    // Shows a sheet (1 the bracket sheet, any other value the main sheet). While Apply is enabled
    // the rule model is first stored into the text of the sheet it holds, so its edits survive
    // the switch; otherwise that text stays as it was.
    void LoadStylesForPopup(int sheet);
    // Reads the shown sheet again from its text; the model is stored nowhere.
    void ReloadShownSheet();
    // The rule model into the shown sheet's text: what Apply and Save store.
    void StoreShownSheet();

    // The edits of the shown sheet; each enables Apply. Indexes as CSSengine takes them.
    void AddStyle(const QString& name);
    void DeleteStyle(int rule);
    void AddProperty(int rule, const QString& property, const QString& value);
    void DeleteProperty(int rule, int property);
    void ChangePropertyValue(int rule, int property, const QString& value);

    // A value holding "#" anywhere is a colour value.
    static bool IsColorValue(const QString& value);
    // The colour of a value: its first "#" with the hexadecimal digits after it, three of them
    // read as #RGB ("#FFF" is white); a value without one reads as CSSengine reads any text.
    static QColor ValueColor(const QString& value);
    // The value with that colour in place of its "#" colour and the rest kept ("1px solid
    // #E1E1E1" stays a 1px solid border); a value without "#" becomes the colour alone.
    static QString ValueWithColor(const QString& value, const QColor& color);

    // Writes theme theme (from 0) into both sheets and shows the shown sheet again; edits of the
    // shown sheet not yet applied are kept. False, changing nothing, for a theme that does not
    // exist or has not exactly six colours.
    bool ChangeTheme(int theme);
    // Takes over the previous version's sheets (an empty text: that file was not found); the
    // shown sheet is read again when its text was replaced. False, changing nothing, when
    // neither was found. shownReloaded tells whether the shown sheet was read again.
    bool Convert(const QString& previousMain, const QString& previousBracket, bool* shownReloaded = nullptr);
    // The shipped default of the shown sheet into the rule model; enables Apply.
    void Reset(const QString& shippedDefault);

    // The preview page: for the main sheet the sample report page with the rule model in place
    // of its import line; for the bracket sheet the sample bracket page with the main and the
    // bracket sheet there, both with their edits (the sheets are shown in turn as a user's
    // switches do, ending on the bracket sheet).
    QString PreviewPage(const QString& sampleReport, const QString& sampleBracket);

private:
    QString& shownText() { return m_shown == BracketSheet ? cssBracket : cssMain; }
    void edited() { m_apply = true; }

    Sheet m_shown = MainSheet;
    bool m_apply = false;
};
