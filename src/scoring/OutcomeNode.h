#pragma once
// OutcomeNode: the groups of copies still in one branch of the outcome walk, each with its score
// so far and the most and the least it can still end with, laid out as arrays so the walk's loop
// runs over contiguous memory.

#include <QtGlobal>

#include <vector>

struct OutcomeNode
{
    // Room for `count` groups; least only where it is kept.
    void resize(size_t count, bool withLeast)
    {
        size = count;
        if (group.size() < count) {
            group.resize(count);
            score.resize(count);
            most.resize(count);
        }
        if (withLeast && least.size() < count)
            least.resize(count);
    }

    qint64 first = -1; // the first outcome below the node; -1: not computed
    size_t size = 0;   // the groups in the node; the arrays may be longer
    // The lowest of the highest certain scores (least with negative points) that `places` copies
    // reach here, -inf before there are that many: no group whose most is below it takes a place.
    double threshold = 0;
    std::vector<int> group;
    std::vector<double> score;
    std::vector<double> most;  // the highest score the group can still end with
    std::vector<double> least; // the lowest; kept only where points can be negative
};
