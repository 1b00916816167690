#pragma once
// ModalRun: how the system's own modal windows run (the prompt sheet, the tips, About and
// Baselines windows). The program runs the window's modal loop; a test installs a runner that
// acts on the shown window as the user would and ends it, so no test waits on a modal loop or
// answers it with a timer.

#include <functional>

class QDialog;

namespace ModalRun {

// Runs the dialog and answers its result once it has ended.
using Runner = std::function<int(QDialog& dialog)>;

// Runs the dialog modally: its own exec() unless a runner is installed.
int exec(QDialog& dialog);

// Replaces the runner (an empty one: exec() again); returns the previous one so a scope can put
// it back.
Runner install(Runner runner);

} // namespace ModalRun
