#pragma once
// PoolFileLock: a lock file beside a pool file, through which running copies of the program learn
// of each other. A copy that has the pool open holds its open lock for as long as the pool is
// open; a copy that saves it holds its save lock from the check that the file is still the one it
// read until the new file has replaced it, so no other copy's save can come in between.
//
// The lock is named after the file itself, however the pool was reached, and appears whole: its
// owner's details are written under a name of their own and then linked into place. A lock left
// by a copy that has ended (or crashed) on this machine counts for nothing; one that names no
// owner lapses once it is a few seconds old; a save lock of another machine lapses once this copy
// has seen it unchanged for ten minutes, whatever that machine's clock says. The side files that
// copies which ended in the middle of taking a lock left are removed by the rules of the locks.

#include "model/FileClass.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>

class PoolFileLock
{
public:
    enum class Purpose { Open, Save };
    // The time by which this copy judges how long it has seen another copy's lock unchanged.
    using Clock = std::function<QDateTime()>;

    // What a copy has seen of other copies' locks: how each looked, and since when. Another
    // machine's lock ages only while it is seen unchanged, over every attempt to take it, so
    // whoever takes a pool's locks one after another (its document) keeps one of these as long.
    class Sightings
    {
        friend class PoolFileLock;
        struct Sighting
        {
            QByteArray look;
            QDateTime since;
        };
        QHash<QString, Sighting> m_seen;
    };

    PoolFileLock(const FolderItem& poolFile, Purpose purpose, Sightings& seen, Clock clock = {});
    ~PoolFileLock();
    PoolFileLock(const PoolFileLock&) = delete;
    PoolFileLock& operator=(const PoolFileLock&) = delete;

    enum class Outcome {
        Locked,        // this object holds it until unlock() or its end
        HeldElsewhere, // another running copy holds it, and still did after the wait
        Unavailable,   // no lock can be made there (a folder that takes no new file, a full disk),
                       // or this copy holds it already: it is not held here
        NameTooLong,   // the lock's name is longer than the folder takes: no lock can be made
    };
    // Takes the lock, waiting up to wait for another copy to let it go.
    Outcome lock(std::chrono::milliseconds wait);
    void unlock();
    bool isLocked() const { return m_handle >= 0; }

    // The lock file of a pool file: hidden, beside the file that links to it lead to, named after
    // that file and the purpose.
    static QString LockPath(const FolderItem& poolFile, Purpose purpose);

    // Runs with the lock's purpose once its details are written under their own name, before they
    // are put in place: where a copy that ends in the middle of taking a lock stops. For tests;
    // returns the hook it replaces.
    using PlacingHook = std::function<void(Purpose)>;
    static PlacingHook installPlacingHook(PlacingHook hook);

private:
    enum class Placed { Yes, Taken, NameTooLong, Failed };
    enum class Holder { Gone, ThisCopy, Live, Removed };
    Placed place();
    Placed placeWithoutLink(const QByteArray& details);
    // Who holds the lock in place; a stale one is removed.
    Holder judge();
    std::chrono::milliseconds seenFor(const QString& path, const QByteArray& look, const QDateTime& now);
    // Removes the side files of copies that are gone from the lock's folder.
    void removeLapsedSideFiles();

    QString m_path;
    Purpose m_purpose;
    Sightings& m_seen;
    Clock m_clock;
    int m_handle = -1;
};
