#pragma once
// The application's message presenter: every message dialog of the logic shown as a QMessageBox,
// window-modal on its parent's window or application-modal without one.

#include "model/MessageSeam.h"

#include <memory>

class QMessageBox;
class QObject;
class QWidget;

// The window a dialog of the logic belongs to: the parent itself or its nearest widget ancestor's
// window; none without one.
QWidget* ownerWidget(QObject* parent);

// Makes every message of the system a QMessageBox; the application calls it once at start-up.
void installMessageBoxPresenter();

// The box for one dialog, not yet shown: the action button is the default (Return), the cancel
// button the escape button; hidden buttons are not added.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageDialog& dialog);

// Shows the dialog's box, waits for the click and tells which button it was.
MessageAnswer presentMessageBox(const MessageDialog& dialog);
