#pragma once
// The message dialog seen from the logic: every notice and question of the system passes through
// here. The application installs a presenter that shows a QMessageBox; tests install a scripted
// presenter that records what was shown and answers as told, so nothing ever blocks on a dialog.

#include <QString>

#include <functional>

class QObject;

struct MessageDialog
{
    enum class Icon { Note, Caution, Stop, Question, None };
    enum class Button { Action, Cancel, Alternate, None };

    QObject* parent = nullptr; // a window: shown window-modal on it; none: application-modal
    QString message;
    QString explanation;
    Icon icon = Icon::Note;
    QString actionCaption = QStringLiteral("OK"); // the default button, always shown
    QString cancelCaption;                        // Escape; hidden when empty
    QString alternateCaption;                     // hidden when empty
};

namespace MessageSeam {

using Presenter = std::function<MessageDialog::Button(const MessageDialog&)>;

// Shows the dialog and waits for the click. Without an installed presenter the message goes to
// the standard error stream and the answer is Cancel, so nothing is ever confirmed by default.
MessageDialog::Button present(const MessageDialog& dialog);

// Replaces the presenter; returns the previous one so a scope can put it back.
Presenter install(Presenter presenter);

// A plain notice with one OK button.
void inform(const QString& message, QObject* parent = nullptr, const QString& explanation = {});

} // namespace MessageSeam
