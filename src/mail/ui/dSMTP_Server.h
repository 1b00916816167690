#pragma once
// dSMTP_Server: the small "SMTP Information" window that edits the pool's SMTP account outside
// the settings window: one SMTP settings panel with Save and Cancel. The e-mail page opens it,
// and the new-pool wizard's "Email Account Settings..." button.

#include <QDialog>

class PoolWindowServices;
class QPushButton;
class WindowLayout;
class ccEmailSettings;

class dSMTP_Server : public QDialog
{
    Q_OBJECT
public:
    // Fills the panel from the window's pool.
    dSMTP_Server(PoolWindowServices& window, QWidget* parent = nullptr);

    // Shows the dialog for the window's pool modally over parent and closes it; true when the
    // settings were saved.
    static bool Edit(PoolWindowServices& window, QWidget* parent);

    // True when the user left with Cancel; false after a save.
    bool cancelled = false;

    ccEmailSettings* ccSettings() const { return m_ccSettings; }
    QPushButton* bSave() const { return m_bSave; }
    QPushButton* bCancel() const { return m_bCancel; }

    void bSave_Action();
    void bCancel_Action();

protected:
    void reject() override;

private:
    WindowLayout* m_layout = nullptr;
    ccEmailSettings* m_ccSettings = nullptr;
    QPushButton* m_bSave = nullptr;
    QPushButton* m_bCancel = nullptr;
};
