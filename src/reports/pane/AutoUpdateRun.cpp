#include "reports/pane/AutoUpdateRun.h"

#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/web/WebSiteBuilder.h"

AutoUpdateRun::AutoUpdateRun(PoolDocument& pool, Collaborators collaborators)
    : m_pool(pool), m_with(std::move(collaborators))
{}

AutoUpdateRun::Outcome AutoUpdateRun::RunAutoUpdateScript()
{
    if (m_with.jobRunning && m_with.jobRunning())
        return Outcome::Skipped;
    if (!m_with.downloadResults())
        return Outcome::DownloadFailed;

    const bool dontAsk = m_pool.fc().GetBoolean(PoolKeys::DontAskOutcomes);
    Outcome outcome = Outcome::FtpSessionStarted;
    if (m_pool.fc().GetInteger(PoolKeys::AutoUpdateType) != 0) {
        m_with.buildSite(WebSiteBuilder::SiteFolder(m_pool.fc()));
        outcome = Outcome::BuiltIntoFolder;
    } else {
        m_with.goToPanel(kFtpPage);
        m_with.startFtpSession();
    }
    m_pool.SetSetting(PoolKeys::DontAskOutcomes, dontAsk);
    return outcome;
}
