// The Reports page's web-site methods, carried out by the pool's web-site builder.
#include "reports/pane/ui/ccReports.h"

#include "model/EntryClass.h"
#include "pool/PoolDocument.h"
#include "reports/web/ReportBuild.h"
#include "reports/web/WebSiteBuilder.h"

// Each method here does nothing, or returns an empty or failed result, when build() gives no
// ReportBuild.
QString ccReports::BuildBracket(const EntryClass& entry)
{
    ReportBuild* reports = build();
    return reports ? reports->site().BuildBracket(entry) : QString();
}

void ccReports::BuildBrackets(const FolderItem& folder)
{
    if (ReportBuild* reports = build())
        reports->site().BuildBrackets(folder);
}

bool ccReports::CreateAllWebReports(bool reveal, const FolderItem& folder)
{
    ReportBuild* reports = build();
    return reports && reports->CreateAllWebReports(reveal, folder);
}

void ccReports::BuildWebsiteAndTell(const FolderItem& folder)
{
    ReportBuild* reports = build();
    // The site's location is told only when CreateAllWebReports returns true.
    if (reports && reports->CreateAllWebReports(RevealCreatedFiles(), folder))
        reports->site().TellWhereTheSiteWent(dialogParent());
}

QString ccReports::ResultsBracketPage()
{
    // Built from the first pool entry; a pool with no entries gives an empty string.
    const std::shared_ptr<EntryClass> results = pool().poolEntries().value(0);
    return results ? BuildBracket(*results) : QString();
}

WebSiteBuilder::ScriptPageResult ccReports::BuildBracketJAVA(const FolderItem& file)
{
    ReportBuild* reports = build();
    if (!reports)
        return {
            // The failure carries this message and an empty third member.
            false, QStringLiteral("Could not create the 'Bracket' file: the Reports page has no pool."), {}};
    return reports->site().BuildBracketJAVA(file);
}
