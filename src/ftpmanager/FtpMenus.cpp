/*
 * Holds the FTP menu and the action menu as two constant tables. Each row pairs a text or item
 * name with a Command and the state it needs, and met turns that need and the page's State into
 * enabled or not. MenuItems and ActionRowEnabled read enabling from the tables, ActionRows gives
 * the action menu's texts, and CommandFor maps a chosen text back to its command. Reordering a
 * table changes which index picks a row, and renaming a row changes the text that dispatches it.
 */
#include "ftpmanager/FtpMenus.h"

namespace FtpMenus {

namespace {

// Site needs a connection as well as a site build; Nothing is used for separators and Show FTP.
enum class Needs { Nothing, Connection, Row, Site };

struct Row
{
    const char* text;
    Command command;
    Needs needs;
};

// clang-format off
const Row kActionRows[] = {
    {"Upload Reports",   Command::UploadReports, Needs::Site},
    {"-",                Command::None,          Needs::Nothing},
    {"Refresh",          Command::Refresh,       Needs::Connection},
    {"Upload File...",   Command::UploadFile,    Needs::Connection},
    {"Upload Folder...", Command::UploadFolder,  Needs::Connection},
    {"-",                Command::None,          Needs::Nothing},
    {"Download...",      Command::Download,      Needs::Row},
    {"-",                Command::None,          Needs::Nothing},
    {"Rename...",        Command::Rename,        Needs::Row},
    {"Delete",           Command::Delete,        Needs::Row},
    {"-",                Command::None,          Needs::Nothing},
    {"New Folder",       Command::NewFolder,     Needs::Connection},
};

struct MenuItem
{
    const char* name;
    Command command;
    Needs needs;
};

// The item names in menu order; Show FTP needs nothing, so it stays enabled while disconnected.
const MenuItem kMenuItems[] = {
    {"FTPShowFTP",         Command::ShowFtp,       Needs::Nothing},
    {"FTPUploadReports",   Command::UploadReports, Needs::Site},
    {"FTPRefresh",         Command::Refresh,       Needs::Connection},
    {"FTPUploadFile",      Command::UploadFile,    Needs::Connection},
    {"FTPUploadFolder",    Command::UploadFolder,  Needs::Connection},
    {"FTPDownload",        Command::Download,      Needs::Row},
    {"FTPRenameItem",      Command::Rename,        Needs::Row},
    {"FTPDelete",          Command::Delete,        Needs::Row},
    {"FTPCreateNewFolder", Command::NewFolder,     Needs::Connection},
};
// clang-format on

bool met(Needs needs, const State& state)
{
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::Connection:
        return state.connected;
    case Needs::Row:
        return state.rowSelected;
    case Needs::Site:
        // Without a build of the site there is nothing to upload.
        return state.connected && state.siteBuild;
    }
    // Reached only for a value outside the enum, which stays disabled.
    return false;
}

} // namespace

QList<Item> MenuItems(const State& state)
{
    QList<Item> items;
    for (const MenuItem& item : kMenuItems)
        items.append({QString::fromLatin1(item.name), item.command, met(item.needs, state)});
    return items;
}

QStringList ActionRows()
{
    QStringList rows;
    for (const Row& row : kActionRows)
        rows.append(QString::fromLatin1(row.text));
    return rows;
}

bool ActionRowEnabled(int row, const State& state)
{
    // A negative row, or one at twelve or past it, is disabled rather than read past the table's
    // end.
    if (row < 0 || row >= int(std::size(kActionRows)))
        return false;
    return met(kActionRows[row].needs, state);
}

Command CommandFor(const QString& rowText)
{
    for (const Row& row : kActionRows) {
        // Separators carry None and are skipped, so "-" maps to None. Letter case is ignored, so
        // "refresh" gives Refresh, and the first matching row wins.
        if (row.command != Command::None &&
            rowText.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0)
            return row.command;
    }
    return Command::None;
}

} // namespace FtpMenus
