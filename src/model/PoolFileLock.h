#pragma once
// PoolFileLock: a lock file beside a pool file, through which running copies of the program learn
// of each other. A copy that has the pool open holds its open lock for as long as the pool is
// open; a copy that saves it holds its save lock from the check that the file is still the one it
// read until the new file has replaced it, so no other copy's save can come in between. A lock
// left by a copy that has ended (or crashed) on this machine counts for nothing.

#include "model/FileClass.h"

#include <QLockFile>

#include <chrono>

class PoolFileLock
{
public:
    enum class Purpose { Open, Save };
    PoolFileLock(const FolderItem& poolFile, Purpose purpose);
    PoolFileLock(const PoolFileLock&) = delete;
    PoolFileLock& operator=(const PoolFileLock&) = delete;

    enum class Outcome {
        Locked,           // this object holds it until unlock() or its end
        HeldElsewhere,    // another running copy holds it, and still did after the wait
        Unavailable,      // no lock can be made there (a folder that takes no new file), or
                          // this copy holds it already: it is not held here
    };
    // Takes the lock, waiting up to wait for another copy to let it go.
    Outcome lock(std::chrono::milliseconds wait);
    void unlock();
    bool isLocked() const { return m_lock.isLocked(); }

    // The lock file of a pool file: hidden, beside it, named after it and the purpose.
    static QString LockPath(const FolderItem& poolFile, Purpose purpose);

private:
    QLockFile m_lock;
};
