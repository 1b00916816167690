#pragma once
// The colour picker seen from the logic: every colour the user picks (the bracket's pick colours
// and backdrop, the style editor's values, the text editor's runs) is asked for here. The
// application installs a presenter that shows the platform's colour dialog; tests install one
// that answers as told, so no test ever waits on a dialog.

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QObject;

struct ColorDialog
{
    QObject* parent = nullptr; // a window: shown over it; none: over the front window
    QColor initial;
    QString prompt;
};

namespace ColorSeam {

// The colour chosen, or none when the user cancelled.
using Presenter = std::function<std::optional<QColor>(const ColorDialog& dialog)>;

// Shows the dialog and waits for the choice. Without an installed presenter nothing can be
// chosen: the answer is none, as if the user had cancelled.
std::optional<QColor> choose(const ColorDialog& dialog);

// Replaces the presenter; returns the previous one so a scope can put it back.
Presenter install(Presenter presenter);

} // namespace ColorSeam
