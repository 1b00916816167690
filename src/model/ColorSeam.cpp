#include "model/ColorSeam.h"

// The seam's own slot, inside its namespace so that no other seam's slot shares its name.
namespace ColorSeam {
namespace {
Presenter& presenter()
{
    static Presenter installed;
    return installed;
}
} // namespace
} // namespace ColorSeam

std::optional<QColor> ColorSeam::choose(const ColorDialog& dialog)
{
    return presenter() ? presenter()(dialog) : std::nullopt;
}

ColorSeam::Presenter ColorSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
