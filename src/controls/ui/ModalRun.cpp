#include "controls/ui/ModalRun.h"

#include <QDialog>

#include <utility>

namespace {

ModalRun::Runner& installed()
{
    static ModalRun::Runner runner;
    return runner;
}

} // namespace

int ModalRun::exec(QDialog& dialog)
{
    if (const Runner& runner = installed())
        return runner(dialog);
    return dialog.exec();
}

ModalRun::Runner ModalRun::install(Runner runner)
{
    return std::exchange(installed(), std::move(runner));
}
