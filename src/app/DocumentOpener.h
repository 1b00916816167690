#pragma once
// DocumentOpener: how the application shell opens pools. The pool window plugs in here through
// the composition root; the shell decides when (launch, New, Open, Open Recent) and checks first
// that no window holds the file already.

#include "model/FileClass.h"

class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;

    // A new pool window without a file: the new-pool start-up.
    virtual void NewPoolWindow() = 0;
    // A new pool window on the file. renumberIDs: opened as a pool of an earlier year, whose
    // entries get the IDs 0, 1, 2 ... in array order once it has loaded with entries.
    virtual void OpenPoolWindow(const FolderItem& file, bool renumberIDs) = 0;
};
