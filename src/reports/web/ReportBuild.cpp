#include "reports/web/ReportBuild.h"

#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"

#include <stdexcept>

namespace {

ReportManager& engineManager(PoolDocument& pool)
{
    auto* manager = dynamic_cast<ReportManager*>(&pool.rc());
    if (!manager)
        throw std::logic_error("the report build needs the report engine's report manager");
    return *manager;
}

} // namespace

ReportBuild::ReportBuild(PoolDocument& pool)
    : m_data(pool, engineManager(pool)), m_site(pool, engineManager(pool))
{}

void ReportBuild::CreateDataSources()
{
    m_data.CreateDataSources();
}

bool ReportBuild::CreateAllWebReports(bool reveal, const FolderItem& folder)
{
    return m_site.CreateAllWebReports(reveal, folder);
}
