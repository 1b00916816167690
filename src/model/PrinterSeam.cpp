/*
 * Forwards page setup and print requests to the presenter in this seam's slot.
 */
#include "model/PrinterSeam.h"
#include "model/SeamSlot.h"

bool PrinterSeam::AskPageSetup(PageSetup& setup, QObject* parent)
{
    // An empty pageSetup function answers false, like a cancel.
    return SeamSlot<Presenter>().pageSetup && SeamSlot<Presenter>().pageSetup(setup, parent);
}

std::unique_ptr<PrintJob> PrinterSeam::AskPrint(const PageSetup& setup, QObject* parent)
{
    // An empty print function gives no job.
    return SeamSlot<Presenter>().print ? SeamSlot<Presenter>().print(setup, parent) : nullptr;
}

PrinterSeam::Presenter PrinterSeam::install(Presenter newPresenter)
{
    return std::exchange(SeamSlot<Presenter>(), std::move(newPresenter));
}
