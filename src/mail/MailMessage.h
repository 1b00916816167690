#pragma once
// MailMessage: one e-mail as the e-mail page composes it, before the transport writes it out:
// sender, subject, body and its kind, recipients (ordinary or blind copies), extra headers and
// the files it carries.

#include "mail/MailAddresses.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct MailMessage
{
    QString fromName;    // may be empty: the sender is then the bare address
    QString fromAddress;
    QString subject;
    QString body;
    bool html = false;   // the body is the HTML body; otherwise the plain-text body
    QList<MailAddresses::Recipient> to;  // ordinary recipients, named in the To header
    QList<MailAddresses::Recipient> bcc; // blind copies: in the envelope only
    QList<QPair<QString, QString>> headers; // appended as they are (name, value)
    QStringList attachments;                // files, each sent under its own name

    // Every address of the envelope, ordinary recipients first.
    QStringList Recipients() const;
    // The From header's value: "Name <address>", or the address alone without a name.
    QString Sender() const;
    // The To header's value: each ordinary recipient as a mailbox.
    QString ToHeader() const;

    // A header value with CR and LF made blanks and, when it holds other than printable ASCII,
    // something a reader would decode (an encoded word's "=?") or a word too long for a line,
    // encoded as RFC 2047 words in UTF-8, one blank between two.
    static QString HeaderValue(const QString& text);
    // The mailbox for a header: the display name encoded as above (quoted where it needs to be).
    static QString Mailbox(const QString& name, const QString& address);
    // The header line "name: value", folded at its blanks into lines of at most 78 characters;
    // only a word longer than that (an address may be) has a line of its own, never past 998.
    static QByteArray HeaderLine(const QString& name, const QString& value);
};
