#pragma once
// FtpMenus: the FTP page's two menus as data: the application's FTP menu items it binds and
// enables, and its action menu (the action-menu button's and the remote list's contextual menu),
// whose rows are dispatched by their text.

#include <QList>
#include <QString>
#include <QStringList>

namespace FtpMenus {

// The page's state that the enabling reads.
struct State
{
    bool connected = false;   // the control connection is open
    bool rowSelected = false; // the remote list has a selected row
    bool siteBuild = true;    // the pool can build its web site (Upload Reports)
};

enum class Command {
    None,
    ShowFtp,
    UploadReports,
    Refresh,
    UploadFile,
    UploadFolder,
    Download,
    Rename,
    Delete,
    NewFolder
};

struct Item
{
    QString name;
    Command command = Command::None;
    bool enabled = false;
};

// The nine items of the FTP menu, in menu order, enabled as the state allows.
QList<Item> MenuItems(const State& state);

// The action menu's twelve rows ("-" for a separator), in order, and whether each is enabled.
QStringList ActionRows();
bool ActionRowEnabled(int row, const State& state);
// The row whose shortcut is shown (Command-U).
inline constexpr int kShortcutRow = 0;

// The command a chosen row's text names, letter case aside; None for a separator or any other
// text.
Command CommandFor(const QString& rowText);

} // namespace FtpMenus
