#pragma once
// ReportManager: the report manager of one pool: its report definitions, the report tables built
// from the report data, one table list box per report and the display switches of report pages
// and printouts. It gives a pool its built-in reports and brings older pools' reports up to date,
// keeps the table store, fills the reports pane's lists and edits the list of reports.
//
// Between its lists: a report's index is its position in Reports and in lbReports; its
// sourceIndex is the position of its table (of its first sub-report table) in DataSource, -1 for
// none; each table remembers the report it was built from; its lbOrder is its row in the pane's
// report list, -1 when it is not listed. Reports 0 to 8 are the built-in ones.

#include "pool/PoolReportManager.h"
#include "reports/engine/HTMLDataSource.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class FileClass;
class PoolDocument;
class ReportTableView;
class ReportsPaneControls;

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
    // Names the table added last: every cell of its last column, and the table itself.
    void SetLastDSColumn(const QString& text);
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
    static QString CustomReportKey(int reportIndex);
    // What a custom text report shows until the user writes its text.
    static QString CustomReportPlaceholder();

protected:
    // The catalogue text: the shipped "ReportsList.txt".
    virtual QString CatalogueText() const;

    // ---- Upgrade and copying of definitions ----------------------------------------------
    void ConvertReports();
    void AppendReportFields(const ReportClass& catalogueReport, ReportClass& stored);
    void AddUpsetScoreFieldToReports();
    void AddFieldToReport(int position, const QString& fieldLine);
    // A deep copy through a store record, never loaded; none after a failure.
    std::shared_ptr<ReportClass> CopyReport(const ReportClass& report);
    void CopyReportFields(const ReportClass& source, ReportClass& target);

    // Sorts a report table by the report's stored column and direction (-1: the selected report).
    void SortReportListbox(ReportTableView& list, int reportIndex);

    // Checked access: a position that does not exist throws std::out_of_range, which ends the
    // operation and reaches the caller's handler.
    ReportClass& report(int index) const;
    HTMLDataSource& table(int position) const;
    ReportTableView& listbox(int reportIndex) const;
    ReportsPaneControls& pane() const;
    FileClass& poolStore() const;

private:
    // AddDataSource over rows shared with other tables (a copy's table shares its report's).
    void AddTable(std::shared_ptr<const QStringList> rows, int reportIndex);
    void UpdateReportLoadedStatus(int position);
    // The raw rows of the table at that position; none when there is no such table.
    std::shared_ptr<const QStringList> RowsOfTable(int position) const;
    // Loads a table into the report's list box, sorted, and takes the sorted order back.
    void LoadSortedTable(int position, int reportIndex);
    // The table the selected report shows: its sub-report chosen in the pop-up, or its only one.
    HTMLDataSource& ShownTable(const ReportClass& report) const;
    // Applies the definition to the table again and loads it into the selected report's list box.
    void ReloadTable(HTMLDataSource& table, const ReportClass& report);
    // The report a row of the report list shows.
    ReportClass& ReportAtRow(int row) const;
};
