#pragma once
// The page setup dialog and the print dialog seen from the logic: report printing asks here for
// the page setup and for the printer's pages. The application installs a presenter that shows
// the platform's dialogs and prints on the printer chosen; tests install one that prints into a
// PDF file, so no test ever waits on a dialog.

#include "model/PrintSetup.h"
#include "model/PrinterSettings.h"

#include <functional>
#include <memory>

class QObject;
class QPainter;

// One print job under way: the pages are drawn with its painter and sent when the job ends.
class PrintJob
{
public:
    virtual ~PrintJob() = default;

    virtual QPainter* painter() = 0;
    // The printer's resolution and printable area, and the copies and pages chosen.
    virtual const PrintSetup& setup() const = 0;
    // Ends the page being drawn and starts the next one.
    virtual void NewPage() = 0;
};

namespace PrinterSeam {

struct Presenter
{
    // Shows the page setup dialog on the setup, over the parent's window; true when the user
    // confirmed it, with the setup as the user left it.
    std::function<bool(PageSetup& setup, QObject* parent)> pageSetup;
    // Shows the print dialog for the setup, at the printer's full resolution; the job on the
    // printer chosen, or none when the user cancelled.
    std::function<std::unique_ptr<PrintJob>(const PageSetup& setup, QObject* parent)> print;
};

// Without an installed presenter nothing prints: both answer as if the user had cancelled.
bool AskPageSetup(PageSetup& setup, QObject* parent);
std::unique_ptr<PrintJob> AskPrint(const PageSetup& setup, QObject* parent);

// Replaces the presenter; returns the previous one so a scope can put it back.
Presenter install(Presenter presenter);

} // namespace PrinterSeam
