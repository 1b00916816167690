/*
 * Loads the pool's report definitions from the pool store into Reports.
 */
#include "pool/PoolReportManager.h"

#include "model/FileClass.h"
#include "model/PoolKeys.h"

void PoolReportManager::SetReports(const FileClass& poolStore)
{
    QList<std::shared_ptr<ReportClass>> stored;
    poolStore.Get_Report_Array(PoolKeys::ReportList.name, stored);
    // Assigning replaces the whole list, so any earlier definitions are dropped.
    Reports = stored;
}
