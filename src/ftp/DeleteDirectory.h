#pragma once
// DeleteDirectory: the "DELETE" queue that removes a remote directory with everything in it: it
// lists the directory, deletes each visible file and link, deletes each subdirectory the same way
// (a nested queue), then removes the directory itself and changes back; a session that stood in
// the directory (or below it) is left in its parent.

#include "ftp/FTPDirectoryQueue.h"

class DeleteDirectory : public FTPDirectoryQueue
{
public:
    explicit DeleteDirectory(const QString& path);

protected:
    void Initialize() override;
    void ListReceived(const std::shared_ptr<FTPListing>& listing, bool allFiles) override;

private:
    // The directory is the removed one or lies inside it (letter case aside, as the module compares).
    static bool StandsIn(QString directory, QString removed);
};
