/*
 * Holds the installed presenter in SeamSlot<Presenter>. choose calls it when one is set, and
 * install swaps in another.
 */
#include "model/FolderDialogSeam.h"
#include "model/SeamSlot.h"

FolderItem FolderDialogSeam::choose(const FolderDialog& dialog)
{
    return SeamSlot<Presenter>() ? SeamSlot<Presenter>()(dialog) : FolderItem();
}

FolderDialogSeam::Presenter FolderDialogSeam::install(Presenter newPresenter)
{
    return std::exchange(SeamSlot<Presenter>(), std::move(newPresenter));
}
