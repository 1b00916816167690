#pragma once
// wDatabaseSettings: the "Database Settings" sheet of a pool's access to the online entry
// database: the account e-mail, the security code (kept in the secret store, never in the pool)
// and the pool's file index. Save registers the code with the data server, which answers with the
// manager's ID, and stores the settings; the own-server variant has its controls out of sight.

#include <QDialog>

class PoolWindowServices;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class WindowLayout;
class numberTextField;

class wDatabaseSettings : public QDialog
{
    Q_OBJECT

public:
    explicit wDatabaseSettings(PoolWindowServices& window);

    // Shows the sheet modal on the pool window; returns once Save or Cancel has hidden it.
    void ShowModal();

    // 0 undecided, 1 saved, 2 cancelled.
    int UserAction = 0;
    // How long Save waits for the data server.
    int timeoutMs = 15000;

    QLabel* stEmail() const { return m_stEmail; }
    QLineEdit* efpoolMgrKey() const { return m_efpoolMgrKey; }
    QLabel* stSecurity() const { return m_stSecurity; }
    QLineEdit* efPassword() const { return m_efPassword; }
    QToolButton* bbShow() const { return m_bbShow; }
    numberTextField* efFileIndex() const { return m_efFileIndex; }
    QLabel* stStatusMessage() const { return m_stStatusMessage; }
    QPushButton* bCancel() const { return m_bCancel; }
    QPushButton* bSave() const { return m_bSave; }
    QCheckBox* cbMyServer() const { return m_cbMyServer; }
    QLabel* stPath() const { return m_stPath; }
    QLineEdit* efPath() const { return m_efPath; }

    void bSave_Action();

protected:
    void reject() override;

private:
    void bCancel_Action();
    void bbShow_Action();
    void cbMyServer_Action();
    // The first check Save fails, in words for the status line; empty when all pass.
    QString SaveProblem();

    PoolWindowServices& wb;
    WindowLayout* m_layout = nullptr;
    QLabel* m_stEmail = nullptr;
    QLineEdit* m_efpoolMgrKey = nullptr;
    QLabel* m_stSecurity = nullptr;
    QLineEdit* m_efPassword = nullptr;
    QToolButton* m_bbShow = nullptr;
    numberTextField* m_efFileIndex = nullptr;
    QLabel* m_stStatusMessage = nullptr;
    QPushButton* m_bCancel = nullptr;
    QPushButton* m_bSave = nullptr;
    QCheckBox* m_cbMyServer = nullptr;
    QLabel* m_stPath = nullptr;
    QLineEdit* m_efPath = nullptr;
};
