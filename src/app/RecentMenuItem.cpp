/*
 * Builds one Open Recent entry from a file with a non-empty path and puts it at the top of the
 * submenu. Choosing it posts a file-open event. A refresh that finds the file gone removes the
 * entry from its submenu and from the recent list.
 */
#include "app/RecentMenuItem.h"

#include "app/MenuItems.h"
#include "app/RecentFilesMgr.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

RecentMenuItem::RecentMenuItem(const FolderItem& file) : MenuItem(QString())
{
    if (file.filePath().isEmpty())
        return;
    File = file;
    // A caption shows "&" only doubled.
    SetText(file.fileName().replace(QLatin1Char('&'), QLatin1String("&&")));
    MenuItems::FileOpenRecent()->Insert(0, this);
}

bool RecentMenuItem::Action()
{
    // The event is posted, not sent, so the open runs later from the event loop through the
    // application's FileOpen handling.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QFileOpenEvent(File.absoluteFilePath()));
    return true;
}

void RecentMenuItem::EnableMenu()
{
    if (QFileInfo(File.absoluteFilePath()).isFile()) {
        setEnabled(true);
        return;
    }
    MenuItem* submenu = Parent();
    // An entry without a parent stays where it is and also stays in the recent list.
    if (!submenu)
        return;
    for (int i = 0; i < submenu->Count(); ++i) {
        if (submenu->Item(i) == this) {
            submenu->Remove(i);
            break;
        }
    }
    RecentFilesMgr::Remove(this);
}
