/*
 * Routes the request to the presenter in this seam's slot; without one the answer is an empty
 * FolderItem.
 */
#include "model/SaveFileSeam.h"
#include "model/SeamSlot.h"

FolderItem SaveFileSeam::choose(const SaveFileDialog& dialog)
{
    return SeamSlot<Presenter>() ? SeamSlot<Presenter>()(dialog) : FolderItem();
}

SaveFileSeam::Presenter SaveFileSeam::install(Presenter newPresenter)
{
    return std::exchange(SeamSlot<Presenter>(), std::move(newPresenter));
}
