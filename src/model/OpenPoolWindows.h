#pragma once
// OpenPoolWindows: the pool windows that are open, frontmost first, each with the store that
// holds its pool file. Pool windows register here so the logic can tell whether a pool file is
// already open without knowing any window class.

#include <QList>

#include <functional>

class FileClass;
class QObject;

namespace OpenPoolWindows {

struct PoolWindow
{
    QObject* window = nullptr;
    const FileClass* store = nullptr;   // the window's pool store; its theFile is the pool file
    std::function<void()> bringToFront; // shows the window in front of all others
};

// Adds a window in front of the others; it leaves the list by itself when it is destroyed.
void add(QObject* window, const FileClass* store, std::function<void()> bringToFront);
void remove(QObject* window);
// Records that the window has come to the front (the user activated it).
void movedToFront(QObject* window);
// The registered windows, frontmost first.
QList<PoolWindow> frontToBack();

} // namespace OpenPoolWindows
