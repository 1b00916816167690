#include "model/OpenFileSeam.h"

namespace {
OpenFileSeam::Presenter& presenter()
{
    static OpenFileSeam::Presenter installed;
    return installed;
}
} // namespace

FolderItem OpenFileSeam::choose(const OpenFileDialog& dialog)
{
    return presenter() ? presenter()(dialog) : FolderItem();
}

OpenFileSeam::Presenter OpenFileSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
