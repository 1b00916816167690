#pragma once
// MailAddresses: the e-mail page's address texts: the To text cut into addresses, the addresses
// collected from the entry list, the count the page shows, and the check that an address can go
// into a message at all.

#include <QString>
#include <QStringList>

namespace MailAddresses {

// The addresses of a To text for sending: "," and CR (alone or in CR LF) separate them, a lone LF
// does not; each is trimmed, and empty fields are skipped.
QStringList SplitTo(const QString& toText);

// The number of fields of the To text at the delimiter, empty ones included; an empty delimiter
// counts the whole text as one.
int CountFields(const QString& toText, const QString& delimiter);
// The count label's text: the number followed by " addresses".
QString CountText(const QString& toText, const QString& delimiter);

// The addresses collected from the list: sorted (letter case ignored), each spelling of one
// address once, with requireAt those without "@" left out, joined by the delimiter.
QString Collect(const QStringList& addresses, const QString& delimiter, bool requireAt);

// The first address holding a control character (CR, LF, NUL ...), which no message may carry;
// empty when every address may go.
QString FirstUnsafe(const QStringList& addresses);

} // namespace MailAddresses
