#pragma once
// AKTask: one animation of the animation kit: the item it animates, when it started, when it
// last drew a frame, the task chained after it and the delegate called once it has finished.
// Subclasses supply the completion test and the frames.

#include "controls/AKItem.h"

#include <functional>
#include <memory>

class AKTask;
using AKTaskPtr = std::shared_ptr<AKTask>;

class AKTask : public std::enable_shared_from_this<AKTask>
{
public:
    using AKCompletionDelegate = std::function<void(const AKTaskPtr& task)>;

    AKTask();
    virtual ~AKTask() = default;
    AKTask(const AKTask&) = delete;
    AKTask& operator=(const AKTask&) = delete;

    // 0: a newcomer for the same item is chained after this task; 1: this task is cancelled and
    // the newcomer runs; any other value decides nothing.
    int ConflictResolutionAction = 0;
    // Clock reading right after the last frame; 0 before the first.
    double LastFrameTime = 0;
    AKCompletionDelegate OnCompleteAction;

    // Throws std::logic_error in the base: every task class has its own test.
    virtual bool HasCompleted();
    bool HasStarted() const { return pStartTime != 0; }
    const std::shared_ptr<AKItem>& Item() const { return pItem; }
    const AKTaskPtr& NextTask() const { return pNextTask; }
    // Adds the task at the end of the chain; none, or a task already in the chain, changes
    // nothing.
    void setNextTask(const AKTaskPtr& task);
    // 1 when other is none, 0 when it has this task's identifier, -1 otherwise: an equality
    // test, no order.
    int Operator_Compare(const AKTask* other) const;
    // One frame, or the closing frame when final is true.
    virtual void Perform(bool final);
    double RunTime() const;
    void Start();
    double StartTime() const { return pStartTime; }
    int UniqueID() const { return mIdentifier; }

protected:
    // Throws std::invalid_argument for a missing item and keeps the old one.
    void setItem(std::shared_ptr<AKItem> item);
    // Hooks a subclass may implement: the Perform and Started events.
    virtual void Event_Perform(bool final) {}
    virtual void Event_Started() {}

private:
    static int Rand(int low, int high);

    int mIdentifier = 0;
    std::shared_ptr<AKItem> pItem;
    AKTaskPtr pNextTask;
    double pStartTime = 0;
};
