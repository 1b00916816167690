#include "pool/PoolReportManager.h"

#include "model/FileClass.h"

#include <utility>

namespace {

PoolReportManager::Factory& factory()
{
    static PoolReportManager::Factory installed;
    return installed;
}

} // namespace

void PoolReportManager::SetReports(const FileClass& poolStore)
{
    QList<std::shared_ptr<ReportClass>> stored;
    poolStore.Get_Report_Array(QStringLiteral("Reports"), stored);
    Reports = stored;
}

std::unique_ptr<PoolReportManager> PoolReportManager::Create(PoolDocument& pool)
{
    if (factory())
        return factory()(pool);
    return std::make_unique<PoolReportManager>();
}

PoolReportManager::Factory PoolReportManager::installFactory(Factory replacement)
{
    return std::exchange(factory(), std::move(replacement));
}
