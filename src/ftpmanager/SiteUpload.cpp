#include "ftpmanager/SiteUpload.h"

#include "ftp/DeleteAction.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPResponse.h"
#include "ftp/RenameAction.h"
#include "ftp/UploadAction.h"

#include <QDir>

namespace {

// A report names at most this many files, then says how many more there are.
constexpr int kMostNamed = 10;

// Letter case counts: on the hosts /Site and /site are two directories.
bool sameDirectory(QString first, QString second)
{
    for (QString* path : {&first, &second}) {
        if (path->size() > 1 && path->endsWith(QLatin1Char('/')))
            path->chop(1);
    }
    return first == second;
}

QString replyOf(const FTPAction& action)
{
    const std::shared_ptr<FTPResponse> reply = action.FailureResponse();
    return reply ? reply->ShownText() : QStringLiteral("the operation did not complete");
}

QString named(const QStringList& lines)
{
    QString text = lines.mid(0, kMostNamed).join(QLatin1Char('\n'));
    if (lines.size() > kMostNamed)
        text += QStringLiteral("\n... and %1 more.").arg(lines.size() - kMostNamed);
    return text;
}

} // namespace

QList<FolderItem> SiteUpload::BuiltFiles(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString SiteUpload::TemporaryName(const QString& name, bool visible)
{
    return visible ? name + QStringLiteral(".hvnew") : QLatin1Char('.') + name + QStringLiteral(".new");
}

SiteUpload::SiteUpload(const QList<FolderItem>& files, const FTPListing& listing, const QString& directory)
    : myDirectory(directory)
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
    for (const FolderItem& file : files) {
        if (file.isDir())
            continue;
        myFiles.append({file.fileName(), file, remote.value(file.fileName()), QString(), false, false});
    }
    myStoresLeft = int(myFiles.size());
    // One store at a time, each queued once the one before has ended, so that every store after
    // a refused hidden name goes up under its visible name.
    if (!myFiles.isEmpty())
        Queue(Role::Store, 0);
}

QString SiteUpload::Summary() const
{
    if (myFailures.isEmpty())
        return {};
    if (myFailedStores > 0)
        return QStringLiteral(
                   "%1 of %2 files could not be uploaded, so the site on the server was left as it was.")
            .arg(myFailedStores)
            .arg(myFiles.size());
    return QStringLiteral("%1 of %2 files could not take the place of their pages on the server.")
        .arg(myFailures.size())
        .arg(myFiles.size());
}

QString SiteUpload::Report() const
{
    if (myFailures.isEmpty())
        return {};
    return Summary() + QStringLiteral("\n\n") + named(myFailures);
}

QString SiteUpload::RemotePath(const QString& name) const
{
    return FTPModule::RelativeToAbsolute(myDirectory, name);
}

// The page moved aside while its replacement takes its name, where a server renames over no file.
QString SiteUpload::AsideName(const QString& name) const
{
    return myVisible ? name + QStringLiteral(".hvold") : QLatin1Char('.') + name + QStringLiteral(".old");
}

bool SiteUpload::HiddenNameRefused(const FTPAction& store) const
{
    const std::shared_ptr<FTPResponse> reply = store.FailureResponse();
    return !myVisible && !myHiddenStored && reply && reply->Code() >= 500 && reply->Code() < 600;
}

void SiteUpload::Queue(Role role, int file)
{
    File& item = myFiles[file];
    const QString& name = item.name;
    std::shared_ptr<FTPAction> action;
    switch (role) {
    case Role::Store:
        item.temporary = TemporaryName(name, myVisible);
        // The mode the page's own name chooses, not the temporary name's.
        action = std::make_shared<UploadAction>(RemotePath(item.temporary), item.local, QByteArray(), true,
                                                FTPModule::IsTextFile(name), false);
        break;
    case Role::Place:
    case Role::PlaceAgain:
        action = std::make_shared<RenameAction>(RemotePath(item.temporary), RemotePath(name));
        break;
    case Role::MoveAside:
        action = std::make_shared<RenameAction>(RemotePath(name), RemotePath(AsideName(name)));
        break;
    case Role::MoveBack:
        action = std::make_shared<RenameAction>(RemotePath(AsideName(name)), RemotePath(name));
        break;
    case Role::RemoveAside:
        action = std::make_shared<DeleteAction>(RemotePath(AsideName(name)), false);
        break;
    case Role::RemoveTemporary:
        action = std::make_shared<DeleteAction>(RemotePath(item.temporary), false);
        break;
    }
    mySteps.insert(action.get(), {role, file});
    Perform(action);
}

bool SiteUpload::ActionCompleted(FTPStatus& status, const std::shared_ptr<FTPAction>& ended,
                                 std::shared_ptr<FTPAction>& nextAction)
{
    // Judged before the queue takes its next item, so that what the judgement appends runs in turn.
    if (ended) {
        if (const auto found = mySteps.constFind(ended.get()); found != mySteps.cend()) {
            const Step step = *found;
            mySteps.erase(found);
            Judge(step, *ended);
        }
    }
    return FTPQueue::ActionCompleted(status, ended, nextAction);
}

void SiteUpload::Judge(const Step& step, const FTPAction& ended)
{
    File& file = myFiles[step.file];
    const bool done = !ended.Failed();
    switch (step.role) {
    case Role::Store:
        if (!done && HiddenNameRefused(ended)) {
            // The same file again under its visible name: should the server take that, it was the
            // hidden name it refused, and every later store is visible too.
            myVisible = true;
            Queue(Role::Store, step.file);
            break;
        }
        if (done) {
            file.stored = true;
            myHiddenStored = myHiddenStored || !myVisible;
        } else {
            ++myFailedStores;
            myFailures.append(file.name + QStringLiteral(": ") + replyOf(ended));
        }
        if (--myStoresLeft > 0)
            Queue(Role::Store, step.file + 1);
        else if (myFailedStores == 0)
            StartPlacing();
        else
            StartClearing();
        break;
    case Role::Place:
        // The server took the name but would not rename over the page there: the page steps
        // aside for its replacement, and comes back should that fail.
        if (!done && FTPModule::SameWord(ended.State(), "RNTO") && file.replaced &&
            !file.replaced->IsDirectory()) {
            Queue(Role::MoveAside, step.file);
            Queue(Role::PlaceAgain, step.file);
        } else if (!done) {
            myFailures.append(file.name + QStringLiteral(": ") + replyOf(ended));
            Queue(Role::RemoveTemporary, step.file);
        }
        break;
    case Role::MoveAside:
        file.aside = done;
        break;
    case Role::PlaceAgain:
        if (done) {
            if (file.aside)
                Queue(Role::RemoveAside, step.file);
            break;
        }
        myFailures.append(file.name + QStringLiteral(": ") + replyOf(ended));
        if (file.aside)
            Queue(Role::MoveBack, step.file);
        Queue(Role::RemoveTemporary, step.file);
        break;
    case Role::MoveBack:
        if (!done)
            myFailures.append(QStringLiteral("%1 is on the server as %2: %3")
                                  .arg(file.name, AsideName(file.name), replyOf(ended)));
        break;
    case Role::RemoveAside:
    case Role::RemoveTemporary:
        // Leftovers; the next upload stores over them.
        break;
    }
}

void SiteUpload::StartPlacing()
{
    for (int index = 0; index < myFiles.size(); ++index) {
        // A directory where a page goes is no longer part of the site; its replacement is stored.
        if (const auto& replaced = myFiles.at(index).replaced; replaced && replaced->IsDirectory())
            Delete(RemotePath(myFiles.at(index).name), true);
        Queue(Role::Place, index);
    }
}

void SiteUpload::StartClearing()
{
    for (int index = 0; index < myFiles.size(); ++index) {
        if (myFiles.at(index).stored)
            Queue(Role::RemoveTemporary, index);
    }
}
