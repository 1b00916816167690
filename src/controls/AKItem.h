#pragma once
// AKItem: a window or control as the animation kit sees it: its identity, for the rule that one
// item has one running task, and its content rectangle. The widget layer supplies the real ones.

#include <QRect>

class QObject;

class AKItem
{
public:
    virtual ~AKItem() = default;
    // The animated object itself; two items are the same when these are.
    virtual const QObject* object() const = 0;
    // The place and size in the kit's terms (a window's content area on the screen, a control's
    // place in its window).
    virtual QRect contentRect() const = 0;
    virtual void setContentRect(const QRect& rect) = 0;
};
