#include "model/ui/WindowPlacer.h"

#include "model/WindowPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace WindowPlacer {
namespace {

// Room for a title bar and borders a desktop has not drawn yet: a title bar kept in room this
// tall stays on the screen under the usual window managers.
const QMargins kUsualFrame(2, 32, 2, 2);

Screens& installed()
{
    static Screens screens;
    return screens;
}

// Rides on the window as a child: places it at its first showing, and keeps it on the screen at
// every later showing and growth.
class Keeper : public QObject
{
public:
    Keeper(QWidget& window, const QWidget* over, std::optional<int> left)
        : QObject(&window), m_window(window), m_over(const_cast<QWidget*>(over)), m_left(left)
    {
        setObjectName(QStringLiteral("WindowPlacer"));
        window.installEventFilter(this);
    }

    void Retarget(const QWidget* over, std::optional<int> left)
    {
        m_over = const_cast<QWidget*>(over);
        m_left = left;
    }

    // The usable area of the screen the window is kept on.
    QRect Area() const
    {
        const QWidget* parent = Parent();
        return WindowPlacement::ScreenOf(screens(), parent ? Frame(*parent) : Frame(m_window));
    }

    void Place()
    {
        if (m_busy)
            return;
        const QScopedValueRollback busy(m_busy, true);
        const ScreenGeometry all = screens();
        // Where the windowing system places windows itself (Wayland) it keeps them on the screen.
        if (!all.canPlaceWindows)
            return;
        const QWidget* parent = Parent();
        const QRect own = Frame(m_window);
        const QRect parentFrame = parent ? Frame(*parent) : own;
        QRect frame = own;
        // A window placed on purpose (stored bounds) keeps its place; any other goes over its
        // pool window, or in the middle of its screen.
        if (!m_placed && !m_window.testAttribute(Qt::WA_Moved)) {
            const QRect over = parent ? parentFrame : WindowPlacement::ScreenOf(all, own);
            frame = WindowPlacement::Over(over.isEmpty() ? own : over, own.size(), m_left);
        }
        m_placed = true;
        frame = WindowPlacement::KeepInside(frame, Area());
        if (frame != own)
            Apply(frame);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::Show)
                Place();
            else if (event->type() == QEvent::Resize && m_window.isVisible() && m_placed)
                Place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget* Parent() const
    {
        const QWidget* anchor = m_over ? m_over.data() : m_window.parentWidget();
        const QWidget* parent = anchor ? anchor->window() : nullptr;
        return parent == &m_window ? nullptr : parent;
    }

    void Apply(const QRect& frame) { m_window.setGeometry(frame.marginsRemoved(FrameMargins(m_window))); }

    QWidget& m_window;
    QPointer<QWidget> m_over;
    std::optional<int> m_left;
    bool m_placed = false;
    bool m_busy = false;
};

Keeper* keeperOf(QWidget& window)
{
    return window.findChild<Keeper*>(QStringLiteral("WindowPlacer"), Qt::FindDirectChildrenOnly);
}

} // namespace

ScreenGeometry screens()
{
    return installed() ? installed()() : ScreenGeometry::current();
}

Screens installScreens(Screens replacement)
{
    return std::exchange(installed(), std::move(replacement));
}

void Attach(QWidget& window, const QWidget* over, std::optional<int> left)
{
    Keeper* keeper = keeperOf(window);
    if (!keeper)
        new Keeper(window, over, left);
    else if (over)
        keeper->Retarget(over, left);
}

void Place(QWidget& window)
{
    if (Keeper* keeper = keeperOf(window))
        keeper->Place();
}

QRect KeptOnScreen(const QWidget& window, const QRect& geometry)
{
    const QMargins margins = FrameMargins(window);
    const Keeper* keeper = keeperOf(const_cast<QWidget&>(window));
    const QRect area =
        keeper ? keeper->Area() : WindowPlacement::ScreenOf(screens(), geometry.marginsAdded(margins));
    return WindowPlacement::KeepInside(geometry.marginsAdded(margins), area).marginsRemoved(margins);
}

QMargins FrameMargins(const QWidget& window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QRect drawn = window.frameGeometry();
    const QRect content = window.geometry();
    if (!window.isVisible() || drawn == content)
        return kUsualFrame;
    // Never less than a usual title bar: a frame reported before the desktop has drawn it is thin.
    return QMargins(std::max(content.left() - drawn.left(), kUsualFrame.left()),
                    std::max(content.top() - drawn.top(), kUsualFrame.top()),
                    std::max(drawn.right() - content.right(), kUsualFrame.right()),
                    std::max(drawn.bottom() - content.bottom(), kUsualFrame.bottom()));
}

QRect Frame(const QWidget& window)
{
    return window.geometry().marginsAdded(FrameMargins(window));
}

} // namespace WindowPlacer
