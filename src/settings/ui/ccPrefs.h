#pragma once
// ccPrefs: the editor of one pool's settings inside the settings window: the toolbar and the nine
// pages, filled from the pool when the window opens and applied to the pool and its live objects
// when the user confirms the window.

#include "controls/ui/WindowLayout.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

struct BracketLook;
class EmailSettingsPane;
class FileClass;
class FontEditField;
class Listbox;
class PayoutLB;
class PrefsToolbar;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QStackedWidget;
class ReportsPane;
class SimpleCanvasButton;
class TeamClass;
class ccHTTPSettings;
class ccScoring;
class numberTextField;
class wMainWin;
class wPrefsWin;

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
    wMainWin* wb = nullptr;
    std::shared_ptr<FileClass> fc;
    wPrefsWin* cw = nullptr;
    // The pool window's reports pane; none while the window has none.
    ReportsPane* ccl = nullptr;
    // Set by the pages whose settings are written only when they changed; read when applying.
    bool AppearanceChanged = false;
    bool PayoutsChanged = false;
    bool teamsDidChange = false;
    // True only while the set-up sets the First Four boxes, so their handlers can tell.
    bool startup = false;
    // The bracket pane's entry row selected when the window opened (-1: none), selected again
    // once the settings are applied.
    int userSelectedEntry = 0;
    // The teams as the Teams page edits them, indexed by ID; the pool's own teams take the edits
    // only when the window is confirmed.
    QList<std::shared_ptr<TeamClass>> workingTeams;

    // The colour picker of the Appearance page's colour buttons: the chosen colour, or none when
    // the user cancels. The program shows QColorDialog; tests install an answer.
    using ColorPicker = std::function<std::optional<QColor>(const QColor& start, const QString& prompt)>;
    static ColorPicker installColorPicker(ColorPicker picker);

    // ---- Controls ------------------------------------------------------------------------------
    // Any control of the pages by its layout name ("cbDisplayTitle", "StaticText1(9)"); a name
    // the layout does not hold throws std::logic_error.
    template <class W> W* control(const QString& name) const { return m_layout->required<W>(name); }
    PrefsToolbar* PrefsToolbar1() const;
    QStackedWidget* ppPrefs() const;
    QLabel* stRegion(int index) const;         // 0 to 3
    QLineEdit* fldInfo(int index) const;       // 0 to 6
    QCheckBox* cbMultiline(int index) const;   // 0 to 6
    QCheckBox* cbIncludeInfo(int index) const; // 0 to 4
    QCheckBox* cbUpdateScores() const;
    Listbox* lbRegion() const;
    Listbox* lbEditTeams() const;
    QCheckBox* cbFirstFour() const;
    QComboBox* pmOpponentsForFF() const;
    // The hidden label that holds the Teams page's working First Four list.
    QLabel* stFirstFour() const;
    QComboBox* Popup(int index) const; // the slot pictures: 0 an empty slot, 1 a slot with a team
    QComboBox* pmThemes() const;
    QComboBox* puBackground_State() const;
    QWidget* cBack() const;
    SimpleCanvasButton* cCorPick() const;
    SimpleCanvasButton* cDontCntPick() const;
    numberTextField* efPayoutPlaces() const;
    PayoutLB* lbPayoutPct() const;
    FontEditField* efHeaderST() const;
    FontEditField* efFooterST() const;
    ccHTTPSettings* ccHTTPSettings1() const;
    ccScoring* ccScorePrefs() const;
    // The SMTP settings panel of the Email page; none while no e-mail panel is installed.
    EmailSettingsPane* ccSettings() const { return m_emailSettings; }

    // ---- Operations ----------------------------------------------------------------------------
    // Loads everything from the pool window's pool, once, while the host window is built.
    void Initialize(wMainWin& window, wPrefsWin& host);
    // The controls' own open handlers, which fill what they own once the window has opened.
    void Open();
    // Shows the page of that toolbar item (letter case ignored) and animates the host window to
    // the page's height; an unknown name changes nothing.
    void GoToPanel(const QString& name);
    // Applies every page to the pool and its live objects. A failing step ends it with an
    // ApplyFailure naming the step.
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
    // Rewrites every entry's picks of First Four teams to match the working list, against the list
    // the pool still stores.
    void EliminateFirstFourFromPicks();

    // ---- The Appearance page (ccPrefsAppearance.cpp) ------------------------------------------
    // A picture of the canvas's size filled with the colour.
    static QImage updateTheCanvas(const QWidget* canvas, const QColor& colour);

private:
    static const QList<LayoutRow>& LayoutTable();

    // ---- Set-up (ccPrefs.cpp) ------------------------------------------------------------------
    void InitializeWindow();
    void ResizeWindow(int pageHeight);
    void PrefsToolbar1_Action(QAction* item);

    // ---- Page contents (ccPrefsControls.cpp) -------------------------------------------------------
    void SetUpControls();
    void InitializeControls();
    // Sets a check box from the pool key it keeps.
    void LoadBox(const QString& box);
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
    // The correct-pick or don't-count swatch was clicked: its colour, chosen, goes to every open
    // pool's bracket and to this pool's store under the key.
    void PickColor_Action(SimpleCanvasButton* swatch, QColor BracketLook::*colour, const QString& key);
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
    bool checked(const QString& box) const;
    QString text(const QString& field) const;
    // Writes a check box's value under the pool key it keeps; answers the value.
    bool StoreBox(const QString& box);
    void ApplyAppearance();
    void ApplyFieldNames();
    void ApplyPayouts();
    void ApplyTeams();
    void ShowEntryAgain();

    WindowLayout* m_layout = nullptr;
    EmailSettingsPane* m_emailSettings = nullptr;
    // The Appearance page's previews: the background, and the two slot pictures.
    QImage m_backPicture;
    QImage m_slotPicture[2];
};
