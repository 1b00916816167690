/*
 * Adapts Qt widgets to the animation kit's item interface and reads or writes their content
 * rectangles. ItemFor wraps a widget in a WidgetItem that holds a QPointer. Once the widget is
 * destroyed, its rectangle reads as empty and writes to it are dropped. Windows use their screen
 * geometry and controls use window-relative coordinates; the write path converts a control's
 * rectangle back into its parent's coordinates.
 */
#include "controls/ui/AKCoreWidgets.h"

#include <QPointer>
#include <QWidget>

#include <stdexcept>

namespace AKCore {

namespace {

class WidgetItem : public AKItem
{
public:
    explicit WidgetItem(QWidget* widget) : m_widget(widget) {}
    const QObject* object() const override { return m_widget.data(); }
    QRect contentRect() const override { return m_widget ? ContentRect(m_widget) : QRect(); }
    void setContentRect(const QRect& rect) override
    {
        if (m_widget)
            ContentRect(m_widget, rect);
    }

private:
    QPointer<QWidget> m_widget;
};

} // namespace

std::shared_ptr<AKItem> ItemFor(QWidget* widget)
{
    // A null widget gives a null item; Animate below throws before that can reach the item
    // overload.
    return widget ? std::make_shared<WidgetItem>(widget) : nullptr;
}

QRect ContentRect(const QWidget* widget)
{
    if (widget->isWindow())
        return widget->geometry();
    // Example: a control at (10,20) inside a group box at (5,5) of the window reports (15,25).
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

void ContentRect(QWidget* widget, const QRect& rect)
{
    if (widget->isWindow()) {
        // Only the sides that differ, so a change of height never moves the window.
        const QRect now = widget->geometry();
        QRect next = now;
        if (rect.top() != now.top())
            next.moveTop(rect.top());
        if (rect.left() != now.left())
            next.moveLeft(rect.left());
        if (rect.width() != now.width())
            next.setWidth(rect.width());
        if (rect.height() != now.height())
            next.setHeight(rect.height());
        // setGeometry only when the corner moves; a change of size alone goes through resize, so
        // the window keeps its position.
        if (next.topLeft() != now.topLeft())
            widget->setGeometry(next);
        else if (next.size() != now.size())
            widget->resize(next.size());
        return;
    }
    // Controls are placed in their window's coordinates, whatever holds them.
    QWidget* parent = widget->parentWidget();
    // Without a parent the rectangle's corner is used unchanged.
    const QPoint inParent = parent ? parent->mapFrom(widget->window(), rect.topLeft()) : rect.topLeft();
    widget->setGeometry(QRect(inParent, rect.size()));
}

std::shared_ptr<AKMoveTask> NewMoveTask(QWidget* window)
{
    return std::make_shared<AKMoveTask>(ItemFor(window));
}

void Animate(QWidget* window, const QRect& target, double duration, int easing)
{
    // The exception carries an empty message.
    if (!window)
        throw std::invalid_argument("");
    Animate(ItemFor(window), target, duration, easing);
}

} // namespace AKCore
