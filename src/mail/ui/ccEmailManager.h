#pragma once
// ccEmailManager: the pool manager's e-mail page, page 2 of the pool window. On the left the
// pool's entries with their paid state and addresses; in the middle the buttons that collect
// addresses and mark entries paid; on the right the message: To, Bcc, subject, attachment, body,
// the send controls with their status line, and the switch between sending through the pool's
// SMTP server and handing the message to the user's mail application. What the user sets is kept
// in the pool.

#include "mainwindow/EmailManagerPane.h"

#include <QWidget>

#include <memory>

class EmailSend;
class EntryClass;
class Listbox;
class PoolDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;
class SmtpTransport;
class WindowLayout;
class numberTextField;

class ccEmailManager : public QWidget, public EmailManagerPane
{
    Q_OBJECT
public:
    explicit ccEmailManager(QWidget* parent = nullptr);
    ~ccEmailManager() override;

    // EmailManagerPane
    QWidget* paneWidget() override { return this; }
    void Initialize(PoolWindowServices& window) override;
    void DisplayChanged() override;
    SmartSplitter* SplitterEmail() const override { return m_SplitterEmail; }

    // Lets the user edit the pool's SMTP settings in the SMTP Information dialog.
    void PrefsButtonAction();
    // Stores the splitter's position; before every save.
    void SaveReportPrefs();
    // Shows or hides the progress bar and the disconnect button together.
    void ShowProgressBar(bool show);

    // The controls.
    QCheckBox* cbAppend() const { return m_cbAppend; }
    Listbox* lb_entries() const { return m_lb_entries; }
    QCheckBox* cbUse_Email_App() const { return m_cbUse_Email_App; }
    QCheckBox* cbSend_bcc() const { return m_cbSend_bcc; }
    QLabel* st_text() const { return m_st_text; }
    QComboBox* pmDisplay() const { return m_pmDisplay; }
    QCheckBox* cbHTML() const { return m_cbHTML; }
    QComboBox* pmAttach() const { return m_pmAttach; }
    QPlainTextEdit* messageFld() const { return m_messageFld; }
    QPlainTextEdit* mailToFld() const { return m_mailToFld; }
    QLabel* Content() const { return m_Content; }
    numberTextField* ef_top() const { return m_ef_top; }
    QLabel* st_top() const { return m_st_top; }
    QProgressBar* ProgressBar1() const { return m_ProgressBar1; }
    QLineEdit* subjectFld() const { return m_subjectFld; }
    QToolButton* bSend() const { return m_bSend; }
    QToolButton* bEmails() const { return m_bEmails; }
    QToolButton* bPaid() const { return m_bPaid; }
    QToolButton* bPrefs() const { return m_bPrefs; }
    QToolButton* bHelp() const { return m_bHelp; }
    QLineEdit* efEmailDelimiter() const { return m_efEmailDelimiter; }
    QLabel* stEmailDelimiter() const { return m_stEmailDelimiter; }
    QCheckBox* cbShowEmailAddresses() const { return m_cbShowEmailAddresses; }
    QToolButton* bdisconnect() const { return m_bdisconnect; }
    // The page's SMTP client.
    SmtpTransport& SocketEmailSSL() const { return *m_socket; }
    // The send under way; none between sends.
    const EmailSend* sendUnderWay() const { return m_send.get(); }

    // The handlers.
    void cbAppend_Action();
    void cbSend_bcc_Action();
    void cbHTML_Action();
    void cbUse_Email_App_Action();
    void cbShowEmailAddresses_Action();
    void pmDisplay_Change();
    void pmAttach_Change();
    void messageFld_TextChange();
    void mailToFld_TextChange();
    void subjectFld_TextChange();
    void ef_top_TextChange();
    void efEmailDelimiter_TextChange();
    void lb_entries_Change();
    void lb_entries_CellBackgroundPaint(QPainter* g, int row, int column, bool* handled);
    void bEmails_Action();
    void bPaid_Action();
    void bSend_Action();
    void bdisconnect_Action();
    void bHelp_Action();

    void SocketEmailSSL_ConnectionEstablished();
    void SocketEmailSSL_MailSent();
    void SocketEmailSSL_Delivered(const QStringList& recipients);
    void SocketEmailSSL_ServerError(const QString& recipient, const QString& reply);
    void SocketEmailSSL_MessageRefused(const QStringList& recipients, const QString& reply);
    void SocketEmailSSL_Error(int code, const QString& explanation);
    void SocketEmailSSL_Finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SplitterEmail_Open();
    void StyleRow(int row, const EntryClass& entry);
    void OfferAttachments();
    void ShowPaidState(int row, bool paid);
    QString pmTransfer_Email_Addresses(bool requireAt) const;
    QList<int> SelectedEntries() const;
    bool pmSMTP_Settings_Defined();
    void SendThroughMailApplication();
    QString Delimiter() const;
    void SetText(QPlainTextEdit* field, const QString& text);
    QWidget* parentWindow() const;

    PoolWindowServices* wb = nullptr;
    PoolDocument* m_pool = nullptr;
    WindowLayout* m_layout = nullptr;
    std::unique_ptr<SmtpTransport> m_socket;
    std::unique_ptr<EmailSend> m_send;
    // Why the send under way ended early; empty while it runs or when it ran to its end.
    QString m_sendError;

    QCheckBox* m_cbAppend = nullptr;
    Listbox* m_lb_entries = nullptr;
    QCheckBox* m_cbUse_Email_App = nullptr;
    QCheckBox* m_cbSend_bcc = nullptr;
    QLabel* m_st_text = nullptr;
    QComboBox* m_pmDisplay = nullptr;
    QCheckBox* m_cbHTML = nullptr;
    QComboBox* m_pmAttach = nullptr;
    QPlainTextEdit* m_messageFld = nullptr;
    QPlainTextEdit* m_mailToFld = nullptr;
    QLabel* m_Content = nullptr;
    numberTextField* m_ef_top = nullptr;
    QLabel* m_st_top = nullptr;
    QProgressBar* m_ProgressBar1 = nullptr;
    QLineEdit* m_subjectFld = nullptr;
    QToolButton* m_bSend = nullptr;
    QToolButton* m_bEmails = nullptr;
    QToolButton* m_bPaid = nullptr;
    QToolButton* m_bPrefs = nullptr;
    QToolButton* m_bHelp = nullptr;
    QLineEdit* m_efEmailDelimiter = nullptr;
    QLabel* m_stEmailDelimiter = nullptr;
    QCheckBox* m_cbShowEmailAddresses = nullptr;
    SmartSplitter* m_SplitterEmail = nullptr;
    QToolButton* m_bdisconnect = nullptr;
};
