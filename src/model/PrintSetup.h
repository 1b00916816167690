#pragma once
// PrintSetup: what report printing needs to know of the printer and of the print dialog, in the
// device pixels of the page being drawn (the origin at the printable area's top-left corner).

class ProgressWindow;
class QPagedPaintDevice;

struct PrintSetup
{
    int HorizontalResolution = 72; // dots per inch
    int PaperWidth = 0;
    int PrintableWidth = 0;
    int PrintableHeight = 0;
    int PaperLeft = 0; // the paper's left edge relative to the printable area: 0 or negative

    // Copies the table lays out itself, each further one from a new page; 1 when the printer
    // makes the copies.
    int Copies = 1;
    // The pages chosen in the print dialog, from 1; 0 leaves that end of the range open.
    int FirstPage = 0;
    int LastPage = 0;

    // When set, advanced page by page while a table prints.
    ProgressWindow* Progress = nullptr;

    // The resolution and rectangles of a printer or PDF writer.
    static PrintSetup ForDevice(const QPagedPaintDevice& device);
};
