#pragma once
// EditCommands: the text-editing commands that the desktop's text controls carry out (Undo, Cut,
// Copy, Paste, Delete, Select All), run on the focused control when no window binds them.

#include <QString>

class MenuBar;
class QWidget;

namespace EditCommands {

// Carries out the command named by the entry on the text control; false when the name is not an
// editing command or the control is not a text control.
bool Run(const QString& name, QWidget* focus);
// Whether Run would carry out the command on the control.
bool Serves(const QString& name, QWidget* focus);

// Enables the bar's Cut, Copy and Paste where the focused text control can do them.
void EnableMenuItems(MenuBar& bar, QWidget* focus);

} // namespace EditCommands
