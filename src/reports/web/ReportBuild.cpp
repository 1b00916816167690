/*
 * ReportBuild links one pool to the report engine's report manager. The constructor fetches that
 * manager, then builds the report data and the web-site builder around it. Each override hands its
 * call to one of these three. ListedReportPage is the only one with logic of its own: it checks
 * the index, refreshes the pool's report status, requires the report to be listed and then builds
 * the page.
 */
#include "reports/web/ReportBuild.h"

#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"

#include <stdexcept>

namespace {

// The members hold the manager by reference, so a pool without the engine's manager throws
// std::logic_error here instead of leaving a null.
ReportManager& engineManager(PoolDocument& pool)
{
    ReportManager* manager = pool.rc().Engine();
    if (!manager)
        throw std::logic_error("the report build needs the report engine's report manager");
    return *manager;
}

} // namespace

// m_manager is declared before m_data and m_site, so it is bound before either of them takes it.
ReportBuild::ReportBuild(PoolDocument& pool)
    : m_pool(pool), m_manager(engineManager(pool)), m_data(pool, m_manager), m_site(pool, m_manager)
{}

void ReportBuild::CreateDataSources()
{
    m_data.CreateDataSources();
}

bool ReportBuild::CreateAllWebReports(bool reveal, const FolderItem& folder)
{
    return m_site.CreateAllWebReports(reveal, folder);
}

QString ReportBuild::TemplateContents(const QString& name) const
{
    return m_manager.GetTemplateContents(name);
}

std::optional<PoolReportBuild::ReportPage> ReportBuild::ListedReportPage(int reportIndex, int lastRow)
{
    if (reportIndex < 0 || reportIndex >= m_manager.Reports.size())
        return std::nullopt;
    m_pool.CheckReportStatus();
    // A report that exists but has no row in the report list gives no page, the same as an index
    // out of range.
    if (m_manager.reportList().RowOf(reportIndex) < 0)
        return std::nullopt;
    ReportPage page;
    page.fileName = m_manager.GetReportLinkName(reportIndex, 1, -1, QString());
    page.text = m_manager.CreateWebReportOnePage(reportIndex, 0, lastRow, 0, &page.failure);
    // Text that is empty with no failure given still gets a failure, so a caller that checks only
    // the failure never takes an empty page as made.
    if (page.text.isEmpty() && page.failure.isEmpty())
        page.failure = QStringLiteral("the page is empty");
    return page;
}

QString ReportBuild::EntryBracketPage(const EntryClass& entry)
{
    return m_site.BuildBracket(entry);
}
