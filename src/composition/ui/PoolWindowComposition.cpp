/*
 * Fills one PoolWindowParts with the factories and commands a pool window takes from the
 * application. Each pane factory builds a new widget under the parent it is given; the report
 * manager and report build are made per pool document. One InterchangeCommands object is shared by
 * every reports pane's download hook and parts.Interchange. Printing and mail members are set by
 * their own install functions, and the menu commands open preferences, connection settings, the
 * new-pool wizard, tips and the documentation.
 */
#include "composition/ui/PoolWindowComposition.h"

#include "bracket/ui/ccBracketControl.h"
#include "ftpmanager/ui/ccFTP.h"
#include "interchange/ui/InterchangeCommands.h"
#include "interchange/ui/ccDatabase.h"
#include "mail/ui/MailParts.h"
#include "mainwindow/PoolWindowServices.h"
#include "pool/PoolDocument.h"
#include "printing/ui/PrintingParts.h"
#include "printing/ui/PrintingTextArea.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ccReports.h"
#include "reports/web/ReportBuild.h"
#include "settings/ui/dHTTP_Settings.h"
#include "settings/ui/wPrefsWin.h"
#include "settings/ui/wWizard.h"
#include "webform/ui/ccWebEntryForm.h"
#include "windows/ui/wBrowser.h"
#include "windows/ui/wTips.h"

PoolWindowParts ApplicationPoolWindowParts()
{
    PoolWindowParts parts;
    parts.NewReportManager = [](PoolDocument& pool) { return std::make_unique<ReportManager>(pool); };
    parts.NewReportBuild = [](PoolDocument& pool) { return std::make_unique<ReportBuild>(pool); };
    parts.NewBracketPane = [](QWidget* parent) { return new ccBracketControl(parent); };
    // The automatic update: the interchange's results download, then the upload by the FTP page
    // of the same pool window.
    const auto interchange = std::make_shared<InterchangeCommands>();
    // The interchange pointer is captured by value, so every reports pane keeps the shared object
    // alive and uses the same one as parts.Interchange.
    parts.NewReportsPane = [interchange](QWidget* parent) {
        auto* pane = new ccReports(parent, [](QWidget* area) { return new PrintingTextArea(area); });
        pane->DownloadResultsNow = [pane, interchange] {
            // Without a window behind the pane nothing is downloaded and the hook answers false.
            return pane->w && interchange->Download_Results_Action(*pane->w, false);
        };
        pane->StartFtpSession = [pane] {
            // The FTP page is searched for in the pane's own top-level window on each call, so the
            // pool window whose reports pane asked is the one that uploads; without an FTP page
            // nothing happens.
            if (auto* ftp = pane->window()->findChild<ccFTP*>())
                ftp->StartSession(true);
        };
        // Each run's status line shows on the FTP page, where an upload's outcome shows.
        pane->ShowAutoUpdateStatus = [pane](const QString& what) {
            // Same lookup as above; with no FTP page in the window the status text is dropped.
            if (auto* ftp = pane->window()->findChild<ccFTP*>())
                ftp->ShowRunStatus(what);
        };
        return pane;
    };
    parts.NewFtpPane = [](QWidget* parent) { return new ccFTP(parent); };
    parts.NewDatabasePane = [](QWidget* parent) { return new ccDatabase(parent); };
    parts.NewWebEntryFormPane = [](QWidget* parent) {
        // The form pane is handed a list holding one command, which sets the database settings
        // through InterchangeCommands for the given window.
        return new ccWebEntryForm(parent, {[](PoolWindowServices& window) {
                                      return InterchangeCommands::SetDatabaseSettings(window);
                                  }});
    };
    PrintingParts::install(parts);
    // Stored after the panes' factories are set; all of them hold the same object that is stored
    // here.
    parts.Interchange = interchange;
    MailParts::install(parts);
    parts.ShowPreferences = [](PoolWindowServices& window, const QString& page) {
        wPrefsWin::Edit(window, page);
    };
    parts.ShowConnectionSettings = [](PoolWindowServices& window) {
        return dHTTP_Settings::ShowSettings(window);
    };
    parts.RunNewPoolWizard = [](PoolWindowServices& window) { return wWizard::Run(window); };
    parts.ShowTips = [](PoolWindowServices& window) {
        // The tips read the pool's settings and open under the window's dialog parent.
        wTips::ShowTips(window.pool().SettingsAccess(), window.dialogParent());
    };
    parts.OpenDocumentation = [] { wBrowser::OpenDocumentation(); };
    return parts;
}
