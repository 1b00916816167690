#pragma once
// wWizard: the new-pool wizard, the modal window through which a new pool window sets up its
// pool: over seven pages the choice of opening a pool file instead, the entry field names, the
// scoring rules, the e-mail and connection settings and the team list. It sets the settings in
// the window's new pool; what the pool does not keep (a file to open instead, the team list) it
// leaves in its results. It sees the pool window only through its services.

#include "app/MenuClient.h"
#include "model/FileClass.h"
#include "pool/PoolDocument.h"

#include <QDialog>

class Canvas;
class PoolWindowServices;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class WindowLayout;
class cRectangle;
class ccScoring;

class wWizard : public QDialog, public MenuClient
{
    Q_OBJECT

public:
    // Built hidden for the new pool window, its pages filled with the defaults; the field names
    // are set at once.
    explicit wWizard(PoolWindowServices& window);
    ~wWizard() override;

    // The run every new pool window follows: the wizard shown modally, its results read, the
    // wizard closed.
    static PoolDocument::WizardChoice Run(PoolWindowServices& window);

    // ---- Results, read once the modal run has ended ---------------------------------------------
    PoolWindowServices* wb = nullptr;
    FolderItem file;               // the pool file chosen on page 0
    bool OpenExistingFile = false; // the wizard ended on a chosen file
    QString startTeams;            // the text of the team list selected on page 5
    bool UserCancelled = false;    // the wizard ended by Cancel, Escape, its close box or Quit
    bool WizardCompleted = false;  // the wizard ended by Finish or a chosen file; until then no close
    // The ending the results make.
    PoolDocument::WizardChoice Choice() const;

    // ---- Controls ------------------------------------------------------------------------------
    QPushButton* bFinish() const;
    QPushButton* bNext() const;
    QPushButton* bBack() const;
    QPushButton* bCancel() const;
    QFrame* Separator1() const;
    QFrame* Separator2() const;
    QStackedWidget* PageWizard() const;
    QLabel* StaticText3() const;
    QLabel* StaticText6() const;
    QRadioButton* rbFile(int index) const; // 0 to 2
    QLabel* sText(int index) const;
    QLineEdit* fldInfo(int index) const;     // 0 to 6
    QCheckBox* cbMultiline(int index) const; // 0 to 6
    QLabel* sTextSelSunday() const;
    QLabel* sTextWelcome() const;
    QLabel* sTextFirstFour1() const;
    QLabel* sTextFirstFour2() const;
    QPushButton* bEmail_Settings() const;
    QPushButton* bConnection_Settings() const;
    Canvas* Canvas1() const;
    Canvas* Canvas2() const;
    QComboBox* pmTeams() const;
    cRectangle* cRectangle1() const;
    ccScoring* ccScorePrefs() const;

protected:
    // Event_CancelClose: until the wizard is completed a close counts as Cancel and is refused.
    void closeEvent(QCloseEvent* event) override;
    // Escape presses Cancel.
    void reject() override;
    // Event_EnableMenuItems: no Quit while the wizard is in front.
    void EnableMenuItems() override;

private:
    void BuildWindow();
    void ConnectControls();
    // The open handlers, in the order the window runs them.
    void Open();
    void fldInfo_Open(int index);
    void pmTeams_Open();
    void Event_Open();

    void bFinish_Action();
    void bNext_Action();
    void bBack_Action();
    void bCancel_Action();
    void rbFile_Action(int index);
    void fldInfo_TextChange(int index);
    void bEmail_Settings_Action();
    void bConnection_Settings_Action();
    void pmTeams_Change(int row);
    void SaveSettings();
    // Shows the page and sets Back and Next for it.
    void ShowPage(int page);

    QWidget* m_content = nullptr;
    WindowLayout* m_layout = nullptr;
};
