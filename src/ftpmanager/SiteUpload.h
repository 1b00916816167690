#pragma once
// SiteUpload: the queue that puts a freshly built web site into one remote directory without ever
// leaving the live site short of a page. Every built file goes up first under a temporary name
// beside its page; only once all of them are stored does each take its place, renamed over the
// page it replaces (where a server will not rename over a file, the old page is deleted then,
// its replacement already stored). A remote directory standing where a page goes is removed only
// then too. When an upload fails, the temporary files are removed and the site on the server is
// left as it was.
//
// The temporary names are hidden ones, unless the server refuses the first of them: many hosts
// deny every name starting with ".", and there the whole upload uses visible temporary names.
//
// What is replaced comes from the listing just received for that directory, matched exactly
// (letter case counts, as on the hosts), and only names that are one safe component, so nothing
// outside the directory, and nothing but what the site replaces, is ever deleted.

#include "ftp/FTPQueue.h"
#include "model/FileClass.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class FTPListing;
class FTPListItem;

class SiteUpload : public FTPQueue
{
public:
    // The files of the built site, in name order; folders are left out.
    static QList<FolderItem> BuiltFiles(const QString& folder);
    // The name a file is stored under before it takes its page's place: a hidden one, or the
    // visible one used where the server refuses hidden names.
    static QString TemporaryName(const QString& name, bool visible = false);

    // The listing must be the directory's own; a listing of another path replaces nothing but
    // what the uploads overwrite.
    SiteUpload(const QList<FolderItem>& files, const FTPListing& listing, const QString& directory);

    int FileCount() const { return int(myFiles.size()); }
    // Once the queue has ended: every file has taken its place.
    bool Succeeded() const { return myStoresLeft == 0 && myFailures.isEmpty(); }
    // The server refused the hidden temporary names: the visible ones are used.
    bool VisibleNames() const { return myVisible; }
    // What went wrong in one sentence, empty after a success; and the same with the files named.
    QString Summary() const;
    QString Report() const;

protected:
    bool ActionCompleted(FTPStatus& status, const std::shared_ptr<FTPAction>& ended,
                         std::shared_ptr<FTPAction>& nextAction) override;

private:
    // What a queued action does for which file.
    enum class Role { Store, Place, MoveAside, PlaceAgain, MoveBack, RemoveAside, RemoveTemporary };
    struct Step
    {
        Role role;
        int file;
    };
    struct File
    {
        QString name;
        FolderItem local;
        // The remote item of the same name the listing holds; none when there is none.
        std::shared_ptr<FTPListItem> replaced;
        // The name it was last stored under.
        QString temporary;
        bool stored = false;
        // The old page was moved aside for its replacement.
        bool aside = false;
    };

    QString RemotePath(const QString& name) const;
    QString AsideName(const QString& name) const;
    void Queue(Role role, int file);
    // A refused store that visible names may mend: the first stores under hidden names all failed
    // with a permanent refusal.
    bool HiddenNameRefused(const FTPAction& store) const;
    void Judge(const Step& step, const FTPAction& ended);
    // Every upload went through: each file takes its page's place.
    void StartPlacing();
    // An upload failed: the files stored are removed again, and nothing on the site changes.
    void StartClearing();

    QString myDirectory;
    QList<File> myFiles;
    // The actions of this queue that have not ended, by identity; the nested queues' own actions
    // are not among them.
    QHash<const FTPAction*, Step> mySteps;
    int myStoresLeft = 0;
    int myFailedStores = 0;
    bool myVisible = false;
    bool myHiddenStored = false;
    QStringList myFailures;
};
