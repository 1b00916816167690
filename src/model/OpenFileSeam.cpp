#include "model/OpenFileSeam.h"

// The seam's own slot, inside its namespace so that no other seam's slot shares its name.
namespace OpenFileSeam {
namespace {
Presenter& presenter()
{
    static Presenter installed;
    return installed;
}
} // namespace
} // namespace OpenFileSeam

FolderItem OpenFileSeam::choose(const OpenFileDialog& dialog)
{
    return presenter() ? presenter()(dialog) : FolderItem();
}

OpenFileSeam::Presenter OpenFileSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
