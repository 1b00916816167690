/*
 * Keeps one colour presenter in a shared slot; choosing with none installed answers none.
 */
#include "model/ColorSeam.h"
#include "model/SeamSlot.h"

std::optional<QColor> ColorSeam::choose(const ColorDialog& dialog)
{
    return SeamSlot<Presenter>() ? SeamSlot<Presenter>()(dialog) : std::nullopt;
}

ColorSeam::Presenter ColorSeam::install(Presenter newPresenter)
{
    return std::exchange(SeamSlot<Presenter>(), std::move(newPresenter));
}
