/*
 * Keeps one process-wide list of registered windows, frontmost at index 0: add prepends,
 * movedToFront moves an entry to index 0, remove drops it, and frontToBack returns the list by
 * value.
 */
#include "model/OpenPoolWindows.h"

#include <QObject>

namespace {

QList<OpenPoolWindows::PoolWindow>& windows()
{
    static QList<OpenPoolWindows::PoolWindow> open;
    return open;
}

qsizetype indexOf(QObject* window)
{
    for (qsizetype i = 0; i < windows().size(); ++i) {
        if (windows()[i].window == window)
            return i;
    }
    return -1;
}

} // namespace

void OpenPoolWindows::add(QObject* window, const FileClass* store, std::function<void()> bringToFront)
{
    // Removing first keeps one entry per window, so adding a window again brings it to the front.
    remove(window);
    windows().prepend(PoolWindow{window, store, std::move(bringToFront)});
    // Each add connects another handler; a later one finds nothing left to remove.
    QObject::connect(window, &QObject::destroyed, [window] { remove(window); });
}

void OpenPoolWindows::remove(QObject* window)
{
    const qsizetype i = indexOf(window);
    if (i >= 0)
        windows().removeAt(i);
}

void OpenPoolWindows::movedToFront(QObject* window)
{
    const qsizetype i = indexOf(window);
    if (i > 0)
        windows().move(i, 0);
}

QList<OpenPoolWindows::PoolWindow> OpenPoolWindows::frontToBack()
{
    return windows();
}
