#include "ftp/DeleteDirectory.h"

#include "ftp/DeleteAction.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"

DeleteDirectory::DeleteDirectory(const QString& path) : FTPDirectoryQueue(path)
{
    EnsureInitialized();
}

void DeleteDirectory::Initialize()
{
    SetName(QStringLiteral("DELETE"));
    GetDirectory();
    // Stays in the directory, so its entries are deleted by their paths from there.
    ListFiles(RemotePath(), false);
}

void DeleteDirectory::ListReceived(const std::shared_ptr<FTPListing>& listing, bool)
{
    // Hidden entries are neither listed nor deleted; the "RMD" then fails with the server's reply.
    const FTPListing visible = listing->VisibleFiles();
    for (int i = 0; i < visible.Count(); ++i) {
        const auto item = visible.Item(i);
        Delete(item->Path(), item->IsDirectory());
    }
    // A session that started in the directory or below it would be left in a directory that is
    // gone, and the change back, or the next operation's, would fail: it moves to the parent first.
    if (StandsIn(Initial(), listing->Path())) {
        ChangeDirectory(FTPModule::ParentDirectory(listing->Path(), QStringLiteral("/")));
        Perform(std::make_shared<DeleteAction>(listing->Path(), true));
        return;
    }
    // Removed while it is still the working directory, as the server reported it.
    Perform(std::make_shared<DeleteAction>(listing->Path(), true));
    ChangeBack();
}

bool DeleteDirectory::StandsIn(QString directory, QString removed)
{
    for (QString* path : {&directory, &removed}) {
        if (path->size() > 1 && path->endsWith(QLatin1Char('/')))
            path->chop(1);
    }
    // The root is never removed; nothing stands "in" it in the sense that matters here.
    if (directory.isEmpty() || removed.isEmpty() || removed == QLatin1String("/"))
        return false;
    return directory.compare(removed, Qt::CaseInsensitive) == 0 ||
           directory.startsWith(removed + QLatin1Char('/'), Qt::CaseInsensitive);
}
