#pragma once
// PoolReportBuild: the build of a pool's report tables and web site, as the pool document and the
// jobs that publish the pool (the automatic update, the web-site upload) reach it. The report
// engine implements it; the composition root hands its factory to every pool window
// (PoolWindowParts), and the pool document makes it and owns it.

#include "model/FileClass.h"

#include <functional>
#include <memory>

class PoolDocument;

class PoolReportBuild
{
public:
    virtual ~PoolReportBuild() = default;

    // Rebuilds the table of every built-in report from the scored entries, as one long job on
    // the pool; once it ends the pool's reports are current (PoolDocument::ReportsUpdated).
    virtual void CreateDataSources() = 0;
    // Writes the web site into the folder, or into one the user chooses when none is given;
    // reveal opens the folder afterwards. True when the build ran to its end.
    virtual bool CreateAllWebReports(bool reveal, const FolderItem& folder) = 0;

    // Makes the report build of a pool, once its report manager exists.
    using Factory = std::function<std::unique_ptr<PoolReportBuild>(PoolDocument& pool)>;
};
