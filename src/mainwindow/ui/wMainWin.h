#pragma once
// wMainWin: the pool window, one per open pool. It holds the pool document, which owns the pool
// and its rules, and shows it: the toolbar, the page panel with one pane per page, the import
// page, the backdrop, the window's menu commands and their enabling, the save dialog and the
// close question. The panes and commands of other subsystems come in PoolWindowParts; the panes
// see the window only through PoolWindowServices.

#include "app/ui/WindowMenuWindow.h"
#include "mainwindow/PoolInterchange.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/PoolWindowServices.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include <QList>

class BracketPane;
class EmailManagerPane;
class MainToolbar;
class PoolPane;
class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class ReportsPane;
class SmartSplitter;
class WindowLayout;
class cRectangle;

class wMainWin : public WindowMenuWindow, public PoolWindowServices, private PoolWindowView
{
    Q_OBJECT

public:
    // A window for the pool file with these parts; nullptr when the file could not be opened as a
    // pool (the user has been told, and nothing was shown).
    static wMainWin* Constructor(const PoolWindowParts& parts, const FolderItem& file);
    // A window for a new pool, set up through the new-pool wizard: untitled and unsaved, or on
    // the pool file chosen in the wizard; nullptr when the wizard was cancelled or nothing could
    // be opened. A cancelled wizard with no other pool window open ends the application where the
    // desktop has no menu bar of its own.
    static wMainWin* Constructor(const PoolWindowParts& parts);

    ~wMainWin() override;

    // ---- PoolWindowServices ---------------------------------------------------------------------
    PoolDocument& pool() override { return m_pool; }
    QWidget* dialogParent() override { return this; }
    int CurrentPage() const override;
    // Shows the page, hiding the bracket pane first when another page shows; asking for the page
    // that shows changes nothing more.
    void GoToPanel(int page) override;
    void AddMenuHandler(const QString& name, std::function<bool()> handler) override;
    bool HasMenuHandler(const QString& name) const override;
    void ShowPreferences(const QString& page) override { MenuAction_EditPrefs(page); }
    bool CanShowPreferences() const override { return bool(m_parts.ShowPreferences); }
    EmailSettingsPane* NewEmailSettingsPane(QWidget* parent) override;
    bool CanShowEmailAccountSettings() const override { return bool(m_parts.ShowEmailAccountSettings); }
    void ShowEmailAccountSettings(QWidget* parent) override;
    QList<int> SelectedEntries() const override;
    void ShowResultsEntry() override;
    void Select_Last_Entries_Added(int previousUpperBound) override;
    int EmailImportChoice() const override;
    QString WebEntryContents() const override;
    // Whether the pool data interchange is installed and offers the operation.
    bool Offers(PoolInterchange::Operation operation) const;
    bool CanPrintBrackets() const override;
    void PrintBracket(int kind) override;
    bool CanDownloadResults() const override;
    void DownloadResults() override;
    bool ShowConnectionSettings() override;
    void SetDownloadStatus(const QString& text) override;
    void ShowDownloadProgress(bool shown) override;

    // The pages of the page panel.
    enum Page { kBracketPage, kReportsPage, kPoolManagerPage, kImportPage, kWebFormPage, kFtpPage };

    // ---- The layout's controls, by their layout names -----------------------------------------
    QStackedWidget* ppWindow() const;
    cRectangle* cWebFormBack() const;
    // The spots of the panes: each pane fills its spot. A spot stays empty while its subsystem
    // has installed no pane; GoToPanel and the toolbar show and hide the spots.
    QWidget* cclWebEntryForm() const;
    QWidget* cclDatabase() const;
    QWidget* cclEmailManager() const;
    QWidget* cclReports() const;
    QWidget* cclFTP() const;
    QWidget* ccBracket() const;
    // The import page: e-mailed entries on the left, the online-database pane on the right.
    QGroupBox* GroupBox1() const;
    QGroupBox* GroupBox2() const;
    QLabel* StaticText1(int index) const; // 7 and 8
    QPlainTextEdit* efWebEntryContents() const;
    QRadioButton* rbEmailImport(int index) const; // 0 to 2
    QPushButton* bImportEmail() const;
    QPushButton* bImportContents() const;
    SmartSplitter* Splitterdatabase() const;
    MainToolbar* MainToolbar1() const { return m_toolbar; }
    // The anchor helper that placed the controls; its host is the window's content area.
    WindowLayout* windowLayout() const { return m_layout; }

    // The panes and commands of the other subsystems, as the window was given them.
    const PoolWindowParts& parts() const { return m_parts; }

    // ---- The panes, as their subsystems made them; nullptr where none is installed ------------
    BracketPane* bracketPane() const override { return m_bracketPane; }
    ReportsPane* reportsPane() const { return m_reportsPane; }
    EmailManagerPane* emailManagerPane() const { return m_emailManagerPane; }
    PoolPane* databasePane() const { return m_databasePane; }
    PoolPane* webEntryFormPane() const { return m_webEntryFormPane; }
    PoolPane* ftpPane() const { return m_ftpPane; }

    // ---- Pages -------------------------------------------------------------------------------
    void GotoBracket() { GoToPanel(kBracketPage); }
    // Runs the page change for the page that shows, so its pane shows the pool's current state.
    void RefreshPage() override { ppWindow_Change(CurrentPage()); }
    // The backdrop the pool's appearance settings choose: the shipped tile, a colour or none.
    void DrawBracketBackdrop() override;
    // Switches the help tags of the window's lists and the bracket pane, the Help Tags check
    // mark, and the pool setting.
    void ToggleHelpTags(bool on) override;
    // Puts the splitters of every page back where they start; the pool is unsaved.
    bool ViewResetSplitterViews_Action();

    // ---- Commands the toolbar runs as well ----------------------------------------------------
    // Print on the bracket page (the choice of brackets) or the reports page (the selected
    // report); nothing on the other pages.
    void MenuAction_FilePrint();
    // The settings window, on the page of that toolbar item; empty: the page it showed last.
    void MenuAction_EditPrefs(const QString& page = {});
    // The year warning when the pool's teams are not this year's, then the web entry form page.
    void MenuAction_CreateWebForm();
    // A click on a toolbar item.
    void MainToolbar1_Action(QAction* item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void EnableMenuItems() override;

private:
    explicit wMainWin(const PoolWindowParts& parts);

    // PoolWindowView.
    QObject* windowObject() override { return this; }
    void SetTitle(const QString& title) override;
    void ShowPage(int page) override;
    int DatabaseSplitterPosition() const override;
    void SetDatabaseSplitterPosition(int position) override;
    QRect Bounds() const override { return geometry(); }
    void SetBounds(const QRect& bounds) override;
    ScreenGeometry Screens() const override { return ScreenGeometry::current(); }
    void OpenWindow() override;
    void ShowWindow() override;
    FolderItem AskSaveFileAs(const FolderItem& folder, const QString& suggestedName) override;

    // The new pool's wizard, or the defaults where none is installed.
    PoolDocument::WizardChoice RunNewPoolWizard();
    void QuitWhenNothingIsLeft();
    // A window that has read or started its pool resets the page setup; answers the window.
    wMainWin* PoolStarted(wMainWin* opened);

    // Building (wMainWin.cpp).
    void BuildLayout();
    void PlacePanes();
    void ConnectControls();
    void ConnectPool();

    // The pool's announcements (wMainWin.cpp).
    void pool_SavedChanged(bool saved);
    void pool_SettingsChanged(const QString& key);
    // The menus follow the pool's state while the window is in front.
    void RefreshMenus();
    // The help tags as the setting has them, without storing it.
    void ShowHelpTags(bool on);

    // Control events (wMainWinPages.cpp).
    void ppWindow_Change(int page);
    void Splitterdatabase_Open();
    void efWebEntryContents_TextChange();
    void rbEmailImport_Action();
    void bImportEmail_Action();
    void bImportContents_Action();

    // Menu handlers, one per bound item (wMainWinMenus.cpp).
    void AddMenuHandlers();
    bool FileClose_Action();
    bool FileSave_Action();
    bool FileSaveAs_Action();
    bool FileImportHVFile_Action();
    bool FileImportfromTextFile_Action();
    bool FileExportFile_Action();
    bool FileCreateWebEntryForm_Action();
    bool FileGetTournamentTeams_Action();
    bool FilePageSetup_Action();
    bool FilePrint_Action();
    bool EditPreferences_Action();
    bool ShowBrackets_Action();
    bool ShowReports_Action();
    bool ShowPoolManager_Action();
    bool BracketsImport_Action();
    bool UpdateBracketInfoFromTextFile_Action();
    bool BracketsDownloadResults_Action();
    bool ToolsBaselines_Action();
    bool HelpShowTips_Action();
    bool HelpHelpTags_Action();
    bool HelpDocumentation_Action();
    // Toolbar items whose command this window cannot run are disabled.
    void EnableToolbarItems();
    bool HasParticipants() const { return m_pool.poolEntries().size() > 1; }

    const PoolWindowParts m_parts;
    PoolDocument m_pool;
    QWidget* m_content = nullptr;
    WindowLayout* m_layout = nullptr;
    // The layout's controls, resolved once it is built.
    QStackedWidget* m_ppWindow = nullptr;
    cRectangle* m_cWebFormBack = nullptr;
    QWidget* m_cclWebEntryForm = nullptr;
    QWidget* m_cclDatabase = nullptr;
    QWidget* m_cclEmailManager = nullptr;
    QWidget* m_cclReports = nullptr;
    QWidget* m_cclFTP = nullptr;
    QWidget* m_ccBracket = nullptr;
    QGroupBox* m_GroupBox1 = nullptr;
    QGroupBox* m_GroupBox2 = nullptr;
    QLabel* m_StaticText1_7 = nullptr;
    QLabel* m_StaticText1_8 = nullptr;
    QPlainTextEdit* m_efWebEntryContents = nullptr;
    QList<QRadioButton*> m_rbEmailImport;
    QPushButton* m_bImportEmail = nullptr;
    QPushButton* m_bImportContents = nullptr;
    SmartSplitter* m_Splitterdatabase = nullptr;
    MainToolbar* m_toolbar = nullptr;
    BracketPane* m_bracketPane = nullptr;
    ReportsPane* m_reportsPane = nullptr;
    EmailManagerPane* m_emailManagerPane = nullptr;
    PoolPane* m_databasePane = nullptr;
    PoolPane* m_webEntryFormPane = nullptr;
    PoolPane* m_ftpPane = nullptr;
    // Every pane made, in the order of the layout table.
    QList<PoolPane*> m_panes;
    // The size the window last gave itself; any other size comes from the user.
    QSize m_sizeByCode;
};
