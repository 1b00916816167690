#pragma once
// PoolReportManager: the pool's report definitions, as the pool document loads and saves them.
// The report engine derives its report manager from it; until then the definitions pass through
// unchanged, so a pool's reports load and save as they were.

#include "model/ReportClass.h"

#include <QList>

#include <functional>
#include <memory>

class FileClass;
class PoolDocument;
class ReportManager;

class PoolReportManager
{
public:
    virtual ~PoolReportManager() = default;

    // The pool's report definitions in list order, stored under "Reports".
    QList<std::shared_ptr<ReportClass>> Reports;

    // Loads the report definitions from the pool store.
    virtual void SetReports(const FileClass& poolStore);

    // The report engine's manager, for its report build and the Reports page; none while the
    // definitions only pass through.
    virtual ReportManager* Engine() { return nullptr; }

    // Makes the report manager of a pool: the report engine's, handed to each pool window.
    using Factory = std::function<std::unique_ptr<PoolReportManager>(PoolDocument& pool)>;
};
