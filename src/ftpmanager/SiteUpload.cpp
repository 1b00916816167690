#include "ftpmanager/SiteUpload.h"

#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPTasks.h"

#include <QDir>
#include <QHash>

namespace SiteUpload {

namespace {

// Letter case counts: on the hosts /Site and /site are two directories.
bool sameDirectory(QString first, QString second)
{
    for (QString* path : {&first, &second}) {
        if (path->size() > 1 && path->endsWith(QLatin1Char('/')))
            path->chop(1);
    }
    return first == second;
}

} // namespace

QList<FolderItem> BuiltFiles(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

int QueueSite(FTPTasks& queue, const QList<FolderItem>& files, const FTPListing& listing,
              const QString& directory)
{
    // One pass over the listing: a site of thousands of pages must not search it once per file.
    QHash<QString, std::shared_ptr<FTPListItem>> remote;
    if (sameDirectory(listing.Path(), directory)) {
        remote.reserve(listing.Count());
        for (int index = 0; index < listing.Count(); ++index) {
            const std::shared_ptr<FTPListItem> item = listing.Item(index);
            if (item->IsSafeName() && !remote.contains(item->Name()))
                remote.insert(item->Name(), item);
        }
    }
    int uploads = 0;
    for (const FolderItem& file : files) {
        if (file.isDir())
            continue;
        const QString name = file.fileName();
        if (const auto found = remote.constFind(name); found != remote.cend())
            queue.Delete(FTPModule::RelativeToAbsolute(directory, name), (*found)->IsDirectory());
        queue.UploadFile(file, directory, name, false, true);
        ++uploads;
    }
    return uploads;
}

} // namespace SiteUpload
