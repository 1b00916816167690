#pragma once
// ccEmailSettings: the panel that edits the pool's SMTP account: the sender's name and address,
// the server and port, the connection's security and password authentication. The settings
// window's Email page and the SMTP Information dialog each embed one. The password goes to the
// secret store, never into the pool.

#include "mainwindow/EmailSettingsPane.h"

#include <QWidget>

class PoolDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class WindowLayout;
class numberTextField;

class ccEmailSettings : public QWidget, public EmailSettingsPane
{
    Q_OBJECT
public:
    explicit ccEmailSettings(QWidget* parent = nullptr);

    QWidget* paneWidget() override { return this; }
    void Initialize(PoolWindowServices& window) override;
    // Checks the entries and stores them; otherwise stores nothing, answers false and puts the
    // reason for the user in message. The settings window's OK asks it every time (its "Ignore"
    // goes on without the account), the SMTP Information dialog's Save too.
    bool SaveValues(QString& message) override;

    // Whether the address field holds one e-mail address, and nothing else.
    bool ValidEmailAddress() const;
    static bool ValidEmailAddress(const QString& text);
    // Whether the server, address and port fields are all filled.
    bool ValidFields() const;

    void cbUseAuthentication_Action();
    void cbUseSSL_Action();

    QLineEdit* efServer() const { return m_efServer; }
    QLineEdit* efEmailAddress() const { return m_efEmailAddress; }
    QCheckBox* cbUseAuthentication() const { return m_cbUseAuthentication; }
    QLabel* stUsername() const { return m_stUsername; }
    QLineEdit* usernameFld() const { return m_usernameFld; }
    QLabel* stPassword() const { return m_stPassword; }
    QLineEdit* passwordFld() const { return m_passwordFld; }
    numberTextField* efPort() const { return m_efPort; }
    QCheckBox* cbUseSSL() const { return m_cbUseSSL; }
    QLineEdit* efEmailName() const { return m_efEmailName; }
    QComboBox* pmConnectionType() const { return m_pmConnectionType; }

    // The host shown while the pool names no server.
    static const QString kPlaceholderServer;

private:
    PoolDocument* m_pool = nullptr;
    WindowLayout* m_layout = nullptr;
    QLineEdit* m_efServer = nullptr;
    QLineEdit* m_efEmailAddress = nullptr;
    QCheckBox* m_cbUseAuthentication = nullptr;
    QLabel* m_stUsername = nullptr;
    QLineEdit* m_usernameFld = nullptr;
    QLabel* m_stPassword = nullptr;
    QLineEdit* m_passwordFld = nullptr;
    numberTextField* m_efPort = nullptr;
    QCheckBox* m_cbUseSSL = nullptr;
    QLineEdit* m_efEmailName = nullptr;
    QComboBox* m_pmConnectionType = nullptr;
};
