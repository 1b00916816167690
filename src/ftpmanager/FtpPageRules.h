#pragma once
// FtpPageRules: the FTP page's rules that need no window: when Connect may be pressed, the rows
// of the path pop-up and the path a row names, which names a user may give a remote item, where
// a rename goes, how the transfer sheet shows a byte count, and an automatic run's status line.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace FtpPageRules {

// The number the port text begins with (blanks and a sign allowed); 0 when it begins with none.
qint64 PortValue(const QString& portText);
// A server name is given and the port's number is above 0.
bool ConnectEnabled(const QString& server, const QString& portText);

// The path pop-up's rows for a remote directory, deepest first: "/site/pages/" gives pages,
// site. The root gives none, and the pop-up keeps its rows then.
QStringList PopupRows(const QString& path);
// The absolute path of the pop-up's row: the rows from the last up to that one, each after "/".
QString PathOfRow(const QStringList& rows, int row);

// The text can name one remote or local item: not empty, not "." or "..", and without "/", "\",
// or a control character (CR and LF among them), so it names nothing outside its folder.
bool IsOneName(const QString& name);
// The full path a remote item takes when renamed: its parent directory joined with the new name.
QString RenamedPath(const QString& itemPath, const QString& newName);

// What the transfer sheet shows for a byte count: the details line and the bar. An unknown total
// (smaller than what is done) gives an indeterminate bar (0 of 0). Totals past the bar's integer
// range count in KiB.
struct TransferShown
{
    QString details;
    int value = 0;
    int maximum = 0;
};
TransferShown Transfer(qint64 done, qint64 total);

// The error sheets' messages for a time-out and a lost connection.
QString TimeoutMessage(int seconds);
QString TcpErrorMessage(int code);

// The status line an automatic run leaves: its time, then what it did or why it failed.
QString RunStatus(const QDateTime& when, const QString& what);

} // namespace FtpPageRules
