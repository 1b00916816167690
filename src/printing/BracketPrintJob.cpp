// BracketPrintJob: one bracket print's state, and a whole page drawn from the frame, the slots and
// the picks.
#include "printing/BracketPrintJob.h"

#include "printing/PrintModule.h"

#include <QPainter>

BracketPrintJob::BracketPrintJob(PoolWindowServices& window) : wb(window)
{}

void BracketPrintJob::PrintPage(QPainter& g, const QPicture& grid, const QString& title,
                                const EntryClass* entry)
{
    using PrintModule::kOriginX;
    using PrintModule::kOriginY;
    // A picture plays scaled from its own resolution to the device's; the page is in points.
    g.save();
    g.translate(kOriginX, kOriginY);
    const double toPoints = double(grid.logicalDpiX()) / g.device()->logicalDpiX();
    g.scale(toPoints, double(grid.logicalDpiY()) / g.device()->logicalDpiY());
    g.drawPicture(0, 0, grid);
    g.restore();
    PrintTitle(g, kOriginX, kOriginY, title);
    PrintTeams(g, kOriginX, kOriginY, entry);
    if (entry)
        PrintPicks(g, kOriginX, kOriginY, *entry);
}
