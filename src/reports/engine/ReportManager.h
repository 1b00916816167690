#pragma once
// ReportManager: the report manager of one pool: its report definitions, the report tables built
// from the report data, one table list box per report and the display switches of report pages
// and printouts. It gives a pool its built-in reports and brings older pools' reports up to date,
// keeps the table store, fills the reports pane's lists, edits the list of reports, shows the
// selected report, writes reports as web pages and prints them.
//
// Between its lists: a report's index is its position in Reports and in lbReports; its
// sourceIndex is the position of its table (of its first sub-report table) in DataSource, -1 for
// none; each table remembers the report it was built from; its lbOrder is its row in the pane's
// report list, -1 when it is not listed. Reports 0 to 8 are the built-in ones.

#include "model/FileClass.h"
#include "model/PoolKey.h"
#include "pool/PoolReportManager.h"
#include "reports/engine/HTMLDataSource.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class PoolDocument;
class QPainter;
class QTextDocument;
class ReportTableView;
class ReportsPaneControls;
struct PrintSetup;

class ReportManager : public PoolReportManager
{
public:
    // Report kinds, the value of ReportClass::subreport; 0 and more is a report with sub-reports.
    static constexpr int kPlainTable = -1;
    static constexpr int kCustomText = -2;
    static constexpr int kResultsBracket = -3; // no table and no text of its own
    // The first report the user made: reports before it are the built-in ones.
    static constexpr int kFirstUserReport = 9;

    explicit ReportManager(PoolDocument& window);

    // The pool whose reports these are.
    PoolDocument& w;
    // The reports pane while it is bound to the pool; none before.
    ReportsPaneControls* ccl = nullptr;
    // The report tables of the last rebuild, each built from one report's definition and rows.
    QList<std::shared_ptr<HTMLDataSource>> DataSource;
    // The pane's table list box of each report; the pane owns them.
    QList<ReportTableView*> lbReports;
    int ReportIndex = 0;     // the report selected in the report list; -1 none
    int DSIndex = 0;         // the table on screen; -1 none
    int current_report = -1; // the report whose view is on screen; -1 none
    // A field-list row was dragged and the new order is not yet applied.
    bool reordered = false;
    bool PrefDisplayReportTitle = true;
    bool PrefSortableTables = true;

    // ---- The definitions of an opened or new pool -----------------------------------------
    // Reads "Reports" from the pool's store: a pool without reports gets the catalogue's, one
    // saved before version 0.9.4 is converted against it, one saved before 2012 (or in 2012
    // before 1.3) gets the upset-points field. Versions and years compare number by number.
    void SetReports(const FileClass& pool) override;
    // Fills the list with a fresh catalogue, keeping the header and footer of each position.
    void LoadDefaultReportsArray(QList<std::shared_ptr<ReportClass>>& reports);
    void SetDefaultReports();

    // ---- The table store ------------------------------------------------------------------
    void RemoveDataSources();
    // The position the next table takes.
    int GetNextDataSourceIndex() const;
    // Appends a table built from the report's definition and holding the rows (TAB-separated
    // cells each); the reports shown from that position have their table to load again.
    void AddDataSource(const QStringList& rows, int reportIndex);
    // The same for rows handed over already cut into their cells.
    void AddDataSourceCells(ReportRows rows, int reportIndex);
    // The same for a table cut as its rows were made (TableSource::Writer).
    void AddDataSourceCells(std::shared_ptr<const TableSource> table, int reportIndex);
    // Names the table added last: every cell of its last column, and the table itself.
    void SetLastDSColumn(const QString& text);
    // Makes the rows of tables that are built only when first read (a what-if outcome's table,
    // while the pane shows another): the rows of each position asked, in that order; none
    // when they cannot be made now (the table then stays empty and is asked for again).
    using TableMaker = std::function<std::optional<QList<ReportRows>>(const QList<int>& positions)>;
    // Appends an empty table of the report, named as a sub-report, whose rows the maker makes
    // when the table is first read through the manager (shown, printed, written as a page) or
    // by BuildPendingTables; it is then named and sorted as InitializeReports would have.
    void AddPendingTable(int reportIndex, const QString& subreportName, std::shared_ptr<const TableMaker> maker);
    bool TablePending(int position) const { return m_pending.contains(position); }
    // Makes every table still pending, each maker once for all of its tables, as the web site
    // needs them all.
    void BuildPendingTables() const;
    // While set, a build makes every what-if table in its own pass and leaves none pending: the
    // web site reads them all, and one pass rescores the pool once per outcome.
    bool BuildEveryTable = false;
    // Appends a table of the report, named as a sub-report, whose cells are loaded from the rows
    // on a thread of its own while the caller makes the next table's rows (a build making every
    // what-if outcome); the tables until FinishTablesLoadedAside hold their texts once, one table
    // loaded after the other. Rows the report's fields might not read whole are loaded here, as
    // AddDataSourceCells would. FinishTablesLoadedAside waits for them all and throws the first
    // failure there; every table must be finished before any is read.
    void AddTableLoadedAside(ReportRows rows, int reportIndex, const QString& subreportName);
    void FinishTablesLoadedAside();
    // The tables loaded aside from here on share no texts with those before, which may still be
    // loading; FinishTablesLoadedAside still waits for them all.
    void StartAsideTexts();
    // How many rows of the table loading aside now its load has let go of (all, with none
    // loading); a row counted may be written by this thread.
    qsizetype AsideRowsLetGo() const;
    // Replaces the table at the report's index with one of these rows, and shows it.
    void ChangeDataSource(const QStringList& rows, int reportIndex);
    // Applies the report's definition again to its table and loads the selected report's list box.
    void UpdateReport(const ReportClass& report);
    // After a rebuild: loads every table into its report's list box and gives every copied
    // plain table a table of its own.
    void InitializeReports();
    // Refills the pane's report list with every report that has something to show.
    void LoadReportList();
    // Applies the selected report's definition again to the table on screen.
    void Refresh();
    // The pool-wide print header and footer (styled-text XML) into every report.
    void SetHeadersAndFooters(const QString& header, const QString& footer);

    // ---- Editing the list of reports --------------------------------------------------------
    // Appends a custom text report; an empty text stores the placeholder help text.
    void AddCustomReport(const QString& text);
    // Appends a copy of the report, named with " Copy", with a table of its own of the same rows.
    void DuplicateReport(const ReportClass& report);
    // Removes a report the user made (-1: the selected one); the built-in reports stay.
    void DeleteReport(int index);
    // A report-list row dragged from oldRow to newRow, before the list moves it.
    void SetReportOrder(int newRow, int oldRow);
    // The include-in-web-site box of a report-list row.
    void ChangeReportProperties(int row, int column);
    // Gives a listing position to every report with something to show and takes it from the rest.
    void SetlbOrdersForReports();
    int GetVacantLbOrder() const;
    // The selected report's fields take the order of the field list's rows.
    void ReorderReportFields(const ReportTableView& fieldList);
    // The shown box of a field-list row: the column's width, or "0", in the table list box and
    // every table of the selected report.
    void ChangeReportColumnWidth(int fieldRow, int column, const ReportTableView& fieldList);
    int GetReportIndex() const { return ReportIndex; }
    // The report index a row of the report list shows.
    static int GetReportIndex(int row, const ReportTableView& list);
    bool ReportCanBeRemoved() const { return ReportIndex >= kFirstUserReport; }
    // reportIndex -1 stands for the selected report.
    bool ReportHasSubreports(int reportIndex) const;
    bool ReportIsALink(int reportIndex) const;
    bool ReportIsType(int kind, int reportIndex) const;

    // The pool key of a custom text report's text, "Editfield Report (n)".
    static PoolKey CustomReportKey(int reportIndex);
    // What a custom text report shows until the user writes its text.
    static QString CustomReportPlaceholder();

    // ---- Report web pages -------------------------------------------------------------------
    // What writing one report's pages came to: the page files written, and when the call ended
    // early, the page file it could not write (empty when the failure was not a file's) and why.
    struct WebReportResult
    {
        QStringList written;
        QString failedFile;
        QString failure;
        bool ok() const { return failure.isEmpty(); }
    };

    // The pool's text of a template (its file name is its key), else the template's built-in
    // default; a stored empty text is the template.
    QString GetTemplateContents(const QString& templateName) const;
    // The page with its first import line of "MasterStyles.css" replaced by the pool's sheet.
    QString Add_CSS_Styles(QString page) const;
    // The page with its first "#date#" (the date line, read from the pool's clock) and its first
    // "#web_title#" (the pool title, as text) filled, in one pass: a filled text is not searched.
    QString GetTitleAndDateString(const QString& page) const;
    // The report chooser: the checked rows of the report list in list order, this one selected.
    QString Get_HTML_Report_Menu(int currentReport) const;
    // The page file name of a report's page (from 1) or sub-report (-1: none chosen), from its
    // name or from a given file name up to its extension; a link report's link is its name from its web
    // address on.
    QString GetReportLinkName(int reportIndex, int page, int subreportIndex, const QString& givenName) const;
    // The name of a report's sub-report, as its builder named its table.
    QString GetSubreportName(int reportIndex, int subreportIndex) const;
    // Writes a report's pages into a folder, or to a file the user chose and its folder. Rows per
    // page of 0 or less put every row on one page, and a sub-report page always holds all its
    // rows. A page that cannot be written ends the call; pages written stay.
    WebReportResult CreateWebReport(const FolderItem& target, int reportIndex, int rowsPerPage,
                                    int subreportIndex);
    // One page of the rows first to last (-1: to the end) as text; the empty text when the page
    // cannot be made, and then failure tells why.
    QString CreateWebReportOnePage(int reportIndex, int firstRow, int lastRow, int subreportIndex,
                                   QString* failure = nullptr);
    // The extension of every page file, the pool's PoolKeys::ReportExtension.
    QString PageExtension() const;
    // The web-safe form of a name, or "report" and the report's index when nothing of it is safe;
    // a report's page files and its XML copy are named from it.
    QString PageBase(const QString& name, int reportIndex) const;

    // ---- Display and selection --------------------------------------------------------------
    // Shows the view of the report selected in the report list: its table, its sub-report with
    // the pop-up, its custom text, nothing, or the notice of a report without a table.
    void lbReportListChangeEvent();
    void LoadNoReport();
    void LoadEditfieldReport();
    void LoadSubReport();
    // Fills the sub-report pop-up and selects the report's stored sub-report, which re-enters
    // lbReportListChangeEvent through the pane and loads that sub-report's table.
    void LoadSubReportControl();
    // Shows the selected report's view again after the HTML preview; nothing is reloaded.
    void MakeReportVisible();
    // Sorts a report table by the report's stored column and direction (-1: the selected report).
    void SortReportListbox(ReportTableView& list, int reportIndex);
    // A heading of the selected report's table was pressed: stores the column and the list's
    // direction, sorts, and puts the table's rows in the new order.
    void UpdateSortColumn(int column, ReportTableView& list);
    // The notice of a report without a table, as styled-text XML.
    static QString NoDataNotice();

    // ---- Printing ---------------------------------------------------------------------------
    // Prints a report (of a report with sub-reports, sub-report subIndex) with the report's header
    // and footer loaded into the two documents; a grouped report's partner follows on the same
    // page. A custom text report prints through the pane's editor. Failures reach the caller.
    void PrintReport(int reportIndex, QPainter* g, const PrintSetup* setup, QTextDocument* header,
                     QTextDocument* footer, int subIndex);

protected:
    // The catalogue text: the shipped "ReportsList.txt".
    virtual QString CatalogueText() const;

    // ---- Upgrade and copying of definitions ----------------------------------------------
    void ConvertReports();
    void AppendReportFields(const ReportClass& catalogueReport, ReportClass& stored);
    void AddUpsetScoreFieldToReports();
    void AddFieldToReport(int position, const QString& fieldLine);
    // A deep copy with fields of its own, never loaded; none after a failure.
    std::shared_ptr<ReportClass> CopyReport(const ReportClass& report);
    void CopyReportFields(const ReportClass& source, ReportClass& target);

    // Checked access: a position that does not exist throws std::out_of_range, which ends the
    // operation and reaches the caller's handler.
    ReportClass& report(int index) const;
    HTMLDataSource& table(int position) const;
    ReportTableView& listbox(int reportIndex) const;
    ReportsPaneControls& pane() const;
    const FileClass& poolStore() const;

private:
    // AddDataSource over rows cut into cells, or shared with other tables (a copy's table shares
    // its report's).
    void AddTable(ReportRows rows, int reportIndex);
    void AddTable(std::shared_ptr<const TableSource> rows, int reportIndex);
    void UpdateReportLoadedStatus(int position);
    // Makes the pending tables among these positions.
    void BuildTables(const QList<int>& positions) const;
    static void NameTable(HTMLDataSource& named, const QString& text);
    // The tables waiting for their rows, and for each report the table that went through its
    // list box in InitializeReports, whose column settings a table made later takes.
    mutable QHash<int, std::shared_ptr<const TableMaker>> m_pending;
    QHash<int, int> m_listedTable;
    // The texts of the tables loaded aside since the last finish, and the table being loaded.
    std::shared_ptr<TableSource::Book> m_asideBook;
    std::deque<std::future<void>> m_loadingAside;
    // The raw rows of the table at that position; none when there is no such table.
    std::shared_ptr<const TableSource> RowsOfTable(int position) const;
    // Loads a table into the report's list box, sorted, and takes the sorted order back.
    void LoadSortedTable(int position, int reportIndex);
    // Whether the report's list box would sort the whole table and give it back: there is a list
    // box, and it shows every column.
    bool SortsWithoutTheList(int position, int reportIndex) const;
    // The table the selected report shows: its sub-report chosen in the pop-up, or its only one.
    HTMLDataSource& ShownTable(const ReportClass& report) const;
    // A report's table: sub-report sub of a report with sub-reports (one it has, else
    // std::out_of_range), the only table of any other report.
    HTMLDataSource& SubreportTable(const ReportClass& report, int sub) const;
    // Applies the definition to the table again and loads it into the selected report's list box.
    void ReloadTable(HTMLDataSource& table, const ReportClass& report);
    // The report a row of the report list shows.
    ReportClass& ReportAtRow(int row) const;

    // Report pages.
    QString Get_HTML_Subreport_Menu(int reportIndex, int selectedSubreport) const;
    QString GetSubreportLinkName(int reportIndex, int subreportIndex) const;
    // The links to the pages of a report: the current one as text, the others as anchors. Page 1
    // is firstPage when given, else the base; further pages are the base and their number.
    QString CreatePageLinks(int page, int pageCount, const QString& base, const QString& firstPage) const;
    // A template marker and its text. The page is filled in one pass over the template, so a
    // text put in a marker's place (a title, a name in a table) is never read for markers.
    using PageFillings = QList<std::pair<QString, QString>>;
    // The title, date line, pool title, sort script, report chooser and sub-report title: the
    // fillings every page of one call shares.
    PageFillings FilledTemplate(int reportIndex, bool sortable) const;
    // The report template with each marker of first filled at its first place, of every at all.
    QString FilledPage(const PageFillings& first, const PageFillings& every) const;
    QString FreeTextPage(const PageFillings& filled, int reportIndex, const QString& subreportChooser) const;
    // The table's rows first to last, and under a grouped report its partner's table.
    QString TableBody(int reportIndex, HTMLDataSource& shown, int firstRow, int lastRow, int sub,
                      bool sortable) const;
    // A table page: the template with that body, the pool's style sheet, and the links in place
    // of every "#subreport_links#".
    QString TablePage(const PageFillings& filled, int reportIndex, HTMLDataSource& shown, int firstRow,
                      int lastRow, int sub, bool sortable, const QString& links) const;
    bool Sortable(const ReportClass& report) const;

    // Display.
    // Hides the view of the report shown before, unless it is a custom text report (the editor
    // then serves the new one), and makes the selected report the one on screen.
    void HidePreviousView();

    // Printing.
    void PrintTable(HTMLDataSource& shown, const QString& title, QPainter* g, const PrintSetup* setup,
                    QTextDocument* header, QTextDocument* footer, int start) const;
};
