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
    // A message box, or the system's prompt sheet: a yes/no question with the application's logo
    // and, when it has a caption, a "don't show again" check box.
    enum class Kind { Box, PromptSheet };

    QObject* parent = nullptr; // a window: shown window-modal on it; none: application-modal
    QString message;
    QString explanation;
    Icon icon = Icon::Note;
    QString actionCaption = QStringLiteral("OK"); // always shown
    QString cancelCaption;                        // Escape; hidden when empty
    QString alternateCaption;                     // hidden when empty
    // The button Return presses: the action button unless a question that changes something for
    // good makes Cancel the default.
    Button defaultButton = Button::Action;
    Kind kind = Kind::Box;
    QString dontShowAgainCaption; // the prompt sheet's check box; hidden when empty, unchecked at first

    // The prompt sheet that asks the question with "Yes" and "No" over the parent's window.
    static MessageDialog YesNoSheet(QObject* parent, const QString& message);
};

// How the user left a message: the button pressed and the prompt sheet's check box.
struct MessageAnswer
{
    MessageDialog::Button button = MessageDialog::Button::None;
    bool dontShowAgain = false;
};

namespace MessageSeam {

using Presenter = std::function<MessageAnswer(const MessageDialog&)>;

// Shows the dialog and waits for the click. Without an installed presenter the message goes to
// the standard error stream and the answer is Cancel, so nothing is ever confirmed by default.
MessageAnswer ask(const MessageDialog& dialog);
// The same, when only the button matters.
MessageDialog::Button present(const MessageDialog& dialog);

// Replaces the presenter; returns the previous one so a scope can put it back.
Presenter install(Presenter presenter);

// A plain notice with one OK button.
void inform(const QString& message, QObject* parent = nullptr, const QString& explanation = {});

} // namespace MessageSeam
