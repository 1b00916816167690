/*
 * Runs each modal dialog, modal window and context menu through a process-wide runner while one is
 * installed, and through Qt's own modal loops otherwise. Both runners are function-local statics,
 * created on first use; install swaps them in and out.
 */
#include "controls/ui/ModalRun.h"

#include "model/ui/WindowPlacer.h"

#include <QDialog>
#include <QMenu>

#include <utility>

namespace ModalRun {
namespace {

// One for the process: every window runs its modal windows the same way.
Runner& runner()
{
    static Runner installed;
    return installed;
}

MenuRunner& menuRunner()
{
    static MenuRunner installed;
    return installed;
}

} // namespace

int exec(QDialog& dialog)
{
    WindowPlacer::Attach(dialog, dialog.parentWidget());
    if (!runner())
        return dialog.exec();
    // Preset to Rejected, so a runner that ends the dialog without accepting or rejecting it reads
    // as rejected.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    runner()(dialog);
    return dialog.result();
}

void run(QWidget& window, Qt::WindowModality modality, const std::function<void()>& loop)
{
    WindowPlacer::Attach(window, window.parentWidget());
    if (!runner()) {
        loop();
        return;
    }
    window.setWindowModality(modality);
    window.show();
    runner()(window);
}

QAction* execMenu(QMenu& menu, const QPoint& at)
{
    return menuRunner() ? menuRunner()(menu, at) : menu.exec(at);
}

Runner install(Runner replacement)
{
    return std::exchange(runner(), std::move(replacement));
}

MenuRunner installMenuRunner(MenuRunner replacement)
{
    return std::exchange(menuRunner(), std::move(replacement));
}

} // namespace ModalRun
