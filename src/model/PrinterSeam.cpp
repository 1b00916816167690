#include "model/PrinterSeam.h"

namespace {
PrinterSeam::Presenter& presenter()
{
    static PrinterSeam::Presenter installed;
    return installed;
}
} // namespace

bool PrinterSeam::AskPageSetup(PageSetup& setup, QObject* parent)
{
    return presenter().pageSetup && presenter().pageSetup(setup, parent);
}

std::unique_ptr<PrintJob> PrinterSeam::AskPrint(const PageSetup& setup, QObject* parent)
{
    return presenter().print ? presenter().print(setup, parent) : nullptr;
}

PrinterSeam::Presenter PrinterSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
