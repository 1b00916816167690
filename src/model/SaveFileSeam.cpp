#include "model/SaveFileSeam.h"

// The seam's own slot, inside its namespace so that no other seam's slot shares its name.
namespace SaveFileSeam {
namespace {
Presenter& presenter()
{
    static Presenter installed;
    return installed;
}
} // namespace
} // namespace SaveFileSeam

FolderItem SaveFileSeam::choose(const SaveFileDialog& dialog)
{
    return presenter() ? presenter()(dialog) : FolderItem();
}

SaveFileSeam::Presenter SaveFileSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
