#pragma once
// EmailSend: one press of "Send Email" on the SMTP road: the connection from the pool's SMTP
// settings and its password, and the messages of that press, made one at a time as the transport
// asks for them: the single message to every address of the To text (with the standings pages
// when asked), or one message per participant carrying that participant's bracket pages. The
// pages are written into a private temporary folder that goes with the send.

#include "mail/MailAddresses.h"
#include "mail/MailMessage.h"
#include "mail/SmtpTransport.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class PoolDocument;

// What the page holds when Send is pressed.
struct MailForm
{
    enum Attachment { None = 0, Standings = 1, Brackets = 2 };
    QString to;
    QString subject;
    QString body;
    bool html = true;
    bool bcc = true;
    int attachment = None;
};

class EmailSend
{
public:
    EmailSend(PoolDocument& pool, MailForm form);

    // Whether the pool can make report and bracket pages to attach: it has a report build, which
    // needs no Reports page.
    static bool CanAttach(const PoolDocument& pool);
    // The connection the pool's SMTP settings and its stored password give.
    static SmtpConnection Connection(const PoolDocument& pool);

    // Why nothing may be sent, told before anything is: the fields of the To text, or the
    // sender's address, that are not one plain address each, named; empty when the send may start.
    QString Problem() const;

    // The messages of this press, one per call; none when they are all made or a page could not
    // be written (Failure then says why).
    std::optional<MailMessage> Next();
    QString Failure() const { return m_failure; }
    // The To addresses of the bracket road that no entry has, in the order of the To text.
    const QStringList& Unmatched() const { return m_unmatched; }
    // The private folder the pages go into; removed with this object.
    QString TemporaryFolder() const { return m_folder ? m_folder->path() : QString(); }

    // What the transport says of the messages: the addresses a message went to, an address the
    // server refused with its reply, and the addresses of a message the server refused whole.
    void Delivered(const QStringList& addresses);
    void Refused(const QString& address, const QString& reply);
    void MessageRefused(const QStringList& addresses, const QString& reply);

    // What the user is told when the send did not reach every address it was for: a message, its
    // explanation (who got the e-mail, who was refused and why, who was not reached) and the To
    // text of those who did not get it, for the next Send (empty when nobody got it, since the To
    // text then stays as it is). None when every address got it and nothing went wrong.
    struct Report
    {
        QString message;
        QString explanation;
        QString remainingTo;
    };
    // error: why the send ended early ("could not connect to ..."), empty when it ran to its end.
    std::optional<Report> Outcome(const QString& error) const;

private:
    std::optional<MailMessage> SingleMessage();
    std::optional<MailMessage> BracketMessage();
    MailMessage Blank() const;
    bool EnsureFolder();
    QString WritePage(const QString& name, const QString& text);
    // The standings page of report 0 or 1 when that report is listed; empty otherwise.
    std::optional<QString> StandingsPage(int reportIndex);

    // Whether the send is meant for this recipient: every one on the single message, those with
    // entries on the bracket road.
    bool Intended(const MailAddresses::Recipient& recipient) const;

    PoolDocument& m_pool;
    MailForm m_form;
    QList<MailAddresses::Recipient> m_addresses;
    MailAddresses::Recipient m_sender;
    // By the address in lower case.
    QSet<QString> m_delivered;
    QHash<QString, QString> m_refused;
    QHash<QString, QString> m_messageRefused;
    int m_refusedMessages = 0;
    // The addresses the bracket road has sent to: one mailbox written twice gets one message.
    QSet<QString> m_handled;
    int m_nextAddress = 0;
    bool m_singleDone = false;
    QHash<QString, QList<int>> m_entriesByAddress;
    QStringList m_unmatched;
    QStringList m_lastPages;
    QString m_failure;
    std::unique_ptr<QTemporaryDir> m_folder;
};
