/*
 * Builds the wizard's bar from two static tables on first request and keeps it in one file-level
 * pointer. Existing reads that pointer without building, and Release deletes the bar so that the
 * next Instance call builds a new one.
 */
#include "app/MenuBar1.h"

namespace {

using Entry = MenuBar::Entry;

MenuBar1* theMenuBar = nullptr;

const Entry kBarFileMenu[] = {
    {"FileQuit", "Quit", "", false, nullptr, MenuItem::Kind::Quit},
};

const Entry kBarEditMenu[] = {
    {"EditUndo", "&Undo", "Cmd+Z", true},   {"UntitledMenu1", "-", nullptr, false},
    {"EditCut", "Cu&t", "Cmd+X", true},     {"EditCopy", "&Copy", "Cmd+C", true},
    {"EditPaste", "&Paste", "Cmd+V", true}, {"EditClear", "&Delete", "", true},
    {"UntitledMenu0", "-", nullptr, false}, {"EditSelectAll", "Select &All", "Cmd+A", true},
};

} // namespace

MenuBar1& MenuBar1::Instance()
{
    if (!theMenuBar)
        theMenuBar = new MenuBar1;
    return *theMenuBar;
}

MenuBar1* MenuBar1::Existing()
{
    return theMenuBar;
}

void MenuBar1::Release()
{
    // The pointer is reset before the bar is deleted, so Existing gives nullptr even while the
    // destructor runs.
    delete std::exchange(theMenuBar, nullptr);
}

MenuBar1::MenuBar1() : MenuBar(QStringLiteral("MenuBar1"))
{
    FileMenu();
    EditMenu();
}

void MenuBar1::FileMenu()
{
    AppendMenu("FileMenu", "&File", kBarFileMenu);
}

void MenuBar1::EditMenu()
{
    AppendMenu("EditMenu", "&Edit", kBarEditMenu);
}
