#pragma once
// AKMoveTask: moves and resizes its item from where it stands when the task starts to a target
// rectangle over a duration in seconds, following an easing curve.

#include "controls/AKTask.h"

#include <QRect>

class AKMoveTask : public AKTask
{
public:
    // The target is the item's present rectangle, duration and easing 0.
    explicit AKMoveTask(std::shared_ptr<AKItem> item);
    AKMoveTask(std::shared_ptr<AKItem> item, const QRect& target, double duration, int easing);

    double Duration = 0;  // seconds
    int EasingMethod = 0; // curve number of AKEasing::getEaseValue
    QRect NewRect;

    QRect Delta() const;
    QRect GetCurrentRect() const;
    QRect OriginalRect() const { return pStartRect; }
    void SetRectNow(const QRect& rect);

    bool HasCompleted() override;
    void Perform(bool final) override;

protected:
    void Event_Started() override;

private:
    QRect pStartRect;
};
