/*
 * Connects the printer seam to Qt. pageSetup runs a QPageSetupDialog over a temporary printer and
 * writes the chosen printer name and layout back into the PageSetup. print runs a QPrintDialog
 * and, on acceptance, hands the configured printer to a PrinterPages job. The job owns the printer
 * and a painter that is open on it from construction to destruction, so pages are drawn between
 * those two points.
 */
#include "model/ui/PrinterDialogs.h"

#include "model/ui/MessageBoxPresenter.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The printer set up as the setup says; the platform's defaults where it says nothing.
void applySetup(QPrinter& printer, const PageSetup& setup)
{
    if (!setup.printerName.isEmpty())
        printer.setPrinterName(setup.printerName);
    if (setup.layout)
        printer.setPageLayout(*setup.layout);
}

// A job on a printer chosen in the print dialog.
class PrinterPages : public PrintJob
{
public:
    explicit PrinterPages(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
    {
        m_painter.begin(m_printer.get());
        m_setup = PrintSetup::ForDevice(*m_printer);
        // A printer that makes copies itself gets each page once.
        m_setup.Copies = m_printer->supportsMultipleCopies() ? 1 : m_printer->copyCount();
        // fromPage and toPage are both 0 when the user chose all pages.
        m_setup.FirstPage = m_printer->fromPage();
        m_setup.LastPage = m_printer->toPage();
    }
    ~PrinterPages() override { m_painter.end(); }

    QPainter* painter() override { return &m_painter; }
    const PrintSetup& setup() const override { return m_setup; }
    void NewPage() override { m_printer->newPage(); }

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    PrintSetup m_setup;
};

} // namespace

void PrinterDialogs::install()
{
    PrinterSeam::install({pageSetup, print});
}

bool PrinterDialogs::pageSetup(PageSetup& setup, QObject* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    applySetup(printer, setup);
    QWidget* owner = ownerWidget(parent);
    QPageSetupDialog dialog(&printer, owner);
    dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // On cancel the setup is left untouched and false returned; only acceptance copies the printer
    // name and layout back.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup.printerName = printer.printerName();
    setup.layout = printer.pageLayout();
    return true;
}

std::unique_ptr<PrintJob> PrinterDialogs::print(const PageSetup& setup, QObject* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    applySetup(*printer, setup);
    QWidget* owner = ownerWidget(parent);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The printer is moved into the job, which keeps it alive for as long as its painter draws on
    // it.
    return std::make_unique<PrinterPages>(std::move(printer));
}
