/*
 * Opens pool windows, either new or from a file, and renumbers the entry IDs of a file only on
 * request, only when the window opened, and only when it holds more than one entry.
 */
#include "mainwindow/ui/PoolWindowOpener.h"

#include "mainwindow/ui/wMainWin.h"
#include "model/HarborvaleGlobals.h"

void PoolWindowOpener::NewPoolWindow()
{
    wMainWin::Constructor(m_parts);
}

void PoolWindowOpener::OpenPoolWindow(const FolderItem& file, bool renumberIDs)
{
    wMainWin* window = wMainWin::Constructor(m_parts, file);
    if (!window || !renumberIDs)
        return;
    PoolDocument& pool = window->pool();
    if (pool.poolEntries().size() > 1)
        pool.ReAssignIDs();
}
