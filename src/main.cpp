// Program entry and composition root: creates the application object, installs the real
// implementations of the seams and the windows the shell opens, and runs the application.
#include "app/FileTypes.h"
#include "app/ShippedResources.h"
#include "app/ui/AppClass.h"
#include "composition/ui/PoolWindowComposition.h"
#include "controls/ui/ProgressBarWindow.h"
#include "controls/ui/dPromptUserSheet.h"
#include "mainwindow/ui/PoolWindowOpener.h"
#include "model/HarborvaleGlobals.h"
#include "model/SecretStore.h"
#include "model/ui/ChooserPresenters.h"
#include "model/ui/KeychainSecretStore.h"
#include "model/ui/MessageBoxPresenter.h"
#include "windows/ui/HTMLView.h"
#include "windows/ui/wAbout.h"
#include "windows/ui/wTextEdit.h"

int main(int argc, char* argv[])
{
    // This runs before AppClass is constructed, so its process-wide setup comes ahead of the
    // application object.
    HTMLView::PrepareProcess();
    AppClass app(argc, argv);
    AppClass::setApplicationVersion(QStringLiteral(HV_VERSION));
    installMessageBoxPresenter();
    installChooserPresenters({FileTypes::OpenNameFilters, FileTypes::NameFilters});
    dPromptUserSheet::install();
    // The store takes sole ownership of the keychain implementation.
    SecretStore::install(std::make_unique<KeychainSecretStore>());
    ProgressBarWindow::install();
    app.SetAboutBox([] { wAbout::ShowAbout(); });
    wTextEdit::install();
    // This is evaluated on each call. It gives a null QImage when no shipped background exists
    // instead of dereferencing an empty result.
    HarborvaleGlobals::BackgroundTile = [] {
        const auto tile = ShippedResources::background();
        return tile ? *tile : QImage();
    };
    // The parts are built once here and handed to the opener, which passes them to every pool
    // window it opens.
    app.SetDocumentOpener(std::make_unique<PoolWindowOpener>(ApplicationPoolWindowParts()));
    // Run's result becomes the process's exit code.
    return app.Run();
}
