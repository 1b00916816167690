// ReportManager: the definitions of an opened pool, the table store, the report list and the
// checked access the other parts share.
#include "reports/engine/ReportManager.h"

#include "app/ShippedResources.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/ReportDefinitions.h"
#include "reports/engine/ReportTableView.h"
#include "reports/engine/ReportsPaneControls.h"

#include <QCoreApplication>
#include <QHash>

#include <stdexcept>

namespace {

constexpr int kReportListColumns = 4;

void showMessage(const QString& message)
{
    HarborvaleGlobals::MsgBoxPC(message, nullptr, QString());
}

} // namespace

ReportManager::ReportManager(PoolDocument& window) : w(window)
{}

QString ReportManager::CatalogueText() const
{
    return ShippedResources::ReportsList();
}

// ---- Checked access ---------------------------------------------------------------------------

ReportClass& ReportManager::report(int index) const
{
    if (index < 0 || index >= Reports.size() || !Reports[index])
        throw std::out_of_range("no report at that index");
    return *Reports[index];
}

HTMLDataSource& ReportManager::table(int position) const
{
    if (position < 0 || position >= DataSource.size() || !DataSource[position])
        throw std::out_of_range("no report table at that position");
    return *DataSource[position];
}

HTMLDataSource& ReportManager::SubreportTable(const ReportClass& definition, int sub) const
{
    if (definition.subreport < 0)
        return table(definition.sourceIndex);
    if (sub < 0 || sub > definition.subreportCount)
        throw std::out_of_range("the report has no such sub-report");
    return table(definition.sourceIndex + sub);
}

ReportTableView& ReportManager::listbox(int reportIndex) const
{
    if (reportIndex < 0 || reportIndex >= lbReports.size() || !lbReports[reportIndex])
        throw std::out_of_range("no table list box for that report");
    return *lbReports[reportIndex];
}

ReportsPaneControls& ReportManager::pane() const
{
    if (!ccl)
        throw std::logic_error("no reports pane is bound to the pool");
    return *ccl;
}

const FileClass& ReportManager::poolStore() const
{
    return w.fc();
}

// ---- The definitions of an opened or new pool -------------------------------------------------

void ReportManager::SetReports(const FileClass& pool)
{
    const QString year = pool.GetString(PoolKeys::ApplicationName).split(QLatin1Char(' ')).value(1);
    const QString version = pool.GetString(PoolKeys::Version.name, QCoreApplication::applicationVersion());
    PoolReportManager::SetReports(pool);

    if (Reports.isEmpty()) {
        SetDefaultReports();
        return;
    }
    if (HarborvaleGlobals::ReportsHaveChanged(version)) {
        ConvertReports();
        return;
    }
    const int yearOrder = Globals::CompareVersions(year, QStringLiteral("2012"));
    const bool before13 = Globals::CompareVersions(version, QStringLiteral("1.3")) < 0;
    if (yearOrder < 0 || (yearOrder == 0 && before13))
        AddUpsetScoreFieldToReports();
}

void ReportManager::LoadDefaultReportsArray(QList<std::shared_ptr<ReportClass>>& reports)
{
    try {
        ReportCatalogue::Read(CatalogueText(), reports);
    } catch (...) {
        showMessage(QStringLiteral("ERROR: Problem in LoadDefaultReportsArray function."));
    }
}

void ReportManager::SetDefaultReports()
{
    LoadDefaultReportsArray(Reports);
}

// ---- The table store ---------------------------------------------------------------------------

void ReportManager::RemoveDataSources()
{
    DataSource.clear();
}

int ReportManager::GetNextDataSourceIndex() const
{
    return int(DataSource.size());
}

void ReportManager::AddDataSource(const QStringList& rows, int reportIndex)
{
    AddTable(std::make_shared<const ReportRows>(DataSourceClass::RowsOfLines(rows)), reportIndex);
}

void ReportManager::AddDataSourceCells(ReportRows rows, int reportIndex)
{
    AddTable(std::make_shared<const ReportRows>(std::move(rows)), reportIndex);
}

void ReportManager::AddTable(std::shared_ptr<const ReportRows> rows, int reportIndex)
{
    auto added = std::make_shared<HTMLDataSource>(report(reportIndex));
    const int position = GetNextDataSourceIndex();
    DataSource.append(added);
    added->AddContent(std::move(rows));
    UpdateReportLoadedStatus(position);
}

std::shared_ptr<const ReportRows> ReportManager::RowsOfTable(int position) const
{
    if (position < 0 || position >= DataSource.size())
        return std::make_shared<const ReportRows>();
    return table(position).DataRecord;
}

void ReportManager::UpdateReportLoadedStatus(int position)
{
    for (const auto& r : Reports) {
        if (r && r->sourceIndex == position)
            r->ReportLoaded = false;
    }
}

void ReportManager::SetLastDSColumn(const QString& text)
{
    if (DataSource.isEmpty())
        return;
    HTMLDataSource& last = *DataSource.last();
    if (last.ListCount() == 0)
        return;
    // The raw rows keep what the builder gave; a rebuild of the cells loses these writes, so the
    // table keeps the name too.
    for (int row = 0; row < last.ListCount(); ++row)
        last.setCell(row, last.ColumnCount() - 1, text);
    last.SubreportName = text;
}

void ReportManager::ChangeDataSource(const QStringList& rows, int reportIndex)
{
    ReportClass& definition = report(reportIndex);
    table(definition.index); // the table to replace must exist
    auto replacement = std::make_shared<HTMLDataSource>(definition);
    replacement->AddContent(std::make_shared<const ReportRows>(DataSourceClass::RowsOfLines(rows)));
    DataSource[definition.index] = replacement;
    UpdateReport(definition);
}

void ReportManager::UpdateReport(const ReportClass& definition)
{
    ReloadTable(table(definition.sourceIndex), definition);
}

void ReportManager::Refresh()
{
    const ReportClass& selected = report(ReportIndex);
    ReloadTable(ShownTable(selected), selected);
}

HTMLDataSource& ReportManager::ShownTable(const ReportClass& definition) const
{
    return SubreportTable(definition, definition.subreport < 0 ? 0 : pane().SubReportListIndex());
}

void ReportManager::ReloadTable(HTMLDataSource& shown, const ReportClass& definition)
{
    shown.LoadReport(definition);
    shown.LoadDataSource();
    shown.LoadListbox(listbox(ReportIndex));
}

void ReportManager::InitializeReports()
{
    // The pane makes the missing list boxes before any table is loaded, so that every report
    // finds its own.
    if (ccl && lbReports.size() != Reports.size())
        ccl->CreateListboxes();

    // A report's list box ends up holding the last of the report's tables (a what-if report has
    // one per outcome). The tables before it only passed through to be sorted: they are sorted
    // where they stand, the same way, once the last one has been through the list.
    const int lastTable = int(DataSource.size()) - 1;
    QHash<int, int> lastOfReport;
    for (int t = 0; t <= lastTable; ++t)
        lastOfReport[table(t).DSReportIndex] = t;
    QList<int> sortedInPlace;
    for (int t = 0; t <= lastTable; ++t) {
        DSIndex = t;
        ReportIndex = table(t).DSReportIndex;
        if (lastOfReport.value(ReportIndex) != t && SortsWithoutTheList(t, ReportIndex))
            sortedInPlace.append(t);
        else
            LoadSortedTable(t, ReportIndex);
    }
    for (const int t : sortedInPlace) {
        HTMLDataSource& passed = table(t);
        const ReportClass& definition = report(passed.DSReportIndex);
        passed.SortRowsAsList(definition.sortcolumn, definition.sortdirection,
                              table(lastOfReport.value(passed.DSReportIndex)));
    }

    for (int i = kFirstUserReport; i < Reports.size(); ++i) {
        ReportClass& copy = report(i);
        if (copy.subreport >= 0 || copy.subreport == kCustomText || copy.subreport == kResultsBracket)
            continue;
        // A copy whose report has no table gets an empty one rather than another report's.
        auto rows = RowsOfTable(copy.copiedSourceIndex);
        copy.sourceIndex = GetNextDataSourceIndex();
        AddTable(rows, i);
        LoadSortedTable(copy.sourceIndex, i);
    }
}

void ReportManager::LoadSortedTable(int position, int reportIndex)
{
    ReportClass& definition = report(reportIndex);
    // Without a pane there is no list box to load.
    ReportTableView* list = lbReports.value(reportIndex);
    if (!list)
        return;
    HTMLDataSource& loaded = table(position);
    loaded.LoadListbox(*list);
    SortReportListbox(*list, reportIndex);
    loaded.SyncListboxToDataSource(*list);
    definition.ReportLoaded = true;
}

bool ReportManager::SortsWithoutTheList(int position, int reportIndex) const
{
    const ReportTableView* list = lbReports.value(reportIndex);
    if (!list)
        return false;
    // A list that shows only the first columns keeps the table's order; it takes the trip.
    const int limit = list->ColumnLimit();
    return limit <= 0 || table(position).ColumnCount() <= limit;
}

void ReportManager::LoadReportList()
{
    try {
        ReportTableView& list = pane().lbReportList();
        const int lastReport = int(Reports.size()) - 1;
        list.DeleteAllRows();
        list.AddRows(QList<QStringList>(lastReport + 1, QStringList(kReportListColumns)));

        QList<std::shared_ptr<ReportClass>> catalogue;
        LoadDefaultReportsArray(catalogue);
        SetlbOrdersForReports();

        // The catalogue's last report is never compared.
        const int lastCompared = int(catalogue.size()) - 1;
        for (int i = 0; i <= lastReport; ++i) {
            ReportClass& r = report(i);
            if (i < lastCompared && r.fields.size() < catalogue[i]->fields.size())
                CopyReportFields(*catalogue[i], r);
            if (r.lbOrder != -1)
                ReportDefinitions::AddReportRow(r, r.lbOrder, list);
        }

        for (int row = lastReport; row >= 0; --row) {
            if (list.Cell(row, 2).isEmpty())
                list.RemoveRow(row);
        }
        for (int row = 0; row < list.ListCount(); ++row)
            ReportAtRow(row).lbOrder = row;
    } catch (...) {
        showMessage(QStringLiteral("ERROR: Problem in LoadDefaultReportsArray function."));
    }
}

void ReportManager::SetHeadersAndFooters(const QString& header, const QString& footer)
{
    for (const auto& r : Reports) {
        if (!r)
            continue;
        r->header = header;
        r->footer = footer;
    }
}
