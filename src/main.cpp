// Program entry and composition root: creates the application object, installs the real
// implementations of the seams and the windows the shell opens, and runs the application.
#include "app/FileTypes.h"
#include "app/ShippedResources.h"
#include "app/ui/AppClass.h"
#include "bracket/ui/ccBracketControl.h"

#include "controls/ui/ProgressBarWindow.h"
#include "controls/ui/dPromptUserSheet.h"
#include "interchange/ui/InterchangeCommands.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/PoolWindowServices.h"
#include "mainwindow/ui/PoolWindowOpener.h"
#include "model/HarborvaleGlobals.h"
#include "model/ui/ChooserPresenters.h"
#include "model/ui/MessageBoxPresenter.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ccReports.h"
#include "reports/web/ReportBuild.h"
#include "settings/ui/dHTTP_Settings.h"
#include "settings/ui/wPrefsWin.h"
#include "settings/ui/wWizard.h"
#include "windows/ui/HTMLView.h"
#include "windows/ui/wAbout.h"
#include "windows/ui/wBrowser.h"
#include "windows/ui/wTextEdit.h"
#include "windows/ui/wTips.h"

int main(int argc, char* argv[])
{
    HTMLView::PrepareProcess();
    AppClass app(argc, argv);
    AppClass::setApplicationVersion(QStringLiteral(HV_VERSION));
    installMessageBoxPresenter();
    installChooserPresenters({FileTypes::OpenNameFilters, FileTypes::NameFilters});
    dPromptUserSheet::install();
    ProgressBarWindow::install();
    app.SetAboutBox([] { wAbout::ShowAbout(); });
    wTextEdit::install();
    HarborvaleGlobals::BackgroundTile = [] {
        const auto tile = ShippedResources::background();
        return tile ? *tile : QImage();
    };
    PoolWindowParts parts;
    parts.NewReportManager = [](PoolDocument& pool) { return std::make_unique<ReportManager>(pool); };
    parts.NewReportBuild = [](PoolDocument& pool) { return std::make_unique<ReportBuild>(pool); };
    parts.NewBracketPane = [](QWidget* parent) { return new ccBracketControl(parent); };
    parts.NewReportsPane = [](QWidget* parent) { return new ccReports(parent); };
    parts.Interchange = std::make_shared<InterchangeCommands>();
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
    app.SetDocumentOpener(std::make_unique<PoolWindowOpener>(std::move(parts)));
    return app.Run();
}
