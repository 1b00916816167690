#pragma once
// The presenter a seam shows its dialogs with: the application installs the platform's at start,
// a test installs its script. Like the screen the dialogs appear on, it belongs to the process,
// not to any pool or job. One slot for each seam's presenter type.
template <typename Presenter>
Presenter& SeamSlot()
{
    static Presenter installed;
    return installed;
}
