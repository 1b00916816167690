#include "bracket/ui/BracketModalSeam.h"

#include <QDialog>
#include <QMenu>

#include <utility>

namespace BracketModalSeam {

namespace {

// The application's runners, one for the process: every pool window's pane runs its sheets and
// menus the same way.
SheetRunner& sheetRunner()
{
    static SheetRunner runner;
    return runner;
}

MenuRunner& menuRunner()
{
    static MenuRunner runner;
    return runner;
}

} // namespace

void runSheet(QDialog& sheet)
{
    if (sheetRunner())
        sheetRunner()(sheet);
    else
        sheet.exec();
}

QAction* runMenu(QMenu& menu, const QPoint& at)
{
    return menuRunner() ? menuRunner()(menu, at) : menu.exec(at);
}

SheetRunner installSheetRunner(SheetRunner runner)
{
    return std::exchange(sheetRunner(), std::move(runner));
}

MenuRunner installMenuRunner(MenuRunner runner)
{
    return std::exchange(menuRunner(), std::move(runner));
}

} // namespace BracketModalSeam
