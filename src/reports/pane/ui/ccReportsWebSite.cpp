// The Reports page's web-site methods, carried out by the pool's web-site builder.
#include "reports/pane/ui/ccReports.h"

#include "model/EntryClass.h"
#include "pool/PoolDocument.h"
#include "reports/web/WebSiteBuilder.h"

QString ccReports::BuildBracket(const EntryClass& entry)
{
    return m_site ? m_site->BuildBracket(entry) : QString();
}

void ccReports::BuildBrackets(const FolderItem& folder)
{
    if (m_site)
        m_site->BuildBrackets(folder);
}

bool ccReports::CreateAllWebReports(bool reveal, const FolderItem& folder)
{
    return m_site && m_site->CreateAllWebReports(reveal, folder);
}

QString ccReports::ResultsBracketPage()
{
    const std::shared_ptr<EntryClass> results = pool().poolEntries().value(0);
    return results ? BuildBracket(*results) : QString();
}

bool ccReports::BuildBracketJAVA(const FolderItem& file, QString* failure)
{
    return m_site && m_site->BuildBracketJAVA(file, failure);
}
