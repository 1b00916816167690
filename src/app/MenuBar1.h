#pragma once
// MenuBar1: the new-pool wizard's own bar, a File menu with Quit and an Edit menu for its text
// fields. Its entries share some names with the main bar but are entries of their own.

#include "app/MenuBar.h"

class MenuBar1 : public MenuBar
{
    Q_OBJECT

public:
    // The one instance, built on the first call.
    static MenuBar1& Instance();
    // The instance once a wizard has built it; nullptr before.
    static MenuBar1* Existing();
    static void Release();

protected:
    MenuBar1();

    void FileMenu();
    void EditMenu();
};
