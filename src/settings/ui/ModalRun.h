#pragma once
// ModalRun: how the settings subsystem's modal windows run: the settings window, the new-pool
// wizard, the connection settings dialog and the Edit Team and Rename Region sheets. The program
// runs each in its modal loop; a test installs a runner that acts on the shown window as the user
// would and so ends it, and no test waits on a window.

#include <Qt>

#include <functional>

class QWidget;

namespace ModalRun {

// Acts on the shown window as a user would; returns once the window has ended.
using Runner = std::function<void(QWidget& window)>;

// Runs the window modally: through loop, which shows it and returns once it has ended; or, while
// a runner is installed, shown with that modality and handed to the runner.
void run(QWidget& window, Qt::WindowModality modality, const std::function<void()>& loop);

// Replaces the runner (none: the modal loops); returns the previous one so a scope can put it back.
Runner install(Runner runner);

} // namespace ModalRun
