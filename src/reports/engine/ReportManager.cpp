// ReportManager: the definitions of an opened pool, the table store and its sorting, the report
// list and the checked access the other parts share.
#include "reports/engine/ReportManager.h"

#include "app/ShippedResources.h"
#include "model/FieldClass.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportCatalogue.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <limits>
#include <exception>
#include <stdexcept>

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
    if (m_pending.contains(position))
        BuildTables({position});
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

const FileClass& ReportManager::poolStore() const
{
    return w.fc();
}

// ---- The definitions of an opened or new pool -------------------------------------------------

void ReportManager::SetReports(const FileClass& pool)
{
    ReadReports(pool);
    // The Reports page shows the pool's own list and marks at once, before the first build.
    ListStoredReports();
}

void ReportManager::ReadReports(const FileClass& pool)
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

void ReportManager::ListStoredReports()
{
    const int lastReport = int(Reports.size()) - 1;
    QList<std::shared_ptr<ReportClass>> rows(lastReport + 1);
    for (const auto& r : std::as_const(Reports)) {
        if (r && r->lbOrder >= 0 && r->lbOrder <= lastReport && !rows[r->lbOrder])
            rows[r->lbOrder] = r;
    }
    rows.removeAll(nullptr);
    m_reportList.Fill(rows);
}

void ReportManager::LoadDefaultReportsArray(QList<std::shared_ptr<ReportClass>>& reports)
{
    try {
        ReportCatalogue::Read(CatalogueText(), reports);
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem in LoadDefaultReportsArray function."),
                                    nullptr, QString());
    }
}

void ReportManager::SetDefaultReports()
{
    LoadDefaultReportsArray(Reports);
}

// ---- The table store ---------------------------------------------------------------------------

void ReportManager::RemoveDataSources()
{
    // What shows the tables lets go of their cells too, so that a rebuild never holds the old
    // tables beside the new ones.
    emit tablesReleased();
    for (const auto& r : std::as_const(Reports)) {
        if (r)
            r->ReportLoaded = false;
    }
    DataSource.clear();
    m_pending.clear();
}

int ReportManager::GetNextDataSourceIndex() const
{
    return int(DataSource.size());
}

void ReportManager::AddDataSource(const QStringList& rows, int reportIndex)
{
    AddTable(DataSourceClass::RowsOfLines(rows), reportIndex);
}

void ReportManager::AddDataSourceCells(ReportRows rows, int reportIndex)
{
    AddTable(std::move(rows), reportIndex);
}

void ReportManager::AddDataSourceCells(std::shared_ptr<const TableSource> table, int reportIndex)
{
    AddTable(std::move(table), reportIndex);
}

void ReportManager::AddTable(ReportRows rows, int reportIndex)
{
    auto added = std::make_shared<HTMLDataSource>(report(reportIndex));
    const int position = GetNextDataSourceIndex();
    DataSource.append(added);
    added->AddContent(std::move(rows));
    UpdateReportLoadedStatus(position);
}

void ReportManager::AddTable(std::shared_ptr<const TableSource> rows, int reportIndex)
{
    auto added = std::make_shared<HTMLDataSource>(report(reportIndex));
    const int position = GetNextDataSourceIndex();
    DataSource.append(added);
    added->AddContent(std::move(rows));
    UpdateReportLoadedStatus(position);
}

std::shared_ptr<const TableSource> ReportManager::RowsOfTable(int position) const
{
    if (position < 0 || position >= DataSource.size())
        return std::make_shared<const TableSource>();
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
    NameTable(*DataSource.last(), text);
}

void ReportManager::NameTable(HTMLDataSource& named, const QString& text)
{
    if (named.ListCount() == 0)
        return;
    // The raw rows keep what the builder gave; a rebuild of the cells loses these writes, so the
    // table keeps the name too.
    named.SetColumnText(named.ColumnCount() - 1, text);
    named.SubreportName = text;
}

void ReportManager::AddPendingTable(int reportIndex, const QString& subreportName,
                                    std::shared_ptr<const TableMaker> maker)
{
    auto added = std::make_shared<HTMLDataSource>(report(reportIndex));
    added->SubreportName = subreportName;
    const int position = GetNextDataSourceIndex();
    DataSource.append(added);
    if (maker)
        m_pending.insert(position, std::move(maker));
    UpdateReportLoadedStatus(position);
}

void ReportManager::AddTableLoadedAside(ReportRows rows, int reportIndex, const QString& subreportName)
{
    const ReportClass& definition = report(reportIndex);
    // Loaded aside only when no row can make the load stop with a message (messages belong to
    // this thread): rows of one length, and every field's cell and column within them.
    const qsizetype length = rows.isEmpty() ? 0 : rows.first().size();
    bool whole =
        std::all_of(rows.cbegin(), rows.cend(), [&](const QStringList& row) { return row.size() == length; });
    const qsizetype fields = definition.fields.size();
    for (qsizetype i = 0; whole && i < std::min(length, fields); ++i) {
        const FieldClass* field = definition.fields[i].get();
        whole = field && field->sourceCol >= 0 && field->sourceCol < length && field->order >= 0 &&
                field->order < fields;
    }
    // The tables share their texts: one is loaded at a time, while the next one's rows are made.
    while (!m_loadingAside.empty()) {
        std::future<void> oldest = std::move(m_loadingAside.front());
        m_loadingAside.pop_front();
        oldest.get();
    }
    if (!m_asideBook)
        m_asideBook = TableSource::NewBook();
    TableSource::StartRows(*m_asideBook);
    auto added = std::make_shared<HTMLDataSource>(definition);
    const int position = GetNextDataSourceIndex();
    DataSource.append(added);
    UpdateReportLoadedStatus(position);
    auto load = [added, rows = std::move(rows), subreportName, book = m_asideBook]() mutable {
        added->AddContent(std::move(rows), book);
        NameTable(*added, subreportName);
    };
    if (whole)
        m_loadingAside.push_back(std::async(std::launch::async, std::move(load)));
    else
        load();
}

qsizetype ReportManager::AsideRowsLetGo() const
{
    return m_asideBook ? TableSource::RowsLetGo(*m_asideBook) : std::numeric_limits<qsizetype>::max();
}

void ReportManager::StartAsideTexts()
{
    // A load still running holds the book it started with.
    m_asideBook.reset();
}

void ReportManager::FinishTablesLoadedAside()
{
    // Every table waited for before the first failure is thrown.
    std::exception_ptr failure;
    while (!m_loadingAside.empty()) {
        std::future<void> oldest = std::move(m_loadingAside.front());
        m_loadingAside.pop_front();
        try {
            oldest.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    // The tables' texts stay; where each came from is forgotten.
    m_asideBook.reset();
    if (failure)
        std::rethrow_exception(failure);
}

void ReportManager::BuildPendingTables() const
{
    QList<int> positions = m_pending.keys();
    std::sort(positions.begin(), positions.end());
    BuildTables(positions);
}

void ReportManager::BuildTables(const QList<int>& positions) const
{
    // Each maker once, for its tables in the order asked.
    QList<std::pair<std::shared_ptr<const TableMaker>, QList<int>>> batches;
    for (const int position : positions) {
        const std::shared_ptr<const TableMaker> maker = m_pending.value(position);
        if (!maker)
            continue;
        auto batch = std::find_if(batches.begin(), batches.end(), [&](const auto& b) { return b.first == maker; });
        if (batch == batches.end())
            batches.append({maker, {position}});
        else
            batch->second.append(position);
    }
    for (const auto& [maker, batch] : batches) {
        // Taken off first: a maker reading its own tables finds them empty, not pending again.
        for (const int position : batch)
            m_pending.remove(position);
        std::optional<QList<ReportRows>> rows;
        try {
            rows = (*maker)(batch);
        } catch (...) {
            for (const int position : batch)
                m_pending.insert(position, maker);
            throw;
        }
        if (!rows || rows->size() != batch.size()) {
            for (const int position : batch)
                m_pending.insert(position, maker);
            continue;
        }
        // The tables of one maker share most of their texts.
        const auto book = batch.size() > 1 ? TableSource::NewBook() : nullptr;
        for (qsizetype i = 0; i < batch.size(); ++i) {
            const int position = batch[i];
            HTMLDataSource& made = *DataSource[position];
            made.AddContent(std::move((*rows)[i]), book);
            NameTable(made, made.SubreportName);
            // Sorted as InitializeReports sorts the tables made in the build.
            SortReportTable(position);
        }
    }
}

void ReportManager::ChangeDataSource(const QStringList& rows, int reportIndex)
{
    ReportClass& definition = report(reportIndex);
    table(definition.index); // the table to replace must exist
    auto replacement = std::make_shared<HTMLDataSource>(definition);
    replacement->AddContent(DataSourceClass::RowsOfLines(rows));
    DataSource[definition.index] = replacement;
    m_pending.remove(definition.index);
    UpdateReport(definition);
}

void ReportManager::UpdateReport(const ReportClass& definition)
{
    ReloadTable(table(definition.sourceIndex), definition);
}

HTMLDataSource& ReportManager::Refresh(int reportIndex, int subreport)
{
    const ReportClass& definition = report(reportIndex);
    HTMLDataSource& shown = SubreportTable(definition, definition.subreport < 0 ? 0 : subreport);
    ReloadTable(shown, definition);
    return shown;
}

void ReportManager::ReloadTable(HTMLDataSource& shown, const ReportClass& definition)
{
    shown.LoadReport(definition);
    shown.LoadDataSource();
}

void ReportManager::InitializeReports()
{
    // Every table is sorted where it stands, by its report's stored sort, in the order the
    // report's list box would give it; tables made only when first read are sorted then.
    for (int t = 0; t < DataSource.size(); ++t) {
        if (!m_pending.contains(t))
            SortReportTable(t);
    }

    for (int i = kFirstUserReport; i < Reports.size(); ++i) {
        ReportClass& copy = report(i);
        if (copy.subreport >= 0 || copy.subreport == kCustomText || copy.subreport == kResultsBracket)
            continue;
        // A copy whose report has no table gets an empty one rather than another report's.
        auto rows = RowsOfTable(copy.copiedSourceIndex);
        copy.sourceIndex = GetNextDataSourceIndex();
        AddTable(rows, i);
        SortReportTable(copy.sourceIndex);
    }
}

void ReportManager::SortReportTable(int position) const
{
    HTMLDataSource& sorted = table(position);
    ReportClass& definition = report(sorted.DSReportIndex);
    if (definition.sortcolumn > sorted.ColumnCount() - 1)
        definition.sortcolumn = 0;
    sorted.SortRows(definition.sortcolumn, definition.sortdirection);
}

void ReportManager::LoadReportList()
{
    try {
        const int lastReport = int(Reports.size()) - 1;
        QList<std::shared_ptr<ReportClass>> catalogue;
        LoadDefaultReportsArray(catalogue);
        SetlbOrdersForReports();

        // Each listed report at its row; rows no report holds close up.
        QList<std::shared_ptr<ReportClass>> rows(lastReport + 1);
        // The catalogue's last report is never compared.
        const int lastCompared = int(catalogue.size()) - 1;
        for (int i = 0; i <= lastReport; ++i) {
            ReportClass& r = report(i);
            if (i < lastCompared && r.fields.size() < catalogue[i]->fields.size())
                CopyReportFields(*catalogue[i], r);
            if (r.lbOrder >= 0 && r.lbOrder <= lastReport)
                rows[r.lbOrder] = Reports[i];
        }
        rows.removeAll(nullptr);
        m_reportList.Fill(rows);
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem in LoadDefaultReportsArray function."),
                                    nullptr, QString());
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
