#pragma once
// PossibilitiesWindow: what the possible-outcomes run needs of the pool window that owns the pool.
// The pool window implements it and passes itself to Possibilities::Get_Possibilities.

#include <QList>

#include <memory>

class EntryClass;
class FileClass;
class QObject;
class ScoringSystemClass;

class PossibilitiesWindow
{
public:
    virtual ~PossibilitiesWindow() = default;

    // The window over which the progress and the messages of a run are shown.
    virtual QObject* window() = 0;
    // Element 0 is the results, 1 on the participants. The run reorders 1 on by ID.
    virtual QList<std::shared_ptr<EntryClass>>& poolEntries() = 0;
    virtual int Teams_Left() const = 0;
    virtual const FileClass& fc() const = 0;
    // Bound to poolEntries()[0] and to the pool's bracket, whose topology the run reads.
    virtual ScoringSystemClass& ScoringSystem() = 0;
    // The run is about to rework the entries' order and counts: whoever shows an entry shows none
    // until it has ended.
    virtual void EntriesAboutToChange() = 0;
    // The run has put the participants back in ID order: whoever shows the entries shows them again.
    virtual void EntriesReordered() = 0;
    // The pool's run guard: true from the start of a run on this pool to its end. While it holds,
    // the pool is not edited, saved, closed or rescored, and no second run starts on it.
    virtual bool RunInProgress() const = 0;
    virtual void SetRunInProgress(bool running) = 0;
    // A run has written its counts into the pool's entries: they are current (the pool's
    // poss_calculated).
    virtual void OutcomesCounted() = 0;
};
