#include "ftp/DeleteDirectory.h"

#include "ftp/DeleteAction.h"
#include "ftp/FTPListing.h"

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
    // Removed while it is still the working directory, as the server reported it.
    Perform(std::make_shared<DeleteAction>(listing->Path(), true));
    ChangeBack();
}
