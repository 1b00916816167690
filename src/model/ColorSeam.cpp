#include "model/ColorSeam.h"

namespace {
ColorSeam::Presenter& presenter()
{
    static ColorSeam::Presenter installed;
    return installed;
}
} // namespace

std::optional<QColor> ColorSeam::choose(const ColorDialog& dialog)
{
    return presenter() ? presenter()(dialog) : std::nullopt;
}

ColorSeam::Presenter ColorSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
