#include "pool/PoolReportManager.h"

#include "model/FileClass.h"

void PoolReportManager::SetReports(const FileClass& poolStore)
{
    QList<std::shared_ptr<ReportClass>> stored;
    poolStore.Get_Report_Array(QStringLiteral("Reports"), stored);
    Reports = stored;
}
