#pragma once
// MailAddresses: the e-mail page's address texts: the To text cut into recipients and each read
// as a mailbox, the addresses collected from the entry list, and the count the page shows.

#include <QList>
#include <QString>
#include <QStringList>

namespace MailAddresses {

// One field of a To text read as a mailbox.
struct Recipient
{
    QString text;    // the field as written, trimmed
    QString name;    // its display name; empty when it has none
    QString address; // the plain address for the envelope; empty when the field is not one

    bool usable() const { return !address.isEmpty(); }
};

// The fields of a To text: "," and CR (alone or in CR LF) separate them, a lone LF does not, and a
// "," inside a quoted display name or inside angle brackets is part of its field. Each is
// trimmed; empty fields are skipped.
QStringList SplitTo(const QString& toText);

// One field read as a mailbox: an address alone, an address in angle brackets, or a display name
// (words, or a text in double quotes) followed by an address in angle brackets. Anything else,
// and any field holding a control character, is no recipient (its address stays empty).
Recipient Parse(const QString& field);
QList<Recipient> ParseTo(const QString& toText);

// Whether the text is one plain address: a local part of the characters an unquoted address
// may hold, "@", and a domain of letters, digits and hyphens in dot-separated labels (a domain
// in other letters is taken in its ASCII form). Answers that form, or empty when it is none.
QString PlainAddress(const QString& text);

// The number of fields of the To text at the delimiter, empty ones included; an empty delimiter
// counts the whole text as one.
int CountFields(const QString& toText, const QString& delimiter);
// The count label's text: the number followed by " addresses".
QString CountText(const QString& toText, const QString& delimiter);

// The addresses collected from the list: sorted (letter case ignored), each spelling of one
// address once, with requireAt those without "@" left out, each as one field (AsOneField), joined
// by the delimiter.
QString Collect(const QStringList& addresses, const QString& delimiter, bool requireAt);
// A participant's stored address is one mailbox: one that is not, and that a To text would cut
// into several fields ("a@x,b@y") or run into the next, is written as one quoted field, which is
// no mailbox, so that a send names it before anything goes rather than mailing each part. Any
// other address stays as it is.
QString AsOneField(const QString& address);

// A text fit to show in a message: each control character replaced by U+FFFD.
QString Shown(const QString& text);

} // namespace MailAddresses
