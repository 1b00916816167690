#pragma once
// UploadDirectory: the "UPLOAD" queue that copies a local folder into a new remote directory: it
// creates the directory, changes into it, uploads each visible, readable file and each such
// subfolder the same way (a nested queue), and changes back. Links to folders are not followed, so
// a link back to an enclosing folder cannot make it recurse without end.

#include "ftp/FTPDirectoryQueue.h"
#include "model/FileClass.h"

class UploadDirectory : public FTPDirectoryQueue
{
public:
    UploadDirectory(const QString& remotePath, const FolderItem& localFolder, bool custom, bool text);

    const FolderItem& LocalFolder() const { return myFolder; }
    bool CustomMode() const { return myCustom; }
    bool IsText() const { return myText; }

protected:
    void Initialize() override;
    void DirectoryCreated(const QString& path) override;
    void ChangedDirectory(const QString& directory, bool toParent) override;

private:
    void ProcessFolder();

    FolderItem myFolder;
    bool myCustom;
    bool myText;
    // The folder's items are queued: the change back must not queue them again.
    bool myFinished = false;
};
