#pragma once
// RecentMenuItem: one entry of the Open Recent submenu. It knows its pool file, opens it when
// chosen and leaves the menu once the file is gone.

#include "app/MenuItem.h"

#include "model/FileClass.h"

class RecentMenuItem : public MenuItem
{
    Q_OBJECT

public:
    // With a file: the entry takes the file's name as caption and enters the Open Recent submenu
    // at the top. Without one it stays out of the submenu.
    explicit RecentMenuItem(const FolderItem& file);

    FolderItem File;

    // Asks the application to open the file as a document; the application raises the window
    // that holds it already instead of opening a second one.
    bool Action() override;
    bool HasOwnAction() const override { return true; }
    // Enabled while the file exists; otherwise the entry leaves the submenu and the list.
    void EnableMenu() override;
};
