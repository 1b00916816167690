#pragma once
// wCSS: the window "Modify Web Styles", in which the pool manager edits the pool's two web style
// sheets, the main report sheet and the bracket sheet, rule by rule, recolours both with a quick
// theme, takes over the previous version's sheets, previews and resets them. It works on copies
// (CSSEditorModel) until Apply or Save stores both sheets in the pool.
//
// How an opener uses it: build it for the pool window, restore its bounds, show it modally; when
// the showing ends (Save, Cancel and the close box only hide it) store its bounds and close it:
//
//   wCSS editor(window, std::make_unique<MyPrompt>());
//   WidgetRecords::GetWindow(pool.fc(), PoolKeys::StylesWindow.name, editor);
//   editor.ShowModal(Qt::ApplicationModal);
//   pool.SetSetting(PoolKeys::StylesWindow, editor.geometry());
//   editor.close();

#include "app/ui/WindowMenuWindow.h"
#include "model/PoolSettingsAccess.h"
#include "reports/styleeditor/CSSEditorModel.h"

#include <QString>

#include <functional>
#include <memory>

class FileClass;
class Listbox;
class NameValuePrompt;
class PoolDocument;
class PoolWindowServices;
class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class SmartSplitter;
class WindowLayout;
class cButton;

class wCSS : public WindowMenuWindow
{
    Q_OBJECT

public:
    // Builds the editor for the pool window, with the prompt that asks for names and values and
    // the quick themes of the theme text, and shows the main report sheet. The editor is not
    // shown; its stored splitter position is already applied.
    wCSS(PoolWindowServices& window, std::unique_ptr<NameValuePrompt> prompt, const QString& themeText);
    // The same with the shipped quick themes.
    wCSS(PoolWindowServices& window, std::unique_ptr<NameValuePrompt> prompt);
    ~wCSS() override;

    // True once a close request may really close the window; until then one only hides it.
    bool CloseMe = false;
    // Shows a preview page over the editor and waits until it is closed: the auxiliary windows'
    // preview window, which keeps its place with the pool; tests record the call.
    std::function<void(const PoolSettingsAccess& pool, const QString& page, QWidget* parent)> ShowPreview;

    // The working state: the two sheets' texts, the shown sheet with its edits, Apply, the themes.
    const CSSEditorModel& editing() const { return m_editing; }

    // ---- Controls, in tab order ----------------------------------------------------------------
    Listbox* lbStyleNames() const;
    Listbox* lbProperties() const;
    QPushButton* bApply() const;
    QPushButton* bSave() const;
    cButton* bAddStyle() const;
    cButton* bDeleteStyle() const;
    cButton* bAddProp() const;
    cButton* bDeleteProp() const;
    QCheckBox* cbColor() const;
    QPushButton* bReset() const;
    QPushButton* bPreview() const;
    QLabel* stComment() const;
    SmartSplitter* splitterCSS() const;
    QComboBox* puThemes() const;
    QComboBox* puStyles() const;
    QLabel* StaticText1() const;
    QLabel* StaticText2() const;
    QPushButton* bCancel() const;

    // ---- Commands ------------------------------------------------------------------------------
    // Shows a sheet (1 the bracket sheet, any other value the main sheet), keeping the edits of
    // the sheet left while Apply is enabled; no rule is selected afterwards.
    void LoadStylesForPopup(int sheet);
    // Stores both sheets in the pool, as one change of its settings.
    void SaveToFile();
    // Applies quick theme theme (from 0) to both sheets.
    void ChangeTheme(int theme);
    // The preview's page: the shown sheet on the shipped sample page (for the bracket sheet, the
    // main sheet with it).
    QString PreviewPageText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PoolDocument& pool() const;
    void ResolveControls();
    void SetUpControls();
    void ConnectControls();
    void LoadThemes(const QString& themeText);
    void FillThemeRows();
    // The rule list from the model, no rule selected.
    void LoadRuleList();
    void SelectRule(int row);
    void ShowApplyState();

    // Handlers.
    void lbStyleNames_Change();
    void lbProperties_Change();
    void lbProperties_Open();
    void lbProperties_CellTextChange(int row, int column);
    bool lbProperties_CellKeyDown(int row, int column, const QString& key);
    bool lbProperties_CellClick(int row, int column, int x, int y);
    bool lbProperties_CellBackgroundPaint(QPainter& g, int row, int column);
    void lbProperties_CellTextPaint(QPainter& g, int row, int column);
    static bool RefuseSorting(Listbox* list);
    void bApply_Action();
    void bSave_Action();
    void bCancel_Action();
    void bAddStyle_Action();
    void bDeleteStyle_Action();
    void bAddProp_Action();
    void bDeleteProp_Action();
    void bAddStyle_Open();
    void bDeleteStyle_Open();
    void bAddProp_Open();
    void bDeleteProp_Open();
    void bReset_Action();
    void bPreview_Action();
    void splitterCSS_Open();
    void puThemes_Change(int row);
    void puStyles_Change(int row);
    void ConvertPreviousSheets();
    void Event_Open();
    void Event_Close();

    PoolWindowServices& m_window;
    std::unique_ptr<NameValuePrompt> m_prompt;
    CSSEditorModel m_editing;
    WindowLayout* m_layout = nullptr;
    Listbox* m_lbStyleNames = nullptr;
    Listbox* m_lbProperties = nullptr;
    QPushButton* m_bApply = nullptr;
    QPushButton* m_bSave = nullptr;
    cButton* m_bAddStyle = nullptr;
    cButton* m_bDeleteStyle = nullptr;
    cButton* m_bAddProp = nullptr;
    cButton* m_bDeleteProp = nullptr;
    QCheckBox* m_cbColor = nullptr;
    QPushButton* m_bReset = nullptr;
    QPushButton* m_bPreview = nullptr;
    QLabel* m_stComment = nullptr;
    SmartSplitter* m_splitterCSS = nullptr;
    QComboBox* m_puThemes = nullptr;
    QComboBox* m_puStyles = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QLabel* m_StaticText2 = nullptr;
    QPushButton* m_bCancel = nullptr;
};
