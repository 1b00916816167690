#include "reports/pane/AutoUpdateRun.h"

#include "model/HarborvaleGlobals.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"

const QString AutoUpdateRun::kTypeKey = QStringLiteral("AutoUpdate Type");

AutoUpdateRun::AutoUpdateRun(FileClass& poolStore, Collaborators collaborators)
    : m_store(poolStore), m_with(std::move(collaborators))
{}

AutoUpdateRun::Outcome AutoUpdateRun::RunAutoUpdateScript()
{
    if (m_with.jobRunning && m_with.jobRunning())
        return Outcome::Skipped;
    if (!m_with.downloadResults())
        return Outcome::DownloadFailed;

    const bool dontAsk = m_store.GetBoolean(ReportData::kDontAskOutcomesKey, false);
    Outcome outcome = Outcome::FtpSessionStarted;
    if (m_store.GetInteger(kTypeKey, 0) != 0) {
        m_with.buildSite(m_store.GetFolderItem(WebSiteBuilder::kSiteFolderKey,
                                               HarborvaleGlobals::DefaultFileDirectory(), false));
        outcome = Outcome::BuiltIntoFolder;
    } else {
        m_with.goToPanel(kFtpPage);
        m_with.startFtpSession();
    }
    m_store.SetBoolean(ReportData::kDontAskOutcomesKey, dontAsk);
    return outcome;
}
