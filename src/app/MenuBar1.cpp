#include "app/MenuBar1.h"

namespace {

using Entry = MenuBar::Entry;

MenuBar1* instance = nullptr;

const Entry kFileMenu[] = {
    {"FileQuit", "Quit", "", false, nullptr, MenuItem::Kind::Quit},
};

const Entry kEditMenu[] = {
    {"EditUndo", "&Undo", "Cmd+Z", true},   {"UntitledMenu1", "-", nullptr, false},
    {"EditCut", "Cu&t", "Cmd+X", true},     {"EditCopy", "&Copy", "Cmd+C", true},
    {"EditPaste", "&Paste", "Cmd+V", true}, {"EditClear", "&Delete", "", true},
    {"UntitledMenu0", "-", nullptr, false}, {"EditSelectAll", "Select &All", "Cmd+A", true},
};

} // namespace

MenuBar1& MenuBar1::Instance()
{
    if (!instance)
        instance = new MenuBar1;
    return *instance;
}

MenuBar1* MenuBar1::Existing()
{
    return instance;
}

void MenuBar1::Release()
{
    delete std::exchange(instance, nullptr);
}

MenuBar1::MenuBar1() : MenuBar(QStringLiteral("MenuBar1"))
{
    FileMenu();
    EditMenu();
}

void MenuBar1::FileMenu()
{
    AppendMenu("FileMenu", "&File", kFileMenu);
}

void MenuBar1::EditMenu()
{
    AppendMenu("EditMenu", "&Edit", kEditMenu);
}
