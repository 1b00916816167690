/*
 * Keeps one process-wide runner, empty by default: run uses the modal loop while it is empty and
 * the runner otherwise, and install swaps it.
 */
#include "settings/ui/ModalRun.h"

#include <QWidget>

#include <utility>

namespace ModalRun {

namespace {

Runner& installed()
{
    static Runner runner;
    return runner;
}

} // namespace

void run(QWidget& window, Qt::WindowModality modality, const std::function<void()>& loop)
{
    if (!installed()) {
        loop();
        return;
    }
    window.setWindowModality(modality);
    window.show();
    installed()(window);
}

Runner install(Runner runner)
{
    return std::exchange(installed(), std::move(runner));
}

} // namespace ModalRun
