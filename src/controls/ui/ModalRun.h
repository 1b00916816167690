#pragma once
// ModalRun: how the system's own modal windows and contextual menus run: the prompt sheet, the
// tips, About and Baselines windows, the settings window, the new-pool wizard and their sheets,
// the bracket pane's sheets and the slots' menus. The program runs each in its modal loop; a test
// installs a runner that acts on the shown window as the user would and so ends it, so no test
// waits on a modal loop or answers it with a timer.

#include <QPoint>
#include <Qt>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace ModalRun {

// Acts on the shown window as a user would; returns once the window has ended.
using Runner = std::function<void(QWidget& window)>;
// Answers the item chosen from the menu, or none.
using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& at)>;

// Runs the dialog modally and answers its result: its own exec(), or, while a runner is
// installed, shown and handed to the runner.
int exec(QDialog& dialog);

// Runs the window modally: through loop, which shows it and returns once it has ended; or, while
// a runner is installed, shown with that modality and handed to the runner.
void run(QWidget& window, Qt::WindowModality modality, const std::function<void()>& loop);

// Shows the menu at a point of the screen and answers the item chosen, or none.
QAction* execMenu(QMenu& menu, const QPoint& at);

// Replace the runner (an empty one: the modal loops); each answers the one before, so a scope
// can put it back.
Runner install(Runner runner);
MenuRunner installMenuRunner(MenuRunner runner);

} // namespace ModalRun
