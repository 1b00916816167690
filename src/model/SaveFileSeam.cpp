#include "model/SaveFileSeam.h"

namespace {
SaveFileSeam::Presenter& presenter()
{
    static SaveFileSeam::Presenter installed;
    return installed;
}
} // namespace

FolderItem SaveFileSeam::choose(const SaveFileDialog& dialog)
{
    return presenter() ? presenter()(dialog) : FolderItem();
}

SaveFileSeam::Presenter SaveFileSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
