#pragma once
// ccPrefs: the editor of one pool's settings inside the settings window: the toolbar and the nine
// pages, filled from the pool when the window opens and applied to the pool, through its
// document, when the user confirms the window.

#include "controls/ui/WindowLayout.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <stdexcept>

class Canvas;
class EmailSettingsPane;
class FontEditField;
class Listbox;
class PayoutLB;
class PoolDocument;
class PoolWindowServices;
class PrefsToolbar;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QStackedWidget;
class SimpleCanvasButton;
class TeamClass;
class ccHTTPSettings;
class ccScoring;
class numberTextField;
class wPrefsWin;
struct PoolKey;

class ccPrefs : public QWidget
{
    Q_OBJECT

public:
    explicit ccPrefs(QWidget* parent = nullptr);
    ~ccPrefs() override;

    // A step of applying the settings failed; what names the step. The steps before it stay done.
    class ApplyFailure : public std::runtime_error
    {
    public:
        ApplyFailure(QString step, const std::string& reason)
            : std::runtime_error(reason), step(std::move(step))
        {}
        QString step;
    };

    // ---- The editor's state ----------------------------------------------------------------------
    // The pool window whose pool the editor edits, and the settings window that holds it.
    PoolWindowServices* wb = nullptr;
    wPrefsWin* cw = nullptr;
    // Set by the pages whose settings are written only when they changed; read when applying.
    bool AppearanceChanged = false;
    bool PayoutsChanged = false;
    bool teamsDidChange = false;
    // The bracket pane's entry list row selected when the editor opened; shown again on OK.
    int userSelectedEntry = -1;
    // True only while the set-up sets the First Four boxes, so their handlers can tell.
    bool startup = false;
    // The teams as the Teams page edits them, indexed by ID; the pool's own teams take the edits
    // only when the window is confirmed.
    QList<std::shared_ptr<TeamClass>> workingTeams;

    // ---- Controls, resolved once the layout is built -----------------------------------------------
    PrefsToolbar* PrefsToolbar1() const { return m_PrefsToolbar1; }
    QStackedWidget* ppPrefs() const { return m_ppPrefs; }
    // A check box that keeps a pool key (PrefsKeys::BoxKeys) by its layout name; a name that is
    // not one of them, or a box that is gone, throws std::logic_error.
    QCheckBox* box(const QString& name) const;
    QLabel* stRegion(int index) const { return m_stRegion.at(index); }              // 0 to 3
    QLineEdit* fldInfo(int index) const { return m_fldInfo.at(index); }             // 0 to 6
    QCheckBox* cbMultiline(int index) const { return m_cbMultiline.at(index); }     // 0 to 6
    QCheckBox* cbIncludeInfo(int index) const { return m_cbIncludeInfo.at(index); } // 0 to 4
    QCheckBox* cbUpdateScores() const { return m_cbUpdateScores; }
    Listbox* lbRegion() const { return m_lbRegion; }
    Listbox* lbEditTeams() const { return m_lbEditTeams; }
    QCheckBox* cbFirstFour() const { return m_cbFirstFour; }
    QComboBox* pmOpponentsForFF() const { return m_pmOpponentsForFF; }
    // The hidden label that holds the Teams page's working First Four list.
    QLabel* stFirstFour() const { return m_stFirstFour; }
    // The slot pictures: 0 an empty slot, 1 a slot with a team.
    QComboBox* Popup(int index) const { return m_Popup.at(index); }
    QComboBox* pmThemes() const { return m_pmThemes; }
    QComboBox* puBackground_State() const { return m_puBackground_State; }
    QWidget* cBack() const;
    SimpleCanvasButton* cCorPick() const { return m_cCorPick; }
    SimpleCanvasButton* cDontCntPick() const { return m_cDontCntPick; }
    numberTextField* efPayoutPlaces() const { return m_efPayoutPlaces; }
    PayoutLB* lbPayoutPct() const { return m_lbPayoutPct; }
    FontEditField* efHeaderST() const { return m_efHeaderST; }
    FontEditField* efFooterST() const { return m_efFooterST; }
    ccHTTPSettings* ccHTTPSettings1() const { return m_ccHTTPSettings1; }
    ccScoring* ccScorePrefs() const { return m_ccScorePrefs; }
    // The SMTP settings panel of the Email page; none while no e-mail panel is installed.
    EmailSettingsPane* ccSettings() const { return m_emailSettings; }

    // ---- Operations ----------------------------------------------------------------------------
    // Loads everything from the pool window's pool, once, while the host window is built.
    void Initialize(PoolWindowServices& window, wPrefsWin& host);
    // The controls' own open handlers, which fill what they own once the window has opened.
    void Open();
    // Shows the page of that toolbar item (letter case ignored) and animates the host window to
    // the page's height; an unknown name changes nothing.
    void GoToPanel(const QString& name);
    // Why a typed number (a payout percentage, a field of the Reports and Printing pages) or the
    // page extension cannot be stored, naming the field and what it takes, and the field's page;
    // empty when every one can.
    QString TypedValuesProblem(int& page) const;
    // Applies every page to the pool. A failing step ends it with an ApplyFailure naming the step.
    void SavePreferences();
    // The window closes: remembers its page and height in the pool, which stays saved.
    void ppPrefs_Close();

    // ---- The Teams page (ccPrefsTeams.cpp) -----------------------------------------------------
    // Lists the teams of a region row (4: the First Four); none for no row.
    void AddTeamsToListBox(int region);
    // Edits the team of the selected row in the Edit Team sheet.
    void EditTeams();
    // Renames the selected region in the Rename Region sheet.
    void RenameRegion();
    // Fills the opponents pop-up and selects the selected First Four team's opponent.
    void AddTeamsToPopup();
    // Makes the pop-up row's team the opponent of the selected First Four team.
    void SetFFOpponentPreference(int row);

    // ---- The Appearance page (ccPrefsAppearance.cpp) ------------------------------------------
    // A picture of the canvas's size filled with the colour.
    static QImage updateTheCanvas(const QWidget* canvas, const QColor& colour);

private:
    static const QList<LayoutRow>& LayoutTable();
    PoolDocument& pool() const;

    // ---- Set-up (ccPrefs.cpp) ------------------------------------------------------------------
    void ResolveControls();
    void InitializeWindow();
    void ResizeWindow(int pageHeight);
    void PrefsToolbar1_Action(QAction* item);

    // ---- Page contents (ccPrefsControls.cpp) -------------------------------------------------------
    void SetUpControls();
    void InitializeControls();
    // Sets a check box from the pool key it keeps.
    void LoadBox(const QString& name);
    void cbBracketType_Action();
    void cbBracketLinks_Action();
    void cbReportsDisplayTitle_Action();
    void cbUpdateScores_Open();
    void cbUpdateScores_Action();
    void fldInfo_Open(int index);
    void fldInfo_TextChange(int index);

    // ---- The Teams page (ccPrefsTeams.cpp) -----------------------------------------------------
    void SetUpTeams();
    void InitializeFirstFour();
    void lbEditTeams_Open();
    void lbRegion_Change();
    void lbRegion_DoubleClick();
    void lbEditTeams_Change();
    void lbEditTeams_DoubleClick();
    void cbFirstFour_Action();
    void pmOpponentsForFF_Change(int row);
    void cbDisplayFirstFour_Action();
    // The working First Four list, which the hidden label holds.
    QString WorkingFirstFour() const;
    void SetWorkingFirstFour(const QString& list);
    bool AskToRemoveFirstFour();

    // ---- The Appearance page (ccPrefsAppearance.cpp) ------------------------------------------
    void SetUpAppearance();
    void OpenAppearance();
    void pmThemes_Change(int row);
    void Popup_Open(int index);
    void Popup_Change(int index);
    void cBkt_pic_Open(int index);
    void cBkt_pic2_Paint(QPainter& g);
    void puBackground_State_Open();
    void puBackground_State_Change(int row);
    void bWin_back_color_Action();
    void cbVerifyBrackets_Action();
    // The correct-pick or don't-count swatch was clicked: its colour, chosen, is stored in this
    // pool under the key and every other open pool's bracket draws with it.
    void PickColor_Action(SimpleCanvasButton* swatch, const PoolKey& key);
    // Every open pool's bracket takes the slot pictures the application preferences now name.
    void ApplySlotPicturesEverywhere();

    // ---- The Payouts page (ccPrefsPayouts.cpp) ----------------------------------------------------
    void SetUpPayouts();
    void OpenPayouts();
    void efEntryFee_TextChange();
    void efViriRivFee_TextChange();
    void lbPayoutPct_Open();
    bool lbPayoutPct_SortColumn(int column);
    void lbPayoutPct_CellTextChange();
    void efPayoutPlaces_Open();
    void efPayoutPlaces_TextChange();
    void ShowPayoutTotal();

    // ---- Applying (ccPrefsSave.cpp) --------------------------------------------------------------
    // Sets the pool key of a check box to the box's value; answers the value.
    bool StoreBox(const QString& name);
    void ApplyAppearance();
    void ApplyFieldNames();
    void ApplyPayouts();
    // Sets the pool key of a styled text area (the print header or footer) to the area's text,
    // unless the pool reads the same runs already.
    void StoreStyledText(const PoolKey& key, const FontEditField& area);
    void ApplyTeams();
    // Shows the entry that was selected when the editor opened, drawn with the new settings.
    void ShowEntryAgain();

    WindowLayout* m_layout = nullptr;
    EmailSettingsPane* m_emailSettings = nullptr;
    // The Appearance page's previews: the background, and the two slot pictures.
    QImage m_backPicture;
    QImage m_slotPicture[2];

    // The layout's controls. The boxes that keep pool keys are watched: applying names the step
    // whose box is gone.
    QHash<QString, QPointer<QCheckBox>> m_boxes;
    PrefsToolbar* m_PrefsToolbar1 = nullptr;
    QStackedWidget* m_ppPrefs = nullptr;
    std::array<QLabel*, 4> m_stRegion{};
    std::array<QLineEdit*, 7> m_fldInfo{};
    std::array<QCheckBox*, 7> m_cbMultiline{};
    std::array<QCheckBox*, 5> m_cbIncludeInfo{};
    std::array<QLabel*, 4> m_sText{};
    QCheckBox* m_cbUpdateScores = nullptr;
    Listbox* m_lbRegion = nullptr;
    Listbox* m_lbEditTeams = nullptr;
    QCheckBox* m_cbFirstFour = nullptr;
    QLabel* m_stOpponentFF = nullptr;
    QComboBox* m_pmOpponentsForFF = nullptr;
    QLabel* m_stFirstFour = nullptr;
    std::array<QComboBox*, 2> m_Popup{};
    std::array<Canvas*, 2> m_cBkt_pic{};
    QComboBox* m_pmThemes = nullptr;
    QComboBox* m_puBackground_State = nullptr;
    Canvas* m_cBack = nullptr;
    QPushButton* m_bWin_back_color = nullptr;
    SimpleCanvasButton* m_cCorPick = nullptr;
    SimpleCanvasButton* m_cDontCntPick = nullptr;
    QLineEdit* m_efEntryFee = nullptr;
    QLineEdit* m_efViriRivFee = nullptr;
    numberTextField* m_efPayoutPlaces = nullptr;
    PayoutLB* m_lbPayoutPct = nullptr;
    QLabel* m_stTotal = nullptr;
    QLineEdit* m_efPoolTitle = nullptr;
    QComboBox* m_cBoxScoreFormat = nullptr;
    numberTextField* m_efWebTableRows = nullptr;
    QComboBox* m_cBoxWebReportExtension = nullptr;
    numberTextField* m_efBktWinPopupWidth = nullptr;
    numberTextField* m_efBktWinPopupHeight = nullptr;
    std::array<QLabel*, 2> m_stBktWinPopupText{};
    numberTextField* m_efReportsHeaderMargin = nullptr;
    numberTextField* m_efReportsFooterMargin = nullptr;
    FontEditField* m_efHeaderST = nullptr;
    FontEditField* m_efFooterST = nullptr;
    QWidget* m_ccSettings = nullptr;
    ccHTTPSettings* m_ccHTTPSettings1 = nullptr;
    ccScoring* m_ccScorePrefs = nullptr;
};
