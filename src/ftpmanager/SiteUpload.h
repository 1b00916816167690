#pragma once
// SiteUpload: the queue that puts a freshly built web site into one remote directory: for each
// built file, a delete of the item of the same name that the directory's listing holds, then the
// upload of the file. The names come from the listing just received for that directory, matched
// exactly (letter case counts, as on the hosts), so nothing outside the directory, and nothing but
// what the site replaces, is ever deleted.

#include "model/FileClass.h"

#include <QList>
#include <QString>

class FTPListing;
class FTPTasks;

namespace SiteUpload {

// The files of the built site, in name order; folders are left out.
QList<FolderItem> BuiltFiles(const QString& folder);

// Appends the deletes and uploads to the queue. The listing must be the directory's own; a
// listing of another path deletes nothing. Answers the number of uploads queued.
int QueueSite(FTPTasks& queue, const QList<FolderItem>& files, const FTPListing& listing,
              const QString& directory);

} // namespace SiteUpload
