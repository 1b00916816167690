// PrintModule: the bracket print job: the page setup and its orientation check, the print
// dialog, and one page per bracket, fitted to the printable area, under the progress window.
#include "printing/PrintModule.h"

#include "mainwindow/PoolWindowServices.h"
#include "model/EntryClass.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/PrinterSeam.h"
#include "model/ProgressSeam.h"
#include "pool/PoolDocument.h"
#include "printing/BracketPrintJob.h"

#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace PrintModule {

::PageSetup PageSetup;
bool printCancelled = false;

} // namespace PrintModule

namespace {

// Without a layout of its own the setup is the platform's default, a portrait page.
bool portrait(const PageSetup& setup)
{
    if (!setup.layout)
        return true;
    const QRectF page = setup.layout->fullRect(QPageLayout::Point);
    return page.width() < page.height();
}

const EntryClass& entryAt(const PoolDocument& pool, int index)
{
    const auto& entries = pool.poolEntries();
    if (index < 0 || index >= entries.size() || !entries[index])
        throw std::out_of_range("the pool has no entry " + std::to_string(index));
    return *entries[index];
}

// The pages of one job on the printer chosen, in points.
void printPages(int type, BracketPrintJob& bracket, PrintJob& job, const QPicture& grid, const QString& title,
                ProgressWindow& progress)
{
    PoolDocument& pool = bracket.wb.pool();
    QList<int> entries;
    if (type == 2)
        entries = bracket.wb.SelectedEntries();
    else if (type == 3)
        for (int i = 0; i < pool.poolEntries().size(); ++i)
            entries.append(i);

    QPainter& g = *job.painter();
    const double scale = PrintModule::PageScale(job.setup());
    const auto page = [&](const EntryClass* entry) {
        g.save();
        g.scale(scale, scale);
        bracket.PrintPage(g, grid, title, entry);
        g.restore();
    };
    if (type == 1) {
        page(nullptr);
        return;
    }
    progress.setMaximum(int(entries.size()));
    for (int n = 0; n < entries.size(); ++n) {
        if (n > 0)
            job.NewPage();
        page(&entryAt(pool, entries[n]));
        progress.setValue(n + 1);
        progress.updateNow();
    }
}

} // namespace

void PrintModule::ResetPageSetup()
{
    PageSetup = {};
}

void PrintModule::CallPageSetup()
{
    printCancelled = !PrinterSeam::AskPageSetup(PageSetup, nullptr);
}

double PrintModule::PageScale(const PrintSetup& setup)
{
    const double dots = setup.HorizontalResolution / 72.0;
    const double fit = std::min(
        {1.0, setup.PrintableWidth / (dots * kPageWidth), setup.PrintableHeight / (dots * kPageHeight)});
    return dots * std::max(fit, 0.0);
}

void PrintModule::PrintBracket(int type, PoolWindowServices& window)
{
    BracketPrintJob bracket(window);
    PoolDocument& pool = window.pool();
    const QString title = pool.Setting(PoolKeys::PoolTitle).toString();
    printCancelled = false;
    // The user may turn a portrait page; on a page left portrait the bracket prints smaller.
    if (portrait(PageSetup))
        CallPageSetup();
    if (printCancelled)
        return;

    const QPicture grid = bracket.Get_Bracket_Pict();
    const auto& bx = bracket.bx;
    bracket.xCenter = int((2 * kOriginX + 2 * (bx[1] + bx[3]) + 9 * bx[2]) / 2.0);

    std::unique_ptr<PrintJob> printer = PrinterSeam::AskPrint(PageSetup, nullptr);
    if (!printer || type < 1 || type > 3)
        return;

    const PoolDocument::JobScope running(pool);
    std::unique_ptr<ProgressWindow> progress = ProgressWindow::open(pool.dialogParent());
    progress->setLabel(QStringLiteral("Printing brackets..."));
    progress->show();
    try {
        printPages(type, bracket, *printer, grid, title, *progress);
    } catch (const std::exception& failure) {
        progress->close();
        printer.reset();
        MessageSeam::inform(QStringLiteral("The brackets could not be printed."), pool.dialogParent(),
                            QString::fromStdString(failure.what()));
        return;
    }
    progress->close();
}
