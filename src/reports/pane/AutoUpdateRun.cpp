/*
 * Carries out one automatic-update run over the pool. A run is skipped when another job is busy,
 * and stops when the download fails. Otherwise it either builds the site into the pool's web-site
 * folder or shows the FTP page and starts its session. Every outcome it writes itself goes out
 * through the optional showStatus collaborator.
 */
#include "reports/pane/AutoUpdateRun.h"

#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/web/WebSiteBuilder.h"

#include <QDir>

AutoUpdateRun::AutoUpdateRun(PoolDocument& pool, Collaborators collaborators)
    : m_pool(pool), m_with(std::move(collaborators))
{}

AutoUpdateRun::Outcome AutoUpdateRun::RunAutoUpdateScript()
{
    // An empty jobRunning counts as no job, so the run goes on.
    if (m_with.jobRunning && m_with.jobRunning()) {
        Status(QStringLiteral("The automatic update was skipped: the pool was busy with another job."));
        return Outcome::Skipped;
    }
    // No one answers a question during a run: the outcomes are counted without asking.
    const PoolDocument::UnattendedScope unattended(m_pool);
    const bool upload = m_pool.fc().GetInteger(PoolKeys::AutoUpdateType) == 0;
    if (!m_with.downloadResults()) {
        // Where an upload's outcome would have shown.
        if (upload)
            m_with.goToPanel(kFtpPage);
        Status(QStringLiteral("The automatic update stopped: the results could not be downloaded from the "
                              "data server."));
        return Outcome::DownloadFailed;
    }

    // Read here and written back before returning, so a change made during the build does not
    // outlast the run.
    const bool dontAsk = m_pool.fc().GetBoolean(PoolKeys::DontAskOutcomes);
    // Stands for the upload branch, which writes no status here; the FTP session writes its own
    // when it ends.
    Outcome outcome = Outcome::FtpSessionStarted;
    if (!upload) {
        const FolderItem folder = WebSiteBuilder::SiteFolder(m_pool.fc());
        const QString where = QDir::toNativeSeparators(folder.absoluteFilePath());
        if (m_with.buildSite(folder)) {
            Status(QStringLiteral("The web site was built into the folder ") + where + QLatin1Char('.'));
            outcome = Outcome::BuiltIntoFolder;
        } else {
            Status(QStringLiteral("The web site could not be built into the folder ") + where +
                   QLatin1Char('.'));
            outcome = Outcome::BuildFailed;
        }
    } else {
        // The FTP page's session leaves the run's status line when it ends.
        m_with.goToPanel(kFtpPage);
        // The session returns at once, so FtpSessionStarted comes back before anything is
        // uploaded.
        m_with.startFtpSession();
    }
    m_pool.SetSetting(PoolKeys::DontAskOutcomes, dontAsk);
    return outcome;
}

void AutoUpdateRun::Status(const QString& what) const
{
    // With no showStatus the line is dropped.
    if (m_with.showStatus)
        m_with.showStatus(what);
}
