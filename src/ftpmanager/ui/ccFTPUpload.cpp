// ccFTP: the upload of the pool's web site, by hand and for the automatic update.
#include "ftpmanager/ui/ccFTP.h"

#include "ftp/FTPListing.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/SiteUpload.h"
#include "mainwindow/PoolWindowServices.h"
#include "pool/PoolReportBuild.h"

#include <QLabel>
#include <QTemporaryDir>

#include <optional>

void ccFTP::RunAutoScript()
{
    // The automatic update's upload: no one answers a question while its site is built.
    std::optional<PoolDocument::UnattendedScope> unattended;
    if (w)
        unattended.emplace(pool());
    const QString why = StartUpload();
    if (!why.isEmpty())
        EndAutomaticRun(why);
}

void ccFTP::UploadReports()
{
    const QString why = StartUpload();
    if (!why.isEmpty())
        m_stStatus->setText(why);
}

QString ccFTP::StartUpload()
{
    if (!Connected())
        return QStringLiteral("Not connected to server. Make sure FTP settings are correct.");
    if (!m_socket->IsIdle())
        return QStringLiteral("A transfer is under way. Upload the reports once it has ended.");
    PoolReportBuild* build = w ? pool().reportBuild() : nullptr;
    if (!build || !m_listing)
        return QStringLiteral("The web site cannot be built here, so nothing was uploaded.");

    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return QStringLiteral("No temporary folder could be made for the web site.");
    // A site short of a page is not put up: the server keeps the site it has.
    if (!build->CreateAllWebReports(false, FolderItem(folder->path())))
        return QStringLiteral("The web site could not be built, so nothing was uploaded.");
    // The build ran the event loop: the session may have ended meanwhile.
    if (!Connected() || !m_socket->IsIdle() || !m_listing)
        return QStringLiteral("The connection ended while the web site was built, so nothing was uploaded.");

    auto queue = std::make_shared<SiteUpload>(SiteUpload::BuiltFiles(folder->path()), *m_listing, myPath);
    m_buildFolder = std::move(folder);
    m_uploadQueue = queue;
    // The pool neither saves nor closes while its site goes up, and an automatic run waits.
    m_uploadJob = std::make_unique<PoolDocument::JobScope>(pool());
    m_socket->Perform(queue);
    // An empty site, or a connection that refused the queue: nothing goes up, and the upload ends
    // as a completed one.
    if (m_socket->IsIdle())
        mySocket_QueueCompleted(queue);
    return {};
}
