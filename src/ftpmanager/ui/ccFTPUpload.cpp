// ccFTP: the upload of the pool's web site, by hand and for the automatic update.
#include "ftpmanager/ui/ccFTP.h"

#include "ftp/FTPListing.h"
#include "ftp/FTPQueue.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/SiteUpload.h"
#include "mainwindow/PoolWindowServices.h"
#include "pool/PoolReportBuild.h"

#include <QLabel>
#include <QTemporaryDir>

void ccFTP::RunAutoScript()
{
    UploadReports();
    // An automatic run that uploads nothing ends here.
    if (AutoLogin && !m_uploadQueue)
        EndAutomaticRun();
}

void ccFTP::UploadReports()
{
    if (!Connected()) {
        m_stStatus->setText(QStringLiteral("Not connected to server. Make sure FTP settings are correct."));
        return;
    }
    if (!m_socket->IsIdle()) {
        m_stStatus->setText(QStringLiteral("A transfer is under way. Upload the reports once it has ended."));
        return;
    }
    PoolReportBuild* build = w ? pool().reportBuild() : nullptr;
    if (!build || !m_listing)
        return;

    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        m_stStatus->setText(QStringLiteral("No temporary folder could be made for the web site."));
        return;
    }
    if (!build->CreateAllWebReports(false, FolderItem(folder->path())))
        return;
    // The build ran the event loop: the session may have ended meanwhile.
    if (!Connected() || !m_socket->IsIdle() || !m_listing)
        return;

    auto queue = std::make_shared<FTPQueue>();
    SiteUpload::QueueSite(*queue, SiteUpload::BuiltFiles(folder->path()), *m_listing, myPath);
    m_buildFolder = std::move(folder);
    m_uploadQueue = queue;
    // The pool neither saves nor closes while its site goes up, and an automatic run waits.
    m_uploadJob = std::make_unique<PoolDocument::JobScope>(pool());
    m_socket->Perform(queue);
    // An empty site, or a connection that refused the queue: nothing goes up, and an automatic
    // run ends as a completed one.
    if (m_socket->IsIdle()) {
        if (AutoLogin)
            mySocket_QueueCompleted(queue);
        else
            EndUpload();
    }
}
