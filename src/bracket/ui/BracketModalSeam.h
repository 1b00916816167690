#pragma once
// BracketModalSeam: how the bracket pane's modal windows run: its sheets (Find Bracket, the quick
// picks) and the slots' contextual menus. The application runs them as Qt does, waiting for the
// user's answer; tests install runners that answer at once, so no test waits on one.

#include <QPoint>

#include <functional>

class QAction;
class QDialog;
class QMenu;

namespace BracketModalSeam {

// Runs the sheet, already set up as window-modal, until it is hidden.
using SheetRunner = std::function<void(QDialog& sheet)>;
// Shows the menu at a point of the screen; the item chosen, or none.
using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& at)>;

void runSheet(QDialog& sheet);
QAction* runMenu(QMenu& menu, const QPoint& at);

// Replace the runner (an empty one: Qt's own); each answers the one before, so a scope can put it
// back.
SheetRunner installSheetRunner(SheetRunner runner);
MenuRunner installMenuRunner(MenuRunner runner);

} // namespace BracketModalSeam
