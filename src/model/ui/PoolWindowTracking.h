#pragma once
// Registers a pool window with the open-pool list of the logic and keeps its place in the
// front-to-back order as the user activates windows.

class FileClass;
class QWidget;

// Call once when the pool window is created, with the store that holds its pool file; the window
// leaves the list when it is destroyed.
void registerPoolWindow(QWidget* window, const FileClass& store);
