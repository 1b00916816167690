#pragma once
// The application's page setup and print dialogs: report printing's dialogs shown as
// QPageSetupDialog and QPrintDialog over a QPrinter at its full resolution, window-modal on the
// parent's window or application-modal without one.

#include "model/PrinterSeam.h"

namespace PrinterDialogs {

// Makes the page setup and print dialogs of the logic Qt's own; the application calls it once at
// start-up.
void install();

bool pageSetup(PageSetup& setup, QObject* parent);
std::unique_ptr<PrintJob> print(const PageSetup& setup, QObject* parent);

} // namespace PrinterDialogs
