/*
 * Registers a pool window with OpenPoolWindows along with a callback that restores it from
 * minimised, shows, raises and activates it, and installs an event filter parented to the window
 * that reports each activation so the list's front-to-back order follows the user.
 */
#include "model/ui/PoolWindowTracking.h"

#include "model/OpenPoolWindows.h"

#include <QEvent>
#include <QWidget>

namespace {

// Moves its window to the front of the open-pool list whenever the window is activated.
class ActivationWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            OpenPoolWindows::movedToFront(watched);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void registerPoolWindow(QWidget* window, const FileClass& store)
{
    OpenPoolWindows::add(window, &store, [window] {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    });
    window->installEventFilter(new ActivationWatcher(window));
}
