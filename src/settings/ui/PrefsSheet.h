#pragma once
// PrefsSheet: a small sheet of the settings window with OK and Cancel (the Edit Team and Rename
// Region sheets). It only says whether the user confirmed; its caller fills it, shows it and reads
// it. Escape and the platform's other ways of dismissing it answer as Cancel.

#include <QDialog>

class QPushButton;
class WindowLayout;
struct LayoutRow;

class PrefsSheet : public QDialog
{
    Q_OBJECT
public:
    // True once OK has hidden the sheet; false after Cancel.
    bool saved = false;

    QPushButton* bOK() const;
    QPushButton* bCancel() const;

    // Shows the sheet modal within the window; returns once OK or Cancel has hidden it.
    void ShowModalWithin(QWidget* window);

protected:
    // Built hidden over the parent's window with the controls of the table, which holds "bOK"
    // and "bCancel".
    PrefsSheet(QWidget* parent, const QString& title, QSize size, const QList<LayoutRow>& layout);
    void reject() override;
    // Why OK cannot close the sheet yet (a field it cannot take); empty when it can. OK shows
    // the message and the sheet stays open.
    virtual QString Problem() const { return QString(); }

    WindowLayout* m_layout;

private:
    void bOK_Action();
    void bCancel_Action();
};
