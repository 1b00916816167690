#pragma once
// ReportBuild: the report build of one pool: its report data (the built-in reports' tables) and
// its web-site builder, made with the pool and owned by it (PoolReportBuild), so that the pool,
// the automatic update and the web-site upload reach them without the Reports page. The page
// shows and edits the tables they fill.

#include "pool/PoolReportBuild.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"

class ReportBuild : public PoolReportBuild
{
public:
    // The pool's report manager must be the report engine's (ReportManager); std::logic_error
    // otherwise.
    explicit ReportBuild(PoolDocument& pool);

    ReportData& data() { return m_data; }
    WebSiteBuilder& site() { return m_site; }

    void CreateDataSources() override;
    bool CreateAllWebReports(bool reveal, const FolderItem& folder) override;

private:
    ReportData m_data;
    WebSiteBuilder m_site;
};
