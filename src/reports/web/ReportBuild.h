#pragma once
// ReportBuild: the report build of one pool: its report manager's tables, its report data (the
// built-in reports' tables) and its web-site builder, made with the pool and owned by it
// (PoolReportBuild), so that the pool, the automatic update, the web-site upload, the e-mail and
// the web entry form reach them without the Reports page. The page shows and edits the tables
// they fill.

#include "pool/PoolReportBuild.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"

class ReportManager;

class ReportBuild : public PoolReportBuild
{
public:
    // The pool's report manager must be the report engine's (ReportManager); std::logic_error
    // otherwise.
    explicit ReportBuild(PoolDocument& pool);

    ReportManager& manager() { return m_manager; }
    ReportData& data() { return m_data; }
    WebSiteBuilder& site() { return m_site; }

    void CreateDataSources() override;
    bool CreateAllWebReports(bool reveal, const FolderItem& folder) override;
    QString TemplateContents(const QString& name) const override;
    std::optional<ReportPage> ListedReportPage(int reportIndex, int lastRow) override;
    QString EntryBracketPage(const EntryClass& entry) override;
    ReportBuild* Engine() override { return this; }

private:
    PoolDocument& m_pool;
    ReportManager& m_manager;
    ReportData m_data;
    WebSiteBuilder m_site;
};
