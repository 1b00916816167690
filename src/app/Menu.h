#pragma once
// Menu: the main menu bar (File, Edit, View, Brackets, Reports, FTP, Window, Help). One instance
// serves the application and every pool window, so an entry's state is the same in all of them.

#include "app/MenuBar.h"

class Menu : public MenuBar
{
    Q_OBJECT

public:
    // The one instance, built on the first call.
    static Menu& Instance();
    // Destroys the instance at shut-down; a later call of Instance builds a fresh bar.
    static void Release();

protected:
    Menu();

    void FileMenu();
    void EditMenu();
    void ViewMenu();
    void UntitledMenu8();
    void ReportsMenu();
    void FTPMenu();
    void WindowMenu();
    void HelpMenu();
};
