// Program entry and composition root: creates the application object, installs the real
// implementations of the seams and the windows the shell opens, and runs the application.
#include "app/ShippedResources.h"
#include "app/ui/AppClass.h"
#include "bracket/ui/ccBracketControl.h"

#include "controls/ui/ProgressBarWindow.h"
#include "mainwindow/ui/PoolWindowHooks.h"
#include "mainwindow/ui/PoolWindowOpener.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/HarborvaleGlobals.h"
#include "model/ui/MessageBoxPresenter.h"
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
    ProgressBarWindow::install();
    app.SetAboutBox([] { wAbout::ShowAbout(); });
    wTextEdit::install();
    HarborvaleGlobals::BackgroundTile = [] {
        const auto tile = ShippedResources::background();
        return tile ? *tile : QImage();
    };
    PoolWindowHooks::NewBracketPane = [](QWidget* parent) { return new ccBracketControl(parent); };
    PoolWindowHooks::ShowTips = [](wMainWin& window) { wTips::ShowTips(*window.pool().fc, &window); };
    PoolWindowHooks::OpenDocumentation = [] { wBrowser::OpenDocumentation(); };
    app.SetDocumentOpener(std::make_unique<PoolWindowOpener>());
    return app.Run();
}
