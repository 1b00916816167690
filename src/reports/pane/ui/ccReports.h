#pragma once
// ccReports: the Reports page of a pool window (page 1). Its left column shows the pool's report
// list and the selected report's fields; its report area shows the selected report as a table, as
// its free text or as the web page the site would hold. It binds to its pool window once and works
// on that pool's settings, entries and report manager, which it shares and never copies. The
// pool's report build fills the report list and the tables; the page shows them, keeps its own
// view of them (the selection, the report and sub-report on screen, the preview) and follows the
// announcements of the pool and of its report manager. Its buttons and the Reports menu add, copy,
// delete and reset reports, build the site, print, save, compare brackets and run the automatic
// update.

#include "controls/ui/SortingListbox.h"
#include "mainwindow/ReportsPane.h"
#include "model/FileClass.h"
#include "reports/pane/ReportsEnabling.h"
#include "reports/pane/ui/ListboxTableView.h"
#include "reports/web/WebSiteBuilder.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AutoUpdateControl;
class Canvas;
class EntryClass;
class FileClass;
class FontEditField;
class HTMLField;
class HTMLView;
class PoolDocument;
class PoolWindowServices;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;
class ReportBuild;
class ReportListbox;
class ReportManager;
class ReportPrinting;
class ReportTableView;
class ReportTextPrinter;
class ReportsClone;
class SmartSplitter;
class StyledText;
class WindowLayout;
class WindowMenuWindow;
class efStyledText;
class wAutoUpdate;
class wCompareSelect;
class wEditReport;

class ccReports : public QWidget, public ReportsPane
{
    Q_OBJECT

public:
    // Makes the free-text editor (efReport) under its parent: a plain FontEditField unless the
    // printing gives one that prints itself.
    using EditorMaker = std::function<FontEditField*(QWidget* parent)>;
    explicit ccReports(QWidget* parent = nullptr, EditorMaker makeEditor = {});
    ~ccReports() override;

    // ---- Properties, set when the pane binds to its pool window ----------------------------
    // The pool window, as its services; none until bound.
    PoolWindowServices* w = nullptr;
    // The pool's report manager; none until bound.
    ReportManager* rc = nullptr;

    // ---- The page's view of the report list and the tables ---------------------------------
    // The table list box of each report, by the report's index; the page owns them.
    QList<::ReportsClone*> lbReports;
    int ReportIndex = 0;     // the report selected in the report list; -1 none
    int DSIndex = 0;         // the table on screen; -1 none
    int current_report = -1; // the report whose view is on screen; -1 none
    // A field-list row was dragged and the new order is not yet applied.
    bool reordered = false;
    // The style-sheet editor of the pool window, made for each "Styles..."; without one the
    // button and ModifyStylesAction do nothing.
    std::function<std::unique_ptr<WindowMenuWindow>(PoolWindowServices& window)> NewStyleEditor;
    // How the page shows its modal windows and waits for them: the style editor (its own
    // ShowModal, as modal as it is made) and the sheets (modal within the pool window, as each
    // sheet's own showing does when none is given). Tests use the windows in their place.
    std::function<void(WindowMenuWindow& editor)> ShowStyleEditor;
    std::function<void(wEditReport& sheet, QWidget* window)> ShowEditSheet;
    std::function<void(wCompareSelect& sheet, QWidget* window)> ShowCompareSheet;
    std::function<void(wAutoUpdate& sheet, QWidget* window)> ShowAutoUpdateSheet;
    // What the automatic update needs and the pool window does not offer yet: the results
    // download that waits for the results (true once they are stored), and the start of the FTP
    // page's automatic session, which builds and uploads the site later. "Auto-Update..." stays
    // disabled until both are given.
    std::function<bool()> DownloadResultsNow;
    std::function<void()> StartFtpSession;
    // Shows an automatic run's status line (the FTP page's); may be none.
    std::function<void(const QString& what)> ShowAutoUpdateStatus;

    // The pool's page extension, PoolKeys::ReportExtension.
    QString HTML_EXT() const override;

    // ---- Controls, in the order the pane builds them ---------------------------------------
    Canvas* cReportParent() const;
    // Member 0 is the layout's hidden table, the place and size of every other; none for an
    // index without a member.
    ReportListbox* ReportsClone(int index) const;
    SmartSplitter* ssReportsVert() const override;
    Listbox* lbFields() const override;
    SmartSplitter* ssReportsHorz() const;
    SortingListbox* lbReportList() const override;
    QToolButton* bDuplicate() const;
    QToolButton* bReportSaveAs() const;
    QToolButton* bReportCreateWeb() const;
    QToolButton* bReportPrint() const;
    QToolButton* bPrintOptions() const;
    QToolButton* bModifyStyles() const;
    HTMLField* efStyledText(int index) const;
    QTimer* timerStopScript() const;
    QTimer* timerRunAutoUpdate() const;
    QTimer* TimerSetFocus() const;
    QCheckBox* cbHtmlPreview() const;
    QToolButton* bSumSeeds() const;
    QLabel* stReportName() const;
    QFrame* htmlRectbox() const;
    HTMLView* htmlPreview() const;
    QToolButton* bAutoUpdate() const;
    FontEditField* efReport() const;
    QComboBox* pmSubReport() const;
    QToolButton* bCompare() const;
    QTimer* timerStartScript() const;

    // ---- What the pool window and the pool ask of the pane -----------------------------------
    QWidget* paneWidget() override { return this; }
    // Binds the pane to the window's pool: its settings, entries, report manager and report
    // build; restores both splitters, which the pool keeps from then on whenever it is saved;
    // gives every report a table; follows the pool's announcements.
    void Initialize(PoolWindowServices& window) override;
    // Leaves no report selected.
    void Inactivate() override;
    // File > Print on the Reports page: tells the user when no report is selected, else prints it.
    void PrintSelectedReport() override;
    // The enabling of the pane's menu items, after the window's own.
    void EnableMenuItems() override;
    // A table for every report that has none.
    void CreateListboxes();
    // A new member of the header and footer holders, hidden, for printing.
    HTMLField* NewStyledText();

    // ---- The report area ---------------------------------------------------------------------
    // Writes the selected report as one page into the preview file and loads it into the view;
    // hides the free text and the report's table.
    void PreviewHTMLaction();
    // Shows the explanation of the results bracket report in the free-text area.
    void ShowTournamentResults(bool show);
    // The style-sheet editor over the pool, application-modal, at its stored place.
    void ModifyStylesAction();
    // Opens a template editor over the pool ("Edit Templates...").
    bool _ReportsEditTemplates_Action();
    // The explanation's styled text.
    static StyledText TournamentResultsText();
    // The preview file, one for the whole application.
    static QString PreviewFile();

    // ---- The web site, built by the pool's web-site builder ----------------------------------
    // The entry's static bracket page; the empty text after a failure, which is shown.
    QString BuildBracket(const EntryClass& entry);
    // The participants' bracket pages in the folder.
    void BuildBrackets(const FolderItem& folder);
    // The whole site into the folder, or one the user chooses; true when it was built.
    bool CreateAllWebReports(bool reveal, const FolderItem& folder = FolderItem());
    // The script-driven bracket page into the file.
    WebSiteBuilder::ScriptPageResult BuildBracketJAVA(const FolderItem& file);

    // ---- Display and selection ----------------------------------------------------------------
    // Shows the view of the report selected in the report list: its table, its sub-report with
    // the pop-up, its custom text, nothing, or the notice of a report without a table.
    void lbReportListChangeEvent();
    void LoadNoReport();
    void LoadEditfieldReport();
    void LoadSubReport();
    // Fills the sub-report pop-up and selects the report's stored sub-report, which re-enters
    // lbReportListChangeEvent through the pop-up's change and loads that sub-report's table.
    void LoadSubReportControl();
    // Shows the selected report's view again after the HTML preview; nothing is reloaded.
    void MakeReportVisible();
    // Sorts a report's table list box by the report's stored column and direction (-1: the
    // selected report).
    void SortReportListbox(ReportTableView& list, int reportIndex);
    // A heading of the selected report's table was pressed: stores the column and the list's
    // direction, sorts, and puts the table's rows in the new order, which pages, exports and
    // printouts follow.
    void UpdateSortColumn(int column, ReportTableView& list);
    // Applies the selected report's definition again to the table on screen and shows it.
    void Refresh();
    // The notice of a report without a table, as styled-text XML.
    static QString NoDataNotice();

    // ---- Report and field editing ------------------------------------------------------------
    void EditReport(int reportIndex);
    void EditField(int reportIndex, int fieldIndex);

    // ---- Report commands ---------------------------------------------------------------------
    // A copy of the selected report when it is a free-text report or one of the two standings;
    // the copy is selected. Nothing for any other report.
    void DuplicateReport();
    // Prints the selected report (its chosen sub-report); nothing while none is selected.
    void ReportsPrintSelected();
    // Prints every report checked for the web site in one job, each sub-report from a new page.
    // Nothing in the interface offers it.
    void ReportsPrintAll();
    // Saves the selected report as one file, in the format the end of its name asks for.
    void ReportsSaveAsAction();
    // Saves the bracket page of each entry selected in the bracket pane's entry list.
    void SaveSelectedEntries();
    // One automatic update: the results downloaded, then the site built into the pool's site
    // folder or the FTP page's session started. Nothing while a job runs on the pool.
    void RunAutoUpdateScript();
    // The automatic update's command and timers.
    AutoUpdateControl* autoUpdate() const { return m_auto; }

    // ---- Menu commands, bound by name while the pane is bound --------------------------------
    bool _FieldsCheckAll_Action();
    bool _FieldsToggleSelected_Action();
    bool _FieldsUncheckAll_Action();
    bool _FileSaveEntries_Action();
    bool _ModifyReportStyles_Action();
    bool _ReportsAddReport_Action();
    bool _ReportsAutoUpdate_Action();
    bool _ReportsDeleteReport_Action();
    bool _ReportsDuplicateReport_Action();
    bool _ReportsEditField_Action();
    bool _ReportsEditReport_Action();
    bool _ReportsResetReports_Action();
    bool _ReportsRestoreDefaultTemplates_Action();
    bool _WebReportsCreateAll_Action();
    bool _WebReportsPreview_Action();
    bool _WebReportsReBuildWebsite_Action();
    bool _WebReportsSaveAs_Action();

    // ---- Control events ------------------------------------------------------------------------
    void lbReportList_Change();
    void lbReportList_CellAction(int row, int column);
    bool lbReportList_DragReorderRows(int newPosition, int parentRow);
    void lbReportList_DoubleClick();
    void lbFields_Change();
    void lbFields_CellAction(int row, int column);
    bool lbFields_DragReorderRows(int newPosition, int parentRow);
    void lbFields_DoubleClick();
    bool ReportsClone_HeaderPressed(::ReportsClone* table, int column);
    void cbHtmlPreview_Action();
    void htmlPreview_DocumentComplete(const QString& address);
    void TimerSetFocus_Action();
    void efReport_TextChange();
    void pmSubReport_Change();
    void bDuplicate_Action();
    void bReportSaveAs_Action();
    void bReportCreateWeb_Action();
    void bReportPrint_Action();
    void bPrintOptions_Action();
    void bModifyStyles_Action();
    void bCompare_Action();
    void bSumSeeds_Action();
    void bAutoUpdate_Action();

    // The report list and the field list as the report engine's tables and definitions fill them.
    ListboxTableView<SortingListbox>& reportListView() const { return *m_lbReportList; }
    ListboxTableView<Listbox>& fieldListView() const { return *m_lbFields; }
    // The free-text editor when it prints itself (the printing's editor); none otherwise.
    ReportTextPrinter* EditorPrinter() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend QWidget* MakeReportEditor(QWidget* parent);

    void BuildControls();
    void SetUpControls();
    void ConnectControls();
    // The controls' own Open handlers, once every control exists, when the pane is bound.
    void OpenControls();
    void lbReportList_Open();
    void lbFields_Open();
    void ssReportsVert_Open();
    void ssReportsHorz_Open();
    void stReportName_Open();
    void htmlRectbox_Open();
    void efReport_Open();
    void bCompare_Open();
    void bSumSeeds_Open();
    // Binds the menu items the pane serves to their handlers.
    void AddMenuHandlers(PoolWindowServices& window);
    // What the enabling of the menu items and buttons reads, now.
    ReportsEnabling::State EnablingState() const;
    // The buttons that follow the selection and what is installed.
    void EnableButtons();
    // Both web-site commands: the site built with the Reports page showing, then the page that
    // showed before comes back. No folder: the user chooses one.
    void BuildWebsite(const FolderItem& folder);
    // A build the user started: the site, the folder shown when the pool asks for it, and one
    // message saying where the site went and which page to share.
    void BuildWebsiteAndTell(const FolderItem& folder);
    // PoolKeys::ShowCreatedFiles.
    bool RevealCreatedFiles() const;
    // Selects the report's row, when it is listed.
    void SelectReport(int reportIndex);
    // A table for each new report, and the new report selected; the pool holds a new definition.
    void ReportAdded();
    // Tables are the reports' by index: those of reports that are gone leave the list, hidden.
    void DropSurplusTables();
    void EditSelectedReport();
    void EditSelectedField();
    // The pool's report printing over the pane: its header and footer holders, and the results
    // bracket through the bracket printing where there is one.
    std::unique_ptr<ReportPrinting> Printing();
    // Whether the automatic update has what a run needs.
    bool AutoUpdateReady() const;
    void Event_Resized();
    // The tables and the HTML view fill their frames: the splitter moves their frames, but only
    // the pane's resizing stretches what lies inside them.
    void FitFramedControls();
    // Keeps the remembered selection on the report that was dragged.
    void lbReportList_RowMoved(int row, int newPosition);
    // A new table's events.
    void WireTable(::ReportsClone* table);
    // The table list box of the report; std::out_of_range when it has none.
    ReportTableView& listbox(int reportIndex) const;
    // Shows the table at that position in the list box of its report, with the report's sort
    // column marked.
    void LoadTable(int position, int reportIndex);
    // Hides the view of the report shown before, unless it is a custom text report (the editor
    // then serves the new one), and makes the selected report the one on screen.
    void HidePreviousView();
    // The sub-report pop-up: filling it raises nothing and leaves no row chosen; choosing a row
    // from code is a change as a click is.
    void DeleteAllSubReports();
    void AddSubReport(const QString& name);

    bool bound() const { return !m_pool.isNull(); }
    // The pool's report build, which the page binds to; none without the report engine's.
    ReportBuild* build() const;
    // Follows the announcements of the pool and of its report manager (Initialize).
    void ListenToPool(PoolDocument& document);
    // A setting changed: the preview follows a new look of its page.
    void SettingChanged(const QString& key);
    // The report list was filled, a row moved or its web-site mark changed: the page's list
    // shows it.
    void ReportListFilled();
    void ReportListRowMoved(int oldRow, int newRow);
    void ReportListMarkChanged(int row, bool shown);
    // The tables are emptied for a rebuild: the table list boxes let go of their cells and no
    // report stays selected.
    void TablesReleased();
    // The tables were rebuilt: while the page shows, the report the user left selected is
    // selected again, and the preview follows.
    void TablesRebuilt();
    // The preview, while it shows, follows the selected report's page: rebuilt after its table or
    // definition changed, and empty with no report selected.
    void RefreshPreview();
    // Keeps the splitters with the pool (aboutToSave).
    void KeepSplitters();
    // Runs a handler's work on the report manager: a failure there ends the handler, and the user
    // is told which one failed, rather than the failure reaching the event loop.
    void Guarded(const char* handler, const std::function<void()>& work);
    PoolDocument& pool() const;
    QWidget* dialogParent() const;
    // The report index of the report list's selected row; -1 when none is selected.
    int SelectedReport() const;
    // The field index of each row of the field list, top to bottom.
    QList<int> FieldsInRowOrder() const;
    // The shown box of a field-list row, in the report's definition and its tables' widths.
    void ChangeReportColumnWidth(int fieldRow, int column);
    // The report definitions changed: the pool stores them and rebuilds the tables later.
    void DefinitionEdited();
    // Sets the box of each field row that checkFor answers for, and shows or hides its column.
    void SetFieldChecks(const std::function<std::optional<bool>(int row)>& checkFor);
    QString PreviewPage(int reportIndex, QString& failure);
    // The results entry's bracket page, which the results bracket report shows and saves; the
    // empty text after a failure, which is shown.
    QString ResultsBracketPage();
    // The text the engine or the pane puts into the free-text area, which is no edit of the user's.
    void SetEditorContent(const std::function<void()>& fill);

    // Makes the free-text editor while the layout is built.
    EditorMaker m_makeEditor;
    WindowLayout* m_layout = nullptr;
    QPointer<PoolDocument> m_pool;
    ReportBuild* m_build = nullptr;
    AutoUpdateControl* m_auto = nullptr;
    bool m_previewShown = false;
    // The tables' and the view's distance to the edges of their frames, from the layout.
    QMargins m_tableMargins;
    QMargins m_viewMargins;

    Canvas* m_cReportParent = nullptr;
    ::ReportsClone* m_template = nullptr;
    QList<::ReportsClone*> m_tables; // members 1 on, those of reports since deleted too
    SmartSplitter* m_ssReportsVert = nullptr;
    ListboxTableView<Listbox>* m_lbFields = nullptr;
    SmartSplitter* m_ssReportsHorz = nullptr;
    ListboxTableView<SortingListbox>* m_lbReportList = nullptr;
    QToolButton* m_bDuplicate = nullptr;
    QToolButton* m_bReportSaveAs = nullptr;
    QToolButton* m_bReportCreateWeb = nullptr;
    QToolButton* m_bReportPrint = nullptr;
    QToolButton* m_bPrintOptions = nullptr;
    QToolButton* m_bModifyStyles = nullptr;
    QList<::efStyledText*> m_styledTexts; // member 0 first
    QTimer* m_timerStopScript = nullptr;
    QTimer* m_timerRunAutoUpdate = nullptr;
    QTimer* m_TimerSetFocus = nullptr;
    QCheckBox* m_cbHtmlPreview = nullptr;
    QToolButton* m_bSumSeeds = nullptr;
    QLabel* m_stReportName = nullptr;
    QFrame* m_htmlRectbox = nullptr;
    HTMLView* m_htmlPreview = nullptr;
    QToolButton* m_bAutoUpdate = nullptr;
    FontEditField* m_efReport = nullptr;
    QComboBox* m_pmSubReport = nullptr;
    QToolButton* m_bCompare = nullptr;
    QTimer* m_timerStartScript = nullptr;
};
