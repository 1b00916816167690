#include "composition/ui/PoolWindowComposition.h"

#include "bracket/ui/ccBracketControl.h"
#include "interchange/ui/InterchangeCommands.h"
#include "interchange/ui/ccDatabase.h"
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
#include "windows/ui/wBrowser.h"
#include "windows/ui/wTips.h"

PoolWindowParts ApplicationPoolWindowParts()
{
    PoolWindowParts parts;
    parts.NewReportManager = [](PoolDocument& pool) { return std::make_unique<ReportManager>(pool); };
    parts.NewReportBuild = [](PoolDocument& pool) { return std::make_unique<ReportBuild>(pool); };
    parts.NewBracketPane = [](QWidget* parent) { return new ccBracketControl(parent); };
    // ---- Data server: the interchange's results download serves the automatic update ----
    const auto interchange = std::make_shared<InterchangeCommands>();
    parts.NewReportsPane = [interchange](QWidget* parent) {
        auto* pane = new ccReports(parent, [](QWidget* area) { return new PrintingTextArea(area); });
        pane->DownloadResultsNow = [pane, interchange] {
            return pane->w && interchange->Download_Results_Action(*pane->w, false);
        };
        return pane;
    };
    parts.NewDatabasePane = [](QWidget* parent) { return new ccDatabase(parent); };
    PrintingParts::install(parts);
    parts.Interchange = interchange;
    parts.ShowPreferences = [](PoolWindowServices& window, const QString& page) {
        wPrefsWin::Edit(window, page);
    };
    parts.ShowConnectionSettings = [](PoolWindowServices& window) {
        return dHTTP_Settings::ShowSettings(window);
    };
    parts.RunNewPoolWizard = [](PoolWindowServices& window) { return wWizard::Run(window); };
    parts.ShowTips = [](PoolWindowServices& window) {
        wTips::ShowTips(window.pool().SettingsAccess(), window.dialogParent());
    };
    parts.OpenDocumentation = [] { wBrowser::OpenDocumentation(); };
    return parts;
}
