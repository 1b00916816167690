#pragma once
// ccPrefs: the editor of one pool's settings inside the settings window: the toolbar and the nine
// pages, filled from the pool when the window opens and applied to the pool and its live objects
// when the user confirms the window.

#include "controls/ui/WindowLayout.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <stdexcept>

class EmailSettingsPane;
class FileClass;
class FontEditField;
class Listbox;
class EditListbox;
class PrefsToolbar;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class ReportsPane;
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
    numberTextField* efPayoutPlaces() const;
    EditListbox* lbPayoutPct() const;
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
};
