#pragma once
// Helpers for the widget tests of the controls: showing a window as the active one, mouse
// events with the left button held, and keeping grabbed images as artifacts in the build folder.

#include <QImage>
#include <QPoint>
#include <QString>

class QWidget;

// Shows the window and waits until it is the active window.
bool showActive(QWidget& window);

// Left button press, moves and release at points given in global coordinates, so a widget that
// moves under the pointer gets coordinates relative to where it is now.
void pressAt(QWidget* widget, QPoint global);
void moveTo(QWidget* widget, QPoint global);
void releaseAt(QWidget* widget, QPoint global);

// Saves the image under artifacts/controls/ in the working folder (the build folder under ctest).
void keepArtifact(const QImage& image, const QString& name);
