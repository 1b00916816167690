#include "model/PrinterSeam.h"

// The seam's own slot, inside its namespace so that no other seam's slot shares its name.
namespace PrinterSeam {
namespace {
Presenter& presenter()
{
    static Presenter installed;
    return installed;
}
} // namespace
} // namespace PrinterSeam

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
