// The Reports page's automatic update: the command of its button and menu item, and one run,
// carried out with the pool window's page, the pane's site build and the services given to it.
#include "reports/pane/ui/ccReports.h"

#include "mainwindow/PoolWindowServices.h"
#include "pool/PoolDocument.h"
#include "reports/pane/AutoUpdateRun.h"
#include "reports/pane/ui/AutoUpdateControl.h"

bool ccReports::AutoUpdateReady() const
{
    return DownloadResultsNow && StartFtpSession;
}

void ccReports::bAutoUpdate_Action()
{
    if (bound())
        m_auto->AutoUpdateAction();
}

bool ccReports::_ReportsAutoUpdate_Action()
{
    bAutoUpdate_Action();
    return true;
}

void ccReports::RunAutoUpdateScript()
{
    if (!bound() || !AutoUpdateReady())
        return;
    AutoUpdateRun::Collaborators with;
    with.downloadResults = DownloadResultsNow;
    with.buildSite = [this](const FolderItem& folder) { return CreateAllWebReports(false, folder); };
    with.goToPanel = [this](int page) { w->GoToPanel(page); };
    with.startFtpSession = StartFtpSession;
    with.jobRunning = [this] { return pool().JobRunning(); };
    with.showStatus = ShowAutoUpdateStatus;
    AutoUpdateRun(pool(), std::move(with)).RunAutoUpdateScript();
}
