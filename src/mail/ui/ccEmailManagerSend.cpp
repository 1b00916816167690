// The e-mail page's sending: through the pool's SMTP server, or handed to the user's mail
// application; and its help.
#include "mail/ui/ccEmailManager.h"

#include "app/ShippedResources.h"
#include "mail/EmailSend.h"
#include "mail/SmtpTransport.h"
#include "mail/ui/dSMTP_Server.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/UrlOpenerSeam.h"
#include "pool/PoolDocument.h"
#include "windows/ui/wViewer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QUrl>

namespace {

// RFC 6068: everything but the unreserved characters is escaped, so no text of the page can add
// a parameter (an attachment) to the mail application's new message.
QString escaped(const QString& text, const QByteArray& keep = {})
{
    // toPercentEncoding escapes every character except the unreserved ones and those in keep: "a
    // b&c" becomes "a%20b%26c". The result is plain ASCII, so reading it back as Latin-1 loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

} // namespace

// The checks run in order: no pool; missing server or sender address; empty To field; the mail
// application route; the SMTP route.
void ccEmailManager::bSend_Action()
{
    if (!m_pool)
        return;
    PoolDocument& pool = *m_pool;
    // Both the server and the sender address must be set. Otherwise the SMTP Information dialog
    // opens, and this click sends nothing even if the user saves there.
    if (pool.Setting(PoolKeys::SmtpServer).toString().isEmpty() ||
        pool.Setting(PoolKeys::SmtpEmailAddress).toString().isEmpty()) {
        PrefsButtonAction();
        return;
    }
    if (m_mailToFld->toPlainText().isEmpty()) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("Please enter a recipient in the To: field."), this, QString());
        return;
    }
    // The mail application route is taken before the SMTP checks below, so it needs neither SMTP
    // settings nor an idle socket.
    if (m_cbUse_Email_App->isChecked()) {
        SendThroughMailApplication();
        return;
    }
    // A click while a send is running returns here rather than starting a second one.
    if (!pmSMTP_Settings_Defined() || m_socket->Sending())
        return;
    // Without a keyring the password is gone after a restart: ask for it rather than log in
    // without one.
    if (!pool.Setting(PoolKeys::SmtpUsername).toString().isEmpty() && pool.Secret(PoolSecret::Smtp).isEmpty() &&
        !dSMTP_Server::Edit(*wb, parentWindow()))
        return;

    MailForm form;
    form.to = m_mailToFld->toPlainText();
    form.subject = m_subjectFld->text();
    form.body = m_messageFld->toPlainText();
    form.html = m_cbHTML->isChecked();
    form.bcc = m_cbSend_bcc->isChecked();
    // When the pool cannot attach, the attachment is None whatever the menu shows; otherwise a
    // menu with no selection (-1) counts as index 0.
    form.attachment = EmailSend::CanAttach(pool) ? std::max(0, m_pmAttach->currentIndex()) : MailForm::None;
    auto send = std::make_unique<EmailSend>(pool, form);
    // A form with a problem is reported and dropped; nothing on the page changes.
    if (const QString problem = send->Problem(); !problem.isEmpty()) {
        HarborvaleGlobals::MsgBoxPC(problem, this, QString());
        return;
    }
    m_send = std::move(send);
    // Cleared so that Finished sees only this send's transport error.
    m_sendError.clear();
    m_Content->clear();
    ShowProgressBar(true);
    m_bSend->setEnabled(false);
    EmailSend* running = m_send.get();
    // The socket pulls each next part of the message through this callback. The callback holds a
    // raw pointer into m_send, so m_send must outlive the socket's use of it.
    m_socket->Send(EmailSend::Connection(pool), [running] { return running->Next(); });
}

void ccEmailManager::bdisconnect_Action()
{
    ShowProgressBar(false);
    // The socket is closed before m_send is released, because its callback points into the send.
    m_socket->Close();
    m_send.reset();
    m_bSend->setEnabled(true);
}

void ccEmailManager::SocketEmailSSL_ConnectionEstablished()
{
    m_Content->setText(QStringLiteral("Ready to send"));
}

void ccEmailManager::SocketEmailSSL_MailSent()
{
    ShowProgressBar(false);
    m_Content->setText(QStringLiteral("Email has been sent"));
}

void ccEmailManager::SocketEmailSSL_Delivered(const QStringList& recipients)
{
    // Reports that arrive after a disconnect find no send and are dropped.
    if (m_send)
        m_send->Delivered(recipients);
}

void ccEmailManager::SocketEmailSSL_ServerError(const QString& recipient, const QString& reply)
{
    if (m_send)
        m_send->Refused(recipient, reply);
    m_Content->setText(QStringLiteral("Error occured"));
}

void ccEmailManager::SocketEmailSSL_MessageRefused(const QStringList& recipients, const QString& reply)
{
    if (m_send)
        m_send->MessageRefused(recipients, reply);
    m_Content->setText(QStringLiteral("Error occured"));
}

void ccEmailManager::SocketEmailSSL_Error(int, const QString& explanation)
{
    // The code is ignored. The explanation is kept for Finished, which uses it when the send
    // itself records no failure.
    m_sendError = explanation;
    ShowProgressBar(false);
    m_Content->setText(QStringLiteral("Error occurred: ") + explanation);
}

void ccEmailManager::SocketEmailSSL_Finished()
{
    ShowProgressBar(false);
    m_bSend->setEnabled(true);
    // The send's pages and their folder go with it.
    const std::unique_ptr<EmailSend> send = std::move(m_send);
    if (!send)
        return;
    // The send's own failure takes precedence over the transport's error.
    const QString error = send->Failure().isEmpty() ? m_sendError : send->Failure();
    // A report comes back only when something must be told to the user. Otherwise, if the socket
    // sent nothing, the status line says so.
    if (const std::optional<EmailSend::Report> report = send->Outcome(error)) {
        // The next Send goes to those who did not get this one.
        if (!report->remainingTo.isEmpty())
            SetText(m_mailToFld, report->remainingTo);
        m_Content->setText(m_sendError.isEmpty() ? QStringLiteral("Error occured")
                                                 : QStringLiteral("Error occurred: ") + m_sendError);
        HarborvaleGlobals::MsgBoxPC(report->message, this, report->explanation);
    } else if (m_socket->Sent() == 0) {
        m_Content->setText(QStringLiteral("No email was sent"));
    }
    // Addresses that matched no entry are reported whether or not the send succeeded.
    if (!send->Unmatched().isEmpty())
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("No entry has these addresses, so they were sent nothing:"), this,
                                    send->Unmatched().join(QStringLiteral(", ")));
}

// ---- The user's mail application ----

void ccEmailManager::cbUse_Email_App_Action()
{
    // The mail application gets plain text only, so HTML is switched off and disabled and the
    // delimiter field appears. Switching back restores the pool's HTML setting, or true with no
    // pool.
    const bool application = m_cbUse_Email_App->isChecked();
    QFont font = m_Content->font();
    if (application) {
        m_cbHTML->setChecked(false);
        m_cbHTML->setEnabled(false);
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setPointSize(10);
        m_Content->setFont(font);
        m_Content->setText(QStringLiteral("Message will be copied to clipboard"));
        m_efEmailDelimiter->setText(Delimiter());
        m_efEmailDelimiter->setVisible(true);
        m_stEmailDelimiter->setVisible(true);
    } else {
        m_cbHTML->setChecked(m_pool ? m_pool->Setting(PoolKeys::EmailUseHTML).toBool() : true);
        m_cbHTML->setEnabled(true);
        font.setFamily(QGuiApplication::font().family());
        font.setPointSize(12);
        m_Content->setFont(font);
        m_Content->clear();
        m_efEmailDelimiter->setVisible(false);
        m_stEmailDelimiter->setVisible(false);
        m_efEmailDelimiter->setText(QStringLiteral(","));
        // The field may have held "," already: the delimiter is "," all the same.
        efEmailDelimiter_TextChange();
    }
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailUseMailApp, application);
}

void ccEmailManager::SendThroughMailApplication()
{
    // Only the Standings and Brackets attachments block this route; any other choice goes on
    // without an attachment.
    if (m_pmAttach->currentIndex() == MailForm::Standings || m_pmAttach->currentIndex() == MailForm::Brackets) {
        HarborvaleGlobals::MsgBoxPC(
            QStringLiteral("Can not use Attach feature when using external E-Mail Application."), this, QString());
        return;
    }
    // The body travels through the clipboard for the user to paste; the mailto link carries only
    // the recipients and the subject.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_messageFld->toPlainText());
    const QString to = escaped(m_mailToFld->toPlainText(), "@,");
    const QString subject = escaped(m_subjectFld->text());
    QString url;
    if (m_cbSend_bcc->isChecked())
        url = QStringLiteral("mailto:") + escaped(m_pool->Setting(PoolKeys::SmtpEmailAddress).toString(), "@") +
              QStringLiteral("?bcc=") + to + QStringLiteral("&subject=") + subject;
    else
        url = QStringLiteral("mailto:") + to + QStringLiteral("?subject=") + subject;
    UrlOpenerSeam::open(url);
}

void ccEmailManager::bHelp_Action()
{
    // Without a pool the help page is not shown.
    if (m_pool)
        wViewer::ShowPage(m_pool->SettingsAccess(), ShippedResources::EmailHelp(), parentWindow());
}
