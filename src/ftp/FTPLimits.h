#pragma once
// FTPLimits: how much of what a server sends the FTP client takes. Each lies far past anything a
// real server sends. Past a limit on bytes the operation fails and the connection is dropped, so a
// server that never stops cannot make the program hold more; past the limit on items the listing
// fails. A transfer that moves less than the least progress in a time-out period times out.

#include <QtGlobal>

namespace FTPLimits {

// The longest reply: one line, or every line of a multi-line reply together.
constexpr qsizetype kReplyBytes = 256 * 1024;
// The longest directory listing, and the most items read from one.
constexpr qint64 kListingBytes = 64 * 1024 * 1024;
constexpr int kListingItems = 200000;
// The bytes a data connection holds unread, and reads at a time.
constexpr qint64 kDataReadBytes = 64 * 1024;
// The least a data transfer must move within one reply time-out: a connection that trickles
// slower than this is as good as silent, and times out as one does.
constexpr qint64 kLeastProgressBytes = 4 * 1024;

} // namespace FTPLimits
