/*
 * Passes the dialog to the installed presenter, or answers an empty FolderItem without one;
 * install swaps presenters.
 */
#include "model/OpenFileSeam.h"
#include "model/SeamSlot.h"

FolderItem OpenFileSeam::choose(const OpenFileDialog& dialog)
{
    return SeamSlot<Presenter>() ? SeamSlot<Presenter>()(dialog) : FolderItem();
}

OpenFileSeam::Presenter OpenFileSeam::install(Presenter newPresenter)
{
    return std::exchange(SeamSlot<Presenter>(), std::move(newPresenter));
}
