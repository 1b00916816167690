#pragma once
// dPromptUserSheet: the system's general yes/no question, a sheet over a window with a bold
// message, the application's logo, up to three buttons and an optional "Don't show again"
// check box. It only records which button closed it; the caller words the question, relabels
// the buttons, shows it and reads the answer before closing it.

#include "model/MessageSeam.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class WindowLayout;

class dPromptUserSheet : public QDialog
{
    Q_OBJECT
public:
    // With a parent, centred horizontally over the parent's window. Built hidden. The flag has
    // no effect.
    explicit dPromptUserSheet(QWidget* parent = nullptr, bool unused = false);

    // Which button closed the sheet: 1 bAction, 2 bCancel, 3 bAlternate; 0 until one is pressed.
    int myAction = 0;

    QLabel* stMessage() const;
    QWidget* Canvas1() const;
    QCheckBox* cbDontShowAgain() const;
    QPushButton* bAction() const;
    QPushButton* bCancel() const;
    QPushButton* bAlternate() const;

    // Shows the sheet modal within window and returns once a button has hidden it, answering
    // myAction. Return presses bAction, Escape bCancel.
    int ShowModalWithin(QWidget* window);

    // Asks a prompt-sheet message of the message seam: its message, its three captions (an empty
    // one hides its button) and its check box, within the window of its parent.
    static MessageAnswer Present(const MessageDialog& dialog);
    // From now on the message seam shows its prompt-sheet messages this way and passes every
    // other message to the presenter installed before. The application calls it once at start-up.
    static void install();

protected:
    void reject() override;

private slots:
    void bAction_Action();
    void bCancel_Action();
    void bAlternate_Action();

private:
    void answer(int action);

    WindowLayout* m_layout;
    QLabel* m_stMessage;
    QWidget* m_Canvas1;
    QCheckBox* m_cbDontShowAgain;
    QPushButton* m_bAction;
    QPushButton* m_bCancel;
    QPushButton* m_bAlternate;
};
