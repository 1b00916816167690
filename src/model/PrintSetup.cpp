/*
 * Builds a PrintSetup from a device's page layout, measured in pixels at its horizontal
 * resolution.
 */
#include "model/PrintSetup.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

PrintSetup PrintSetup::ForDevice(const QPagedPaintDevice& device)
{
    PrintSetup setup;
    setup.HorizontalResolution = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    // Both rectangles use the horizontal dpi, so vertical sizes assume square pixels.
    const QRect paper = layout.fullRectPixels(setup.HorizontalResolution);
    const QRect printable = layout.paintRectPixels(setup.HorizontalResolution);
    setup.PaperWidth = paper.width();
    setup.PrintableWidth = printable.width();
    setup.PrintableHeight = printable.height();
    // Paper at 0 and printable area at 25 give PaperLeft -25.
    setup.PaperLeft = paper.left() - printable.left();
    return setup;
}
