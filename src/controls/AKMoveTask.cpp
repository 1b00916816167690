/*
 * Drives one move-and-resize animation. Start, through Event_Started, records the item's
 * rectangle. Each frame eases every side of that rectangle toward NewRect by RunTime, and the
 * closing frame sets NewRect exactly. Duration is in seconds and is scaled by 1000000 to match
 * RunTime's microsecond clock.
 */
#include "controls/AKMoveTask.h"

#include "controls/AKEasing.h"

#include <cmath>
#include <limits>

namespace {

// The curve numbers 0 to 30 that getEaseValue knows; Perform draws no frame for any other number.
constexpr int kEasingCurves = 31;

// An eased side as a whole number; a value that is no number keeps the start.
int side(double value, bool roundUp, int start)
{
    // The result is clamped to the int range before the cast, since converting an out-of-range
    // double to int is undefined.
    if (!std::isfinite(value))
        return start;
    // Positions round down and sizes round up: an eased 10.4 gives a top of 10 but a width of 11.
    const double whole = roundUp ? std::ceil(value) : std::floor(value);
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(whole);
}

} // namespace

AKMoveTask::AKMoveTask(std::shared_ptr<AKItem> item)
{
    setItem(std::move(item));
    // With the target where the item already stands and Duration 0, HasCompleted holds at once and
    // the closing frame leaves the item in place.
    NewRect = Item()->contentRect();
}

AKMoveTask::AKMoveTask(std::shared_ptr<AKItem> item, const QRect& target, double duration, int easing)
{
    setItem(std::move(item));
    NewRect = target;
    Duration = duration;
    EasingMethod = easing;
}

QRect AKMoveTask::Delta() const
{
    // Each side's change from the start, e.g. a start of (10,10,100,50) and a target of
    // (30,10,80,50) give (20,0,-20,0).
    const QRect start = OriginalRect();
    return QRect(NewRect.left() - start.left(), NewRect.top() - start.top(), NewRect.width() - start.width(),
                 NewRect.height() - start.height());
}

QRect AKMoveTask::GetCurrentRect() const
{
    return Item() ? Item()->contentRect() : QRect();
}

void AKMoveTask::SetRectNow(const QRect& rect)
{
    if (Item())
        Item()->setContentRect(rect);
}

bool AKMoveTask::HasCompleted()
{
    return RunTime() >= Duration * 1000000;
}

void AKMoveTask::Perform(bool final)
{
    if (final) {
        // The closing frame snaps to NewRect exactly, whatever the frames rounded to.
        SetRectNow(NewRect);
        return;
    }
    const double d = Duration * 1000000;
    // Without a duration or a curve the frame would divide by zero or jump to 0; the closing
    // frame puts the item at its target all the same.
    if (!(d > 0) || EasingMethod < 0 || EasingMethod >= kEasingCurves)
        return;
    const QRect start = OriginalRect();
    const QRect delta = Delta();
    auto eased = [&](int from, int change) {
        return AKEasing::getEaseValue(EasingMethod, RunTime(), from, change, d);
    };
    // Each side is eased on its own, from its start value by its own change.
    const int top = side(eased(start.top(), delta.top()), false, start.top());
    const int left = side(eased(start.left(), delta.left()), false, start.left());
    const int width = side(eased(start.width(), delta.width()), true, start.width());
    const int height = side(eased(start.height(), delta.height()), true, start.height());
    SetRectNow(QRect(left, top, width, height));
}

void AKMoveTask::Event_Started()
{
    // This runs after pStartTime is set, so the move starts from where the item stands at Start,
    // not where it stood when the task was built.
    pStartRect = GetCurrentRect();
}
