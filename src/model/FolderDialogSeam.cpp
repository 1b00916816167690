#include "model/FolderDialogSeam.h"

// The seam's own slot, inside its namespace so that no other seam's slot shares its name.
namespace FolderDialogSeam {
namespace {
Presenter& presenter()
{
    static Presenter installed;
    return installed;
}
} // namespace
} // namespace FolderDialogSeam

FolderItem FolderDialogSeam::choose(const FolderDialog& dialog)
{
    return presenter() ? presenter()(dialog) : FolderItem();
}

FolderDialogSeam::Presenter FolderDialogSeam::install(Presenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
