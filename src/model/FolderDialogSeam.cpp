#include "model/FolderDialogSeam.h"

namespace {
FolderDialogSeam::Presenter& presenter()
{
    static FolderDialogSeam::Presenter installed;
    return installed;
}
} // namespace

FolderItem FolderDialogSeam::choose(const FolderDialog& dialog)
{
    return presenter() ? presenter()(dialog) : FolderItem();
}

FolderDialogSeam::Presenter FolderDialogSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
