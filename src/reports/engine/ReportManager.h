#pragma once
// ReportManager: the report manager of one pool: its report definitions, its report list (the
// listed reports in their order with their web-site marks), the report tables built from the
// report data, and the display switches of report pages and printouts. It gives a pool its
// built-in reports and brings older pools' reports up to date, keeps and sorts the table store,
// fills the report list, edits the list of reports, writes reports as web pages and prints them.
// It shows nothing itself: the Reports page shows its list and tables and follows its
// announcements, and everything else it does works without that page.
//
// Between its lists: a report's index is its position in Reports; its sourceIndex is the
// position of its table (of its first sub-report table) in DataSource, -1 for none; each table
// remembers the report it was built from; its lbOrder is its row in the report list, -1 when it
// is not listed. Reports 0 to 8 are the built-in ones.

#include "model/FileClass.h"
#include "model/PoolKey.h"
#include "pool/PoolReportManager.h"
#include "reports/engine/HTMLDataSource.h"
#include "reports/engine/ReportList.h"

#include <QHash>
#include <QList>
#include <QObject>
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
class ReportTextPrinter;
struct PrintSetup;

class ReportManager : public QObject, public PoolReportManager
{
    Q_OBJECT

public:
    // Report kinds, the value of ReportClass::subreport; 0 and more is a report with sub-reports.
    static constexpr int kPlainTable = -1;
    static constexpr int kCustomText = -2;
    static constexpr int kResultsBracket = -3; // no table and no text of its own
    // The first report the user made: reports before it are the built-in ones.
    static constexpr int kFirstUserReport = 9;

    explicit ReportManager(PoolDocument& window);

    ReportManager* Engine() override { return this; }

    // The pool whose reports these are.
    PoolDocument& w;
    // The report tables of the last rebuild, each built from one report's definition and rows.
    QList<std::shared_ptr<HTMLDataSource>> DataSource;
    bool PrefDisplayReportTitle = true;
    bool PrefSortableTables = true;

    // ---- The definitions of an opened or new pool -----------------------------------------
    // Reads "Reports" from the pool's store: a pool without reports gets the catalogue's, one
    // saved before version 0.9.4 is converted against it, one saved before 2012 (or in 2012
    // before 1.3) gets the upset-points field. Versions and years compare number by number. The
    // report list then lists them at the rows the pool keeps, with their marks, until a build
    // lists them anew (LoadReportList).
    void SetReports(const FileClass& pool) override;
    // Fills the list with a fresh catalogue, keeping the header and footer of each position.
    void LoadDefaultReportsArray(QList<std::shared_ptr<ReportClass>>& reports);
    void SetDefaultReports();

    // ---- The report list ------------------------------------------------------------------
    // The listed reports in their order, with their web-site marks.
    ReportList& reportList() { return m_reportList; }
    const ReportList& reportList() const { return m_reportList; }

    // ---- The table store ------------------------------------------------------------------
    // Empties the table store; tablesReleased is announced first.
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
    // Replaces the table at the report's index with one of these rows, with the report's
    // definition applied (UpdateReport).
    void ChangeDataSource(const QStringList& rows, int reportIndex);
    // Applies the report's definition again to its table.
    void UpdateReport(const ReportClass& report);
    // After a rebuild: sorts every table by its report's stored sort column and direction, as the
    // report's list box sorts, and gives every copied plain table a table of its own, sorted too.
    void InitializeReports();
    // Sorts the table at that position by its report's stored column and direction, as the
    // report's list box sorts (a column beyond the table's sorts by the first, and is stored so).
    void SortReportTable(int position) const;
    // Refills the report list with every report that has something to show.
    void LoadReportList();
    // Applies the report's definition again to the table of its sub-report (of its only table
    // for a report without sub-reports), and answers that table.
    HTMLDataSource& Refresh(int reportIndex, int subreport);
    // The pool-wide print header and footer (styled-text XML) into every report.
    void SetHeadersAndFooters(const QString& header, const QString& footer);

    // ---- Editing the list of reports --------------------------------------------------------
    // Appends a custom text report; an empty text stores the placeholder help text.
    void AddCustomReport(const QString& text);
    // Appends a copy of the report, named with " Copy", with a table of its own of the same rows.
    void DuplicateReport(const ReportClass& report);
    // Removes a report the user made; the built-in reports stay. The report list keeps its rows
    // until it is filled again (LoadReportList).
    void DeleteReport(int index);
    // A report-list row dragged from oldRow to newRow: the report list moves it.
    void SetReportOrder(int newRow, int oldRow);
    // The include-in-web-site mark of a report-list row.
    void ChangeReportProperties(int row, bool shown);
    // Gives a listing position to every report with something to show and takes it from the rest.
    void SetlbOrdersForReports();
    int GetVacantLbOrder() const;
    // The report's fields take the order of the field list's rows: the field index of each row,
    // top to bottom.
    void ReorderReportFields(int reportIndex, const QList<int>& fieldsInRowOrder);
    // The shown box of a field-list row (the field of that index, its column fieldRow): the field
    // is shown or not, and its column's width entry in the column widths given (those of the
    // report's table as shown) becomes the field's width, or "0". Every table of the report
    // keeps the widths; the answer is the widths text.
    QString ChangeReportColumnWidth(int reportIndex, int fieldRow, int fieldIndex, bool shown,
                                    const QString& columnWidths);
    // The report index a row of the report list shows; -1 for a row the list does not have.
    int GetReportIndex(int row) const { return m_reportList.ReportAt(row); }
    static bool ReportCanBeRemoved(int reportIndex) { return reportIndex >= kFirstUserReport; }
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
    // The report chooser: the reports of the report list marked for the web site, in list order,
    // this one selected.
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
    // The memory pages are written in: the page's table, the page and its UTF-8 bytes. Kept from
    // one page to the next (and by the site from one report to the next), each page after the
    // largest so far is written without memory afresh.
    struct PageBuffers
    {
        QString table;
        QString page;
        QByteArray bytes;
    };
    WebReportResult CreateWebReport(const FolderItem& target, int reportIndex, int rowsPerPage,
                                    int subreportIndex, PageBuffers* buffers = nullptr);
    // One page of the rows first to last (-1: to the end) as text; the empty text when the page
    // cannot be made, and then failure tells why.
    QString CreateWebReportOnePage(int reportIndex, int firstRow, int lastRow, int subreportIndex,
                                   QString* failure = nullptr);
    // The extension of every page file, the pool's PoolKeys::ReportExtension.
    QString PageExtension() const;
    // The web-safe form of a name, or "report" and the report's index when nothing of it is safe;
    // a report's page files and its XML copy are named from it.
    QString PageBase(const QString& name, int reportIndex) const;

    // ---- Printing ---------------------------------------------------------------------------
    // Prints a report (of a report with sub-reports, sub-report subIndex) with the report's header
    // and footer loaded into the two documents; a grouped report's partner follows on the same
    // page. A custom text report prints through the text printer (the Reports page's editor);
    // without one it throws std::logic_error. Failures reach the caller.
    void PrintReport(int reportIndex, QPainter* g, const PrintSetup* setup, QTextDocument* header,
                     QTextDocument* footer, int subIndex, ReportTextPrinter* textPrinter);

    // Checked access: a position that does not exist throws std::out_of_range, which ends the
    // operation and reaches the caller's handler. A table made when first read is made now.
    ReportClass& report(int index) const;
    HTMLDataSource& table(int position) const;
    // A report's table: sub-report sub of a report with sub-reports (one it has, else
    // std::out_of_range), the only table of any other report.
    HTMLDataSource& SubreportTable(const ReportClass& report, int sub) const;

signals:
    // The tables are about to be emptied for a rebuild: whatever shows their cells lets go of them.
    void tablesReleased();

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

    const FileClass& poolStore() const;

private:
    void ReadReports(const FileClass& pool);
    // Lists the reports at the rows their definitions keep (a row held twice lists the first),
    // before any table is built.
    void ListStoredReports();
    // AddDataSource over rows cut into cells, or shared with other tables (a copy's table shares
    // its report's).
    void AddTable(ReportRows rows, int reportIndex);
    void AddTable(std::shared_ptr<const TableSource> rows, int reportIndex);
    void UpdateReportLoadedStatus(int position);
    // Makes the pending tables among these positions.
    void BuildTables(const QList<int>& positions) const;
    static void NameTable(HTMLDataSource& named, const QString& text);
    ReportList m_reportList;
    // The tables waiting for their rows.
    mutable QHash<int, std::shared_ptr<const TableMaker>> m_pending;
    // The texts of the tables loaded aside since the last finish, and the table being loaded.
    std::shared_ptr<TableSource::Book> m_asideBook;
    std::deque<std::future<void>> m_loadingAside;
    // The raw rows of the table at that position; none when there is no such table.
    std::shared_ptr<const TableSource> RowsOfTable(int position) const;
    // Applies the definition to the table again.
    static void ReloadTable(HTMLDataSource& table, const ReportClass& report);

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
    // The report template with each marker of first filled at its first place, of every at all,
    // in page (emptied first).
    void FilledPage(const PageFillings& first, const PageFillings& every, QString& page) const;
    QString FreeTextPage(const PageFillings& filled, int reportIndex, const QString& subreportChooser) const;
    // The table's rows first to last, and under a grouped report its partner's table, appended
    // to body.
    void TableBody(int reportIndex, HTMLDataSource& shown, int firstRow, int lastRow, int sub, bool sortable,
                   QString& body) const;
    // A table page in buffers.page (its table made in buffers.table): the template with that
    // body, the pool's style sheet, and the links in place of every "#subreport_links#".
    void TablePage(const PageFillings& filled, int reportIndex, HTMLDataSource& shown, int firstRow, int lastRow,
                   int sub, bool sortable, const QString& links, PageBuffers& buffers) const;
    bool Sortable(const ReportClass& report) const;

    // Printing.
    void PrintTable(HTMLDataSource& shown, const QString& title, QPainter* g, const PrintSetup* setup,
                    QTextDocument* header, QTextDocument* footer, int start) const;
};
